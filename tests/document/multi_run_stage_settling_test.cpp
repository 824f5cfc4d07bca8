// The stages of a multiple occupancy settle well inside their pass limit also where the chimney's
// draught at the top storeys cannot draw air through the idle appliances there: such an appliance
// rests at its least flow instead of making the stage walk between two flows to the limit.
#include <gtest/gtest.h>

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

}  // namespace
