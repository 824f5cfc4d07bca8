// Which pressure balance a connecting piece feeds: the one behind a junction whose branch comes
// from another connecting piece is summed in the other direction, every other connecting piece
// (none, or a junction whose branch is a heat generator) feeds the main balance with its outlet
// temperature.
#include <gtest/gtest.h>

#include "calc/junction.h"
#include "pipe_test_support.h"

namespace {

enum class Vorgaenger { Keiner, AbzweigVonWaerme, AbzweigVonVerb };

TEST(VerbBilanz, ConnectingPieceFeedsTheBalanceItsJunctionCallsFor) {
  struct Fall {
    const char* name;
    Vorgaenger vor;
    bool hauptbilanz;  // the main balance (check entry 1) takes the section's part
  } faelle[] = {{"no junction", Vorgaenger::Keiner, true},
                {"junction with a heat generator in its branch", Vorgaenger::AbzweigVonWaerme, true},
                {"junction with a connecting piece in its branch", Vorgaenger::AbzweigVonVerb, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    pipetest::TestDokument doc;
    CWaerme w;
    pipetest::Heizkessel(w, doc.aufbau);
    CVerb zweig, v;
    pipetest::Rund(zweig, doc.aufbau, 0.1, 1.0, 0.5, 0.1);
    pipetest::Rund(v, doc.aufbau, 0.1, 2.0, 1.0, 0.1);
    CAbzweige j;
    if (f.vor != Vorgaenger::Keiner) {
      j.m_pVorgaenger = f.vor == Vorgaenger::AbzweigVonVerb ? static_cast<CModul*>(&zweig) : &w;
      v.m_pVorgaenger = &j;
    }
    const CAbgasZustand g = *w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
    v.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 0);
    CAbgasZustand ein = g;
    ein.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = 0.0;
    ein.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) = 0.0;
    ein.Pruef(CAbgasZustand::PR_T_AUSTRITT) = 0.0;
    const CAbgasZustand* aus = v.Pruefe(&ein, BZ_VOLLLAST, 0, 0);
    ASSERT_NE(aus, nullptr);
    const CRechnen& r = *v.GetRecord(false, 0);
    const double bilanz = r.m_PR.m_dWert - r.m_PH.m_dWert;  // no silencer
    ASSERT_NE(bilanz, 0.0);
    if (f.hauptbilanz) {
      EXPECT_NEAR(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ), bilanz, 1e-9);
      EXPECT_EQ(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2), 0.0);
      EXPECT_EQ(aus->Pruef(CAbgasZustand::PR_T_AUSTRITT), r.m_TAustritt.m_dWert);
    } else {
      EXPECT_EQ(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ), 0.0);
      EXPECT_NEAR(aus->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2), -bilanz, 1e-9);
      EXPECT_EQ(aus->Pruef(CAbgasZustand::PR_T_AUSTRITT), 0.0);
    }
  }
}

}  // namespace
