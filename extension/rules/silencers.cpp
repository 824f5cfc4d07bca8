// Insert rules for silencers and angle silencers.
//
// Stand-ins: these rules add nothing yet; the converter already calls them where they belong.
#include "extension/rules/rules.h"

void CSP_Zenth2VELK::vInsertSchalldaempfer(double nAbNr, double n, double nSysNr, double nDurchm,
                                           std::string bezeichnung) {}
void CSP_Zenth2VELK::vInsertWinkelschall(double nAbNr, double n, double nSysNr, double winkel, double nDurchm, double x,
                                         std::string bezeichnung, double verb) {}
std::string CSP_Zenth2VELK::sSchalldaempferKey(double typ, double nSysNr, double nDurchm) { return {}; }
