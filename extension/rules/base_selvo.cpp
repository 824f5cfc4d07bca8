// Base packages of the Selvo plastic systems (300, 310, 320).
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vGrundbauSelvo_flex(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauSelvo_starr(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauSelvo_konzentrisch(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauSelvo_starrVerbstueck(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
void CSP_Zenth2VELK::vGrundbauSelvo_konzentrischVerbstueck(double nAbNr, double nPos, double nSysNr, double nDurchm) {}
