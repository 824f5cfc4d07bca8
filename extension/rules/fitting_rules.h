// What the fitting rules share beyond rules.h: adding an article only with a positive quantity,
// and the four-character outer-size group.
#pragma once

#include <string>

#include "extension/rules/fitting_tables.h"
#include "extension/rules/rules.h"

namespace regeln {

// Systems 76, 100 and 110: those that take the Dolvex family's rain cowl and secondary-air device,
// and from and to which a transition piece leads into and out of system 80.
inline bool IstDolvexFamilie(double s) { return s == 76 || s == 100 || s == 110; }

// Adds the article with `menge` (rounded half away from zero) when that is above 0, and subtracts
// `stueck` times its useful length from the remaining length. A quantity that rounds to 0 or
// below adds nothing: a console or spacer count that a base kit took back never lowers a line.
void Zufuegen(CSP_Zenth2VELK& k, double nAbNr, const std::string& artNr, double menge, double stueck = 0);

// The outer-size code of the system and diameter as a four-character group ("15" -> "0015");
// empty when the system has no outer size for the diameter.
std::string AussenGruppe(CSP_Zenth2VELK& k, double nSysNr, double nDurchm);

}  // namespace regeln
