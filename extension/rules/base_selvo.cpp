// Base packages of the Selvo plastic systems: the flexible (300) and rigid (310) liners take a base
// kit or base set in the form of their cover design, the concentric system (320) its top element
// in the terminal colour; the cleaning parts come from the cleaning rule. The rigid and concentric
// connecting pieces have base parts of their own. No Selvo rule counts joints or writes a trace.
#include "extension/converter.h"
#include "extension/rules/base_package_support.h"
#include "extension/runtime.h"

using namespace grundbau;

namespace {

// Variant group of a cover design: design 0 in anthracite, design 1 the plain form; other designs
// have no kit (empty).
std::string Abdeckung(int ausfuehrung, const char* farbig, const char* schlicht) {
  return ausfuehrung == 0 ? farbig : ausfuehrung == 1 ? schlicht : "";
}

}  // namespace

void CSP_Zenth2VELK::vGrundbauSelvo_flex(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const double q = Faktor(m_nAnzZuege);
  if (nPos == 1) {
    const std::string var = Abdeckung(m_nAbdeckung, "1R 9011", "10");
    if (!var.empty())
      Zeile(*this, nAbNr, Nr(300, "Grundbausatz", m_nGestreckt <= 12000 ? 1 : 2, nDurchm, var), q, kNutzlaenge, q);
    m_bGrundKit = 1.0;
    vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
  }
  if (nPos == m_nAnzAbschnitte && m_nZweitePruef == 1) vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
  vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
}

void CSP_Zenth2VELK::vGrundbauSelvo_starr(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const double q = Faktor(m_nAnzZuege);
  if (nPos == 1) {
    if (m_nGestreckt >= 10000) {
      const std::string var = Abdeckung(m_nAbdeckung, "1R 9011", "10");
      if (!var.empty()) Zeile(*this, nAbNr, Nr(310, "Grundbausatz", 0, nDurchm, var), q, kNutzlaenge, q);
    } else {
      const std::string var = Abdeckung(m_nAbdeckung, "0R 9011", "00");
      if (!var.empty()) Zeile(*this, nAbNr, Nr(310, "Grundbauset", 0, nDurchm, var), q, kNutzlaenge, q);
      vArtikelFromDB(nAbNr, Nr(76, "Grundbau-Festartikel", 0, 0, ""), 1, 0);
    }
    vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
  }
  if (nPos == m_nAnzAbschnitte && m_nZweitePruef == 1) vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
  vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
}

void CSP_Zenth2VELK::vGrundbauSelvo_konzentrisch(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const double q = Faktor(m_nAnzZuege);
  if (nPos == 1) vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
  if (nPos == m_nAnzAbschnitte) {
    const int groesse = m_nUeberSchacht <= 400 ? 1 : 2;
    std::string nr;
    switch (m_nTerminalFarbe) {
      case 0: nr = Nr(320, "Kopfelement", groesse, nDurchm, "00"); break;
      case 1: nr = Nr(320, "Kopfelement", groesse, nDurchm, "0R 8004"); break;
      case 2: nr = Nr(320, "Kopfelement", groesse, nDurchm, "0R 9011"); break;
      default: {
        // Other colours have no variant group: the number ends after its diameter group and a
        // blank, a number the catalogue does not carry (the user picks the colour by hand).
        nr = Nr(320, "Kopfelement", groesse, nDurchm, "00");
        nr = nr.substr(0, nr.size() - 2);
      }
    }
    Zeile(*this, nAbNr, nr, q, kNutzlaenge, q);
    if (m_nZweitePruef == 1) vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
  }
  vInsertSLV_Befestigung(nAbNr, nSysNr, nDurchm);
}

void CSP_Zenth2VELK::vGrundbauSelvo_starrVerbstueck(double nAbNr, double nPos, double /*nSysNr*/, double nDurchm) {
  if (nPos != 1) return;
  Zeile(*this, nAbNr, Nr(310, "VS-Element", 1, nDurchm, "10"), 1, kNutzlaenge, 1);
  Zeile(*this, nAbNr, Nr(310, "VS-Element", 2, nDurchm, "10"), 1, kNutzlaenge, 1);
}

void CSP_Zenth2VELK::vGrundbauSelvo_konzentrischVerbstueck(double nAbNr, double nPos, double /*nSysNr*/,
                                                           double nDurchm) {
  if (nPos != 1) return;
  const std::string oberflaeche = sGetFarbkennung(320);
  if (m_nHges >= 600) {
    Zeile(*this, nAbNr, Nr(320, "Anschlussset", 0, nDurchm, oberflaeche), 1, kNutzlaenge, 1);
  } else {
    Zeile(*this, nAbNr, Nr(320, "VS-Revisionselement", 0, nDurchm, oberflaeche), 1, kNutzlaenge, 1);
    vArtikelFromDB(nAbNr, Nr(320, "Anschlussteil weiss", 0, nDurchm, "0R 9016"), 1, 0);
    vArtikelFromDB(nAbNr, Nr(76, "Grundbau-Festartikel", 0, 0, ""), 1, 0);
  }
  vArtikelFromDB(nAbNr, Nr(320, "Anschlussstueck", 0, nDurchm, oberflaeche), 1, 1);
}
