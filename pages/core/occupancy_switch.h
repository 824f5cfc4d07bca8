// The switch between single and multiple occupancy while the occupancy table is open.
//
// The occupancy table switches the document's occupancy kind at once (document queries 84 and
// 85), before the structure's working copy is taken over, so that the master dialog's tree and
// walk follow the table. A cancel takes nothing over: it puts the kind and the occupancy counts
// back as they were when the pages opened, so the document keeps building the modules it has and
// calculates as before.
#pragma once

#include <vector>

#include "calc/installation_structure.h"

class CZenthorDoc;

namespace pages {

// The document's occupancy kind and counts before the pages changed them.
struct OccupancyKindBefore {
  bool mehrfach = false;
  int belegungen = 1;
  std::vector<int> waerme;  // heat generators per occupancy row
};

OccupancyKindBefore RememberOccupancyKind(const CZenthorDoc& doc);
// Sends the switch the working copy asks for (see OccupancyKindOf): query 85 with its occupancies
// and heat generators, or query 84. Returns true for a multiple occupancy.
bool SwitchOccupancyKind(CZenthorDoc& doc, const CAufBauE& kopie);
// After a cancel: the kind and counts remembered.
void RestoreOccupancyKind(CZenthorDoc& doc, const OccupancyKindBefore& vorher);

}  // namespace pages
