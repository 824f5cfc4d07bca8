// "Übersicht Anwender".
#pragma once

#include <vector>

#include "uilib/core/user_data.h"
#include "uilib/xrc_dialog.h"

class CTabAnwender;

class CDlgMandanten : public CXrcDialog {
 public:
  CDlgMandanten(wxWindow* parent, CTabAnwender& tab);
  long Gewaehlt() const { return m_nGewaehlt; }
  void FillList();
  int Zeilen() const;
  void Waehle(int zeile);
  void OnLoeschen();
  void OnOK();

 private:
  int GewaehlteZeile() const;
  CTabAnwender& m_Tab;
  // Same order as the rows on screen, because row numbers are looked up here.
  std::vector<CMandantZeile> m_Zeilen;
  // Stays 0 until OnOK finds a record for the selected row.
  long m_nGewaehlt = 0;
};
