// Insert rules for the consumables of a chimney section, each from a count the converter collected
// while the section was built: seals for the joints of an overpressure installation, the
// fire-protection adhesive of the ZIRO systems and the silicone of the Keldrix SL base kit.
#include "extension/rules/fitting_rules.h"

using regeln::Schluessel;
using regeln::Zufuegen;
namespace gruppe = regeln::gruppe;

void CSP_Zenth2VELK::vInsertDichtungen(double nAbNr, double nSysNr, double nDurchm, double menge) {
  if (menge <= 0) return;
  if ((nSysNr == 76 || nSysNr == 80) && nDurchm >= 300) return;
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  const std::string dv = sGetSystemkennung(76);
  if (nSysNr == 76 || nSysNr == 80 || nSysNr == 110 || nSysNr == 190)
    Zufuegen(*this, nAbNr, Schluessel(dv, gruppe::kDichtungA, "0000", c, "00"), menge);
  if ((nSysNr == 76 || nSysNr == 110 || nSysNr == 190) && nDurchm <= 300)
    Zufuegen(*this, nAbNr, Schluessel(dv, gruppe::kDichtung, "0000", c, "00"), menge);
  if (nSysNr == 200)
    Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(200), gruppe::kDichtung, "0000", c, "00"), menge);
}

void CSP_Zenth2VELK::vInsertBrandschutzkleber(double nAbNr, double nSysNr, double, double n) {
  const int gebinde = regeln::KleberGebinde(n);
  if (gebinde <= 0) return;
  // Only the ZIRO systems use the adhesive; any other system gets nothing.
  if (nSysNr != 180 && nSysNr != 185 && nSysNr != 190) return;
  Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(nGanz(nSysNr)), gruppe::kBrandschutzkleber, "0000", "0000", "00"),
           m_nAnzZuege * gebinde);
}

void CSP_Zenth2VELK::vInsertSilikon(double nAbNr, double nSysNr, double nDurchm) {
  if (nSysNr != 110) return;
  double verbrauch = regeln::SilikonVerbrauch(nDurchm);
  if (m_nZweitePruef == 1) verbrauch *= 2;
  if (m_nHosenEinbau == 1) verbrauch *= 2;
  Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(110), gruppe::kSilikon, "0000", "0000", "00"),
           regeln::SilikonKartuschen(verbrauch));
}
