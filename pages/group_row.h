// One row of the grouping lists: the element's label and its group number ("-" for none), or in
// the count form the number of sections of a connecting piece (1 to 3). A change goes into the
// structure at once.
#pragma once

#include <functional>
#include <string>

#include "uilib/list_dialog.h"

class CDlgGruppe : public CListDialog {
 public:
  // `speichern` receives the stored value of every change; `wert` is the value shown first.
  CDlgGruppe(int zeile, bool anzahlModus, std::string label, int wert, std::function<void(int)> speichern);
  bool Erzeuge(CListDlg* list, int rowsBefore) override;
  int UpdateData(int store) override;
  int Wert() const { return m_nWert; }
  bool AnzahlModus() const { return m_bAnzahl; }

 private:
  bool m_bAnzahl;
  std::string m_strLabel;
  int m_nWert;
  std::function<void(int)> m_Speichern;
};
