// The verdict of a calculated multiple occupancy: stages the installation has no data for are
// left out of it, the stages it has are judged.
#include <gtest/gtest.h>

#include "run_test_support.h"

namespace {

enum { ALLE_VL, ALLE_TL, EINZELN_VL, EINZELN_TL, MAXU_VL, MAXU_TL };

using MehrfachUrteilTest = run_support::LaufTest;

TEST_F(MehrfachUrteilTest, StagesWithoutDataAreNoPartOfTheVerdict) {
  for (bool maxZug : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "max. draught option " << maxZug);
    auto doc = run_support::BaueMehrfach(3);
    for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) doc->m_arrWaerme[i]->m_MitPfMax.m_nWert = maxZug ? 1 : 0;
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    const CSKopf& kopf = doc->m_SKopf;
    const CErgebnis_MF& mf = *kopf.m_pErgebnisMF;
    // No appliance has part-load data: the part-load stages do not apply; the maximum-draught
    // stage at full load applies exactly with the option.
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(CErgebnis_MF::GiltNicht(mf.Stufe[ALLE_TL].Eintrag(i, 0)));
      EXPECT_TRUE(CErgebnis_MF::GiltNicht(mf.Stufe[EINZELN_TL].Eintrag(i, 0)));
      EXPECT_TRUE(CErgebnis_MF::GiltNicht(mf.Stufe[MAXU_TL].Eintrag(i, 0)));
      EXPECT_EQ(CErgebnis_MF::GiltNicht(mf.Stufe[MAXU_VL].Eintrag(i, 0)), !maxZug);
      EXPECT_FALSE(CErgebnis_MF::GiltNicht(mf.Stufe[ALLE_VL].Eintrag(i, 0)));
      EXPECT_EQ(mf.Stufe[ALLE_VL].Eintrag(i, 0).Gueltig, 1);
    }
    EXPECT_TRUE(kopf.AlleStufenBerechnet());
    // The appliances draw more than their load in every stage run (see the physics tests).
    EXPECT_EQ(mf.IstErfuelltNach(0), 1);
    EXPECT_EQ(mf.IstErfuelltNach(2), 1);
  }
}

}  // namespace
