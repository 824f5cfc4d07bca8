// Multiple occupancy physics: three fan-assisted gas appliances (15 kW, 0.0068 kg/s, 120 °C) on a
// 150 mm chimney, one per storey. Their curves are those the appliance page gives natural gas:
// Pw = −50 + 50·x² Pa in operation (x = m / 0.0068 kg/s) and 50·x² Pa for the air an idle
// appliance lets through. Every stage must settle on the draught balance of every appliance.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "run_test_support.h"

namespace {

enum { ALLE_VL, ALLE_TL, EINZELN_VL, EINZELN_TL, MAXU_VL, MAXU_TL, TEMPERATUR };

class MehrfachPhysikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
    doc = run_support::BaueMehrfach(3);
    doc->OnBerechnung();
    ASSERT_EQ(doc->m_bBerechnet, 1);
    ASSERT_TRUE(doc->m_SKopf.m_pErgebnisMF);
  }
  void TearDown() override { BrennstoffListe.Clear(); }
  // The heat generator of occupancy `belegung` (1 = lowest storey).
  CWaerme& Waerme(int belegung) {
    for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i)
      if (doc->m_arrWaerme[i]->m_nBelegung == belegung) return *doc->m_arrWaerme[i];
    throw std::out_of_range("occupancy");
  }
  // The states a run leaves: all at full load, each alone (one per appliance), temperature.
  std::vector<int> Zustaende() const {
    const std::int32_t* st = doc->m_SKopf.m_nStufenIndex;
    return {st[ALLE_VL], st[EINZELN_VL], st[EINZELN_VL] + 1, st[EINZELN_VL] + 2, st[TEMPERATUR]};
  }
  const CWaerme::CZustand& Zustand(const CWaerme& w, int index) const {
    const bool temperatur = index == doc->m_SKopf.m_nStufenIndex[TEMPERATUR];
    return (temperatur ? w.m_ZustaendeMit : w.m_ZustaendeOhne).at(static_cast<std::size_t>(index));
  }
  run_support::MeldungsScope meldungen;
  std::unique_ptr<CZenthorDoc> doc;
};

TEST_F(MehrfachPhysikTest, EveryStateSettlesOnTheAppliancesCurves) {
  const std::int32_t* st = doc->m_SKopf.m_nStufenIndex;
  ASSERT_EQ(st[ALLE_VL], 0);
  ASSERT_EQ(st[EINZELN_VL], 1);
  ASSERT_EQ(st[TEMPERATUR], 4);
  for (int b = 1; b <= 3; ++b) {
    CWaerme& w = Waerme(b);
    const int betrieb = w.m_bInBetrieb;
    for (int n : Zustaende()) {
      SCOPED_TRACE(::testing::Message() << "occupancy " << b << " state " << n);
      const CWaerme::CZustand& z = Zustand(w, n);
      const double m = z.rechnen.m_dMassenstrom;
      // The balance: the draught the chimney offers meets the demand within the tolerance of
      // the iteration (0.1 Pa on the value rounded to 0.01 Pa).
      EXPECT_LE(std::fabs(z.pz - z.pGesamt), 0.105);
      // The requirement in the balance is the curve's at the mass flow found.
      w.m_bInBetrieb = z.inBetrieb;
      EXPECT_NEAR(w.GetFoerderdruckKurve(CWaerme::LAST_BETRIEB, 0, m), z.pw, 1e-6);
      if (z.inBetrieb) {
        // The chimney offers more than the 0 Pa the appliance needs at its load: more flows.
        EXPECT_GT(m, w.m_MVL.m_dWert);
        EXPECT_LT(m, 1.3 * w.m_MVL.m_dWert);
      } else {
        // Air through an idle appliance: against 50·x² Pa only a fraction of the load's flow.
        EXPECT_GT(m, 0.1 * w.m_MVL.m_dWert);
        EXPECT_LT(m, 0.6 * w.m_MVL.m_dWert);
      }
      EXPECT_EQ(w.GetZustandFlag(n), 0);  // no stage pass failed
    }
    w.m_bInBetrieb = betrieb;
  }
  // Exactly the appliance of its own each-alone state was in operation there.
  for (int b = 1; b <= 3; ++b)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Zustand(Waerme(b), st[EINZELN_VL] + k).inBetrieb, Waerme(b).m_nBelegung == 3 - k ? 1 : 0)
          << b << " " << k;
}

TEST_F(MehrfachPhysikTest, StagesAreOrderedAsTheChimneyDraughtIs) {
  const CErgebnis_MF& e = *doc->m_SKopf.m_pErgebnisMF;
  double summeAlle = 0.0;
  for (int b = 1; b <= 3; ++b) {
    SCOPED_TRACE(b);
    const CErgebnisEintrag& alle = e.Stufe[ALLE_VL].Eintrag(b - 1, 0);
    const CErgebnisEintrag& allein = e.Stufe[EINZELN_VL].Eintrag(b - 1, 0);
    EXPECT_EQ(alle.Gueltig, 1);
    EXPECT_EQ(allein.Gueltig, 1);
    EXPECT_DOUBLE_EQ(alle.m, 0.0068);
    // With all three hot the chimney draws harder than behind one appliance and cold air.
    EXPECT_GT(alle.mtat, allein.mtat);
    EXPECT_GT(alle.Pz, allein.Pz);
    EXPECT_GE(allein.mtat, allein.m);  // the pressure condition's flow requirement holds
    // More flow through the storey's room costs more supply pressure.
    EXPECT_GT(alle.PB, allein.PB);
    summeAlle += alle.mtat;
    if (b > 1) {
      // A higher storey has less chimney above it: less draught, less flow.
      const CErgebnisEintrag& tiefer = e.Stufe[ALLE_VL].Eintrag(b - 2, 0);
      EXPECT_LT(alle.Pz, tiefer.Pz);
      EXPECT_LT(alle.mtat, tiefer.mtat);
    }
  }
  // Each alone, the chimney carries one flue-gas flow and the air of two idle appliances.
  const std::int32_t ein = doc->m_SKopf.m_nStufenIndex[EINZELN_VL];
  for (int k = 0; k < 3; ++k) {
    double summe = 0.0;
    for (int b = 1; b <= 3; ++b) summe += Zustand(Waerme(b), ein + k).rechnen.m_dMassenstrom;
    EXPECT_LT(summe, summeAlle) << k;
  }
  // The temperature condition is calculated in the cold: more draught, more flow than at the
  // pressure condition's air temperature.
  for (int b = 1; b <= 3; ++b)
    EXPECT_GT(Zustand(Waerme(b), doc->m_SKopf.m_nStufenIndex[TEMPERATUR]).rechnen.m_dMassenstrom,
              Zustand(Waerme(b), 0).rechnen.m_dMassenstrom)
        << b;
}

TEST_F(MehrfachPhysikTest, TemperatureStageGivesWallTemperaturesOfEverySection) {
  const CErgebnis_MF& e = *doc->m_SKopf.m_pErgebnisMF;
  int gefuellt = 0;
  for (const CErgebnisAbschnitt& a : e.Abschnitte) {
    if (!a.Merker) continue;
    ++gefuellt;
    EXPECT_TRUE(std::isfinite(a.Tiob));
    EXPECT_GT(a.Tiob, 0.0);
    EXPECT_LT(a.Tiob, 120.0);  // below the flue gas that warms the wall
    EXPECT_GT(a.Tg, 0.0);      // dew point plus its margin
    EXPECT_GT(a.WertC, 0.0);
  }
  EXPECT_EQ(gefuellt, 4);
  // The top section, in the open air and above the last inlet, has the coldest wall.
  double tMin = 1e9;
  for (int i = 0; i < 3; ++i) tMin = std::min(tMin, e.Abschnitte[static_cast<std::size_t>(i)].Tiob);
  EXPECT_LT(e.Abschnitte[3].Tiob, tMin);
}

// Golden values of this installation, from the run once and checked by hand against the curve:
// the lowest appliance at all full load balances 23.55 Pa of draught (a 12.4 m chimney with gas
// of about 100 °C against 15 °C air gives ρ differences of about 0.27 kg/m³, i.e. roughly 33 Pa
// before friction and cooling) against its connecting piece (−1.25 Pa, it rises 0.5 m), its room
// (5.13 Pa) and Pw = 19.68 Pa; −50 + 50·x² = 19.68 gives x = 1.1805 and m = 0.008027 kg/s. The
// tolerances hold the values to 0.5 % (mass flows) and 0.05 Pa / 0.1 K.
TEST_F(MehrfachPhysikTest, GoldenValuesOfTheThreeAppliances) {
  const CErgebnis_MF& e = *doc->m_SKopf.m_pErgebnisMF;
  const double mAlle[3] = {0.008027, 0.007642, 0.007289};
  const double pzAlle[3] = {23.55, 17.04, 11.67};
  const double mAllein[3] = {0.007632, 0.007404, 0.007212};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(e.Stufe[ALLE_VL].Eintrag(i, 0).mtat, mAlle[i], 0.005 * mAlle[i]);
    EXPECT_NEAR(e.Stufe[ALLE_VL].Eintrag(i, 0).Pz, pzAlle[i], 0.05);
    EXPECT_NEAR(e.Stufe[EINZELN_VL].Eintrag(i, 0).mtat, mAllein[i], 0.005 * mAllein[i]);
  }
  // The curve check of the golden flow itself.
  const double x = mAlle[0] / 0.0068;
  EXPECT_NEAR(-50.0 + 50.0 * x * x, 19.68, 0.1);
  EXPECT_NEAR(e.Abschnitte[3].Tiob, 43.60, 0.1);
  EXPECT_NEAR(e.Abschnitte[0].Tiob, 51.36, 0.1);
}

// An appliance shut off by the all-full-load element table (element 2) passes no gas in that
// state; the two others still settle on their balances.
TEST(MehrfachAbgesperrt, ShutOffApplianceOfTheElementTablePassesNothing) {
  ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
  run_support::MeldungsScope meldungen;
  auto doc = run_support::BaueMehrfach(3);
  CWShortMatrix& t = doc->m_AufBau.m_Einstellung[0];
  if (!t.Gueltig(2, 0)) t = CWShortMatrix(5, 5);
  t.At(2, 0).m_nWert = 2;  // occupancy 3, the top storey
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
    const CWaerme& w = *doc->m_arrWaerme[i];
    SCOPED_TRACE(w.m_nBelegung);
    const CWaerme::CZustand& z = w.m_ZustaendeOhne.at(0);
    if (w.m_nBelegung == 3) {
      EXPECT_EQ(z.inBetrieb, 0);
      EXPECT_EQ(z.rechnen.m_dMassenstrom, 0.0);
    } else {
      EXPECT_EQ(z.inBetrieb, 1);
      EXPECT_GT(z.rechnen.m_dMassenstrom, w.m_MVL.m_dWert);
      EXPECT_LE(std::fabs(z.pz - z.pGesamt), 0.105);
    }
    EXPECT_EQ(w.m_bAbgesperrt, 0);  // the later stages opened it again
  }
  BrennstoffListe.Clear();
}

// With part load the run adds both part-load stages; they settle on the part-load curves
// (x = m / m_TL) and read each appliance's own each-alone state.
TEST(MehrfachTeillast, PartLoadStagesSettleOnThePartLoadCurves) {
  ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
  run_support::MeldungsScope meldungen;
  auto doc = run_support::BaueMehrfach(2);
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = doc->m_arrWaerme[i];
    w->m_Teillast.m_nWert = 1;
    w->m_MTL.m_dWert = 0.003;
    w->m_TwTL.m_dWert = 80.0;
    w->m_CO2TL.m_dWert = 9.0;
  }
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  const std::int32_t* st = doc->m_SKopf.m_nStufenIndex;
  EXPECT_EQ(st[ALLE_TL], 1);
  EXPECT_EQ(st[EINZELN_VL], 2);
  EXPECT_EQ(st[EINZELN_TL], 4);
  const CErgebnis_MF& e = *doc->m_SKopf.m_pErgebnisMF;
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    for (int s : {ALLE_TL, EINZELN_TL}) {
      const CErgebnisEintrag& x = e.Stufe[s].Eintrag(b, 0);
      EXPECT_EQ(x.Gueltig, 1);
      EXPECT_DOUBLE_EQ(x.m, 0.003);
      EXPECT_GT(x.mtat, 0.003);
      EXPECT_LT(x.mtat, 1.5 * 0.003);
      EXPECT_LE(std::fabs(x.Pz - x.PzeMax), 0.105);
      // Part load draws less than full load.
      EXPECT_LT(x.mtat, e.Stufe[s == ALLE_TL ? ALLE_VL : EINZELN_VL].Eintrag(b, 0).mtat);
    }
  }
  BrennstoffListe.Clear();
}

// Appliances with a largest permissible underpressure add the maximum-draught stage: every
// appliance in operation, calculated without the safety coefficients, which draw harder.
TEST(MehrfachMaxUnterdruck, MaximumDraughtStageSettlesAndDrawsHarder) {
  ASSERT_TRUE(run_support::LadeBeispielBrennstoffe());
  run_support::MeldungsScope meldungen;
  auto doc = run_support::BaueMehrfach(2);
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
    doc->m_arrWaerme[i]->m_MitPfMax.m_nWert = 1;
    doc->m_arrWaerme[i]->m_PfMaxVL.m_dWert = 40.0;
  }
  doc->OnBerechnung();
  ASSERT_EQ(doc->m_bBerechnet, 1);
  const std::int32_t* st = doc->m_SKopf.m_nStufenIndex;
  ASSERT_EQ(st[MAXU_VL], 3);
  const CErgebnis_MF& e = *doc->m_SKopf.m_pErgebnisMF;
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    const CErgebnisEintrag& x = e.Stufe[MAXU_VL].Eintrag(b, 0);
    EXPECT_EQ(x.Gueltig, 1);
    EXPECT_DOUBLE_EQ(x.PzeMax, 40.0);  // the appliance's limit
    EXPECT_TRUE(std::isfinite(x.Pz));
    EXPECT_GT(x.mtat, 0.0068);
  }
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
    const CWaerme& w = *doc->m_arrWaerme[i];
    const CWaerme::CZustand& z = w.m_ZustaendeOhne.at(static_cast<std::size_t>(st[MAXU_VL]));
    EXPECT_LE(std::fabs(z.pz - z.pGesamt), 0.105);
    EXPECT_GE(z.rechnen.m_dMassenstrom, w.m_ZustaendeOhne.at(0).rechnen.m_dMassenstrom);
  }
  BrennstoffListe.Clear();
}

}  // namespace
