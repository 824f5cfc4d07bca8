// Base package of the Pasmir system (80).
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGrundbauPasmir(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
