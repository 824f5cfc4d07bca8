// Base package of the Pasmir system (80): air-flue bottom parts, the bottom set or the one-piece
// base kit of type AL, or that of the other types (with a fuel variant of the inspection element),
// the top element or its rain-cap form, and at the end the roof duct and the console or spacer rule.
//
// An air-flue installation of a type other than AL gets the air-flue rows and then the rows of the
// other types; its top is the air-flue top (second inspection opening and top element once), and
// the rows of the other types add to it only the top-attachment part.
//
// The base kit carries the top of a small single-occupancy chimney; the top rows end early only
// where the kit was taken, so a chimney whose rain cap or shallow branch ruled the kit out still
// gets its top element.
#include "extension/converter.h"
#include "extension/rules/base_package_support.h"
#include "extension/runtime.h"

using namespace grundbau;

void CSP_Zenth2VELK::vGrundbauPasmir(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  const int s = 80;
  const double q = Faktor(m_nAnzZuege);
  const std::string v = sVariante(s, nDurchm);
  const bool unten = nPos == 1;
  const bool oben = nPos == m_nAnzAbschnitte;
  const bool klein = m_bEinzelbelegung && nDurchm <= 180;
  auto zeile = [&](const char* rolle, const std::string& var, unsigned buchung) {
    Zeile(*this, nAbNr, Nr(s, rolle, 0, nDurchm, var), q, buchung, q);
  };
  auto festerGrundartikel = [&] { Zeile(*this, nAbNr, Nr(76, "Grundbau-Festartikel", 0, 0, ""), q, kNichts, q); };
  auto zweitePruef = [&] {
    if (m_nZweitePruef == 1) vInsertZweitePruefoeffnung(nAbNr, nSysNr, nDurchm, q);
  };
  auto kopfelement = [&] {
    zeile(m_bRegenhaube ? "Kopfelement Regenhaube" : "Kopfelement", "00", kNutzlaenge | kStoss);
  };
  // The top block of tables B to D; `ohneEndstueck` when the air-flue rows gave the top already.
  auto kopf = [&](bool kitOben, bool ohneEndstueck) {
    if (!ohneEndstueck) zweitePruef();
    if (kitOben) return;
    if (m_nAufsatz == 1) zeile("Aufsatzteil", "00", kNutzlaenge | kStoss);
    if (!ohneEndstueck) kopfelement();
  };

  const bool las = m_bLAS == 1;
  // Air-flue rows.
  if (las) {
    if (unten) {
      festerGrundartikel();
      zeile("LAS-Bodenteil", "00", kNichts);
      if (m_bLetzterAbzweig == 0) zeile("Bodenanschlussteil", "00", kNichts);
    }
    if (oben) {
      zweitePruef();
      kopfelement();
    }
  }
  // Rows of type AL.
  if (!las && m_bTypAL == 1) {
    if (unten) {
      if (klein && !m_bRegenhaube) {
        zeile("Grundbausatz", "10", kNutzlaenge);
        m_bPasmirGrundAL = 1.0;
      } else {
        festerGrundartikel();
        zeile("Bodenanschlussteil", v, kNutzlaenge | kStoss);
        zeile("Revisionselement", v, kNutzlaenge | kStoss);
        vInsertDeckel(nAbNr, nSysNr, nDurchm, q);
      }
    }
    if (oben) kopf(klein && !m_bRegenhaube && m_nAufsatz != 1, false);
  }
  // Rows of the other types, with or without the fuel variant.
  if (m_bTypFU == 1 || m_bTypAL != 1) {
    const bool brennstoff = m_bBrennstoff;
    if (unten) {
      if (klein && !m_bRegenhaube && !m_bFlachAbzweig) {
        zeile("Grundbausatz", "00", kNutzlaenge);
        m_bPasmirGrundSonst = 1.0;
      } else {
        zeile("Bodenelement", "00", kNutzlaenge | kStoss);
        zeile(brennstoff ? "Revisionselement Feststoff" : "Revisionselement", "00", kNutzlaenge | kStoss);
        vInsertDeckel(nAbNr, nSysNr, nDurchm, q);
      }
    }
    if (oben) kopf(klein && !m_bRegenhaube && !m_bFlachAbzweig && m_nAufsatz != 1, las);
  }

  if (oben) vInsertDachdurchfuehrung(nAbNr, m_nAnzZuege, nSysNr, nDurchm);
  if (m_bSchacht == 0)
    vKonsoleTherm(nDurchm, m_nBogenAnz, nAbNr);
  else
    vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
  Ende();
}
