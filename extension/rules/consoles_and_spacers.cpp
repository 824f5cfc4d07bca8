// Insert rules for the fixing material of a chimney section, whose quantity follows from the
// section's stretched length: wall consoles and distance pieces of a double-walled chimney on a
// wall, spacers in a shaft or casing, mounting angles, the shaft elements of system 180 and the wall
// brackets of the concentric plastic system.
#include <algorithm>
#include <cmath>

#include "extension/rules/fitting_rules.h"

using regeln::AussenGruppe;
using regeln::Schluessel;
using regeln::Zufuegen;
namespace gruppe = regeln::gruppe;

namespace {

// The count of a spacer or bracket becomes the quantity: at least 1 (unless the system may have
// none), less the branches that carry the pipe in an air-flue installation, cut to a whole number
// and times the flues. Below 0 nothing is added.
double Haltermenge(const CSP_Zenth2VELK& k, double q, bool mindestensEins) {
  if (mindestensEins && q <= 0) q = 1;
  if (k.m_bLAS == 1) q -= k.m_nAbzweigAnz;
  return std::trunc(q) * k.m_nAnzZuege;
}

}  // namespace

void CSP_Zenth2VELK::vKonsoleTherm(double nDurchm, double bogenAnz, double nAbNr) {
  if (m_nAufsatz == 1 && nAbNr == 1) return;
  const std::string pm = sGetSystemkennung(80);
  const std::string c = sTranslateDurchm(80, nDurchm == 113 ? 130 : nDurchm);
  const double abstand = regeln::KonsolenAbstand(nDurchm);
  const double l = m_nGestreckt;

  double konsolen = nRunden(l / abstand - 0.5);
  if (m_bTypAL == 1) konsolen -= 1;
  if (konsolen < 1) konsolen = 1;
  if (m_nPos == 1) {
    // the wall bracket at the foot: short up to 130 mm wall distance, else the long one
    const std::string halter =
        m_nWandabstand <= 130 ? Schluessel(pm, gruppe::kWandhalter, "0000", c, "00")
                              : Schluessel(pm, gruppe::kWandhalter, nDurchm <= 300 ? "0001" : "0002", "0000", "00");
    Zufuegen(*this, nAbNr, halter, konsolen * m_nAnzZuege);
  }

  double halter = l / 4000 - l / abstand + bogenAnz;
  if (bIsGrundpaket() || m_bPasmirGrundAL == 1 || m_bPasmirGrundSonst == 1) halter -= 1;
  const double menge = halter * m_nAnzZuege;
  Zufuegen(*this, nAbNr, Schluessel(pm, gruppe::kKonsole, "0000", c, "00"), menge);
  if (m_nWandabstand > 50 && m_nWandabstand <= 300)
    Zufuegen(*this, nAbNr, Schluessel(pm, gruppe::kWandabstand, "0130", c, "00"), menge);
  if (m_nWandabstand > 130 && m_nWandabstand <= 300)
    Zufuegen(*this, nAbNr, Schluessel(pm, gruppe::kWandabstand, "0300", c, "00"), menge);
}

void CSP_Zenth2VELK::vInsertDistanzhalter(double nAbNr, double nSysNr, double nDurchm) {
  const double l = m_nGestreckt;
  const std::string c = sTranslateDurchm(nSysNr, nDurchm);
  std::string artNr;
  double q = 0;
  const auto dolvexAussen = [&] {
    const std::string a = AussenGruppe(*this, nSysNr, nDurchm);
    return a.empty() ? std::string() : Schluessel(sGetSystemkennung(76), gruppe::kAbstandhalter, "0000", a, "00");
  };
  if (nSysNr == 80) {
    if (m_nAufsatz != 1) {
      artNr = dolvexAussen();
      q = std::max((l - 6000) / 3000 + 1, 1.0);
    } else if (nAbNr == 1) {
      const std::string a = AussenGruppe(*this, nSysNr, nDurchm);
      if (l >= 1500 && !a.empty())
        artNr = Schluessel(sGetSystemkennung(80), gruppe::kWandhalterAussen, "0000", a, "00");
      q = l / 4000 + 1;
    } else {
      artNr = dolvexAussen();
      q = (l - 6000) / 3000 + 1;
    }
  } else if (nSysNr == 60) {
    artNr = regeln::Katalog().ArtNr(60, "Abstandhalter", 0, 80, "");
    q = std::max(std::floor(l / 2000), 0.0);
  } else if (nSysNr == 110) {
    artNr = Schluessel(sGetSystemkennung(110), gruppe::kAbstandhalter, "0000", c, "00");
    q = std::floor(l / 1500);
    if (q == 0) q = 1;
  } else if (nSysNr == 180) {
    artNr = Schluessel(sGetSystemkennung(180), gruppe::kAbstandhalter, "0000", c, "00");
    q = nRunden(l / 1500);
  } else if (nSysNr == 185 || nSysNr == 190) {
    artNr = Schluessel(sGetSystemkennung(76), gruppe::kAbstandhalter, "0000", c, "00");
    q = nRunden(l / 3000);
  } else if (nSysNr == 200) {
    artNr = Schluessel(sGetSystemkennung(200), gruppe::kWandhalter, "0000", c, "00");
    q = nRunden(l / 2000);
  } else if (nSysNr == 300) {
    artNr = Schluessel(sGetSystemkennung(300), gruppe::kAbstandhalter, "0000", c, "00");
    q = nRunden(l / 2000) - (m_bGrundKit == 1 ? 5 : 0);
  } else if (nSysNr == 310) {
    artNr = Schluessel(sGetSystemkennung(310), gruppe::kAbstandhalter, "0001", c, "00");
    q = nRunden(l / 3000);
  } else if (nSysNr == 76) {
    artNr = Schluessel(sGetSystemkennung(76), gruppe::kAbstandhalter, "0000", c, "00");
    q = std::max(m_bGrundKit == 1 ? (l - 6000) / 5000 + 1 : (l - 3000) / 5000 + 1, 1.0);
  }
  if (artNr.empty()) return;

  const double menge = Haltermenge(*this, q, nSysNr != 60 && nSysNr != 300);
  Zufuegen(*this, nAbNr, artNr, menge);
  if (nSysNr == 200) {
    const char* bereich = m_nWandabstand <= 150 ? "0130" : m_nWandabstand <= 250 ? "0230" : "0330";
    Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(200), gruppe::kWandabstand, bereich, c, "00"), menge);
  }
}

void CSP_Zenth2VELK::vInsertBefestigungswinkel(double nAbNr, double nSysNr, double nDurchm) {
  if (nSysNr != 180 && nSysNr != 185 && nSysNr != 190) return;
  const double q = nRunden(m_nGestreckt / 1500);
  Zufuegen(*this, nAbNr, Schluessel(sGetSystemkennung(180), gruppe::kBefestigungswinkel, "0000", "0000", "00"),
           Haltermenge(*this, q, true));
}

void CSP_Zenth2VELK::vInsertSchachtelemente(double nAbNr, double nSysNr, double nDurchm, double hoehe) {
  // The element size follows the diameter (60 and 80 mm share one); other diameters have no shaft
  // element, and the section gets none.
  const bool ersteSerie = m_nL30L90 == 0;
  std::string groesse;
  if (nDurchm == 60 || nDurchm == 80)
    groesse = ersteSerie ? "0014" : "0012";
  else if (nDurchm == 110)
    groesse = "0016";
  if (groesse.empty()) return;
  const std::string variante = ersteSerie ? "00" : "10";
  const regeln::CSchachtelemente n = regeln::Schachtelemente(hoehe * 1000);
  const std::string zp = sGetSystemkennung(180);
  Zufuegen(*this, nAbNr, Schluessel(zp, gruppe::kSchachtelement, "1120", groesse, variante), m_nAnzZuege * n.lang);
  Zufuegen(*this, nAbNr, Schluessel(zp, gruppe::kSchachtelement, "0600", groesse, variante), m_nAnzZuege * n.kurz);
}

void CSP_Zenth2VELK::vInsertSLV_Befestigung(double nAbNr, double nSysNr, double nDurchm) {
  if (nSysNr != 320) return;
  const std::string a = AussenGruppe(*this, nSysNr, nDurchm);
  if (a.empty()) return;  // no outer size: no bracket to name
  const double q = std::max(nRunden(m_nGestreckt / 3000), 1.0);
  const std::string sv = sGetSystemkennung(320);
  Zufuegen(*this, nAbNr, Schluessel(sv, gruppe::kWandhalter, "0000", a, "00"), q * m_nAnzZuege);
  if (m_nWandabstand > 50)
    Zufuegen(*this, nAbNr, Schluessel(sv, gruppe::kSlvVerlaengerung, "0000", a, "00"), q * m_nAnzZuege);
}
