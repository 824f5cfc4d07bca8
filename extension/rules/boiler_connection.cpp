// Insert rules for the boiler connection, widening and reduction pieces and system transitions.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vKesselAnschluss(double nAbNr, double nDurchm) {}
void CSP_Zenth2VELK::vInsertLASKesselAnschluss(double nAbNr) {}
void CSP_Zenth2VELK::vErweiterung(double kleinerDurchm, double nSysNr, double groesserDurchm, double nAbNr) {}
void CSP_Zenth2VELK::vReduzierung(double groesserDurchm, double nSysNr, double kleinerDurchm, double nAbNr) {}
void CSP_Zenth2VELK::vInsertUebergang(double nSysNr, double nAbNr, double vorSysNr, double vorDurchm) {}
