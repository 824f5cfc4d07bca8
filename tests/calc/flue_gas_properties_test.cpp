// Flue-gas properties: EN 13384-1 formulas against hand-computed and independent reference values.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/basic_data.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/flue_gas_properties.h"
#include "calc_test_support.h"
#include "fuel_fixture.h"
#include "platform/archive/archive.h"

namespace {

using testsupport::GrunddatenMitDruck;

class StoffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::LadeBrennstoffe();
    basis.SetzeDokument(&dokument);
  }

  CDokumentKontext dokument;                         // the document of the basic data; its "EN13384A3" switch is off
  CGrunddaten basis = GrunddatenMitDruck(100000.0);  // p_L = 100000 Pa, R_L = 288, Re_min = 2300
  CStoff s{&basis};
};

// --- gas constant, water vapour, dew point --------------------------------------------------------

// R = (1 + f_R·σ(CO2))·R_L, hand-computed with the fixture's f_R; tolerance 1e-9 relative.
TEST_F(StoffTest, GasConstantUsesTheFactorOfTheMoistureMode) {
  struct Fall {
    int brennstoff;
    std::int32_t modus;
    double co2, r;
  } faelle[] = {
      {fixture::kPellets, CStoff::TROCKEN, 10.0, 285.696},   // (1 − 0.0008·10)·288
      {fixture::kErdgas, CStoff::TROCKEN, 9.0, 298.8864},    // (1 + 0.0042·9)·288
      {fixture::kErdgas, CStoff::NASS, 9.0, 281.7792},       // (1 − 0.0024·9)·288
      {fixture::kHeizoel, CStoff::TROCKEN, 12.0, 289.3824},  // (1 + 0.0004·12)·288
      {fixture::kHeizoel, CStoff::NASS, 0.0, 288.0},         // no CO2: the air's own constant
  };
  for (const auto& f : faelle) {
    s.m_nFeuchte = f.modus;
    EXPECT_NEAR(s.BerechneGaskonstante(f.brennstoff, f.co2), f.r, 1e-9 * f.r) << f.brennstoff << "/" << f.modus;
    EXPECT_DOUBLE_EQ(s.m_R.m_dWert, f.r);
  }
}

TEST_F(StoffTest, FuelIndexOutsideTheListIsRefusedWithTheCalculationFailure) {
  for (int index : {-1, 3, 29, 1000}) {
    EXPECT_THROW(s.BerechneGaskonstante(index, 10.0), NoSolutionError) << index;
    EXPECT_THROW(s.BerechneWasserdampf(index, 10.0), NoSolutionError) << index;
    EXPECT_THROW(s.SetzeAusStofftabelle(index), NoSolutionError) << index;
  }
  BrennstoffListe.Clear();
  EXPECT_THROW(s.BerechneGaskonstante(0, 10.0), NoSolutionError);
}

// σ(H2O) = 100/(f_w/σ(CO2) + 1) + 1.1, hand-computed; tolerance 1e-9.
TEST_F(StoffTest, WaterVapourContent) {
  struct Fall {
    int brennstoff;
    double co2, h2o;
  } faelle[] = {
      {fixture::kPellets, 10.0, 8.399270073},  // 100/13.7 + 1.1
      {fixture::kErdgas, 10.0, 17.229032258},  // 100/6.2 + 1.1
      {fixture::kErdgas, 12.0, 19.85},         // 100/(52/12 + 1) + 1.1
      {fixture::kPellets, 0.0, 1.1},           // no CO2: only the humidity of the air, no division
  };
  for (const auto& f : faelle) EXPECT_NEAR(s.BerechneWasserdampf(f.brennstoff, f.co2), f.h2o, 1e-9);
}

// Independent check: stoichiometric methane combustion gives 2 mol H2O in 10.52 mol of wet flue gas
// (19.0 %); with the 1.1 % of the air's humidity the fixture's natural gas at CO2max must land
// within 1 % (absolute) of 20.1 %.
TEST_F(StoffTest, WaterVapourOfStoichiometricNaturalGasMatchesCombustionChemistry) {
  EXPECT_NEAR(s.BerechneWasserdampf(fixture::kErdgas, 12.0), 100.0 * 2.0 / 10.52 + 1.1, 1.0);
}

// The dew-point formula inverts the saturation pressure of water: with p_D equal to the steam-table
// saturation pressure at T (IAPWS-IF97: 30 °C 4246.9 Pa, 40 °C 7384.9 Pa, 50 °C 12352 Pa, 60 °C
// 19946 Pa, 70 °C 31201 Pa), t_p must be T within 0.1 K.
TEST_F(StoffTest, DewPointMatchesSteamTables) {
  const struct {
    double t, psat;
  } tafel[] = {{30.0, 4246.9}, {40.0, 7384.9}, {50.0, 12352.0}, {60.0, 19946.0}, {70.0, 31201.0}};
  for (const auto& z : tafel) {
    s.m_H2O.m_dWert = z.psat / basis.GetLuftdruck() * 100.0;
    s.BerechneTaupunkt();
    EXPECT_NEAR(s.m_PD.m_dWert, z.psat, 1e-6);
    EXPECT_NEAR(s.m_Taupunkt.m_dWert, z.t, 0.1) << z.t;
  }
}

TEST_F(StoffTest, DewPointRisesWithWaterContent) {
  double vorher = -1e9;
  for (double co2 = 1.0; co2 <= 12.0; co2 += 1.0) {
    s.BerechneWasserdampf(fixture::kErdgas, co2);
    s.BerechneTaupunkt();
    EXPECT_GT(s.m_Taupunkt.m_dWert, vorher) << co2;
    vorher = s.m_Taupunkt.m_dWert;
  }
}

TEST_F(StoffTest, NoWaterVapourGivesDewPointZeroAndKeepsThePartialPressure) {
  s.m_PD.m_dWert = 123.0;
  s.m_H2O.m_dWert = 0.0;
  s.BerechneTaupunkt();
  EXPECT_EQ(s.m_Taupunkt.m_dWert, 0.0);
  EXPECT_EQ(s.m_PD.m_dWert, 123.0);
}

// Δt_p = FS1 + FS2·ln 2 (10 + 5·0.693147 = 13.465736); fuels of group 1 get none under the A3 switch.
TEST_F(StoffTest, DewPointIncrease) {
  EXPECT_NEAR(s.SetzeAusStofftabelle(fixture::kHeizoel), 13.465736, 1e-6);
  EXPECT_EQ(s.SetzeAusStofftabelle(fixture::kErdgas), 0.0);

  CBrennstoff gruppe1 = fixture::Heizoel();
  gruppe1.GRUPPE = 1;
  BrennstoffListe.Add(gruppe1);
  const int idx = BrennstoffListe.Anzahl() - 1;
  EXPECT_NEAR(s.SetzeAusStofftabelle(idx), 13.465736, 1e-6);
  dokument.m_nEN13384A3 = 1;
  EXPECT_EQ(s.SetzeAusStofftabelle(idx), 0.0);
  EXPECT_NEAR(s.SetzeAusStofftabelle(fixture::kHeizoel), 13.465736, 1e-6);  // group 2 keeps it
}

// --- densities and transport properties ---------------------------------------------------------

// ρ = p_L/(R·(t + 273.15)). Hand value for R = 288, 0 °C, 101325 Pa: 1.288021 (1e-6); independent:
// dry air at 0 °C and 101325 Pa is 1.2923 kg/m³ (R = 287.05), which the system's R_L = 288 must
// meet within 0.5 %.
TEST_F(StoffTest, DensityOfAirLikeGas) {
  CGrunddaten norm = GrunddatenMitDruck(101325.0);
  CStoff n(&norm);
  n.m_R.m_dWert = 288.0;
  EXPECT_NEAR(n.BerechneDichte(0.0), 1.288021, 1e-6);
  EXPECT_NEAR(n.m_Rho.m_dWert, 1.2923, 1.2923 * 0.005);
}

// ρ_L = p_L/(288·(t_L + 273.15)): 15 °C at 101325 Pa gives 1.220971 (hand); the ISA sea-level
// density 1.225 kg/m³ is met within 0.5 %.
TEST_F(StoffTest, AirDensityAtStandardAtmosphere) {
  CGrunddaten norm = GrunddatenMitDruck(101325.0);
  CStoff n(&norm);
  EXPECT_NEAR(n.BerechneLuftdichte(15.0), 1.220971, 1e-6);
  EXPECT_NEAR(n.m_RhoL.m_dWert, 1.225, 1.225 * 0.005);
}

TEST_F(StoffTest, DensityFallsWithTemperatureAndVelocityRisesWithIt) {
  s.m_R.m_dWert = 290.0;
  double rhoVorher = 1e9, wVorher = 0.0;
  for (double t = -20.0; t <= 500.0; t += 20.0) {
    const double rho = s.BerechneDichte(t);
    const double w = s.BerechneGeschwindigkeit(0.02, 0.0177);
    EXPECT_LT(rho, rhoVorher) << t;
    EXPECT_GT(w, wVorher) << t;
    EXPECT_NEAR(w, 0.02 / 0.0177 / rho, 1e-12);
    rhoVorher = rho;
    wVorher = w;
  }
}

// η = 1.5e-5 + 4.7e-8·t − 2e-11·t², λ = 0.0223 + 6.5e-5·t, hand values (1e-12 / 1e-9).
TEST_F(StoffTest, ViscosityAndConductivity) {
  const struct {
    double t, eta, lambda;
  } tafel[] = {{0.0, 1.5e-5, 0.0223}, {100.0, 1.95e-5, 0.0288}, {200.0, 2.36e-5, 0.0353}, {400.0, 3.06e-5, 0.0483}};
  for (const auto& z : tafel) {
    EXPECT_NEAR(s.BerechneViskositaet(z.t), z.eta, 1e-12) << z.t;
    EXPECT_NEAR(s.BerechneWaermeleitfaehigkeit(z.t), z.lambda, 1e-9) << z.t;
  }
}

// c_p formula with the published pellet coefficients; hand values, tolerance 1e-6 J/(kg·K).
TEST_F(StoffTest, SpecificHeat) {
  const CBrennstoff& p = *BrennstoffListe.Get(fixture::kPellets);
  EXPECT_NEAR(s.BerechneCp(150.0, 10.0, p.FC0, p.FC1, p.FC2, p.FC3), 1064.207149, 1e-6);
  EXPECT_NEAR(s.BerechneCp(0.0, 10.0, p.FC0, p.FC1, p.FC2, p.FC3), 1032.997250, 1e-6);
  const CBrennstoff& g = *BrennstoffListe.Get(fixture::kErdgas);
  EXPECT_NEAR(s.BerechneCp(100.0, 9.0, g.FC0, g.FC1, g.FC2, g.FC3), 1102.053744, 1e-6);
  // Without CO2 the formula is the humid air's own c_p: 1011 + 0.05·t + 0.0003·t².
  EXPECT_NEAR(s.BerechneCp(100.0, 0.0, g.FC0, g.FC1, g.FC2, g.FC3), 1019.0, 1e-9);
}

TEST_F(StoffTest, SpecificHeatRisesWithTemperatureAndCarbonDioxide) {
  for (int f : {fixture::kErdgas, fixture::kHeizoel, fixture::kPellets}) {
    const CBrennstoff& b = *BrennstoffListe.Get(f);
    double vorher = 0.0;
    for (double t = 0.0; t <= 400.0; t += 50.0) {
      const double cp = s.BerechneCp(t, 8.0, b.FC0, b.FC1, b.FC2, b.FC3);
      EXPECT_GT(cp, vorher) << f << " t=" << t;
      vorher = cp;
    }
    EXPECT_GT(s.BerechneCp(200.0, 12.0, b.FC0, b.FC1, b.FC2, b.FC3),
              s.BerechneCp(200.0, 4.0, b.FC0, b.FC1, b.FC2, b.FC3))
        << f;
  }
}

// Flue gases are diatomic-like gases: Pr stays between 0.65 and 0.80 over the working range.
TEST_F(StoffTest, PrandtlNumberOfFlueGasIsNearThatOfAir) {
  const CBrennstoff& b = *BrennstoffListe.Get(fixture::kErdgas);
  for (double t = 0.0; t <= 400.0; t += 50.0) {
    s.BerechneViskositaet(t);
    s.BerechneWaermeleitfaehigkeit(t);
    s.BerechneCp(t, 9.0, b.FC0, b.FC1, b.FC2, b.FC3);
    const double pr = s.BerechnePrandtl();
    EXPECT_NEAR(pr, s.m_Eta.m_dWert * s.m_Cp.m_dWert / s.m_Lambda.m_dWert, 1e-12);
    EXPECT_GT(pr, 0.65) << t;
    EXPECT_LT(pr, 0.80) << t;
  }
}

// --- Reynolds number and its floors ----------------------------------------------------------------

TEST_F(StoffTest, ReynoldsNumberWithAndWithoutTheDinCorrection) {
  struct Fall {
    double w;
    std::uint8_t din;
    double re;
    std::int32_t geklemmt;
  } faelle[] = {
      {3.0, 1, 20250.0, 0},  // 3·0.15·0.9/2e-5
      {0.3, 1, 3375.0, 0},   // 0.3 m/s counts as 0.5 m/s
      {0.3, 0, 2025.0, 0},   // without the correction the velocity and Re stay
      {0.2, 1, 3375.0, 0},  {0.2, 0, 1350.0, 0},
  };
  for (const auto& f : faelle) {
    s.m_bDinKorrektur = f.din;
    s.m_W.m_dWert = f.w;
    s.m_Rho.m_dWert = 0.9;
    s.m_Eta.m_dWert = 2e-5;
    EXPECT_NEAR(s.BerechneReynolds(0.15), f.re, 1e-9) << f.w << "/" << int(f.din);
    EXPECT_EQ(s.m_bReMin, f.geklemmt);
  }
}

TEST_F(StoffTest, ReynoldsNumberBelowTheMinimumIsRaisedOnlyWithTheCorrection) {
  s.m_W.m_dWert = 1.0;
  s.m_Rho.m_dWert = 1.0;
  s.m_Eta.m_dWert = 1e-4;  // Re = 1.0·0.15·1.0/1e-4 = 1500
  s.m_bDinKorrektur = 1;
  EXPECT_DOUBLE_EQ(s.BerechneReynolds(0.15), 2300.0);
  EXPECT_EQ(s.m_bReMin, 1);
  s.m_bDinKorrektur = 0;
  EXPECT_NEAR(s.BerechneReynolds(0.15), 1500.0, 1e-9);
  EXPECT_EQ(s.m_bReMin, 0);
  // The minimum comes from the basic data.
  basis.m_ReynoldsZahl.m_dWert = 3000.0;
  s.m_bDinKorrektur = 1;
  EXPECT_DOUBLE_EQ(s.BerechneReynolds(0.15), 3000.0);
}

// --- friction, Nusselt, inner heat transfer ---------------------------------------------------------

// Colebrook-White ψ (Darcy). References: the Colebrook equation solved to 1e-12 by hand iteration
// (tolerance 2e-5, the step stops on 5 rounded decimals); the two Moody-chart values 0.0180
// (Re 1e5, smooth) and 0.0222 (Re 1e5, r/D 0.001) within 1e-4.
TEST_F(StoffTest, ColebrookFrictionCoefficient) {
  struct Fall {
    double re, r, dh, psi;
  } faelle[] = {
      {1e5, 0.0, 1.0, 0.0179898},        {1e5, 0.001, 1.0, 0.0221655},    {2300.0, 0.0, 0.15, 0.0472833},
      {20000.0, 0.001, 0.15, 0.0366868}, {20000.0, 0.0, 0.15, 0.0258831}, {5e4, 0.003, 0.2, 0.0445663},
      {1e6, 0.0, 0.5, 0.0116450},
  };
  for (const auto& f : faelle) {
    s.m_Re.m_dWert = f.re;
    const double psi = s.BerechneReibungszahl(f.dh, f.r);
    EXPECT_NEAR(psi, f.psi, 2e-5) << f.re << " r=" << f.r;
    EXPECT_EQ(s.m_bReibungOffen, 0);
    EXPECT_DOUBLE_EQ(f.r == 0.0 ? s.m_PsiGlatt.m_dWert : s.m_Psi.m_dWert, psi);
  }
  s.m_Re.m_dWert = 1e5;
  EXPECT_NEAR(s.BerechneReibungszahl(1.0, 0.0), 0.0180, 1e-4);
  EXPECT_NEAR(s.BerechneReibungszahl(1.0, 0.001), 0.0222, 1e-4);
}

TEST_F(StoffTest, FrictionUsesTheCriticalReynoldsNumberBelow2300WhateverTheCorrection) {
  for (std::uint8_t din : {0, 1}) {
    s.m_bDinKorrektur = din;
    s.m_Re.m_dWert = 2300.0;
    const double bei2300 = s.BerechneReibungszahl(0.15, 0.001);
    s.m_Re.m_dWert = 800.0;
    EXPECT_DOUBLE_EQ(s.BerechneReibungszahl(0.15, 0.001), bei2300);
  }
}

TEST_F(StoffTest, FrictionThatDoesNotSettleIsFlagged) {
  s.m_Re.m_dWert = std::nan("");  // a Reynolds number from a failed step never settles
  s.BerechneReibungszahl(0.15, 0.001);
  EXPECT_EQ(s.m_bReibungOffen, 1);
  s.m_Re.m_dWert = 20000.0;  // the next settled calculation clears the flag
  s.BerechneReibungszahl(0.15, 0.001);
  EXPECT_EQ(s.m_bReibungOffen, 0);
}

TEST_F(StoffTest, FrictionGrowsWithRoughnessAndFallsWithReynolds) {
  s.m_Re.m_dWert = 30000.0;
  double vorher = s.BerechneReibungszahl(0.2, 0.0);
  for (double r : {0.0001, 0.0005, 0.001, 0.002, 0.005}) {
    const double psi = s.BerechneReibungszahl(0.2, r);
    EXPECT_GT(psi, vorher) << r;
    vorher = psi;
  }
  EXPECT_GT(s.m_Psi.m_dWert, s.m_PsiGlatt.m_dWert);  // rough and smooth kept apart
  vorher = 1.0;
  for (double re : {3000.0, 10000.0, 50000.0, 2e5, 1e6}) {
    s.m_Re.m_dWert = re;
    const double psi = s.BerechneReibungszahl(0.2, 0.001);
    EXPECT_LT(psi, vorher) << re;
    vorher = psi;
  }
}

// Nu = (ψ/ψ_s)^0.67·0.0214·(Re^0.8 − 100)·Pr^0.4·(1 + (D_h/L)^0.67); hand values (1e-9 relative):
// smooth Re 1e4, Pr 0.7, D_h/L 0.1 -> 33.442134; rough ψ 0.0309 / ψ_s 0.0259, Re 2e4, Pr 0.72,
// D_h 0.15, L 6 -> 60.913361.
TEST_F(StoffTest, NusseltNumber) {
  s.m_Psi.m_dWert = s.m_PsiGlatt.m_dWert = 0.03;
  s.m_Re.m_dWert = 10000.0;
  s.m_Pr.m_dWert = 0.7;
  EXPECT_NEAR(s.BerechneNusselt(0.1, 1.0), 33.442134, 33.44 * 1e-9 + 1e-6);
  s.m_Psi.m_dWert = 0.0309;
  s.m_PsiGlatt.m_dWert = 0.0259;
  s.m_Re.m_dWert = 20000.0;
  s.m_Pr.m_dWert = 0.72;
  EXPECT_NEAR(s.BerechneNusselt(0.15, 6.0), 60.913361, 1e-5);
}

TEST_F(StoffTest, NusseltNumberNeverTurnsNegativeAtVeryLowReynolds) {
  s.m_Psi.m_dWert = s.m_PsiGlatt.m_dWert = 0.05;
  s.m_Pr.m_dWert = 0.7;
  s.m_Re.m_dWert = 200.0;  // Re^0.8 = 69 < 100
  EXPECT_EQ(s.BerechneNusselt(0.15, 3.0), 0.0);
}

TEST_F(StoffTest, HeatTransferRisesWithFlowAndRoughness) {
  s.m_Pr.m_dWert = 0.7;
  s.m_Lambda.m_dWert = 0.03;
  double vorher = 0.0;
  for (double re : {2300.0, 5000.0, 10000.0, 40000.0}) {
    s.m_Re.m_dWert = re;
    s.BerechneReibungszahl(0.15, 0.001);
    s.BerechneReibungszahl(0.15, 0.0);
    s.BerechneNusselt(0.15, 5.0);
    const double a = s.BerechneAlphaInnen(0.15);
    EXPECT_GT(a, vorher) << re;
    vorher = a;
  }
  s.m_Re.m_dWert = 20000.0;
  s.BerechneReibungszahl(0.15, 0.0);
  s.m_Psi.m_dWert = s.m_PsiGlatt.m_dWert;
  const double glatt = s.BerechneNusselt(0.15, 5.0);
  s.BerechneReibungszahl(0.15, 0.003);
  EXPECT_GT(s.BerechneNusselt(0.15, 5.0), glatt);
}

// α_i = Nu·λ/D_h; raised to 4 only in a multiple occupancy with the DIN correction.
TEST_F(StoffTest, InnerHeatTransferCoefficientAndItsFloor) {
  s.m_Nu.m_dWert = 30.0;
  s.m_Lambda.m_dWert = 0.03;
  EXPECT_NEAR(s.BerechneAlphaInnen(0.15), 6.0, 1e-12);

  s.m_Nu.m_dWert = 10.0;                                // 2.0 W/(m²·K)
  EXPECT_NEAR(s.BerechneAlphaInnen(0.15), 2.0, 1e-12);  // single occupancy: no floor
  {
    testsupport::DocumentQueryScope doc(testsupport::MehrfachBelegung());
    doc.Verbinde(basis);
    EXPECT_EQ(s.BerechneAlphaInnen(0.15), 4.0);
    s.m_bDinKorrektur = 0;
    EXPECT_NEAR(s.BerechneAlphaInnen(0.15), 2.0, 1e-12);
  }
}

// --- mixed gas constant ---------------------------------------------------------------------------

TEST_F(StoffTest, MixedGasConstantFollowsTheCondensationLength) {
  const double rTrocken = (1 + 0.0042 * 9.0) * 288.0;
  const double rNass = (1 - 0.0024 * 9.0) * 288.0;
  struct Fall {
    double lk, l;
    std::int32_t modus;
    double r;
  } faelle[] = {
      {0.0, 10.0, CStoff::NASS, rNass},  // condenses from the inlet on
      {-1.0, 10.0, CStoff::NASS, rNass},
      {10.0, 10.0, CStoff::TROCKEN, rTrocken},  // reaches the dew point only at the outlet
      {12.0, 10.0, CStoff::TROCKEN, rTrocken},
      {4.0, 10.0, CStoff::NASS, (rNass * 6.0 + rTrocken * 4.0) / 10.0},
  };
  for (const auto& f : faelle) {
    s.m_KondLaenge.m_dWert = f.lk;
    s.m_nFeuchte = CStoff::TROCKEN;
    EXPECT_NEAR(s.BerechneGaskonstanteGemischt(f.l, fixture::kErdgas, 9.0), f.r, 1e-9) << f.lk;
    EXPECT_EQ(s.m_nFeuchte, f.modus) << f.lk;
  }
}

// --- copy and file --------------------------------------------------------------------------------

void Fuelle(CStoff& s) {
  for (int i = 0; i < CStoff::WERTE_ANZAHL; ++i) {
    s.StoffWert(i).m_dWert = 100.0 + i;
    s.StoffWert(i).m_nStatus = CWerte::STATUS_BERECHNET;
  }
  s.m_nFeuchte = CStoff::NASS;
  s.m_bReMin = 1;
  s.m_nBetriebsFlags = 9;
}

TEST_F(StoffTest, CopyTakesTheGasValuesWholeAndTheAirValuesByNumber) {
  Fuelle(s);
  CStoff ziel(nullptr);
  ziel.m_bDinKorrektur = 0;
  ziel = s;
  for (int i = 0; i < CStoff::WERTE_ANZAHL; ++i) {
    EXPECT_EQ(ziel.StoffWert(i).m_dWert, 100.0 + i) << i;
    EXPECT_EQ(ziel.StoffWert(i).m_nStatus, i <= 22 ? CWerte::STATUS_BERECHNET : CWerte::STATUS_BENUTZER) << i;
  }
  EXPECT_EQ(ziel.m_nFeuchte, CStoff::NASS);
  EXPECT_EQ(ziel.m_bReMin, 1);
  EXPECT_EQ(ziel.m_nBetriebsFlags, 9);
  EXPECT_EQ(ziel.m_pGrunddaten, &basis);
  EXPECT_EQ(ziel.m_bDinKorrektur, 0);  // a record keeps its own correction switch
}

TEST_F(StoffTest, FileRoundTripRestoresEveryValue) {
  Fuelle(s);
  plat::Archive aus("stoff.bin");
  s.Serialize(aus);

  plat::Archive ein(aus.Bytes(), "stoff.bin");
  CStoff gelesen(&basis);
  gelesen.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  for (int i = 0; i < CStoff::WERTE_ANZAHL; ++i) {
    EXPECT_EQ(gelesen.StoffWert(i).m_dWert, 100.0 + i) << i;
    EXPECT_EQ(gelesen.StoffWert(i).m_nStatus, CWerte::STATUS_BERECHNET) << i;
  }
  EXPECT_EQ(gelesen.m_nFeuchte, CStoff::NASS);
  EXPECT_EQ(gelesen.m_bReMin, 1);
  EXPECT_EQ(gelesen.m_nBetriebsFlags, 9);
}

// Writes what a program of the given file version wrote: the same order, without the later parts.
std::string AlteDatei(int version, const CStoff& quelle) {
  CStoff q(quelle);
  plat::Archive ar("alt.bin");
  for (int i = 0; i <= 4; ++i) q.StoffWert(i).Serialize(ar);
  if (version >= 40) q.m_KondLaenge.Serialize(ar);
  for (int i = 7; i <= 22; ++i) q.StoffWert(i).Serialize(ar);
  ar << q.m_nFeuchte;
  if (version >= 2) ar << q.m_bReMin;
  if (version >= 77) ar << q.m_nBetriebsFlags;
  if (version >= 53) q.m_TaupunktErh.Serialize(ar);
  if (version >= 79)
    for (int i = 23; i < CStoff::WERTE_ANZAHL; ++i) q.StoffWert(i).Serialize(ar);
  return ar.Bytes();
}

TEST_F(StoffTest, OlderFilesLeaveTheLaterValuesAtTheirDefaults) {
  Fuelle(s);
  for (int version : {1, 39, 40, 52, 53, 76, 77, 78, 79, 117}) {
    plat::Archive ein(AlteDatei(version, s), "alt.bin");
    ein.SetContentVersion(version);
    CStoff gelesen(&basis);
    gelesen.Serialize(ein);
    EXPECT_TRUE(ein.AtEnd()) << version;
    EXPECT_EQ(gelesen.m_KondLaenge.m_dWert, version >= 40 ? 105.0 : 0.0) << version;
    EXPECT_EQ(gelesen.m_TaupunktErh.m_dWert, version >= 53 ? 106.0 : 0.0) << version;
    EXPECT_EQ(gelesen.m_bReMin, version >= 2 ? 1 : 0) << version;
    EXPECT_EQ(gelesen.m_nBetriebsFlags, version >= 77 ? 9 : 0) << version;
    EXPECT_EQ(gelesen.m_RhoL.m_dWert, version >= 79 ? 123.0 : 0.0) << version;
    EXPECT_EQ(gelesen.m_Cp.m_dWert, 101.0) << version;
    EXPECT_EQ(gelesen.m_WA.m_dWert, 121.0) << version;
  }
}

TEST_F(StoffTest, TruncatedFileFailsWithAnArchiveError) {
  Fuelle(s);
  plat::Archive aus("stoff.bin");
  s.Serialize(aus);
  const std::string kurz = aus.Bytes().substr(0, aus.Bytes().size() / 2);
  plat::Archive ein(kurz, "stoff.bin");
  CStoff gelesen(&basis);
  EXPECT_THROW(gelesen.Serialize(ein), plat::ArchiveError);
}

TEST_F(StoffTest, WithoutBasicDataTheDefaultSiteIsUsed) {
  CStoff ohne(nullptr);
  ohne.m_R.m_dWert = 288.0;
  const double rho = ohne.BerechneDichte(15.0);
  // Default site: 325 m, 15 °C -> p = 97000·exp(−9.81·325/(288·288.15)) = 93344.08 Pa.
  EXPECT_NEAR(rho, 93344.08 / (288.0 * 288.15), 1e-4);
  EXPECT_TRUE(std::isfinite(rho));
}

}  // namespace
