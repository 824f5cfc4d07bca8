// The structure module's pages: the structure page, the set-up pages of the occupancies, groups
// and sections, the components page and the treatment of the heat generators, registered by
// their templates; and the structure's working copy, whose cancel puts the calculation's
// occupancy kind back as it was.
#pragma once

#include <memory>

#include "pages/module_pages.h"

class CAufBauE;
class CZenthorDoc;

void RegistriereAufbauSeiten(CSeitenRegister& reg);

// The working copy the structure's pages edit. The occupancy table switches the document's
// occupancy kind while the pages are open; leaving without a take-over switches it back.
std::unique_ptr<CModulArbeit> OeffneAufbau(CAufBauE& aufbau, CZenthorDoc& doc);
