// The swap of heat generators in a multiple occupancy: the list of the other heat generators of
// the installation and the two ways to take one of them over. A heat generator is known in the
// installation by its occupancy number and its position there; both stay with the place when data
// move.
#pragma once

#include <string>
#include <vector>

class CWaerme;

namespace waerme {

// One line of the swap list: the text and the index of its heat generator in the document.
struct TauschZeile {
  std::string text;
  int index = -1;
};

// The lines of every heat generator of `alle` except the one at the place of `aktuell`, as
// "occupancy.position<TAB>manufacturer<TAB>type<TAB>output"; `position` gets the index of the
// current one, -1 when none of `alle` stands at its place.
std::vector<TauschZeile> TauschListe(const std::vector<CWaerme*>& alle, const CWaerme& aktuell, int& position);

// Exchanges the data of the heat generator at `gewaehlt` with those of the current one, whose
// data are `aktuell` (the page's working copy, edits included) and whose place is `position`; both
// keep their occupancy number and position. False (nothing changed) when either index lies
// outside `alle` or both are the same.
bool Vertausche(const std::vector<CWaerme*>& alle, int gewaehlt, int position, const CWaerme& aktuell);

// Copies all data of `quelle` into `ziel`, which keeps its own occupancy number and position.
void UebernehmeDaten(CWaerme& ziel, const CWaerme& quelle);

}  // namespace waerme
