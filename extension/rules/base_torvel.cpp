// Base packages of the Torvel air-flue chimney (60): the deflection parts of the lowest section,
// the top terminal and roof parts of the top section, consoles or spacers; and the base part of a
// Torvel connecting piece. Torvel articles are fixed eight-digit numbers chosen by role and
// variant; no Torvel rule counts joints.
#include "extension/converter.h"
#include "extension/rules/base_package_support.h"
#include "extension/runtime.h"

using namespace grundbau;

namespace {

// Variant cell of a terminal colour: 0, 1, or "X" for any other colour.
std::string Farbe(int farbe) { return farbe == 0 ? "0" : farbe == 1 ? "1" : "X"; }

}  // namespace

void CSP_Zenth2VELK::vGrundbauTorvel(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const int s = 60;
  Kopf("***          T O R V E L          ***", nAbNr, nSysNr, nDurchm, m_nAnzZuege);
  const double q = Faktor(m_nAnzZuege);

  if (nPos == 1) {
    // The useful length of the inspection bends counts once, where the chimney starts at a branch.
    const bool laengeAbziehen = m_bLetzterAbzweig == 1 && m_nPos == 1 && m_nHges != 0;
    auto bogen = [&](const char* rolle, double anzahl) {
      const std::string nr = Nr(s, rolle, 87, 80, "");
      vArtikelFromDB(nAbNr, nr, anzahl * q, 0);
      if (laengeAbziehen) m_nRestlaenge -= nGetMasz(nr, "NL");
    };
    if (m_nPW > 0) bogen("Revisionsbogen", m_nPW);
    if (m_nPWM > 0) bogen("Messrevisionsbogen", m_nPWM);
    if (!(m_nPW > 0) && !(m_nPWM > 0)) vArtikelFromDB(nAbNr, Nr(s, "Grundstueck", 0, 0, ""), q, 1);
  }

  if (nPos == m_nAnzAbschnitte) {
    const std::string farbe = Farbe(m_nTerminalFarbe);
    Zeile(*this, nAbNr, Nr(s, "Muendung 1", m_nKesselArt == 3 ? 3 : 0, 0, farbe), q, kNutzlaenge, q);
    Zeile(*this, nAbNr, Nr(s, "Muendung 2", 0, 0, farbe), q, kNutzlaenge, q);
    const std::string dach =
        m_nDachForm == 0
            ? Nr(s, "Dachteil", 0, 0, "")
            : Nr(s, "Dachteil", 1, 0, std::string(m_nDachAuflage == 0 ? "0" : "X") + (m_nDachFarbe == 0 ? "0" : "X"));
    vArtikelFromDB(nAbNr, dach, q, 0);
  }

  if (m_bSchacht == 0)
    vKonsoleTherm(nDurchm, m_nBogenAnz, nAbNr);
  else
    vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
  Ende();
}

void CSP_Zenth2VELK::vGrundbauTorvelVerbstueck(double nAbNr, double nPos, double /*nSysNr*/, double /*nDurchm*/) {
  if (nPos != 1) return;
  // A long 80-mm connecting piece without top attachment takes the connection kit; the flag stays
  // for the rest of the conversion.
  if (m_nGestreckt >= 5000 && m_nAktDurchm == 80 && m_nAufsatz != 1) m_bKitDauer = true;
  if (m_bKitDauer)
    m_nRestlaenge -= nGetMasz(Nr(60, "Kesselanschlusselement", 0, 0, ""), "NL");
  else
    vArtikelFromDB(nAbNr, Nr(200, "LAS-Anschlussteil", 0, 80), m_nAnzZuege, 0);
  vInsertLASKesselAnschluss(nAbNr);
}
