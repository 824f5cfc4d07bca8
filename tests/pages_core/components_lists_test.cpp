// The components page's position lists: what each offers for the connecting-piece and chimney
// choices, the fallback of a stored position no longer offered, and the controls it shows.
#include <gtest/gtest.h>

#include <vector>

#include "pages/core/components_lists.h"

namespace {

// Collects the item data, which is the stored position. It differs from the list index as soon as
// a position is left out.
std::vector<int> Daten(const pages::PositionList& l) {
  std::vector<int> d;
  for (const auto& e : l.eintraege) d.push_back(e.daten);
  return d;
}

TEST(Komponenten, SecondaryAirPositions) {
  // The section choices count from 0: 0, 1 and 2 mean one, two and three sections, and absVerb 3
  // means no connecting piece. Position 2 needs absVerb 2, position 6 needs absSchorn 2. A stored
  // value not in the list, including -1, falls back to 0.
  struct Fall {
    int absVerb, absSchorn, gespeichert;
    std::vector<int> angeboten;
    int wert;
  } faelle[] = {
      {2, 2, 6, {0, 1, 2, 3, 4, 5, 6}, 6},  // three sections each: everything
      {1, 2, 2, {0, 1, 3, 4, 5, 6}, 0},     // two connecting-piece sections: no 2, falls back to the first
      {0, 2, 4, {0, 1, 3, 4, 5, 6}, 4},
      {2, 1, 6, {0, 1, 2, 3, 4, 5}, 0},  // two chimney sections: no 6
      {2, 0, 5, {0, 1, 2, 3, 4, 5}, 5},
      {3, 2, 3, {0, 5, 6}, 0},  // no connecting piece: no 1 to 4
      {3, 0, 5, {0, 5}, 5},
      {3, 1, -1, {0, 5}, 0},
  };
  for (const Fall& f : faelle) {
    const pages::PositionList l = pages::SecondaryAirPositions(f.absVerb, f.absSchorn, f.gespeichert);
    EXPECT_EQ(Daten(l), f.angeboten) << f.absVerb << "/" << f.absSchorn;
    EXPECT_EQ(l.wert, f.wert) << f.absVerb << "/" << f.absSchorn << "/" << f.gespeichert;
    // The index is checked first, because a negative one would turn into a huge number in the cast
    // below.
    ASSERT_GE(l.auswahl, 0);
    EXPECT_EQ(l.eintraege[static_cast<std::size_t>(l.auswahl)].daten, l.wert);
  }
  // With no connecting piece the list is 0, 5, 6, so index 2 is position 6.
  EXPECT_EQ(pages::SecondaryAirPositions(3, 2, 0).eintraege[2].text, "Abgasanlage, Abschnitt 2 und 3");
}

TEST(Komponenten, HeatExchangerAndTrouserPiecePositionsFallBackToTheSecondEntry) {
  // Unlike the secondary air list, these fall back to the second entry, whatever its value: from
  // 0, 1, 2 the stored 7 becomes 1, while from 0, 2 the stored 1 becomes 2.
  struct Fall {
    bool hose;
    int absVerb, gespeichert;
    std::vector<int> angeboten;
    int wert;
  } faelle[] = {
      {false, 0, 1, {0, 1, 2}, 1},
      {false, 3, 1, {0, 2}, 2},  // no connecting piece: "Im Verbindungsstück" goes, the
                                 // second entry is taken
      {false, 3, 0, {0, 2}, 0},
      {false, 1, 7, {0, 1, 2}, 1},
      {true, 0, 3, {0, 1, 2, 3}, 3},
      {true, 3, 1, {0, 2, 3}, 2},
      {true, 3, 3, {0, 2, 3}, 3},
  };
  for (const Fall& f : faelle) {
    const pages::PositionList l = f.hose ? pages::TrouserPiecePositions(f.absVerb, f.gespeichert)
                                         : pages::HeatExchangerPositions(f.absVerb, f.gespeichert);
    EXPECT_EQ(Daten(l), f.angeboten) << f.hose << f.absVerb << f.gespeichert;
    EXPECT_EQ(l.wert, f.wert) << f.hose << f.absVerb << f.gespeichert;
  }
  EXPECT_EQ(pages::TrouserPiecePositions(0, 0).eintraege[3].text, "Im senkr. Abschnitt Abgasablage nach EN13384-1");
}

TEST(Komponenten, FillingWritesTheFallbacksIntoTheStructure) {
  CAufBauE a;
  a.m_AbsVerb.m_nWert = 3;
  a.m_AbsSchorn.m_nWert = 0;
  a.m_NebenluftOrt.m_nWert = 6;
  a.m_WTauscher.m_nWert = 1;
  a.m_Hosenstueck.m_nWert = 1;
  // Filling changes the structure it is given: without a connecting piece and with one chimney
  // section, the stored 6, 1 and 1 are all no longer offered and become 0, 2 and 2.
  const pages::ComponentsLists l = pages::FillComponentsLists(a);
  EXPECT_EQ(a.m_NebenluftOrt.m_nWert, 0);
  EXPECT_EQ(a.m_WTauscher.m_nWert, 2);
  EXPECT_EQ(a.m_Hosenstueck.m_nWert, 2);
  EXPECT_EQ(l.nebenluftOrt.eintraege.size(), 2u);
}

TEST(Komponenten, PositivePressureHidesTheSecondaryAirDeviceAndKeepsItsValues) {
  // The second flag needs both operating mode 0 and a secondary air device; the third depends on
  // hose alone, where 1 and 2 both count as present.
  struct Fall {
    int betriebsart, nebenluft, hose;
    pages::ComponentsVisibility sicht;
  } faelle[] = {
      {0, 1, 0, {true, true, false}},
      {0, 0, 2, {true, false, true}},
      {1, 1, 1, {false, false, true}},
      {1, 0, 0, {false, false, false}},
  };
  for (const Fall& f : faelle) {
    CAufBauE a;
    a.m_Betriebsart.m_nWert = f.betriebsart;
    a.m_Nebenluft.m_nWert = f.nebenluft;
    a.m_NebenluftOrt.m_nWert = 4;
    a.m_Hosenstueck.m_nWert = f.hose;
    EXPECT_EQ(pages::ComponentsVisibilityOf(a), f.sicht) << f.betriebsart << f.nebenluft << f.hose;
    // Hiding must not reset anything: the stored device and its position have to be there again
    // when the operating mode is switched back.
    EXPECT_EQ(a.m_Nebenluft.m_nWert, f.nebenluft);
    EXPECT_EQ(a.m_NebenluftOrt.m_nWert, 4);
  }
}

TEST(Komponenten, IndexListsInTheirOrder) {
  // The choice without a connecting piece comes last, matching the highest absVerb value, 3, used
  // in the tests above.
  EXPECT_EQ(pages::ConnectingPieceEntries().back(), "ohne Verbindungsstück (z.B. Dachheizzentrale)");
  EXPECT_EQ(pages::HeatGeneratorKindEntries().size(), 4u);
  EXPECT_EQ(pages::TrouserShaftEntries().size(), 2u);
  EXPECT_EQ(pages::SecondaryAirEntries(), (std::vector<std::string>{"nicht vorhanden", "vorhanden"}));
}

}  // namespace
