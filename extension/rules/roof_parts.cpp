// Insert rules for the parts at the ends and openings of a chimney: the roof duct with its collar
// and pitch piece, the rain cowl on the mouth, the cover of an inspection opening and the
// secondary-air device.
#include "extension/rules/fitting_rules.h"

using regeln::Schluessel;
using regeln::Vierstellig;
using regeln::Zufuegen;
namespace gruppe = regeln::gruppe;

namespace {

// The RAL colour of the roof collar for the roof-duct colour option; empty for any other value,
// which names no collar.
std::string KragenFarbe(double f) {
  if (f == 0) return "0R8004";
  if (f == 1) return "0R9011";
  if (f == 2) return "0R8024";
  return {};
}

// Degrees of the pitch piece for the roof-duct kind; 0: none.
int Neigung(double art) { return art == 1 ? 5 : art == 2 ? 30 : art == 3 ? 45 : 0; }

}  // namespace

void CSP_Zenth2VELK::vInsertDachdurchfuehrung(double nAbNr, double n, double nSysNr, double nDurchm) {
  if (n <= 0) return;
  if (nSysNr != 80 && nSysNr != 185 && nSysNr != 190) return;
  const std::string pm = sGetSystemkennung(80);
  const double menge = m_nAnzZuege * n;
  const int neigung = Neigung(m_nDDArt);
  const std::string farbe = KragenFarbe(m_nDDFarbe);
  if (m_nDDArt > 1 && !farbe.empty()) {
    const char* bereich = "0080 0250";
    if (nSysNr == 80 && !(nDurchm >= 80 && nDurchm <= 250))
      bereich = nDurchm >= 300 && nDurchm <= 400 ? "0300 0400" : "0500 0600";
    Zufuegen(*this, nAbNr, pm + " " + gruppe::kDachkragen + " " + bereich + " " + farbe, menge);
  }
  if (!neigung) return;
  if (nSysNr == 80) {
    const std::string c = sTranslateDurchm(nSysNr, nDurchm);
    Zufuegen(*this, nAbNr, Schluessel(pm, gruppe::kDachdurchfuehrung, "0000", c, "00"), menge);
    Zufuegen(*this, nAbNr, Schluessel(pm, gruppe::kNeigungsstueck, Vierstellig(neigung), c, "00"), menge);
  } else {
    const std::string c = sTranslateDurchm(nSysNr, nDurchm == 113 ? 130 : nDurchm);
    Zufuegen(*this, nAbNr, Schluessel(pm, gruppe::kNeigungsstueck, Vierstellig(neigung), c, "00"), menge);
  }
}

void CSP_Zenth2VELK::vInsertRegenhaube(double nAbNr, double nSysNr, double nDurchm, double n) {
  if (n <= 0) return;
  std::string artNr;
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  if (regeln::IstDolvexFamilie(nSysNr)) {
    if (nDurchm >= 113) artNr = Schluessel(sGetSystemkennung(76), gruppe::kRegenhaube, "0000", c, "00");
  } else if (nDurchm < 600) {
    artNr = Schluessel(sGetSystemkennung(80), gruppe::kRegenhaube, "0000", c, "00");
  }
  if (artNr.empty()) return;
  Zufuegen(*this, nAbNr, artNr, m_nAnzZuege * n, 1);
  m_bRegenhaube = true;
}

void CSP_Zenth2VELK::vInsertDeckel(double nAbNr, double nSysNr, double nDurchm, double menge) {
  const std::string zweite = nDurchm > 130 ? "0150" : sTranslateDurchm(nSysNr, nDurchm);
  Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(76), gruppe::kDeckel, "0200", zweite, "00"), menge);
}

void CSP_Zenth2VELK::vInsertNebenluft(double nAbNr, double nSysNr, double nDurchm, double) {
  std::string artNr;
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  if (regeln::IstDolvexFamilie(nSysNr) && nDurchm > 80 && nDurchm <= 250)
    artNr = Schluessel(sGetSystemkennung(76), gruppe::kNebenluft, "0000", c, "00");
  else if (nSysNr == 80 && nDurchm <= 350)
    artNr = Schluessel(sGetSystemkennung(80), gruppe::kNebenluft, "0000", c, "00");
  Zufuegen(*this, nAbNr, artNr, m_nAnzZuege, 1);
}
