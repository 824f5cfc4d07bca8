// The set-up pages' rules: connecting pieces per occupancy, the occupancy table and the navigator
// groups it keeps, the offered counts, groupings, section counts and the heat-generator treatment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/core/setup_rules.h"
#include "tests/support/test_folder.h"

namespace {

using pages::GroupingKind;
using pages::TreeStep;
using A = TreeStep::Art;

// Reduces rows to their labels, so that a test compares order and count in one step.
std::vector<std::string> Labels(const std::vector<pages::PlaceRow>& zeilen) {
  std::vector<std::string> l;
  for (const auto& z : zeilen) l.push_back(z.label);
  return l;
}

// A structure with the heat generators per occupancy and the connection kinds given.
void Belege(CAufBauE& a, const std::vector<int>& waerme, const std::vector<int>& anschluss = {}) {
  // The count is written directly, without SetOccupancyCount, so rows beyond the list keep what
  // they held. The list must not be longer than the structure's tables.
  a.m_Belegungen.m_nWert = static_cast<int>(waerme.size());
  for (std::size_t i = 0; i < waerme.size(); ++i) {
    a.m_AnzWaerme[i].m_nWert = waerme[i];
    // A kind that is not given becomes 0, so a second call also clears kinds set by the first.
    a.m_Anschluss[i].m_nWert = i < anschluss.size() ? anschluss[i] : 0;
  }
}

// With kind 0 or 2, n heat generators need 2n - 1 pieces, and kind 1 adds one more: 3 generators
// give 5 or 6. A single generator has one piece even with kind 1, and a count of zero or less
// gives none.
TEST(Einrichtung, ConnectingPiecesPerOccupancy) {
  struct Fall {
    int n, v, stuecke;
  } faelle[] = {{1, 0, 1}, {1, 1, 1}, {2, 0, 3}, {2, 1, 4}, {2, 2, 3}, {3, 0, 5}, {3, 1, 6}, {0, 1, 0}, {-2, 0, 0}};
  for (const Fall& f : faelle) EXPECT_EQ(pages::ConnectingPieceCount(f.n, f.v), f.stuecke) << f.n << ", " << f.v;
}

// An occupancy is multiple when there is more than one occupancy or when the only one has more
// than one heat generator. So {2} and {1, 1} count as multiple, {1} and {0} do not.
TEST(Einrichtung, OccupancyKindDecidesTheNavigatorGroups) {
  const std::vector<TreeStep> mehrfach{{A::Entfernen, CAufBauE::NAV_KOMPONENTEN},
                                       {A::Sicherstellen, CAufBauE::NAV_GRUPPEN},
                                       {A::Sicherstellen, CAufBauE::NAV_ANZ_VERB},
                                       {A::Sicherstellen, CAufBauE::NAV_NACHWEIS}};
  const std::vector<TreeStep> einfach{{A::Entfernen, CAufBauE::NAV_GRUPPEN},
                                      {A::Entfernen, CAufBauE::NAV_ANZ_VERB},
                                      {A::Entfernen, CAufBauE::NAV_NACHWEIS},
                                      {A::Sicherstellen, CAufBauE::NAV_KOMPONENTEN}};
  struct Fall {
    std::vector<int> waerme;
    bool mehrfach;
  } faelle[] = {{{1}, false}, {{2}, true}, {{1, 1}, true}, {{0}, false}, {{1, 0, 3}, true}, {{5, 5, 5, 5, 5}, true}};
  for (const Fall& f : faelle) {
    CAufBauE a;
    Belege(a, f.waerme);
    const pages::OccupancyKind k = pages::OccupancyKindOf(a);
    EXPECT_EQ(k.mehrfach, f.mehrfach) << f.waerme.size();
    // The vectors are compared in order, so the removals must come before the groups that are
    // ensured.
    EXPECT_EQ(k.schritte, f.mehrfach ? mehrfach : einfach);
  }
}

// The second argument is the index of the selected entry, not the count: 0 leaves one occupancy
// and 2 gives three.
TEST(Einrichtung, ReducingTheOccupanciesRemovesRowsFromTheEndAndZeroesThem) {
  CAufBauE a;
  // The test writes to rows 0 to 2, so it stops here if the tables hold fewer.
  ASSERT_GE(a.GetBelegAnzahl(), 3);
  Belege(a, {2, 3, 4}, {1, 2, 1});
  // A value other than 0 in each row makes the later clearing visible.
  for (int i = 0; i < 3; ++i) a.m_AbluftVentil[static_cast<std::size_t>(i)].m_nWert = 2;
  const pages::OccupancyCountChange c = pages::SetOccupancyCount(a, 0);
  EXPECT_TRUE(c.geaendert);
  // Removing from the end keeps the lower indices valid while a caller drops its rows one by one.
  EXPECT_EQ(c.entfernt, (std::vector<int>{2, 1}));
  EXPECT_TRUE(c.hinzugefuegt.empty());
  EXPECT_EQ(a.m_Belegungen.m_nWert, 1);
  for (int i : {1, 2}) {
    EXPECT_EQ(a.GetWaermeerzeuger(i), 0) << i;
    EXPECT_EQ(a.m_Anschluss[static_cast<std::size_t>(i)].m_nWert, 0) << i;
    EXPECT_EQ(a.GetAbluftVentil(i), 0) << i;
  }
  // The first occupancy keeps its values.
  EXPECT_EQ(a.GetWaermeerzeuger(0), 2);
  EXPECT_EQ(a.m_Anschluss[0].m_nWert, 1);
  EXPECT_EQ(pages::OccupancyRows(a).size(), 1u);
  // Raised again, the new occupancies start with one heat generator and the cleared choices.
  const pages::OccupancyCountChange d = pages::SetOccupancyCount(a, 2);
  // Added rows are listed upwards, the reverse of the removal, so they can be appended in turn.
  EXPECT_EQ(d.hinzugefuegt, (std::vector<int>{1, 2}));
  const std::vector<pages::OccupancyRow> zeilen = pages::OccupancyRows(a);
  ASSERT_EQ(zeilen.size(), 3u);
  // The heat generator count was cleared to 0 on removal, so this 1 is set when the occupancy is
  // added again.
  EXPECT_EQ(zeilen[1].waermeerzeuger, 1);
  EXPECT_EQ(zeilen[1].anschluss, 0);
  EXPECT_EQ(zeilen[2].abluft, 0);
}

// An empty optional and -1 both stand for no selection and leave count and rows alone. Too large
// an index is not refused but cut to the last possible occupancy.
TEST(Einrichtung, NoSelectionKeepsTheCount) {
  CAufBauE a;
  Belege(a, {2, 1});
  const pages::OccupancyCountChange c = pages::SetOccupancyCount(a, std::nullopt);
  EXPECT_FALSE(c.geaendert);
  EXPECT_EQ(a.m_Belegungen.m_nWert, 2);
  EXPECT_EQ(a.GetWaermeerzeuger(1), 1);
  EXPECT_FALSE(pages::SetOccupancyCount(a, -1).geaendert);
  EXPECT_EQ(a.m_Belegungen.m_nWert, 2);
  // A selection beyond the rows is held to them.
  EXPECT_TRUE(pages::SetOccupancyCount(a, 999).geaendert);
  EXPECT_EQ(a.m_Belegungen.m_nWert, a.GetBelegAnzahl());
}

TEST(Einrichtung, OccupancyRowsCarryTheExhaustAirSwitchAndStoreWithinLimits) {
  CAufBauE a;
  Belege(a, {2, 1}, {1, 0});
  a.m_AbgasAbluft.m_nWert = 1;
  std::vector<pages::OccupancyRow> z = pages::OccupancyRows(a);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_TRUE(z[0].abluftAktiv);
  EXPECT_EQ(z[0].abluft, 1);  // the structure's default valve setting
  // Each field is driven out of its range and must be stored at the nearest limit: 99 becomes the
  // largest number of heat generators, 7 becomes 2 and -3 becomes 0.
  z[1].waermeerzeuger = 99;
  z[1].anschluss = 7;
  z[1].abluft = -3;
  pages::StoreOccupancyRow(a, z[1]);
  EXPECT_EQ(a.GetWaermeerzeuger(1), pages::MaxHeatGenerators(a));
  EXPECT_EQ(a.m_Anschluss[1].m_nWert, 2);
  EXPECT_EQ(a.GetAbluftVentil(1), 0);
  pages::StoreOccupancyRow(a, pages::OccupancyRow{1000, 3, 0, 0, false});  // outside the rows: nothing
  EXPECT_EQ(pages::OccupancyRows(a).size(), 2u);
}

// The standard counts are static and outlive a test. Without the reset, structures built in later
// tests could start with the counts of the last settings file used here.
class Belegungsgrenzen : public qktest::TestOrdner {
 protected:
  void TearDown() override {
    CAufBauE::ResetStandardAnzahlenForTest();
    qktest::TestOrdner::TearDown();
  }
};

// Settings can raise the counts above five but not lower them: 8 and 7 are taken over, while 3, -4
// and the unreadable "x" all end at 5.
TEST_F(Belegungsgrenzen, OfferedCountsFromTheSettingsOrTheLoadedCalculation) {
  struct Fall {
    const char* ini;
    std::size_t belegungen;
    int plaetze;
  } faelle[] = {{"", 5, 5},
                {"[Global]\nBelegung=5\nBelegFst=3\n", 5, 5},
                {"[Global]\nBelegung=8\nBelegFst=7\n", 8, 7},
                {"[Global]\nBelegung=-4\nBelegFst=x\n", 5, 5}};
  for (const Fall& f : faelle) {
    // The order matters: write the file, drop the cached profile, reset the standard counts, and
    // only then build the structure. Otherwise a case could still see the counts of the one
    // before.
    Schreibe(Pfad("qk13384.INI"), f.ini);
    plat::FlushProfileCache();
    CAufBauE::ResetStandardAnzahlenForTest();
    CAufBauE a;
    const std::vector<std::string> wahl = pages::OccupancyCountChoices(a);
    ASSERT_EQ(wahl.size(), f.belegungen) << f.ini;
    EXPECT_EQ(wahl.front(), "1");
    EXPECT_EQ(wahl.back(), std::to_string(f.belegungen));
    EXPECT_EQ(pages::MaxHeatGenerators(a), f.plaetze) << f.ini;
  }
  // A loaded calculation brings its own counts, whatever the settings say.
  CAufBauE geladen;
  // The last settings case left 5 and 5, so 7 and 6 can only come from this call.
  geladen.SetzeAnzahlen(7, 6);
  EXPECT_EQ(pages::OccupancyCountChoices(geladen).size(), 7u);
  EXPECT_EQ(pages::MaxHeatGenerators(geladen), 6);
}

// The first occupancy has two heat generators with kind 1 and therefore four connecting pieces;
// the second has one of each. Chimney sections get one row per occupancy, and the rooms share the
// sketch flag of the heat generators.
TEST(Einrichtung, GroupingRowsPerKind) {
  CAufBauE a;
  Belege(a, {2, 1}, {1, 0});
  struct Fall {
    GroupingKind kind;
    std::vector<std::string> labels;
    int flag;
  } faelle[] = {
      {GroupingKind::Feuerstaetten, {"1.1", "1.2", "2.1"}, 1},
      {GroupingKind::Verbindungsstuecke, {"1.1", "1.2", "1.3", "1.4", "2.1"}, 2},
      {GroupingKind::Schornsteinabschnitte, {"1", "2"}, 4},
      {GroupingKind::Aufstellraeume, {"1.1", "1.2", "2.1"}, 1},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Labels(pages::GroupingRows(a, f.kind)), f.labels) << static_cast<int>(f.kind);
    EXPECT_EQ(pages::SketchFlagOf(f.kind), f.flag);
  }
  EXPECT_EQ(pages::GroupingKindChoices(),
            (std::vector<std::string>{"Feuerstätten", "Verbindungsstücke", "Schornsteinabschnitte", "Aufstellräume"}));
  // The rooms start with the occupancy number, the other groups with none.
  const auto raeume = pages::GroupingRows(a, GroupingKind::Aufstellraeume);
  // Row 2 is room "2.1", the only one of the second occupancy, so its group starts as 2.
  EXPECT_EQ(raeume[2].wert, 2);
  EXPECT_EQ(pages::GroupingRows(a, GroupingKind::Feuerstaetten)[0].wert, 0);
}

// The choices run from "-" to "98", which makes index and group value the same number. An index or
// value outside 0 to 98 falls back to 0, no group.
TEST(Einrichtung, GroupChoicesStoreDashAsZero) {
  const std::vector<std::string> wahl = pages::GroupChoices();
  ASSERT_EQ(wahl.size(), 99u);
  EXPECT_EQ(wahl[0], "-");
  EXPECT_EQ(wahl[98], "98");
  struct Fall {
    int auswahl, wert;
  } faelle[] = {{0, 0}, {1, 1}, {98, 98}, {99, 0}, {-1, 0}};
  for (const Fall& f : faelle) EXPECT_EQ(pages::GroupValueOfChoice(f.auswahl), f.wert) << f.auswahl;
  EXPECT_EQ(pages::GroupChoiceOfValue(0), 0);
  EXPECT_EQ(pages::GroupChoiceOfValue(17), 17);
  EXPECT_EQ(pages::GroupChoiceOfValue(120), 0);

  CAufBauE a;
  Belege(a, {2, 1}, {1, 0});
  const auto verb = pages::GroupingRows(a, GroupingKind::Verbindungsstuecke);
  // Row 3 is piece "1.4", stored under occupancy 0 and piece 3, both counted from 0.
  pages::StoreGroup(a, GroupingKind::Verbindungsstuecke, verb[3], pages::GroupValueOfChoice(5));
  EXPECT_EQ(a.m_GruppeVerb.At(0, 3).m_nWert, 5);
  pages::StoreGroup(a, GroupingKind::Verbindungsstuecke, verb[3], pages::GroupValueOfChoice(0));
  EXPECT_EQ(a.m_GruppeVerb.At(0, 3).m_nWert, 0);
  const auto schorn = pages::GroupingRows(a, GroupingKind::Schornsteinabschnitte);
  // A chimney has one group per occupancy, so the second table index stays 0.
  pages::StoreGroup(a, GroupingKind::Schornsteinabschnitte, schorn[1], 3);
  EXPECT_EQ(a.m_GruppeSchorn.At(1, 0).m_nWert, 3);
  pages::StoreGroup(a, GroupingKind::Schornsteinabschnitte, schorn[1], 250);  // not a group: none
  EXPECT_EQ(a.m_GruppeSchorn.At(1, 0).m_nWert, 0);
}

// The three occupancies have 4, 3 and 1 connecting pieces: two generators with kind 1, two with
// kind 0, and a single one.
TEST(Einrichtung, SectionCountRowsFollowTheConnectingPieces) {
  CAufBauE a;
  Belege(a, {2, 2, 1}, {1, 0, 0});
  EXPECT_EQ(Labels(pages::SectionCountRows(a)),
            (std::vector<std::string>{"1.1", "1.2", "1.3", "1.4", "2.1", "2.2", "2.3", "3.1"}));
  EXPECT_EQ(pages::SectionCountLabel(), "Anzahl :");
  EXPECT_EQ(pages::SectionCountChoices(), (std::vector<std::string>{"1", "2", "3"}));
  const auto zeilen = pages::SectionCountRows(a);
  // Row 5 is "2.2": four rows belong to the first occupancy, so it is the second piece of the
  // second, stored at (1, 1).
  EXPECT_EQ(zeilen[5].wert, 1);  // default
  pages::StoreSectionCount(a, zeilen[5], 3);
  EXPECT_EQ(a.m_Abschnitte.At(1, 1).m_nWert, 3);
  // The stored count stays within the offered 1 to 3: after 9 the cell holds 3, after 0 it holds
  // 1.
  pages::StoreSectionCount(a, zeilen[5], 9);
  EXPECT_EQ(a.m_Abschnitte.At(1, 1).m_nWert, 3);
  pages::StoreSectionCount(a, zeilen[5], 0);
  EXPECT_EQ(a.m_Abschnitte.At(1, 1).m_nWert, 1);
}

TEST(Einrichtung, ProofRowsPerHeatGeneratorInOccupancyOrder) {
  CAufBauE a;
  Belege(a, {2, 3});
  // The index before At picks the setting; At takes occupancy and heat generator. (1, 2) is
  // generator "2.3", which is row 4 after the two rows of the first occupancy.
  a.m_Einstellung[4].At(1, 2).m_nWert = 1;
  const std::vector<pages::ProofRow> zeilen = pages::ProofRows(a);
  std::vector<std::string> labels;
  for (const auto& z : zeilen) labels.push_back(z.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"1.1", "1.2", "2.1", "2.2", "2.3"}));
  EXPECT_EQ(zeilen[4].einstellung[4], 1);
  EXPECT_EQ(pages::ProofChoices(), (std::vector<std::string>{"Norm", "Aus", "-"}));
  // The edit is made on a copy and reaches the structure only through StoreProofRow, which finds
  // its cells from the row itself. Row 1 is "1.2", hence (0, 1) below.
  pages::ProofRow r = zeilen[1];
  r.einstellung[0] = 2;
  r.einstellung[5] = 7;  // no choice: held to the last
  pages::StoreProofRow(a, r);
  EXPECT_EQ(a.m_Einstellung[0].At(0, 1).m_nWert, 2);
  EXPECT_EQ(a.m_Einstellung[5].At(0, 1).m_nWert, 2);
  // After the occupancy table changed, the rows are the new heat generators only.
  Belege(a, {1, 1});
  EXPECT_EQ(pages::ProofRows(a).size(), 2u);
}

TEST(Einrichtung, CountsBeyondTheTablesAreHeldToThem) {
  // A damaged count (more heat generators than places) never reads past a table.
  CAufBauE a;
  a.m_Belegungen.m_nWert = 1000;
  for (auto& n : a.m_AnzWaerme) n.m_nWert = 1000;
  // The limits are read from the structure because they depend on the settings; fixed numbers
  // would tie the test to one configuration.
  const std::size_t b = static_cast<std::size_t>(a.GetBelegAnzahl());
  const std::size_t f = static_cast<std::size_t>(a.GetPlatzAnzahl());
  EXPECT_EQ(pages::OccupancyRows(a).size(), b);
  EXPECT_EQ(pages::ProofRows(a).size(), b * f);
  EXPECT_EQ(pages::GroupingRows(a, GroupingKind::Feuerstaetten).size(), b * f);
  // The connection kinds are untouched here, so each full occupancy has 2f - 1 pieces in a table
  // 2f wide. With 5 occupancies and 5 places that makes 45 rows, against 25 heat generators.
  EXPECT_EQ(pages::SectionCountRows(a).size(), b * std::min<std::size_t>(2 * f - 1, 2 * f));
}

}  // namespace
