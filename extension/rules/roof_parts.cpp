// Insert rules for roof ducts, rain cowls, inspection covers and secondary-air devices.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vInsertDachdurchfuehrung(double nAbNr, double n, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vInsertRegenhaube(double nAbNr, double nSysNr, double nDurchm, double n) {}
void CSP_Zenth2VELK::vInsertDeckel(double nAbNr, double nSysNr, double nDurchm, double menge) {}
void CSP_Zenth2VELK::vInsertNebenluft(double nAbNr, double nSysNr, double nDurchm, double x) {}
