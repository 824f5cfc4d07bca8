// Heat generator: what it keeps per operating state for the multiple-occupancy run (results,
// flag bytes, room sums) and the curves it gets when it has none.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc_test_support.h"
#include "foundation/fuel_list.h"
#include "pipe_test_support.h"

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
  w.SetZustandFlag(1, 7);  // beyond the lists: nothing happens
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

// An appliance that feeds the branch of a junction directly carries the junction's fitting:
// ζ of the branch (EN 13384-2 junction formula of the resistance list) or of the fitting itself,
// its loss ζ·ρ/2·w² at the junction's velocity, and the change of velocity into it. The values
// are shown in the intermediate results; the draught balance does not count them a second time.
TEST(AnschlussFormstueck, BranchFittingChargedToTheHeatGenerator) {
  pipetest::TestDokument doc;
  doc.mehrfach = 1;
  CWaerme w;
  w.m_pAufBau = &doc.aufbau;
  w.m_Brennstoff.m_nWert = 0;
  w.m_MVL.m_dWert = 0.010;
  w.m_TwVL.m_dWert = 120.0;
  w.m_CO2VL.m_dWert = 9.0;
  w.m_PwVL.m_dWert = 5.0;
  w.m_Dh.m_dWert = 0.13;
  w.m_Flaeche.m_dWert = 0.0132732;  // π/4·0.13²
  w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  const CWaerme::CZustand& r = w.m_ZustaendeOhne[0];
  ASSERT_GT(r.rechnen.m_R.m_dWert, 0.0);

  auto pruefe = [&](const CAbgasZustand& g) {
    CAbgasZustand kopie = g;
    w.ResetBetriebszustand(0);
    w.m_bStopp = 1;  // one balance, no step: the fitting values alone are asked
    w.Pruefe(&kopie, BZ_VOLLLAST, 0, 0);
    return w.m_Zustand.DruckBedarf();
  };
  CAbgasZustand g;
  g.Zug() = 20.0;
  g.DruckBedarf() = 3.0;
  g.m_dAnschlussDichte = 0.9;
  g.m_dAnschlussGeschw = 4.0;
  const double ohne = pruefe(g);
  EXPECT_EQ(r.zeta23B, 0.0);  // no junction below: nothing charged
  EXPECT_EQ(r.p23B, 0.0);

  // Branch entry at 45°, equal areas, the appliance carries half the combined flow (x = 0.5):
  // ζ = (2 − 1)·x·(1 − x) − 0.92·(1 − x)² − 1.2·(cos 45° − 1)·x² = 0.107868 (worked by hand).
  g.m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_ABZWEIG;
  g.m_Anschluss.m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  g.m_dAndereFlaeche = 0.0132732;
  g.m_dAnschlussFlaeche = 0.0132732;
  g.m_dAnschlussMassenstrom = 2.0 * r.rechnen.m_dMassenstrom;
  g.m_dAnschlussWert = 45.0;
  const double mit = pruefe(g);
  EXPECT_NEAR(r.zeta23B, 0.107868, 1e-6);
  EXPECT_NEAR(r.p23B, r.zeta23B * 0.9 / 2 * 16.0, 1e-12);
  // ρ/2·w² at the junction against the connector's own: ρ from p_L/(R·T), w = m/(A·ρ).
  const double rho = doc.aufbau.m_Grunddaten.GetLuftdruck() / (r.rechnen.m_R.m_dWert * (120.0 + 273.15));
  const double wS = r.rechnen.m_dMassenstrom / (0.0132732 * rho);
  EXPECT_NEAR(r.pgB, 0.9 / 2 * 16.0 - rho / 2 * wS * wS, 1e-9);
  EXPECT_DOUBLE_EQ(mit, ohne);  // the balance is that of the pieces below

  // Any other fitting counts by its own ζ: a 90° knee, 1.2 from the knee table.
  g.m_Anschluss.m_nTyp = CEinzelWiderstand::TYP_KNIE_1;
  g.m_Anschluss.m_Anzahl.m_nWert = 1;
  g.m_Anschluss.m_Winkel.m_dWert = 90.0;
  pruefe(g);
  EXPECT_NEAR(r.zeta23B, 1.2, 1e-12);
  EXPECT_NEAR(r.p23B, 1.2 * 7.2, 1e-12);
  // A straight passage is not the appliance's; an empty fitting has no ζ.
  g.m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_DURCHGANG;
  pruefe(g);
  EXPECT_EQ(r.zeta23B, 0.0);
  g.m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_ABZWEIG;
  g.m_Anschluss = CEinzelWiderstand();
  pruefe(g);
  EXPECT_EQ(r.zeta23B, 0.0);
  EXPECT_EQ(r.p23B, 0.0);
}

}  // namespace
