// A section whose heat-transfer loop does not settle leaves no solution: a single occupancy ends
// uncalculated with the no-solution message, a multiple occupancy judges the states it touched as
// not solved. The loop is forced not to settle by allowing it a single pass.
#include <gtest/gtest.h>

#include "foundation/strings.h"
#include "run_test_support.h"

namespace {

using UnruhigerAbschnittTest = run_support::LaufTest;

TEST_F(UnruhigerAbschnittTest, SingleOccupancyEndsWithoutSolution) {
  struct Fall {
    const char* name;
    bool schorn;   // the chimney section (else the connecting piece) does not settle
    int passes;    // passes the loop is allowed
    bool loesung;  // a solution is expected
  } faelle[] = {
      {"settled", true, 26, true}, {"chimney unsettled", true, 1, false}, {"connector unsettled", false, 1, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.texte.clear();
    auto doc = run_support::BaueEinfach(run_support::OelStahl());
    CRohr& r = f.schorn ? static_cast<CRohr&>(*doc->m_arrSchorn[0]) : static_cast<CRohr&>(*doc->m_arrVerb[0]);
    r.m_nMaxDurchlaeufe = f.passes;
    doc->OnBerechnung();
    EXPECT_EQ(doc->AbschnitteEingeschwungen(-1), f.loesung);
    EXPECT_EQ(doc->m_bBerechnet, f.loesung ? 1 : 0);
    if (f.loesung) {
      EXPECT_TRUE(meldungen.texte.empty());
      continue;
    }
    EXPECT_NE(r.GetNichtKonvergiert(0), 0);
    EXPECT_EQ(doc->m_SKopf.GetGesamtErgebnis(), 0);
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0], LoadString(10876));
  }
}

TEST_F(UnruhigerAbschnittTest, MultipleOccupancyStatesWithoutSolutionNeverPass) {
  auto doc = run_support::BaueMehrfach(3);
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  ASSERT_TRUE(doc->AbschnitteEingeschwungen(-1));
  const CErgebnis_MF davor = *doc->m_SKopf.m_pErgebnisMF;
  ASSERT_EQ(davor.IstErfuelltNach(0), 1);

  auto unruhig = run_support::BaueMehrfach(3);
  for (int i = 0; i < unruhig->m_arrSchorn.GetSize(); ++i) unruhig->m_arrSchorn[i]->m_nMaxDurchlaeufe = 1;
  unruhig->OnBerechnung();
  EXPECT_FALSE(unruhig->AbschnitteEingeschwungen(-1));
  const CErgebnis_MF& e = *unruhig->m_SKopf.m_pErgebnisMF;
  // Every computed entry of the run's stages is marked as without solution.
  EXPECT_EQ(e.Stufe[0].Eintrag(0, 0).Gueltig, 0);
  EXPECT_EQ(e.IstErfuelltNach(0), 0);
  EXPECT_EQ(unruhig->m_SKopf.GetGesamtErgebnis(), 0);
  ASSERT_FALSE(meldungen.texte.empty());
  EXPECT_EQ(meldungen.texte.back(), LoadString(10876));
}

}  // namespace
