// "Suche nach Adressen": similarity and text search; the chosen record (-1 none).
#pragma once

#include "uilib/xrc_dialog.h"

class CTabAdresse;

class CDlgAdrSuche : public CXrcDialog {
 public:
  CDlgAdrSuche(wxWindow* parent, CTabAdresse& tab);
  long Ergebnis() const { return m_nErgebnis; }
  void OnSuchen();
  void OnOK();

 private:
  CTabAdresse& m_Tab;
  long m_nErgebnis = -1;
};
