// Base package of the Dolvex chimney system (76).
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGrundbauDolvex(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
