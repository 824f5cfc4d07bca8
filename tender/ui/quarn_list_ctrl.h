// The tender program's list control: a report list kept virtual, so that a whole catalogue of
// tens of thousands of rows is listed and scrolled at once; the control asks its owner for the
// text of the rows it draws. A click on a column heading does nothing.
#pragma once

#include <wx/listctrl.h>

#include <functional>
#include <string>

class CQUARNListCtrl : public wxListCtrl {
 public:
  CQUARNListCtrl(wxWindow* parent, int id);

  // Where the control reads a cell: (row, column) -> text.
  void SetZellenText(std::function<std::string(long, long)> text) { m_Text = std::move(text); }
  // Sets the number of rows (redrawn from the cell source).
  void SetZeilen(long anzahl);
  // Makes `zeile` selected, focused and the selection mark, and scrolls it into view; -1 clears the
  // selection.
  void MarkiereZeile(long zeile);
  // The row of the selection mark; -1 when none.
  long Markierung() const;

 protected:
  wxString OnGetItemText(long item, long column) const override;

 private:
  std::function<std::string(long, long)> m_Text;
};
