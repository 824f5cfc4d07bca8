/*
 * Builds the position lists by filtering fixed tables with the structure's current choices. An
 * entry keeps its place in the full table as item data, so a stored position means the same
 * however many entries are filtered out. FillComponentsLists reads the choices, builds the three
 * lists and writes the resulting positions back; the visibility function only reads. The remaining
 * lists are unfiltered, so there the index itself is the value.
 */
#include "pages/core/components_lists.h"

#include <algorithm>

#include "foundation/tab_texts.h"

namespace pages {

namespace {

struct Quelle {
  unsigned id;
  const char* deutsch;
};

// Entries of `quellen` (item data = position in the full list) that `offen` keeps; the entry with
// `aktuell` is selected, else the one at `vorgabe` (or the last when the list is shorter).
template <class Offen>
PositionList Liste(const std::vector<Quelle>& quellen, Offen offen, int aktuell, int vorgabe) {
  PositionList l;
  for (int d = 0; d < static_cast<int>(quellen.size()); ++d)
    if (offen(d))
      l.eintraege.push_back(
          {LoadStringOr(quellen[static_cast<std::size_t>(d)].id, quellen[static_cast<std::size_t>(d)].deutsch), d});
  for (int i = 0; i < static_cast<int>(l.eintraege.size()); ++i)
    if (l.eintraege[static_cast<std::size_t>(i)].daten == aktuell) l.auswahl = i;
  // The fallback is an index into the filtered list, not a position. Without a connecting piece
  // the trouser piece offers positions 0, 2 and 3; a stored 1 is gone, so index 1 is selected,
  // which is position 2.
  if (l.auswahl < 0 && !l.eintraege.empty()) l.auswahl = std::min(vorgabe, static_cast<int>(l.eintraege.size()) - 1);
  // An empty list leaves the stored position as it was.
  l.wert = l.auswahl >= 0 ? l.eintraege[static_cast<std::size_t>(l.auswahl)].daten : aktuell;
  return l;
}

// Returns a reference to one static table. HeatExchangerPositions takes its iterators from two
// separate calls, which is valid only because both refer to the same vector.
const std::vector<Quelle>& Positionen() {
  static const std::vector<Quelle> q{{10763, "nicht vorhanden"},
                                     {10764, "Im Verbindungsstück"},
                                     {10765, "Im senkr. Abschnitt Abgasablage"},
                                     {10766, "Im senkr. Abschnitt Abgasablage nach EN13384-1"}};
  return q;
}

std::vector<std::string> Texte(const std::vector<Quelle>& q) {
  std::vector<std::string> t;
  for (const Quelle& e : q) t.push_back(LoadStringOr(e.id, e.deutsch));
  return t;
}

}  // namespace

PositionList SecondaryAirPositions(int absVerb, int absSchorn, int aktuell) {
  static const std::vector<Quelle> q{{10756, "hinter Feuerstätte"},
                                     {10757, "Verbindungsstück, Abschnitt 1 und 2"},
                                     {10758, "Verbindungsstück, Abschnitt 2 und 3"},
                                     {10759, "Abgasanlage, unterhalb Eintritt Verbindungsstück"},
                                     {10760, "Abgasanlage, oberhalb Eintritt Verbindungsstück"},
                                     {10761, "Abgasanlage, Abschnitt 1 und 2"},
                                     {10762, "Abgasanlage, Abschnitt 2 und 3"}};
  // Choice 3 means no connecting piece, not a fourth section, and it passes the "absVerb < 2" test
  // below. It therefore needs its own rule, which drops positions 1 to 4, all of which refer to
  // the connecting piece.
  const bool ohneVerb = absVerb == 3;
  return Liste(
      q,
      [&](int d) {
        // The choice is a list index, one less than the number of sections: a place between
        // sections 2 and 3 needs index 2, that is three sections.
        if (d == 2 && absVerb < 2) return false;
        if (d == 6 && absSchorn < 2) return false;
        if (ohneVerb && d >= 1 && d <= 4) return false;
        return true;
      },
      aktuell, 0);
}

PositionList HeatExchangerPositions(int absVerb, int aktuell) {
  // Takes only the first three positions, so a stored 3 is not offered here and falls back to the
  // second entry.
  const std::vector<Quelle> q(Positionen().begin(), Positionen().begin() + 3);
  return Liste(
      q, [&](int d) { return !(d == 1 && absVerb == 3); }, aktuell, 1);
}

PositionList TrouserPiecePositions(int absVerb, int aktuell) {
  return Liste(
      Positionen(), [&](int d) { return !(d == 1 && absVerb == 3); }, aktuell, 1);
}

std::vector<std::string> HeatGeneratorKindEntries() {
  return Texte({{10833, "Herkömmliche Feuerstätte"},
                {10834, "Offener Kamin"},
                {10835, "Abluftanlage"},
                {10836, "sonst. Feuerstätten (BHKW, Gas/Diesel Aggregate)"}});
}

// The order is fixed by the value tests elsewhere: the position filters compare this index with 2
// and 3.
std::vector<std::string> ConnectingPieceEntries() {
  return Texte({{10837, "1 Abschnitt"},
                {10838, "2 Abschnitte"},
                {10839, "3 Abschnitte"},
                {10840, "ohne Verbindungsstück (z.B. Dachheizzentrale)"}});
}

std::vector<std::string> TrouserShaftEntries() {
  return Texte({{10845, "Zwei Einsatzrohre in einem Schacht"}, {10846, "Pro Einsatzrohr ein Schacht"}});
}

std::vector<std::string> SecondaryAirEntries() { return Texte({{10847, "nicht vorhanden"}, {10848, "vorhanden"}}); }

ComponentsVisibility ComponentsVisibilityOf(const CAufBauE& aufbau) {
  ComponentsVisibility v;
  v.nebenluft = aufbau.m_Betriebsart.m_nWert == 0;
  // Hiding the list does not clear the position; FillComponentsLists keeps it valid even while it
  // is hidden.
  v.nebenluftOrt = v.nebenluft && aufbau.m_Nebenluft.m_nWert != 0;
  v.hosenSchacht = aufbau.m_Hosenstueck.m_nWert != 0;
  return v;
}

ComponentsLists FillComponentsLists(CAufBauE& aufbau) {
  ComponentsLists l;
  const int absVerb = aufbau.m_AbsVerb.m_nWert;
  l.nebenluftOrt = SecondaryAirPositions(absVerb, aufbau.m_AbsSchorn.m_nWert, aufbau.m_NebenluftOrt.m_nWert);
  l.waermetauscher = HeatExchangerPositions(absVerb, aufbau.m_WTauscher.m_nWert);
  l.hosenstueck = TrouserPiecePositions(absVerb, aufbau.m_Hosenstueck.m_nWert);
  // The fallback replaces the stored choice for good. A trouser piece at 1 moves to 2 when the
  // connecting piece is dropped and stays at 2 when it is chosen again, as 2 is still offered.
  aufbau.m_NebenluftOrt.m_nWert = l.nebenluftOrt.wert;
  aufbau.m_WTauscher.m_nWert = l.waermetauscher.wert;
  aufbau.m_Hosenstueck.m_nWert = l.hosenstueck.wert;
  return l;
}

}  // namespace pages
