#include "exchange/internal_values.h"

#include <algorithm>

#include "document/calc_document.h"
#include "foundation/output_line.h"
#include "platform/text/text.h"

namespace {

// The chimney top's stage indices, in the order the run calculates the stages.
enum Stufe : int { ALLE_VL = 0, ALLE_TL = 1, EINZELN_VL = 2, EINZELN_TL = 3, MAXU_VL = 4, MAXU_TL = 5, TEMPERATUR = 6 };
// The structure's element tables of the single stages (which heat generators a stage runs).
constexpr int kTabelleEinzelnVL = 1;
constexpr int kTabelleEinzelnTL = 3;

CAusgabeZeile* NeueZeile(CObjektArray& liste, int gruppe, int level) {
  auto* z = new CAusgabeZeile;
  z->m_strNummer = plat::Format("%02d.%d.%d", gruppe, 0, 0);
  z->m_nLevel = level;
  liste.Add(z);
  return z;
}

bool TeillastOhneEinstellwert(const CWaerme& w) { return w.m_Teillast.m_nWert != 0 && w.m_Einstellwert.m_nWert == 0; }

// The heat generators a single stage calculated, each with its own index: the run takes them in
// the document's order, skips those its element table switches off (and, at minimum output,
// those without part load or with a set value) and gives each the next index.
void EinzelneFaelle(const CZenthorDoc& doc, bool teillast, std::vector<CInternerFall>& faelle) {
  int index = doc.m_SKopf.m_nStufenIndex[teillast ? EINZELN_TL : EINZELN_VL];
  if (index < 0) return;
  const CWShortMatrix& tabelle = doc.m_AufBau.m_Einstellung[teillast ? kTabelleEinzelnTL : kTabelleEinzelnVL];
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i) {
    const CWaerme& w = *doc.m_arrWaerme[i];
    if (teillast && !TeillastOhneEinstellwert(w)) continue;
    const int zeile = w.m_nBelegung - 1, spalte = w.m_nPosition - 1;
    if (tabelle.Gueltig(zeile, spalte) && tabelle.At(zeile, spalte).m_nWert != 0) continue;
    const char* format = teillast ? "Feuerstätte %d.%d bei min. Leistung" : "Feuerstätte %d.%d bei max. Leistung";
    faelle.push_back({plat::Format(format, w.m_nBelegung, w.m_nPosition), index++});
  }
}

}  // namespace

std::vector<CInternerFall> InterneWerteFaelle(const CZenthorDoc& doc) {
  std::vector<CInternerFall> faelle;
  const std::int32_t* stufe = doc.m_SKopf.m_nStufenIndex;
  auto fall = [&](int s, const char* text) {
    if (stufe[s] >= 0) faelle.push_back({text, stufe[s]});
  };
  fall(ALLE_VL, "Alle Feuerstätten bei max. Leistung");
  fall(ALLE_TL, "Alle Feuerstätten bei min. Leistung");
  EinzelneFaelle(doc, false, faelle);
  EinzelneFaelle(doc, true, faelle);
  bool mitPfMax = false;
  for (int i = 0; i < doc.m_arrWaerme.GetSize() && !mitPfMax; ++i)
    mitPfMax = doc.m_arrWaerme[i]->m_MitPfMax.m_nWert != 0;
  if (mitPfMax) {
    const bool ueberdruck = doc.m_AufBau.m_Betriebsart.m_nWert != 0;
    fall(MAXU_VL,
         ueberdruck ? "Druckbedingung : min. Überdruck, Volllast" : "Druckbedingung : max. Unterdruck, Volllast");
    fall(MAXU_TL,
         ueberdruck ? "Druckbedingung : min. Überdruck, Teillast" : "Druckbedingung : max. Unterdruck, Teillast");
  }
  fall(TEMPERATUR, "Betrieb für Temperaturbedingung");
  return faelle;
}

void ErzeugeInterneWerte(CZenthorDoc& doc, CObjektArray& liste, int& gruppe) {
  ++gruppe;
  NeueZeile(liste, gruppe, CAusgabeZeile::LEVEL_WERT)->m_strText = "Interne Werte der Berechnung";
  const std::vector<CInternerFall> faelle = InterneWerteFaelle(doc);
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    CAusgabeZeile* legende = NeueZeile(liste, gruppe, CAusgabeZeile::LEVEL_MODUL);
    legende->m_strText = plat::Format("Spalte %d", static_cast<int>(i) + 1);
    legende->m_strWert1 = faelle[i].beschreibung;
  }
  // Without an active fan only the first case is a column.
  const std::size_t spalten = doc.m_Sauger.m_bAktiv != 0 ? faelle.size() : std::min<std::size_t>(1, faelle.size());
  std::size_t erste = 0;
  while (erste < spalten) {
    // A block ends after five columns or where the next case's index does not follow on.
    std::size_t ende = erste + 1;
    while (ende < spalten && ende - erste < static_cast<std::size_t>(kSpaltenJeBlock) &&
           faelle[ende].index == faelle[ende - 1].index + 1)
      ++ende;
    CAusgabeZeile* kopf = NeueZeile(liste, gruppe, CAusgabeZeile::LEVEL_WERT);
    for (std::size_t k = erste; k < ende; ++k)
      kopf->Text(static_cast<int>(k - erste) + 1) = plat::Format("Spalte %d", static_cast<int>(k) + 1);
    int zeile = gruppe;
    doc.m_SKopf.Zwischenergebnisse(faelle[erste].index, faelle[ende - 1].index + 1, zeile, liste);
    erste = ende;
  }
}
