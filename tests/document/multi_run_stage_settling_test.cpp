// The stages of a multiple occupancy settle well inside their pass limit also where the chimney's
// draught at the top storeys cannot draw air through the idle appliances there: such an appliance
// rests at its least flow instead of making the stage walk between two flows to the limit.
#include <gtest/gtest.h>

#include <cmath>

#include "run_test_support.h"

namespace {

using StufenTest = run_support::LaufTest;

TEST_F(StufenTest, EveryStageSettlesInsideItsPassLimit) {
  for (int anzahl : {2, 3, 4, 8, 9}) {
    SCOPED_TRACE(anzahl);
    auto doc = run_support::BaueMehrfach(anzahl);
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    ASSERT_TRUE(doc->m_SKopf.m_pErgebnisMF);
    const auto& statistik = doc->m_SKopf.m_pErgebnisMF->Statistik;
    ASSERT_FALSE(statistik.empty());
    for (std::size_t i = 0; i < statistik.size(); ++i) {
      if (!statistik[i]) continue;
      // The most passes a stage of these installations needs is a few dozen; the limit is 500.
      EXPECT_LT(statistik[i]->Iterationen, doc->m_nMaxIteration / 5) << "stage " << i;
    }
  }
}

// Taller installations: every stage settles below the pass limit, no appliance is left with a
// failed pass, no flow runs backwards (an idle appliance the draught cannot draw rests at zero
// flow), and the chimney's top section carries exactly what its appliances let in.
TEST_F(StufenTest, TallInstallationsSettleWithSoundFlows) {
  for (int anzahl : {12, 16, 24}) {
    SCOPED_TRACE(anzahl);
    auto doc = run_support::BaueMehrfach(anzahl);
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    ASSERT_TRUE(doc->m_SKopf.m_pErgebnisMF);
    const auto& statistik = doc->m_SKopf.m_pErgebnisMF->Statistik;
    int stufen = 0;
    for (std::size_t i = 0; i < statistik.size(); ++i) {
      if (!statistik[i]) continue;
      ++stufen;
      EXPECT_LT(statistik[i]->Iterationen, doc->m_nMaxIteration) << "stage " << i;
    }
    // All at full load, each appliance alone, the temperature condition.
    EXPECT_GE(stufen, anzahl + 2);
    const CSchorn* oben = nullptr;
    for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i)
      if (oben == nullptr || doc->m_arrSchorn[i]->m_nBelegung > oben->m_nBelegung) oben = doc->m_arrSchorn[i];
    ASSERT_NE(oben, nullptr);
    const int zustaende = static_cast<int>(doc->m_arrWaerme[0]->m_ZustaendeOhne.size());
    const int temperatur = doc->m_SKopf.m_nStufenIndex[6];
    for (int n = 0; n < zustaende; ++n) {
      if (n == temperatur) continue;  // calculated with the wall's heat storage, its own records
      SCOPED_TRACE(::testing::Message() << "state " << n);
      double summe = 0.0;
      for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
        const CWaerme& w = *doc->m_arrWaerme[i];
        const double m = w.m_ZustaendeOhne.at(static_cast<std::size_t>(n)).rechnen.m_dMassenstrom;
        EXPECT_TRUE(std::isfinite(m));
        EXPECT_GE(m, 0.0) << "occupancy " << w.m_nBelegung;
        EXPECT_LT(m, 2.0 * w.m_MVL.m_dWert) << "occupancy " << w.m_nBelegung;
        EXPECT_EQ(w.GetZustandFlag(n), 0) << "occupancy " << w.m_nBelegung;
        summe += m;
      }
      const CRechnen* kopf = oben->GetRecord(false, n);
      ASSERT_NE(kopf, nullptr);
      EXPECT_NEAR(kopf->m_dMassenstrom, summe, 1e-9 + 1e-6 * summe);
    }
  }
}

}  // namespace
