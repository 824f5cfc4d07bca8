// The switch to a multiple occupancy while the occupancy table is open, followed by a cancel:
// the document must still build its modules and calculate as before.
#include <gtest/gtest.h>

#include <memory>

#include "pages/core/occupancy_switch.h"
#include "pages/core/setup_rules.h"
#include "samples/run_installations.h"
#include "tests/calc/calc_test_support.h"

namespace {

// Each test edits a working copy of the occupancy table and lets the document follow it. One then
// drops the copy, restores the remembered state and expects the earlier result again; the other
// goes to three occupancies and back to one. The fuel list is shared global state, so SetUp fills
// it and TearDown empties it.
class Belegungswechsel : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_support::LadeBeispielBrennstoffe()); }
  void TearDown() override { BrennstoffListe.Clear(); }
  static int Rechne(CZenthorDoc& doc) {
    // Cleared first, so that a returned 1 can only come from this run.
    doc.m_bBerechnet = 0;
    doc.OnBerechnung();
    return doc.m_bBerechnet;
  }
  testsupport::ProfilScope profil{"[Global]\nMaxIteration=40\n"};
};

TEST_F(Belegungswechsel, SwitchToTwoOccupanciesThenCancelStillCalculates) {
  auto doc = run_support::BaueEinfach(run_support::OelStahl());
  ASSERT_EQ(Rechne(*doc), 1) << "the single occupancy calculates";
  const double vorher = doc->m_SKopf.GetGesamtErgebnis();
  const CAufBauE original = doc->m_AufBau;

  // Has to be taken before the switch, which changes the very count that the restore brings back.
  const pages::OccupancyKindBefore gemerkt = pages::RememberOccupancyKind(*doc);
  std::unique_ptr<CAufBauE> kopie = doc->m_AufBau.ErzeugeArbeitskopie();
  // The argument is one less than the count: 1 gives two occupancies here, while 2 gives three and
  // 0 gives one in the test below.
  ASSERT_TRUE(pages::SetOccupancyCount(*kopie, 1).geaendert);
  EXPECT_TRUE(pages::SwitchOccupancyKind(*doc, *kopie));
  EXPECT_TRUE(doc->IsMehrfach());
  EXPECT_EQ(doc->m_AufBau.m_Belegungen.m_nWert, 2);

  // The pages are cancelled: nothing is taken over.
  kopie.reset();
  pages::RestoreOccupancyKind(*doc, gemerkt);
  EXPECT_FALSE(doc->IsMehrfach());
  EXPECT_EQ(doc->m_AufBau.m_Belegungen.m_nWert, 1);
  EXPECT_EQ(doc->m_AufBau.GetWaermeerzeuger(1), original.GetWaermeerzeuger(1));
  doc->BuildStructure();
  EXPECT_EQ(Rechne(*doc), 1);
  // Compared exactly, without a tolerance: the restored document has to repeat the same
  // arithmetic.
  EXPECT_EQ(doc->m_SKopf.GetGesamtErgebnis(), vorher);
}

TEST_F(Belegungswechsel, SwitchingBackAndForthEndsWhereTheTableEnds) {
  auto doc = run_support::BaueEinfach(run_support::OelStahl());
  std::unique_ptr<CAufBauE> kopie = doc->m_AufBau.ErzeugeArbeitskopie();
  pages::SetOccupancyCount(*kopie, 2);
  EXPECT_TRUE(pages::SwitchOccupancyKind(*doc, *kopie));
  EXPECT_EQ(doc->m_AufBau.m_Belegungen.m_nWert, 3);
  pages::SetOccupancyCount(*kopie, 0);
  EXPECT_FALSE(pages::SwitchOccupancyKind(*doc, *kopie));
  EXPECT_FALSE(doc->IsMehrfach());
  EXPECT_EQ(doc->m_AufBau.m_Belegungen.m_nWert, 1);
}

}  // namespace
