// The start of a cross-section series without a widget: the inner dimensions a system offers for a
// shape (its rows of the cross-section table, else the free INNENTAB list), each with its area,
// and the recommended start, the first entry whose area reaches the required area.
#pragma once

#include <string>
#include <vector>

class CTabQuerschn;

namespace pages {

struct CStartEintrag {
  std::string text;    // as the list shows it: "%0.3f" or "%0.3f\tx\t%0.3f"
  double flaeche = 0;  // [m²]
  double dh = 0;       // hydraulic diameter [m]
  double a = 0;        // diameter or side 1 [m]
  double b = 0;        // side 2 [m], 0 for one dimension
};

// Reads one list text for `form` (0 round, 1 square, 2 rectangular, 3 oval). False when the text
// gives no positive dimensions (such an entry is never offered: its area would be 0 and its
// hydraulic diameter 0/0).
bool LiesStartEintrag(const std::string& text, int form, CStartEintrag& eintrag);

// The entries of `system` and `form`: the table's rows when it has any for them, else the INNENTAB
// list `innentab`. Rows and list entries without positive dimensions are skipped.
std::vector<CStartEintrag> StartEintraege(CTabQuerschn* tabelle, long system, int form, const std::string& innentab);

// The first entry whose area is at least `benoetigt` [m²]; -1 when none reaches it.
int EmpfohlenerStart(const std::vector<CStartEintrag>& eintraege, double benoetigt);

}  // namespace pages
