// Insert rules for seals, fire-protection adhesive and silicone.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vInsertDichtungen(double nAbNr, double nSysNr, double nDurchm, double menge) {}
void CSP_Zenth2VELK::vInsertBrandschutzkleber(double nAbNr, double nSysNr, double nDurchm, double n) {}
void CSP_Zenth2VELK::vInsertSilikon(double nAbNr, double nSysNr, double nDurchm) {}
