// Insert rules for flue-gas silencers: the silencer of type 10 or 20, named by the words of its
// label, and the 90-degree angled silencer that sits in place of an elbow. Both take their size
// from the calculation's diameter and count their joints and useful length like a fitting.
#include <cctype>

#include "extension/rules/fitting_rules.h"

using regeln::Schluessel;
namespace gruppe = regeln::gruppe;

namespace {

// The family of the silencers, which belongs to no product system.
std::string SchalldaempferFamilie() { return regeln::Katalog().ArtNr(0, "Schalldaempfer-Familie", 0, 0, ""); }

void Schalldaempfer(CSP_Zenth2VELK& k, double nAbNr, const std::string& artNr, double n) {
  const double menge = n * k.m_nAnzZuege;
  if (nRunden(menge) <= 0) return;
  regeln::Einfuegen(k, nAbNr, artNr, menge, n);
  k.m_nStossAnz += menge;
}

}  // namespace

void CSP_Zenth2VELK::vInsertSchalldaempfer(double nAbNr, double n, double nSysNr, double nDurchm,
                                           std::string bezeichnung) {
  for (char& ch : bezeichnung) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (bezeichnung.find(regeln::kSchalldaempferWort) == std::string::npos) return;
  double typ = 0;
  if (bezeichnung.find("10") != std::string::npos) typ = 10;
  if (bezeichnung.find("20") != std::string::npos) typ = 20;  // a label with both is type 20
  if (!typ) return;
  Schalldaempfer(*this, nAbNr, sSchalldaempferKey(typ, nSysNr, nDurchm), n);
}

std::string CSP_Zenth2VELK::sSchalldaempferKey(double typ, double nSysNr, double nDurchm) {
  if (typ != 10 && typ != 20) return {};
  return Schluessel(SchalldaempferFamilie(), gruppe::kSchalldaempfer, regeln::Vierstellig(typ),
                    sTranslateDurchm(nSysNr, nDurchm), "00");
}

void CSP_Zenth2VELK::vInsertWinkelschall(double nAbNr, double n, double nSysNr, double, double nDurchm, double,
                                         std::string, double) {
  if (nDurchm > 300) return;
  if (nSysNr != 76 && nSysNr != 80) return;
  Schalldaempfer(
      *this, nAbNr,
      Schluessel(SchalldaempferFamilie(), gruppe::kWinkelschall, "0090", sTranslateDurchm(nSysNr, nDurchm), "00"), n);
}
