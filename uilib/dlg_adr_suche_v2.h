// "Adresse suchen ": every address as a line; the chosen record number (0 none).
#pragma once

#include "uilib/xrc_dialog.h"

class CTabAdresse;
class wxListBox;

class CDlgAdrSucheV2 : public CXrcDialog {
 public:
  CDlgAdrSucheV2(wxWindow* parent, CTabAdresse& tab);
  long Gewaehlt() const { return m_nGewaehlt; }
  wxListBox* Liste() const;
  void Fuelle();
  void OnAuswahl();
  void OnLoeschen();
  void OnOK();

 private:
  CTabAdresse& m_Tab;
  CListBoxSink m_Liste;
  long m_nGewaehlt = 0;
};
