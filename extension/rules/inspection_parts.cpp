// Insert rules for second inspection openings and cleaning parts.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vInsertZweitePruefoeffnung(double nAbNr, double nSysNr, double nDurchm, double menge) {}
void CSP_Zenth2VELK::vInsertReinigung(double nAbNr, double menge, double nSysNr, double nDurchm) {}
