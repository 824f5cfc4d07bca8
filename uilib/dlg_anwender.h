// "Anwenderdaten": the ten texts are values bound to their edits.
#pragma once

#include <functional>

#include "uilib/core/user_data.h"
#include "uilib/xrc_dialog.h"

class CTabAnwender;

class CDlgAnwender : public CQuarnXrcDialog {
 public:
  // `tab` may be null (the user table is not open): adding and the overview then do nothing.
  CDlgAnwender(wxWindow* parent, const CAnwenderDaten& daten, CTabAnwender* tab);
  // The texts as the values hold them (after the last store pass).
  CAnwenderDaten Daten() const;
  void Zeige(const CAnwenderDaten& d);
  // The overview runs here; a test replaces it (answer: the chosen record, 0 cancelled).
  std::function<long(CTabAnwender&)> m_Uebersicht;

  void OnHinzufuegen();
  void OnUebersicht();
  void OnOK() { SaveAndEnd(); }
  // Stores the fields and writes "Anwender.dat"; a failed write keeps the dialog open.
  void SaveAndEnd() override;

 private:
  CTabAnwender* m_pTab;
  CWString m_Texte[10];
};
