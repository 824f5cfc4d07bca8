// Base packages of the Keldrix liners: PRO (100) adds one base element; SL (110) adds a two-piece
// base kit for single-occupancy chimneys, or builds the bottom from Dolvex chimney parts, and adds
// the top parts. Neither writes the closing trace line.
//
// One top per chimney: once a kit was used (the converter's persistent kit flag), a top section
// gets the kit top instead of the top elements, whether the chimney has one section or several.
#include "extension/converter.h"
#include "extension/rules/base_package_support.h"
#include "extension/runtime.h"

using namespace grundbau;

void CSP_Zenth2VELK::vGrundbauKeldrixPRO(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  Kopf("***       K E L D R I X P R O       ***", nAbNr, nSysNr, nDurchm, m_nAnzZuege);
  const double q = Faktor(m_nAnzZuege);
  if (nPos == 1) Zeile(*this, nAbNr, Nr(100, "Grundelement", 0, nDurchm, ""), q, kNutzlaenge, q);
  if (nPos == m_nAnzAbschnitte && m_nZweitePruef == 1) vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
}

void CSP_Zenth2VELK::vGrundbauKeldrixSL(double nAbNr, double nPos, double nSysNr, double nDurchm) {
  Kopf("***        K E L D R I X S L        ***", nAbNr, nSysNr, nDurchm, m_nAnzZuege);
  const double q = Faktor(m_nAnzZuege);
  const bool oben = nPos == m_nAnzAbschnitte;
  auto dolvex = [&](const char* rolle, int groesse, double d, unsigned buchung) {
    Zeile(*this, nAbNr, Nr(76, rolle, groesse, d, d == 0 ? "" : "00"), q, buchung, q);
  };
  const std::string grundelement = Nr(110, "Grundelement", 0, nDurchm);
  // Branch-length rule: where the chimney starts at a branch, useful lengths count only in a
  // lowest section of known height.
  const bool astLaenge = m_bLetzterAbzweig != 1 || (m_nPos == 1 && m_nHges != 0);
  auto astAbzug = [&](const std::string& nr) {
    if (astLaenge) m_nRestlaenge -= nGetMasz(nr, "NL");
  };

  if (nPos == 1) {
    const bool al = m_bTypAL == 1;
    const bool kitMoeglich = m_bEinzelbelegung && m_nAufsatz != 1;
    if (al && kitMoeglich) {
      Zeile(*this, nAbNr, Nr(110, "Grundbausatz", 0, nDurchm, "10"), q, kNutzlaenge, q);
      Zeile(*this, nAbNr, grundelement, q, kNutzlaenge | kStoss, q);
      vInsertSilikon(nAbNr, nSysNr, nDurchm);
      m_bKitDauer = true;
    } else if (!al && kitMoeglich && nDurchm > 80) {
      Zeile(*this, nAbNr, Nr(110, "Grundbausatz", 0, nDurchm, "00"), q, kNutzlaenge, q);
      Zeile(*this, nAbNr, grundelement, q, kNutzlaenge, q);
      m_bKitDauer = true;
      m_nStossAnz += q;
    } else {
      Zeile(*this, nAbNr, grundelement, q, kNutzlaenge, q);
      if (al) vInsertSilikon(nAbNr, nSysNr, nDurchm);
      const std::string revision = Nr(76, "Revisionselement", 0, nDurchm);
      Zeile(*this, nAbNr, revision, q, kStoss, q);
      astAbzug(revision);
      if (nDurchm > 80) vArtikelFromDB(nAbNr, Nr(76, "Revisionsdeckel", 0, nDurchm > 150 ? 150 : nDurchm), q, 0);
      dolvex("Bodenelement", 3, nDurchm, kNichts);
      if (al) {
        dolvex("Revisionstuer", 2, 0, kNichts);
        if (nDurchm <= 350 && m_bSchacht == 1) dolvex("Bodenformstueck", 2, nDurchm, kNichts);
        dolvex("Grundbau-Festartikel", 0, 0, kNichts);
      }
      if (m_bTypFU == 1) {
        if (nDurchm == 250) {
          const std::string anschluss = Nr(76, "Anschlussteil", 0, 250);
          vArtikelFromDB(nAbNr, anschluss, q, 0);
          astAbzug(anschluss);
        }
        const std::string boden2 = Nr(76, "Bodenelement", 2, nDurchm);
        Zeile(*this, nAbNr, boden2, q, kNutzlaenge, q);
        if (nDurchm > 80) {
          dolvex("Bodenelement", 1, nDurchm, kNichts);
          Zeile(*this, nAbNr, boden2, q, kNutzlaenge | kStoss, q);
          astAbzug(boden2);
        }
        dolvex("Revisionstuer", 4, 0, kNichts);
      }
    }
  }

  if (oben && !m_bKitDauer) {
    const std::string kopf1 = Nr(76, "Kopfelement", 1, nDurchm);
    vArtikelFromDB(nAbNr, kopf1, q, 0);
    m_nRestlaenge -= nGetMasz(kopf1, "NL");
    m_nStossAnz += 1;
    dolvex("Kopfelement", 2, nDurchm, kNutzlaenge);
    if (m_nZweitePruef == 1) {
      vInsertReinigung(nAbNr, q, nSysNr, nDurchm);
      vArtikelFromDB(nAbNr, Nr(76, "Dichtung", 0, nDurchm), 2 * q, 0);
      dolvex("Kopfzubehoer", 0, nDurchm, kNichts);
      Zeile(*this, nAbNr, grundelement, q, kNutzlaenge | kStoss, q);
    }
  }
  if (oben && m_bKitDauer) {
    dolvex("Bausatz-Kopfteil", 0, nDurchm, kNutzlaenge);
    Zeile(*this, nAbNr, grundelement, q, kNutzlaenge, q);
  }
  vInsertDistanzhalter(nAbNr, nSysNr, nDurchm);
}
