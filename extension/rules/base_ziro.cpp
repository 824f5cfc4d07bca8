// Base packages of the ZIRO systems (180, 185, 190).
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGrundbauZIROPlus(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauZIROUnterdruck(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauZIROUeberdruck(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
