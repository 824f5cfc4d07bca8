// The type list of the heat-generator page: each entry shows the type on the left and its output
// on the right, and the entry under the mouse in the open list has the information window with
// its data beside the list.
#pragma once

#include <functional>

#include "uilib/combo_box.h"

class CTabWaerme;

class CComboWrzTyp : public CMyComboBox {
 public:
  CComboWrzTyp() = default;
  // The heat-generator table whose record numbers the entries carry.
  std::function<CTabWaerme*()> m_Tabelle;
  // The entry under the mouse changed in the open list: its index and the screen point beside it
  // where the information window goes.
  std::function<void(int eintrag, const wxPoint& neben)> m_BeiMarkierung;
  // The output text of entry `eintrag` (empty without a table or a reachable record).
  std::string LeistungsText(int eintrag) const;
  // The list opened again: the next marked entry places the window anew.
  void NeuAufgeklappt() { m_nMarkiert = -1; }

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;

 private:
  mutable int m_nMarkiert = -1;
  wxDECLARE_DYNAMIC_CLASS(CComboWrzTyp);
};
