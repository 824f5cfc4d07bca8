/*
 * A thin virtual list: the row count is set from outside, each cell's text is fetched from a
 * callback when the control draws it, and the control's own selection state is the only record of
 * the marked row.
 */
#include "tender/ui/quarn_list_ctrl.h"

CQUARNListCtrl::CQUARNListCtrl(wxWindow* parent, int id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN) {
  // The heading click is answered and goes no further: the list keeps its order.
  Bind(wxEVT_LIST_COL_CLICK, [](wxListEvent&) {});
}

void CQUARNListCtrl::SetZeilen(long anzahl) {
  SetItemCount(anzahl);
  Refresh();
}

void CQUARNListCtrl::MarkiereZeile(long zeile) {
  const long alt = Markierung();
  // The old mark is cleared before the range check, so -1 or an index past the end leaves no row
  // selected.
  if (alt >= 0 && alt != zeile) SetItemState(alt, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  if (zeile < 0 || zeile >= GetItemCount()) return;
  SetItemState(zeile, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  EnsureVisible(zeile);
}

long CQUARNListCtrl::Markierung() const { return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

wxString CQUARNListCtrl::OnGetItemText(long item, long column) const {
  return m_Text ? wxString::FromUTF8(m_Text(item, column)) : wxString();
}
