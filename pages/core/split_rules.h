// The rules of the page that divides one pipe run into the part before and the part after a
// component inside it (a secondary-air device, a heat exchanger or a breeches piece): the limits
// of the four lengths and heights, the totals they keep, the list lines of the two parts' single
// resistances and the move of one piece between them.
#pragma once

#include <string>
#include <vector>

class CZeta;

namespace pages {

// The limits of the split for the run's totals [m]: both lengths from 0.05 to the total length;
// the heights disabled for a total height of 0, else between 0 and the total (a descending run
// has a negative total, and the heights lie between it and 0).
struct CSplittGrenzen {
  double lMin = 0.05;
  double lMax = 0.0;
  bool hoeheAktiv = false;
  double hMin = 0.0;
  double hMax = 0.0;
};
CSplittGrenzen SplittGrenzen(double gesamtLaenge, double gesamtHoehe);

// The four values of the split; which one the user edited decides which follows so that the
// totals stay: l1 and l2, h1 and h2 sum to the run's totals.
enum class CSplittWert { L1, H1, L2, H2 };
struct CSplittWerte {
  double l1 = 0, h1 = 0, l2 = 0, h2 = 0;
};
void HalteSummen(CSplittWerte& w, CSplittWert bearbeitet, double gesamtLaenge, double gesamtHoehe);

// One line of a part's list: its text and the entry index it stands for.
struct CSplittZeile {
  std::string text;
  int eintrag = 0;
};
// The lines of the first four entries whose count is not 0; entry 0 is left out when the part
// before is a chimney section.
std::vector<CSplittZeile> SplittZeilen(const CZeta& liste, bool schornstein);

// The entry of `ziel` that takes a piece of entry `k` of the other list: entry k itself when it is
// empty or holds the same fitting (type, designation and angle), else the first empty entry of
// the ones shown; -1 when there is none.
int SplittZielEintrag(const CZeta& quelle, const CZeta& ziel, int k, bool schornstein);
// Moves one piece of entry `k` from `quelle` into `ziel` (see above): the target entry takes the
// source entry's data and its count rises by one; the source's count falls by one and an entry
// whose last piece left is cleared. False when nothing moved (no such piece or no free entry).
bool VerschiebeStueck(CZeta& quelle, CZeta& ziel, int k, bool schornstein);

}  // namespace pages
