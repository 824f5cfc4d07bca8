// Accessors of a section's operating-state records and the pressure terms other modules change.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "calc/calc_failure.h"
#include "pipe_test_support.h"

namespace {

using pipetest::TestDokument;

// Computes one full-load state of a round chimney section and then reads or alters its records
// through the section's accessors. SetUp runs the boiler first, because its flue-gas state is the
// section's inlet. The run leaves one record, index 0, in each of two arrays: GetRecord(true, 0)
// gives the steady-state one, B() the other, which the pressure accessors change. The document is
// declared before the boiler and the section, so its query handler is in place before they are
// built and until they are gone. GoogleTest builds a new fixture for each test, so altered
// pressures do not carry over.
class ZustandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pipetest::Heizkessel(waerme, doc.aufbau);
    pipetest::Rund(schorn, doc.aufbau, 0.16, 8.0, 8.0, 0.12);
    schorn.m_nBelegung = 1;
    const CAbgasZustand* g = waerme.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
    schorn.Berechnen(g, BZ_VOLLLAST, -1, nullptr, 0);
  }
  CRechnen& B() { return *schorn.GetRecord(false, 0); }

  TestDokument doc;
  CWaerme waerme;
  CSchorn schorn;
};

TEST_F(ZustandTest, ValuesByKind) {
  double w = 0.0;
  ASSERT_TRUE(schorn.GetZustandsWert(true, 0, 1, w));
  EXPECT_DOUBLE_EQ(w, schorn.GetRecord(true, 0)->m_TAustritt.m_dWert);
  // Kind 8 is derived, PH minus PR, rather than stored; kind 4 returns the boiler's mass flow of
  // 0.0105 kg/s. An unknown kind such as 11 is reported by false.
  ASSERT_TRUE(schorn.GetZustandsWert(false, 0, 8, w));
  EXPECT_DOUBLE_EQ(w, B().m_PH.m_dWert - B().m_PR.m_dWert);
  ASSERT_TRUE(schorn.GetZustandsWert(false, 0, 4, w));
  EXPECT_DOUBLE_EQ(w, 0.0105);
  EXPECT_FALSE(schorn.GetZustandsWert(false, 0, 11, w));
  // The count of the steady-state array decides for both arrays.
  CRohr::NeuerZustand(schorn.m_OhneBeharrung, nullptr);
  EXPECT_FALSE(schorn.GetZustandsWert(false, 1, 1, w));

  EXPECT_DOUBLE_EQ(schorn.GetZustandsGroesse(0), schorn.GetRecord(true, 0)->m_TOberflaeche.m_dWert);
  // Only state 0 was computed; for an index without a record the answer is -1.
  EXPECT_DOUBLE_EQ(schorn.GetZustandsGroesse(5), -1.0);
  EXPECT_EQ(schorn.GetZustandsFlag(9, true), 0);

  int belegung = -1;
  // f1 and f2 start at 1 so that the zero expected below proves the call wrote it.
  double tiob = 0, grenze = 0, f1 = 1, f2 = 1;
  schorn.GetZustandsDaten(0, belegung, tiob, grenze, f1, f2);
  EXPECT_EQ(belegung, 0);
  const CRechnen& a = *schorn.GetRecord(true, 0);
  EXPECT_DOUBLE_EQ(grenze, a.m_Taupunkt.m_dWert + a.m_TaupunktErh.m_dWert);
  EXPECT_EQ(f1, 0.0);
  // With this setting the dew point plus its raise no longer forms the limit, which becomes 0.
  doc.aufbau.m_NassTrocken.m_nWert = 1;
  schorn.GetZustandsDaten(0, belegung, tiob, grenze, f1, f2);
  EXPECT_EQ(grenze, 0.0);
}

TEST_F(ZustandTest, MinimumVelocityByAreaAndOccupancy) {
  int belegung = 0;
  double w = 0, wMin = 0;
  // The area is changed after the calculation, so the velocity still comes from the record and
  // only the minimum reacts: 0.5 m/s here, about 0.79 m/s at 0.0625 m².
  schorn.m_A.m_dWert = 0.01;
  schorn.GetGeschwindigkeit(0, belegung, w, wMin);
  EXPECT_DOUBLE_EQ(wMin, 0.5);
  EXPECT_DOUBLE_EQ(w, B().m_W.m_dWert);
  schorn.m_A.m_dWert = 0.0625;
  schorn.GetGeschwindigkeit(0, belegung, w, wMin);
  EXPECT_NEAR(wMin, 0.79, 0.001);
  doc.aufbau.m_Belegungen.m_nWert = 2;  // a lower occupancy only needs 0.1 m/s
  schorn.GetGeschwindigkeit(0, belegung, w, wMin);
  EXPECT_DOUBLE_EQ(wMin, 0.1);
  schorn.GetGeschwindigkeit(-1, belegung, w, wMin);
  EXPECT_EQ(w, 0.0);
}

TEST_F(ZustandTest, PressureTermsChangedByOtherModules) {
  const double pr = B().m_PR.m_dWert;
  schorn.AddiereGeschwindigkeitsaenderung(0, -2.0);
  EXPECT_NEAR(B().m_PR.m_dWert, pr - 2.0, 1e-12);
  // A reduction counts as it is, an increase is multiplied by the safety factor: pr - 2 + 1.5 * 2
  // = pr + 1.
  schorn.AddiereGeschwindigkeitsaenderung(0, 2.0);
  EXPECT_NEAR(B().m_PR.m_dWert, pr + 1.0, 1e-12);  // +2 Pa with S_E = 1.5

  const double reibung = B().m_DruckReibung.m_dWert;
  // The friction term takes the bare 1 Pa, PR the 1.5 Pa with the safety factor, on top of the 1
  // Pa left from above.
  schorn.AddiereDruckverlust(0, 1.0);
  EXPECT_NEAR(B().m_DruckReibung.m_dWert, reibung + 1.0, 1e-12);
  EXPECT_NEAR(B().m_PR.m_dWert, pr + 1.0 + 1.5, 1e-12);
  // Like its siblings it refuses a state that has no record.
  EXPECT_THROW(schorn.AddiereDruckverlust(3, 1.0), CalcIndexError);
  EXPECT_THROW(schorn.AddiereDruckverlust(-1, 1.0), CalcIndexError);
  EXPECT_THROW(schorn.AddiereGeschwindigkeitsaenderung(3, 1.0), CalcIndexError);

  double pg = 0, faktor = 0, rest = 0;
  // Saved beforehand because the call hands PG over and sets it to 0 in the record.
  const double pgVorher = B().m_PG.m_dWert;
  schorn.HoleGeschwindigkeitsaenderung(0, pg, faktor, rest);
  EXPECT_DOUBLE_EQ(pg, pgVorher);
  EXPECT_EQ(B().m_PG.m_dWert, 0.0);
  EXPECT_DOUBLE_EQ(rest, B().m_PR.m_dWert - B().m_PH.m_dWert);
}

TEST_F(ZustandTest, BranchLossCanBeTakenOut) {
  double p = 1.0;
  schorn.EntferneZetaVerlust(0, p);
  EXPECT_EQ(p, 0.0);  // no branch entry
  // The branch sits in entry 1, not 0, so the list has to be searched. It is added after the
  // calculation; PR never held its loss, but zeta * rho / 2 * w² is subtracted all the same, times
  // 1.5.
  schorn.m_Zeta.m_Eintrag[1].m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  schorn.m_Zeta.m_Eintrag[1].m_Zeta.m_dWert = 0.8;
  const double pr = B().m_PR.m_dWert;
  schorn.EntferneZetaVerlust(0, p);
  EXPECT_NEAR(p, 0.8 * B().m_Rho.m_dWert / 2 * B().m_W.m_dWert * B().m_W.m_dWert, 1e-12);
  EXPECT_NEAR(B().m_PR.m_dWert, pr - 1.5 * p, 1e-12);
}

TEST_F(ZustandTest, FlowValuesAndAmbient) {
  double m = 0, a = 0, aL = 1, mL = 1;
  schorn.GetStroemungsWerte(m, a, aL, mL, 1);
  EXPECT_DOUBLE_EQ(m, 0.0105);
  EXPECT_DOUBLE_EQ(a, schorn.m_A.m_dWert);
  EXPECT_EQ(aL, 0.0);  // no air side
  EXPECT_EQ(mL, 0.0);
  // Only index 0 has a state; for index 1 the answer is -1 instead of the section's ambient
  // temperature.
  EXPECT_DOUBLE_EQ(schorn.GetUmgebungsTemperatur(1), -1.0);
  EXPECT_DOUBLE_EQ(schorn.GetUmgebungsTemperatur(0), schorn.m_Tu.m_dWert);
  EXPECT_DOUBLE_EQ(schorn.GetPruefTemperatur(), 400.0);
}

}  // namespace
