// Report variables that the calculation report and the surface-temperature report share: the
// letterhead, addresses and installation summary, and the products of the first sections.
#pragma once

#include <string>

#include "calc/print_context.h"

class CZenthorDoc;

// User, project, recipient, site and installation variables (the names the forms use: AnwName1,
// PrNr, EmpName1, StoPLZOrt, QuerSchorn, ...).
void DefiniereKopfVariablen(CDruckKontext& kontext, CZenthorDoc& doc);
// S_Herst_1, S_Typ_1, V_Herst_1 and V_Typ_1.
void DefiniereProduktVariablen(CDruckKontext& kontext, CZenthorDoc& doc);
// The installation has a fan that takes part in the calculation: switched on and entered (the
// program's own proposal of a fan record does not count).
bool HatAktivenSauger(const CZenthorDoc& doc);

// The gas supplier of the site's place (the document's place key in the place table): its name
// and the path of its logo picture in the data folder's "JPG" folder. Both empty while the place
// table is not open or does not know the place; the logo also when its file is missing or its
// name would lead out of that folder.
struct CGasLieferant {
  std::string name;
  std::string logo;
};
CGasLieferant GasLieferant(const CZenthorDoc& doc);
