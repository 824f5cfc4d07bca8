// Insert rules for consoles, spacers, brackets and shaft elements.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vKonsoleTherm(double nDurchm, double bogenAnz, double nAbNr) {}
void CSP_Zenth2VELK::vInsertDistanzhalter(double nAbNr, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vInsertBefestigungswinkel(double nAbNr, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vInsertSchachtelemente(double nAbNr, double nSysNr, double nDurchm, double hoehe) {}
void CSP_Zenth2VELK::vInsertSLV_Befestigung(double nAbNr, double nSysNr, double nDurchm) {}
