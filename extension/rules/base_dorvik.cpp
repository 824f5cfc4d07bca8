// Base package of the DORVIK air-flue system (200).
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGrundbauDORVIK(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
