/*
 * Builds the rows the set-up pages show from a CAufBauE and writes chosen values back into it.
 * Each table row carries its cell's coordinates, which the store functions check and use to find
 * the cell again. The occupancy count and the heat generators per occupancy decide how many rows
 * the other lists have, so rows fetched before a change of these counts are out of date. Row
 * building is limited to the table sizes, so a stored count that is too large does not lead
 * outside a table.
 */
#include "pages/core/setup_rules.h"

#include <algorithm>

#include "pages/core/page_texts.h"

namespace pages {

namespace {

// A negative index would become a huge one here, so callers check or limit it first.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Occupancies in use, within the structure's occupancy rows.
int Belegungen(const CAufBauE& a) {
  // The limit makes the result usable as a loop bound over m_AnzWaerme: a stored count of 5 with 3
  // rows gives 3.
  return std::clamp(a.m_Belegungen.m_nWert, 0, std::min(a.GetBelegAnzahl(), static_cast<int>(a.m_AnzWaerme.size())));
}

int Waermeerzeuger(const CAufBauE& a, int zeile) {
  // `zeile` must lie within m_AnzWaerme, which holds for loops bounded by Belegungen.
  return std::clamp(a.m_AnzWaerme[Z(zeile)].m_nWert, 0, a.GetPlatzAnzahl());
}

int Anschluss(const CAufBauE& a, int zeile) {
  // m_Anschluss may be shorter than the occupancy list; a missing entry counts as 0.
  return zeile < static_cast<int>(a.m_Anschluss.size()) ? a.m_Anschluss[Z(zeile)].m_nWert : 0;
}

std::string Label(int i, int j) { return std::to_string(i + 1) + "." + std::to_string(j + 1); }

CWShortMatrix& Tabelle(CAufBauE& a, GroupingKind kind) {
  switch (kind) {
    case GroupingKind::Verbindungsstuecke: return a.m_GruppeVerb;
    case GroupingKind::Schornsteinabschnitte: return a.m_GruppeSchorn;
    case GroupingKind::Aufstellraeume: return a.m_Raum;
    case GroupingKind::Feuerstaetten: break;
  }
  return a.m_GruppeWaerme;
}

// The cast is there to share one switch. The other overload merely picks a member and changes
// nothing, and the result is const again.
const CWShortMatrix& Tabelle(const CAufBauE& a, GroupingKind kind) { return Tabelle(const_cast<CAufBauE&>(a), kind); }

// Rows of one per-place table: per occupancy `anzahl(i)` cells, as far as the table reaches.
template <class Anzahl>
std::vector<PlaceRow> Zeilen(const CAufBauE& a, const CWShortMatrix& t, Anzahl anzahl) {
  std::vector<PlaceRow> zeilen;
  // `anzahl` is called with occupancies below Belegungen, so it may index m_AnzWaerme directly.
  const int b = std::min(Belegungen(a), t.GetZeilen());
  for (int i = 0; i < b; ++i) {
    const int n = std::min(anzahl(i), t.GetSpalten());
    for (int j = 0; j < n; ++j) zeilen.push_back({Label(i, j), i, j, t.At(i, j).m_nWert});
  }
  return zeilen;
}

}  // namespace

int ConnectingPieceCount(int waermeerzeuger, int verbWahl) {
  // Without this check, 0 heat generators would give 0 - 2 + 1 = -1.
  if (waermeerzeuger <= 0) return 0;
  // Three heat generators give 6 - 2 + 2 = 6 with a collector and 6 - 2 + 1 = 5 otherwise. A
  // single one gives 1 with either choice.
  return 2 * waermeerzeuger - 2 + ((verbWahl == 1 && waermeerzeuger > 1) ? 2 : 1);
}

// --- occupancy table ---------------------------------------------------------------------------------

std::vector<std::string> OccupancyCountChoices(const CAufBauE& aufbau) {
  std::vector<std::string> texte;
  const int b = std::min(aufbau.GetBelegAnzahl(), static_cast<int>(aufbau.m_AnzWaerme.size()));
  // The entry at index i stands for i + 1 occupancies, which is why SetOccupancyCount adds 1 to
  // the selection.
  for (int i = 1; i <= b; ++i) texte.push_back(std::to_string(i));
  return texte;
}

int MaxHeatGenerators(const CAufBauE& aufbau) { return aufbau.GetPlatzAnzahl(); }

std::vector<OccupancyRow> OccupancyRows(const CAufBauE& aufbau) {
  std::vector<OccupancyRow> zeilen;
  const int b = Belegungen(aufbau);
  for (int i = 0; i < b; ++i) {
    OccupancyRow z;
    z.belegung = i;
    // The stored value is shown as it is; limiting happens when StoreOccupancyRow writes the row
    // back.
    z.waermeerzeuger = aufbau.m_AnzWaerme[Z(i)].m_nWert;
    z.anschluss = Anschluss(aufbau, i);
    z.abluft = aufbau.GetAbluftVentil(i);
    z.abluftAktiv = aufbau.m_AbgasAbluft.m_nWert != 0;
    zeilen.push_back(z);
  }
  return zeilen;
}

void StoreOccupancyRow(CAufBauE& aufbau, const OccupancyRow& row) {
  const int i = row.belegung;
  if (i < 0 || i >= static_cast<int>(aufbau.m_AnzWaerme.size())) return;
  aufbau.m_AnzWaerme[Z(i)].m_nWert = std::clamp(row.waermeerzeuger, 0, aufbau.GetPlatzAnzahl());
  // Each vector has its own length, so each is checked separately; a missing cell is skipped and
  // the other values are still stored.
  if (i < static_cast<int>(aufbau.m_Anschluss.size()))
    aufbau.m_Anschluss[Z(i)].m_nWert = std::clamp(row.anschluss, 0, 2);
  if (i < static_cast<int>(aufbau.m_AbluftVentil.size()))
    aufbau.m_AbluftVentil[Z(i)].m_nWert = std::clamp(row.abluft, 0, 2);
}

OccupancyKind OccupancyKindOf(const CAufBauE& aufbau) {
  using A = TreeStep::Art;
  OccupancyKind k;
  // One occupancy with two heat generators is already multiple. In both cases the removals come
  // before the steps that make sure an item exists.
  k.mehrfach = aufbau.m_Belegungen.m_nWert > 1 || aufbau.GetWaermeerzeuger(0) > 1;
  if (k.mehrfach)
    k.schritte = {{A::Entfernen, CAufBauE::NAV_KOMPONENTEN},
                  {A::Sicherstellen, CAufBauE::NAV_GRUPPEN},
                  {A::Sicherstellen, CAufBauE::NAV_ANZ_VERB},
                  {A::Sicherstellen, CAufBauE::NAV_NACHWEIS}};
  else
    k.schritte = {{A::Entfernen, CAufBauE::NAV_GRUPPEN},
                  {A::Entfernen, CAufBauE::NAV_ANZ_VERB},
                  {A::Entfernen, CAufBauE::NAV_NACHWEIS},
                  {A::Sicherstellen, CAufBauE::NAV_KOMPONENTEN}};
  return k;
}

OccupancyCountChange SetOccupancyCount(CAufBauE& aufbau, std::optional<int> auswahl) {
  OccupancyCountChange c;
  const int zeilen = std::min(aufbau.GetBelegAnzahl(), static_cast<int>(aufbau.m_AnzWaerme.size()));
  if (!auswahl || *auswahl < 0 || zeilen < 1) return c;
  const int neu = std::min(*auswahl + 1, zeilen);
  // The old count is limited as well, because the loops below use it as an index into m_AnzWaerme.
  int alt = std::clamp(aufbau.m_Belegungen.m_nWert, 0, zeilen);
  aufbau.m_Belegungen.m_nWert = neu;
  // Set even if the count stays the same; both index lists are then empty.
  c.geaendert = true;
  // At most one of the two loops runs. Going from 1 to 3 occupancies adds the indices 1 and 2 in
  // that order.
  while (alt < neu) {
    aufbau.m_AnzWaerme[Z(alt)].m_nWert = 1;
    c.hinzugefuegt.push_back(alt);
    ++alt;
  }
  // Removal runs from the end: going from 3 to 1 lists index 2, then 1, so a caller that deletes
  // rows in this order does not shift those still to go.
  while (alt > neu) {
    --alt;
    aufbau.m_AnzWaerme[Z(alt)].m_nWert = 0;
    if (alt < static_cast<int>(aufbau.m_Anschluss.size())) aufbau.m_Anschluss[Z(alt)].m_nWert = 0;
    if (alt < static_cast<int>(aufbau.m_AbluftVentil.size())) aufbau.m_AbluftVentil[Z(alt)].m_nWert = 0;
    c.entfernt.push_back(alt);
  }
  return c;
}

// --- groupings ---------------------------------------------------------------------------------------

std::vector<std::string> GroupingKindChoices() {
  // The order must follow the values 0 to 3 of GroupingKind for a list index to stand for its
  // kind.
  return {kTxtGruppeFeuerstaetten.Lade(), kTxtGruppeVerbindungsstuecke.Lade(), kTxtGruppeSchornsteinabschnitte.Lade(),
          kTxtGruppeAufstellraeume.Lade()};
}

int SketchFlagOf(GroupingKind kind) {
  switch (kind) {
    case GroupingKind::Verbindungsstuecke: return 2;
    case GroupingKind::Schornsteinabschnitte: return 4;
    case GroupingKind::Feuerstaetten:
    case GroupingKind::Aufstellraeume: break;
  }
  // Installation rooms share the flag of the heat generators; GroupingRows likewise gives both
  // kinds one row per heat generator.
  return 1;
}

std::vector<PlaceRow> GroupingRows(const CAufBauE& aufbau, GroupingKind kind) {
  const CWShortMatrix& t = Tabelle(aufbau, kind);
  switch (kind) {
    case GroupingKind::Verbindungsstuecke:
      return Zeilen(aufbau, t,
                    [&](int i) { return ConnectingPieceCount(Waermeerzeuger(aufbau, i), Anschluss(aufbau, i)); });
    case GroupingKind::Schornsteinabschnitte: {
      std::vector<PlaceRow> zeilen;
      const int b = std::min(Belegungen(aufbau), t.GetZeilen());
      // A chimney has one cell per occupancy, in column 0, hence the label without a second
      // number. The column test keeps a table without columns from being read.
      for (int i = 0; i < b && t.GetSpalten() > 0; ++i)
        zeilen.push_back({std::to_string(i + 1), i, 0, t.At(i, 0).m_nWert});
      return zeilen;
    }
    case GroupingKind::Feuerstaetten:
    case GroupingKind::Aufstellraeume: break;
  }
  return Zeilen(aufbau, t, [&](int i) { return Waermeerzeuger(aufbau, i); });
}

std::vector<std::string> GroupChoices() {
  std::vector<std::string> texte{"-"};
  // Index and stored value are the same number from 1 to 98, so the two conversions below are
  // plain range checks.
  for (int g = 1; g <= 98; ++g) texte.push_back(std::to_string(g));
  return texte;
}

int GroupValueOfChoice(int auswahl) { return auswahl >= 1 && auswahl <= 98 ? auswahl : 0; }
int GroupChoiceOfValue(int wert) { return wert >= 1 && wert <= 98 ? wert : 0; }

void StoreGroup(CAufBauE& aufbau, GroupingKind kind, const PlaceRow& row, int wert) {
  CWShortMatrix& t = Tabelle(aufbau, kind);
  if (!t.Gueltig(row.zeile, row.spalte)) return;
  // A value out of range is not moved to the nearest limit: 99 is stored as 0, the "-" entry, and
  // not as 98.
  t.At(row.zeile, row.spalte).m_nWert = wert >= 0 && wert <= 98 ? wert : 0;
}

// --- sections per connecting piece -----------------------------------------------------------------

std::vector<PlaceRow> SectionCountRows(const CAufBauE& aufbau) {
  // The count rule is the one GroupingRows uses for connecting pieces, so a label such as "1.2"
  // means the same piece in both lists.
  return Zeilen(aufbau, aufbau.m_Abschnitte,
                [&](int i) { return ConnectingPieceCount(Waermeerzeuger(aufbau, i), Anschluss(aufbau, i)); });
}

std::string SectionCountLabel() { return kTxtAnzahl.Lade() + ":"; }

std::vector<std::string> SectionCountChoices() { return {"1", "2", "3"}; }

void StoreSectionCount(CAufBauE& aufbau, const PlaceRow& row, int anzahl) {
  if (!aufbau.m_Abschnitte.Gueltig(row.zeile, row.spalte)) return;
  // Unlike a group number, a section count has no "none" value: 0 is stored as 1, and 5 as 3.
  aufbau.m_Abschnitte.At(row.zeile, row.spalte).m_nWert = std::clamp(anzahl, 1, 3);
}

// --- heat-generator treatment ------------------------------------------------------------------------

std::vector<ProofRow> ProofRows(const CAufBauE& aufbau) {
  std::vector<ProofRow> zeilen;
  const CWShortMatrix& t0 = aufbau.m_Einstellung[0];
  // The first of the six tables sets the limits for all of them, so the other five must be at
  // least as large.
  const int b = std::min(Belegungen(aufbau), t0.GetZeilen());
  for (int i = 0; i < b; ++i) {
    const int n = std::min(Waermeerzeuger(aufbau, i), t0.GetSpalten());
    for (int j = 0; j < n; ++j) {
      ProofRow r;
      r.label = Label(i, j);
      r.zeile = i;
      r.spalte = j;
      for (int k = 0; k < 6; ++k) r.einstellung[k] = aufbau.m_Einstellung[k].At(i, j).m_nWert;
      zeilen.push_back(r);
    }
  }
  return zeilen;
}

std::vector<std::string> ProofChoices() { return {"Norm", "Aus", "-"}; }

void StoreProofRow(CAufBauE& aufbau, const ProofRow& row) {
  for (int k = 0; k < 6; ++k) {
    CWShortMatrix& t = aufbau.m_Einstellung[k];
    if (!t.Gueltig(row.zeile, row.spalte)) return;
    // The index k picks the same table as in ProofRows, so the order of `einstellung` must stay
    // the same in both.
    t.At(row.zeile, row.spalte).m_nWert = std::clamp(row.einstellung[k], 0, 2);
  }
}

}  // namespace pages
