// The rooms of a multiple occupancy as their page edits them: the rows over the rooms (consecutive
// rooms of one group share the first's row), a row's change of kind, and the take-over that gives
// every room of a row the row's values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/installation_room.h"

namespace pages {

// One row: its number text and the rooms it stands for (indices, the first is edited).
struct CRaumReiheMF {
  std::string nummer;
  int erster = 0;
  int anzahl = 1;
};
// A room's own number is its place in the list, from 1.
std::vector<CRaumReiheMF> RaumReihenMF(const std::vector<const CAufRaum_MF*>& raeume);

// A row's kind changes: exponent 1.5 for a ventilation network, 2.0 for a boiler room; a proposed
// supply pressure follows the kind (4.0 or 3.0 Pa), an entered one stays.
void WechsleRaumArt(CAufRaum_MF& raum, int art);

// Takes the page's copies over into the document's rooms: each row's kind, exponent and supply
// pressure go into every room of its group, so that no room keeps a value the page does not show.
// Answers whether a room changed.
bool UebernimmRaeumeMF(const std::vector<CAufRaum_MF*>& raeume,
                       const std::vector<std::unique_ptr<CAufRaum_MF>>& kopien);

}  // namespace pages
