// Base packages of the ZIRO systems: ZIRO-Plus (180, concentric air-flue system) with its ceiling
// passage, bottom part, top bend, top element and top passage; the underpressure (185) and
// overpressure (190) liners with their fixed bottom and top elements and a pipe fill of 1200, 600
// and 300 mm for what is left of the section. Every passage and counted element adds to the
// section's fire-protection count, which the fire-protection adhesive rule receives later. No ZIRO
// rule counts joints; the pressure liners fill the section themselves and leave no remaining length.
#include <cmath>

#include "extension/converter.h"
#include "extension/rules/base_package_support.h"
#include "extension/runtime.h"

using namespace grundbau;

namespace {

bool PlusDurchmesser(double d) { return d == 60 || d == 80 || d == 110; }

// Variant group of a roof-duct colour: 0 and 1 have their own, any other colour the plain form.
std::string DDFarbcode(double farbe) { return farbe == 0 ? "0R8004" : farbe == 1 ? "0R9011" : ""; }

}  // namespace

void CSP_Zenth2VELK::vGrundbauZIROPlus(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const int s = 180;
  Kopf("***         Z I R O P L U S         ***", nAbNr, nSysNr, nDurchm, m_nAnzZuege);
  const double q = Faktor(m_nAnzZuege);
  const bool durchm = PlusDurchmesser(nDurchm);
  // An element whose useful length comes off once per flue.
  auto mitLaenge = [&](const std::string& nr) {
    vArtikelFromDB(nAbNr, nr, q, 0);
    m_nRestlaenge -= nGetMasz(nr, "NL") * q;
  };

  if (nPos == 1) {
    if (durchm) {
      // Ceiling passage (ceiling material 0) or passage plate, of the first or the second kind by
      // the fire rating.
      const int art = (m_nDeckeMaterial == 0 ? 1 : 3) + (m_nL30L90 == 0 ? 0 : 1);
      mitLaenge(Nr(s, "Deckendurchfuehrung", art, nDurchm));
      m_nBrandschutzAnz += q;
      vArtikelFromDB(nAbNr, Nr(s, "Grundbau-Bodenteil", 0, nDurchm), q, 1);
    }
    vArtikelFromDB(nAbNr, Nr(s, "Zubehoer", 1, 0, ""), q, 1);
    vArtikelFromDB(nAbNr, Nr(s, "Zubehoer", 2, 0, ""), q, 0);
  }
  if (nPos == m_nAnzAbschnitte) {
    const std::string farbe = DDFarbcode(m_nDDFarbe);
    if (!farbe.empty()) mitLaenge(Nr(200, "Kopfbogen45", 45, nDurchm, farbe));
    mitLaenge(Nr(s, "Kopfelement", 0, nDurchm, farbe));
    if (durchm) {
      const int groesse = nDurchm == 110 ? 3 : m_nL30L90 == 0 ? 1 : 2;
      vArtikelFromDB(nAbNr, Nr(s, "Kopfdurchfuehrung", groesse, 0, ""), q, 0);
    }
  }
  vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
  vInsertBefestigungswinkel(nAbNr, nSysNr, nDurchm);
  Ende();
}

namespace {

// The common part of the two pressure liners; `ueberdruck` selects the overpressure rows.
void ZIRODruck(CSP_Zenth2VELK& k, bool ueberdruck, double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const int s = ueberdruck ? 190 : 185;
  const double q = Faktor(k.m_nAnzZuege);
  double laenge = k.m_nRestlaenge;  // [mm] working copy; the section's remaining length stays
  auto element = [&](const std::string& nr, double abzug, bool brandschutz, double alternativ = 0) {
    vArtikelFromDB(nAbNr, nr, q, alternativ);
    laenge -= abzug;
    if (brandschutz) k.m_nBrandschutzAnz += q;
  };

  if (nPos == 1) {
    if (ueberdruck)
      element(Nr(s, "Bodenelement", 50, nDurchm), 50, false);
    else
      element(Nr(s, "Bodenelement", 300, nDurchm), 300, true);
    element(Nr(s, "Basiselement", 1200, nDurchm), 1200, true);
    element(Nr(180, "Zubehoer", 2, 0, ""), 0, false);
    if (ueberdruck) {
      element(Nr(s, "Bodenzubehoer", 0, 0, ""), 0, false);
      element(Nr(s, "Bodenanschlussteil", 0, nDurchm, "10"), 0, false);
      element(Nr(76, "Revisionstuer", 3, 0, ""), 0, false);
      element(Nr(180, "Zubehoer", 1, 0, ""), 0, false, 1);
    }
  }
  if (nPos == k.m_nAnzAbschnitte) {
    const std::string var = ueberdruck && k.m_bTypAL == 1 ? "10" : "00";
    element(Nr(s, "Kopfelement", 600, nDurchm, var), 600, ueberdruck);
    element(Nr(s, "Basiselement", 1200, nDurchm), 1200, true);
    k.vInsertDachdurchfuehrung(nAbNr, k.m_nAnzZuege, nSysNr, nDurchm);
  }
  // Fill what is left with pipes of 1200, 600 and 300 mm, longest first; a rest below 300 mm stays.
  for (const int rohr : {1200, 600, 300}) {
    if (!(laenge > 0)) break;
    const double n = std::trunc(laenge / rohr);
    if (n >= 1) {
      vArtikelFromDB(nAbNr, Nr(s, "Fuellrohr", rohr, nDurchm), n, 0);
      laenge -= rohr * n;
      k.m_nBrandschutzAnz += n;
    }
  }
  if (k.m_bIsolierung == 1 || k.m_bBrennstoff) vArtikelFromDB(nAbNr, Nr(76, "Isolierung Druck", 0, nDurchm), q, 0);
  k.vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
  k.vInsertBefestigungswinkel(nAbNr, nSysNr, nDurchm);
  // The liner and its fill have taken the whole section: the section's pipe fill that follows
  // must not fill the same length a second time with pipes of another system. A rest below
  // 300 mm stays unfilled, as above.
  k.m_nRestlaenge = 0;
}

}  // namespace

void CSP_Zenth2VELK::vGrundbauZIROUnterdruck(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  Kopf("***   Z I R O U N T E R D R U C K   ***", nAbNr, nSysNr, nDurchm, m_nAnzZuege);
  ZIRODruck(*this, false, nAbNr, nPos, nSysNr, nDurchm);
  Ende();
}

void CSP_Zenth2VELK::vGrundbauZIROUeberdruck(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  Kopf("***   Z I R O U E B E R D R U C K   ***", nAbNr, nSysNr, nDurchm, m_nAnzZuege);
  ZIRODruck(*this, true, nAbNr, nPos, nSysNr, nDurchm);
  Ende();
}
