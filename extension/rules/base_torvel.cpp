// Base packages of the Torvel system (60): chimney section and connecting piece.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGrundbauTorvel(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauTorvelVerbstueck(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
