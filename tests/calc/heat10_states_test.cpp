// Heat generator: what it keeps per operating state for the multiple-occupancy run (results,
// flag bytes, room sums) and the curves it gets when it has none.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc_test_support.h"
#include "foundation/fuel_list.h"

namespace {

// An appliance with three states as a run leaves them: state 0 all at full load, state 1 idle
// (air passes), state 2 alone in operation.
class ZustandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.m_nBelegung = 2;
    w.m_nPosition = 1;
    w.m_MVL.m_dWert = 0.0068;
    w.m_MEW.m_dWert = 0.0068;
    w.m_MTL.m_dWert = 0.0030;
    w.m_PfMaxVL.m_dWert = 30.0;
    w.m_PfMaxTL.m_dWert = 20.0;
    w.m_ZustaendeOhne.resize(3);
    w.m_ZustaendeMit.resize(3);
    const double m[3] = {0.0080, 0.0025, 0.0076};
    const int betrieb[3] = {1, 0, 1};
    for (std::size_t i = 0; i < 3; ++i) {
      CWaerme::CZustand& z = w.m_ZustaendeOhne[i];
      z.rechnen.m_dMassenstrom = m[i];
      z.inBetrieb = betrieb[i];
      z.pz = 20.0 + static_cast<double>(i);
      z.pGesamt = 19.9 + static_cast<double>(i);
      z.pw = 8.0;
      z.pb = 4.5;
      z.besuche = 3;
    }
  }
  testsupport::DocumentQueryScope dokument{testsupport::MehrfachBelegung()};
  CWaerme w;
};

TEST_F(ZustandsTest, ResultsOfAStateForTheMatrices) {
  CWaerme::CZustandsErgebnis e;
  ASSERT_TRUE(w.GetZustandsErgebnis(0, 1, e));
  EXPECT_EQ(e.belegung, 1);
  EXPECT_EQ(e.position, 0);
  EXPECT_DOUBLE_EQ(e.druck1, 20.0);
  EXPECT_DOUBLE_EQ(e.druck2, 19.9);
  EXPECT_DOUBLE_EQ(e.pb, 4.5);
  EXPECT_DOUBLE_EQ(e.mLast, 0.0068);
  EXPECT_DOUBLE_EQ(e.mIst, 0.0080);
  EXPECT_EQ(e.nichtBerechnet, 0);
  // The maximum-draught pass reports the requirement against the largest underpressure; part
  // load asked of an appliance without it reads the full-load limit.
  ASSERT_TRUE(w.GetZustandsErgebnis(0, 0x82, e));
  EXPECT_DOUBLE_EQ(e.druck1, 8.0);
  EXPECT_DOUBLE_EQ(e.druck2, 30.0);
  EXPECT_DOUBLE_EQ(e.mLast, 0.0068);
  w.m_Teillast.m_nWert = 1;
  ASSERT_TRUE(w.GetZustandsErgebnis(0, 0x82, e));
  EXPECT_DOUBLE_EQ(e.druck2, 20.0);
  EXPECT_DOUBLE_EQ(e.mLast, 0.0030);
  // A state visited fewer times than asked, and not marked, counts as not calculated.
  ASSERT_TRUE(w.GetZustandsErgebnis(0, 1, e, 5));
  EXPECT_EQ(e.nichtBerechnet, 1);
  w.SetZustandFlag(1, 0);
  ASSERT_TRUE(w.GetZustandsErgebnis(0, 1, e, 5));
  EXPECT_EQ(e.nichtBerechnet, 0);
  // Beyond the list: nothing, all outputs 0.
  EXPECT_FALSE(w.GetZustandsErgebnis(3, 1, e));
  EXPECT_FALSE(w.GetZustandsErgebnis(-1, 1, e));
  EXPECT_EQ(e.mIst, 0.0);
}

TEST_F(ZustandsTest, OverpressureTurnsTheSigns) {
  CAufBauE aufbau;
  aufbau.m_Betriebsart.m_nWert = 1;
  w.m_pAufBau = &aufbau;
  CWaerme::CZustandsErgebnis e;
  ASSERT_TRUE(w.GetZustandsErgebnis(2, 1, e));
  EXPECT_DOUBLE_EQ(e.druck1, -22.0);
  EXPECT_DOUBLE_EQ(e.druck2, -21.9);
  EXPECT_DOUBLE_EQ(e.pb, 4.5);  // the supply pressure keeps its sign
  w.m_pAufBau = nullptr;
}

TEST_F(ZustandsTest, NextStateInOperationSkipsIdleOnes) {
  CWaerme::CZustandsErgebnis e;
  int pos = 1;
  ASSERT_TRUE(w.GetNaechstesZustandsErgebnis(pos, 1, e));
  EXPECT_EQ(pos, 2);
  EXPECT_DOUBLE_EQ(e.mIst, 0.0076);
  pos = 3;
  EXPECT_FALSE(w.GetNaechstesZustandsErgebnis(pos, 1, e));
  // Part load of an appliance without part load, or with set-value operation, has no state.
  pos = 0;
  EXPECT_FALSE(w.GetNaechstesZustandsErgebnis(pos, 2, e));
  w.m_Teillast.m_nWert = 1;
  EXPECT_TRUE(w.GetNaechstesZustandsErgebnis(pos, 2, e));
  w.m_Einstellwert.m_nWert = 1;
  EXPECT_FALSE(w.GetNaechstesZustandsErgebnis(pos, 2, e));
}

TEST_F(ZustandsTest, FlagByteIsKeptInBothListsPerState) {
  w.SetZustandFlag(1, 1);
  EXPECT_EQ(w.GetZustandFlag(1), 1);
  EXPECT_EQ(w.m_ZustaendeMit[1].zustandFlag, 1);
  EXPECT_EQ(w.GetZustandFlag(0), 0);
  w.SetZustandFlag(0, 1);
  EXPECT_EQ(w.GetZustandFlag(1), 0);
  w.SetZustandFlag(1, 7);   // beyond the lists: nothing happens
  w.SetZustandFlag(1, -1);
  EXPECT_EQ(w.GetZustandFlag(7), 0);
}

TEST_F(ZustandsTest, StateValuesByCode) {
  CRechnen& r = w.m_ZustaendeMit[2].rechnen;
  r.m_dMassenstrom = 0.0077;
  r.m_Rho.m_dWert = 0.91;
  r.m_PH.m_dWert = 5.0;
  r.m_PR.m_dWert = 1.5;
  double v = -1;
  ASSERT_TRUE(w.GetZustandsWert(1, 2, 4, v));
  EXPECT_DOUBLE_EQ(v, 0.0077);
  ASSERT_TRUE(w.GetZustandsWert(1, 2, 7, v));
  EXPECT_DOUBLE_EQ(v, 0.91);
  ASSERT_TRUE(w.GetZustandsWert(1, 2, 8, v));
  EXPECT_DOUBLE_EQ(v, 3.5);
  ASSERT_TRUE(w.GetZustandsWert(0, 2, 4, v));
  EXPECT_DOUBLE_EQ(v, 0.0076);  // the other list holds its own record
  ASSERT_TRUE(w.GetZustandsWert(1, 2, 42, v));
  EXPECT_EQ(v, 0.0);
  EXPECT_FALSE(w.GetZustandsWert(1, 3, 4, v));
}

TEST_F(ZustandsTest, RoomSumsTakeTheSteadyStateFlowWhenTheOtherIsEmpty) {
  double ist = 0.0, betrieb = 0.0;
  w.SummiereZustand(0, ist, betrieb);
  EXPECT_DOUBLE_EQ(ist, 0.0080);
  EXPECT_DOUBLE_EQ(betrieb, 0.0068);
  w.m_ZustaendeOhne[1].rechnen.m_dMassenstrom = 0.0;
  w.m_ZustaendeMit[1].rechnen.m_dMassenstrom = 0.0021;
  w.SummiereZustand(1, ist, betrieb);
  EXPECT_DOUBLE_EQ(ist, 0.0101);
  EXPECT_DOUBLE_EQ(betrieb, 0.0136);
  w.SummiereZustand(9, ist, betrieb);  // no state: only the operating flow counts
  EXPECT_DOUBLE_EQ(ist, 0.0101);
}

// The driver's choice of the best tried mass flow and the reset of a state between attempts.
TEST_F(ZustandsTest, BestTriedMassFlowAndReset) {
  w.m_MIteration = 0.005;
  EXPECT_EQ(w.WaehleBestenWert(0), -1);  // nothing tried: the remembered flow stays
  EXPECT_DOUBLE_EQ(w.m_MIteration, 0.005);
  w.m_Residuen = {3.0, -0.4, 0.4, 1.0};
  w.m_Massenstroeme = {0.006, 0.0071, 0.0072, 0.0069};
  EXPECT_EQ(w.GetKleinsteAbweichung(), 1);  // the first of equal magnitudes
  EXPECT_EQ(w.WaehleBestenWert(1), 1);
  EXPECT_DOUBLE_EQ(w.m_MIteration, 0.0071);
  EXPECT_TRUE(w.m_Residuen.empty());
  EXPECT_TRUE(w.m_Massenstroeme.empty());
  w.m_nErsterSchritt = 1;
  w.m_dVorherM = 0.007;
  w.ResetBetriebszustand(2);
  EXPECT_EQ(w.m_ZustaendeOhne[2].besuche, 0);
  EXPECT_EQ(w.m_ZustaendeMit[2].besuche, 0);
  EXPECT_EQ(w.m_ZustaendeOhne[1].besuche, 3);
  EXPECT_EQ(w.m_nErsterSchritt, 0);
  EXPECT_EQ(w.m_dVorherM, 0.0);
}

// Curves chosen from the fuel number the way the appliance page chooses them.
TEST(StandardKennlinie, KindFollowsTheFuelAndTheFiringValuesReachTheCurves) {
  const CBrennstoffListe alt = BrennstoffListe;
  BrennstoffListe.Clear();
  for (int nr : {0, 1, 6, 11, 13, 40}) {
    CBrennstoff b;
    b.BRSTNR = nr;
    BrennstoffListe.Add(b);
  }
  struct Fall {
    int index, kategorie, art;
  } faelle[] = {{0, 0, 3}, {1, 0, 2}, {2, 0, 1}, {3, 0, 0}, {4, 3, 3}, {4, 1, 0}, {5, 0, -1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index * 10 + f.kategorie);
    CWaerme w;
    w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(f.index);
    w.m_Kategorie.m_nWert = static_cast<std::int16_t>(f.kategorie);
    w.m_TwVL.m_dWert = 120.0;
    w.m_PwVL.m_dWert = 4.0;
    EXPECT_EQ(w.SetzeStandardKennlinie(), f.art >= 0);
    EXPECT_EQ(w.m_Kennlinie.m_Art.m_nWert, f.art);
    EXPECT_FALSE(w.SetzeStandardKennlinie());  // curves once set are the user's
  }
  // Kind 3 (fan-assisted gas): Pw = (Pw_VL − 50) + 50·x², 120 °C at any load; out of operation
  // the closed appliance resists the air with 50·x².
  CWaerme w;
  w.m_Brennstoff.m_nWert = 0;
  w.m_TwVL.m_dWert = 120.0;
  w.m_PwVL.m_dWert = 4.0;
  ASSERT_TRUE(w.SetzeStandardKennlinie());
  const CWRZKennlinieFaktoren& vl = w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_VOLLLAST];
  EXPECT_DOUBLE_EQ(vl.Foerderdruck(1.0), 4.0);
  EXPECT_DOUBLE_EQ(vl.Foerderdruck(1.2), -46.0 + 50.0 * 1.44);
  EXPECT_DOUBLE_EQ(vl.Temperatur(0.7, false), 120.0);
  EXPECT_DOUBLE_EQ(w.m_Kennlinie.m_Satz[CWRZKennlinie::SATZ_AUS].Foerderdruck(0.5), 12.5);
  BrennstoffListe = alt;
}

}  // namespace
