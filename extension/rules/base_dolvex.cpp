// Base package of the Dolvex chimney system (76): bottom, inspection, connection and top parts of a
// chimney section, chosen by one of five variants (air-flue installation; type AL with one or
// several occupancies; the other types with one or several occupancies). Small single-occupancy
// chimneys take the one-piece base kit instead of the bottom parts, which also carries their top.
#include "extension/converter.h"
#include "extension/rules/base_package_support.h"
#include "extension/runtime.h"

using namespace grundbau;

namespace {

enum class DolvexVariante { keine, A, B, C, D, E };

DolvexVariante WaehleVariante(const CSP_Zenth2VELK& k) {
  if (k.m_bLAS == 1) return k.m_bTypAL == 1 && k.m_bTypFU != 1 ? DolvexVariante::keine : DolvexVariante::A;
  if (k.m_bTypAL == 1) return k.m_bEinzelbelegung ? DolvexVariante::B : DolvexVariante::C;
  return k.m_bEinzelbelegung ? DolvexVariante::D : DolvexVariante::E;
}

}  // namespace

void CSP_Zenth2VELK::vGrundbauDolvex(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const int s = 76;
  const double q = Faktor(m_nAnzZuege);
  const std::string v = sVariante(s, nDurchm);
  const bool unten = nPos == 1;
  const bool oben = nPos == m_nAnzAbschnitte;
  const DolvexVariante variante = WaehleVariante(*this);
  auto zeile = [&](const char* rolle, int groesse, const std::string& var, unsigned buchung) {
    Zeile(*this, nAbNr, Nr(s, rolle, groesse, nDurchm, var), q, buchung, q);
  };
  auto fest = [&](const char* rolle, int groesse) { Zeile(*this, nAbNr, Nr(s, rolle, groesse, 0, ""), q, kNichts, q); };
  auto deckel = [&] { vInsertDeckel(nAbNr, nSysNr, nDurchm, q); };
  auto abstandhalter = [&] { zeile("Abstandhalter", 0, "00", kNichts); };
  // The one-piece base kit replaces the bottom parts of a small single-occupancy chimney.
  const bool kit = nDurchm <= 200 && m_nAufsatz != 1 && !m_bFlachAbzweig;
  // A top block: the second inspection opening first; `kitOben` ends it where the kit carries the
  // top; a top attachment replaces the top parts.
  auto kopf = [&](const std::string& varKopf1, bool kitOben) {
    if (m_nZweitePruef == 1) vInsertZweitePruefoeffnung(nAbNr, nSysNr, nDurchm, q);
    if (kitOben || m_nAufsatz == 1) return;
    zeile("Kopfelement", 1, varKopf1, kNutzlaenge | kStoss);
    zeile("Kopfelement", 2, "00", kNutzlaenge | kStoss);
    fest("Kopfabschluss", 0);
  };
  auto anschluss = [&](const std::string& varRohr) {
    zeile("Rohr", 333, varRohr, kNutzlaenge | kStoss);
    if (nDurchm == m_nVorausVerbDurchm) {
      zeile("Anschlussteil", 0, "00", kNutzlaenge | kStoss);
      zeile("Schornsteinanschluss", 0, varRohr, kNutzlaenge | kStoss);
    }
  };
  const bool kitOben = nDurchm <= 200 && !m_bFlachAbzweig;

  switch (variante) {
    case DolvexVariante::keine: break;
    case DolvexVariante::A:
      if (unten) {
        zeile("Bodenelement", 1, "00", kNutzlaenge);
        zeile("Bodenelement", 2, "00", kNutzlaenge | kStoss);
        zeile("Revisionselement", 0, "00", kNutzlaenge | kStoss);
        Zeile(*this, nAbNr, Nr(s, "Bodenabschluss", 0, nDurchm < 150 ? nDurchm : 150), q, kNichts, q);
        fest("Revisionstuer", 1);
        zeile("Bodenelement", 3, "00", kNichts);
      }
      anschluss("00");
      if (oben) kopf("00", false);
      break;
    case DolvexVariante::B:
      if (unten) {
        if (kit) {
          zeile("Grundbausatz", 0, "10", kNutzlaenge);
          m_bGrundKit = 1.0;
        } else {
          zeile("Bodenelement", 3, "00", kNichts);
          zeile("Bodenformstueck", nDurchm < 250 ? 1 : 2, "00", kNichts);
          abstandhalter();
          zeile("Revisionselement", 0, v, kNutzlaenge | kStoss);
          deckel();
          fest("Revisionstuer", 2);
        }
      }
      if (oben) kopf("00", kitOben);
      break;
    case DolvexVariante::C:
    case DolvexVariante::E: {
      const std::string w = variante == DolvexVariante::C ? v : "00";
      if (unten) {
        zeile("Bodenelement", 1, "00", kNutzlaenge);
        zeile("Bodenelement", 2, "00", kNutzlaenge | kStoss);
        zeile("Revisionselement", 0, w, kNutzlaenge | kStoss);
        deckel();
        fest("Revisionstuer", 1);
        zeile("Bodenelement", 3, "00", kNichts);
      }
      anschluss(w);
      if (oben) kopf(w, false);
      break;
    }
    case DolvexVariante::D:
      if (unten) {
        if (kit) {
          zeile("Grundbausatz", 0, "00", kNutzlaenge);
          m_bGrundKit = 1.0;
        } else {
          zeile("Bodenelement", 1, "00", kNutzlaenge | kStoss);
          zeile("Bodenelement", 2, "00", kNutzlaenge | kStoss);
          zeile("Revisionselement", 0, "00", kNutzlaenge | kStoss);
          deckel();
          fest("Revisionstuer", 1);
          zeile("Anschlussteil", 0, "00", kNutzlaenge | kStoss);
          zeile("Bodenelement", 3, "00", kNichts);
          abstandhalter();
        }
      }
      if (oben) kopf("00", kitOben);
      break;
  }

  if (m_bIsolierung == 1) vArtikelFromDB(nAbNr, Nr(s, "Isolierung", 0, nDurchm), m_nGestreckt / 1000.0 * q, 0);
  vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
  Ende();
}
