// Reads the product tables the construction-type page lists from (BAUART, HERSTELL, MATERIAL)
// into plain records, asking the section's product check for each system record while the table
// stands on it. A table that is not open gives no records.
#pragma once

#include <vector>

#include "pages/core/construction_rules.h"

class CRohr;

namespace pages {

struct ProduktTabellen {
  std::vector<BauartSatz> bauart;
  std::vector<HerstellerSatz> herstell;
  std::vector<MaterialSatz> material;
};

ProduktTabellen LiesProduktTabellen(CRohr& rohr);
// The material table alone, in material-number order.
std::vector<MaterialSatz> LiesMaterialien();

}  // namespace pages
