// Base packages of the Keldrix liner systems (100, 110).
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGrundbauKeldrixPRO(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauKeldrixSL(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
