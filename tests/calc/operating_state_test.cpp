// Operating-state record: heat transmission, cooling, temperatures, pressures, condensation model,
// description, copy and file.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/basic_data.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/operating_state.h"
#include "calc_test_support.h"
#include "foundation/physical_constants.h"
#include "fuel_fixture.h"
#include "platform/archive/archive.h"

namespace {

using testsupport::GrunddatenMitDruck;

class RechnenTest : public ::testing::Test {
 protected:
  void SetUp() override { fixture::LadeBrennstoffe(); }

  CGrunddaten basis = GrunddatenMitDruck(100000.0);  // S_E 1.5, S_H 0.5 by default
  CRechnen r{&basis};
};

// --- heat transmission and cooling ---------------------------------------------------------------

// k = 1/(1/(α_i + α_x) + S_H·(1/Λ + D_h/(D_ha·α_a))), hand values: α_i 20, 1/Λ 0.1, α_a 8, D_h 0.15,
// D_ha 0.2, S_H 0.5 -> 6.808511; with α_x 5 -> 1/(0.04 + 0.096875) = 7.305936.
TEST_F(RechnenTest, HeatTransmissionCoefficient) {
  r.m_AlphaI.m_dWert = 20.0;
  EXPECT_NEAR(r.BerechneKWert(0.1, 8.0, 0.15, 0.2, 0.5), 6.808511, 1e-6);
  r.m_dAlphaX = 5.0;
  EXPECT_NEAR(r.BerechneKWert(0.1, 8.0, 0.15, 0.2, 0.5), 7.305936, 1e-6);
  // Steady state (S_H = 1) transmits less than the correction for missing steady state assumes.
  EXPECT_LT(r.BerechneKWert(0.1, 8.0, 0.15, 0.2, 1.0), r.BerechneKWert(0.1, 8.0, 0.15, 0.2, 0.5));
  // Better insulation, less transmission.
  EXPECT_LT(r.BerechneKWert(0.5, 8.0, 0.15, 0.2, 0.5), r.BerechneKWert(0.1, 8.0, 0.15, 0.2, 0.5));
}

// Outdoors α_a above 8 counts as 23 (wind): α_a 10 -> 1/(0.05 + 0.5·(0.1 + 0.05 + 0.15/4.6))
// = 7.076923; α_a 6 stays -> 5.333333 (hand values).
TEST_F(RechnenTest, HeatTransmissionInTheOpenAir) {
  r.m_AlphaI.m_dWert = 20.0;
  EXPECT_NEAR(r.BerechneKWertAussen(0.1, 10.0, 0.15, 0.2, 0.5, 0.05), 7.076923, 1e-6);
  EXPECT_NEAR(r.m_KWertAussen.m_dWert, 7.076923, 1e-6);
  EXPECT_NEAR(r.BerechneKWertAussen(0.1, 6.0, 0.15, 0.2, 0.5, 0.05), 5.333333, 1e-6);
  EXPECT_NEAR(r.BerechneKWertAussen(0.1, 8.0, 0.15, 0.2, 0.5, 0.05), 1.0 / (0.05 + 0.5 * (0.15 + 0.15 / 1.6)), 1e-9);
  EXPECT_EQ(r.m_KWert.m_dWert, 0.0);  // the indoor value is left alone
}

// K = k·U·L/(m·c_p): 6.8·0.4712·5/(0.02·1100) = 0.728218 (hand).
TEST_F(RechnenTest, CoolingNumber) {
  r.m_KWert.m_dWert = 6.8;
  r.m_Cp.m_dWert = 1100.0;
  EXPECT_NEAR(r.BerechneAbkuehlzahl(0.4712, 5.0, 0.02), 0.728218, 1e-6);
  EXPECT_LT(r.BerechneAbkuehlzahl(0.4712, 5.0, 0.04),
            r.BerechneAbkuehlzahl(0.4712, 5.0, 0.02));  // more gas, less cooling
}

// EN 13384-1 mean and outlet temperatures, hand values: K 0.5, t_u 0 / 10, t_e 200.
TEST_F(RechnenTest, MeanAndOutletTemperatures) {
  struct Fall {
    double k, tu, te, tm, to;
  } faelle[] = {
      {0.5, 0.0, 200.0, 157.387736, 121.306132},
      {0.5, 10.0, 200.0, 159.518349, 125.240825},
      {0.0, 10.0, 200.0, 200.0, 200.0},  // no cooling: the inlet temperature, the formula's limit
      {3.0, -15.0, 120.0, 27.759582, -8.278746},
  };
  for (const auto& f : faelle) {
    r.m_Abkuehlzahl.m_dWert = f.k;
    EXPECT_NEAR(r.BerechneMittlereTemperatur(f.tu, f.te), f.tm, 1e-5) << f.k;
    EXPECT_NEAR(r.BerechneAustrittsTemperatur(f.tu, f.te), f.to, 1e-5) << f.k;
  }
}

TEST_F(RechnenTest, TemperaturesAreOrderedAndBalanced) {
  for (double k : {0.01, 0.2, 1.0, 4.0}) {
    r.m_Abkuehlzahl.m_dWert = k;
    const double tm = r.BerechneMittlereTemperatur(5.0, 180.0);
    const double to = r.BerechneAustrittsTemperatur(5.0, 180.0);
    EXPECT_GT(tm, to) << k;
    EXPECT_LT(tm, 180.0) << k;
    EXPECT_GT(to, 5.0) << k;
    // The heat the gas gives off is the heat the wall takes: t_m = t_u + (t_e − t_o)/K.
    EXPECT_NEAR(tm, 5.0 + (180.0 - to) / k, 1e-9) << k;
  }
}

// --- pressures -----------------------------------------------------------------------------------

// (ψ·L/D_h + Σζ)·ρ/2·w²: (0.03·5/0.15 + 1.5)·0.45·9 = 10.125 Pa (hand).
TEST_F(RechnenTest, FrictionAndSingleResistanceLoss) {
  r.m_Psi.m_dWert = 0.03;
  r.m_Rho.m_dWert = 0.9;
  r.m_W.m_dWert = 3.0;
  EXPECT_NEAR(r.BerechneDruckverlust(5.0, 0.15, 1.5), 10.125, 1e-9);
}

TEST_F(RechnenTest, SafetyCoefficientAppliesOnlyToLosses) {
  struct Fall {
    double pg, p13, p23, pr;
  } faelle[] = {
      {-1.0, 2.0, -0.5, 1.5 * 10.125 - 1.0 + 1.5 * 2.0 - 0.5},  // P_G ≤ 0 plain, P13 > 0 with S_E
      {1.0, 0.0, 0.0, 1.5 * 10.125 + 1.5},
      {0.0, -2.0, 3.0, 1.5 * 10.125 - 2.0 + 4.5},
  };
  for (const auto& f : faelle) {
    r.m_DruckReibung.m_dWert = 10.125;
    r.m_PG.m_dWert = f.pg;
    r.m_P13.m_dWert = f.p13;
    r.m_P23.m_dWert = f.p23;
    EXPECT_NEAR(r.BerechneGesamtDruckverlust(), f.pr, 1e-9);
  }
  basis.m_Se.m_dWert = 1.2;
  r.m_PG.m_dWert = r.m_P13.m_dWert = r.m_P23.m_dWert = 0.0;
  EXPECT_NEAR(r.BerechneGesamtDruckverlust(), 1.2 * 10.125, 1e-9);
}

TEST_F(RechnenTest, VelocityChangeAndDraught) {
  r.m_RhoA.m_dWert = 0.95;
  r.m_WA.m_dWert = 2.8;
  r.m_RhoE.m_dWert = 0.85;
  r.m_WE.m_dWert = 3.2;
  EXPECT_NEAR(r.BerechneGeschwindigkeitsaenderungEA(), -0.628, 1e-9);  // 0.475·7.84 − 0.425·10.24

  r.m_Rho.m_dWert = 0.9;
  r.m_W.m_dWert = 3.0;
  EXPECT_NEAR(r.BerechneGeschwindigkeitsaenderung(1.0, 4.0), 3.95, 1e-9);  // 8 − 4.05
  EXPECT_EQ(r.BerechneGeschwindigkeitsaenderung(0.0, 4.0), 0.0);

  r.m_Rho.m_dWert = 0.8;
  EXPECT_NEAR(r.BerechneAuftrieb(10.0, 1.2), 39.24, 1e-9);  // 10·9.81·0.4
  EXPECT_LT(r.BerechneAuftrieb(10.0, 0.7), 0.0);            // gas heavier than air: no draught
}

// --- condensation length and wall temperature --------------------------------------------------------

// Hand value: k 5, α_i 20 (h 0.25), t_p 50, t_w 10, t_u 10, t_e 150: T* = 63.333, r = 2.625,
// L_k = ln 2.625·0.02·1100/(0.5·5) = 8.492712 m.
TEST_F(RechnenTest, CondensationLength) {
  r.m_KWert.m_dWert = 5.0;
  r.m_AlphaI.m_dWert = 20.0;
  r.m_Taupunkt.m_dWert = 50.0;
  r.m_Cp.m_dWert = 1100.0;
  struct Fall {
    double te, tu, l;
    bool nass;
    double lk;
  } faelle[] = {
      {150.0, 10.0, 10.0, false, 8.492712},
      {150.0, 10.0, 5.0, false, 5.0},    // beyond the section: cut to L
      {40.0, 10.0, 10.0, false, 0.0},    // the wall is below the dew point from the inlet on
      {150.0, 70.0, 10.0, false, 10.0},  // r ≤ 0: never reached, the whole length
  };
  for (const auto& f : faelle) {
    r.m_TEintritt.m_dWert = f.te;
    EXPECT_NEAR(r.BerechneKondensationsLaenge(0.5, f.tu, 10.0, 0.02, f.l, f.nass), f.lk, 1e-6) << f.te << "/" << f.l;
    EXPECT_NEAR(r.m_KondLaenge.m_dWert, f.lk, 1e-6);
  }
  // With the wet-operation switch the limit is 0 °C instead of the dew point: reached further on.
  r.m_TEintritt.m_dWert = 150.0;
  const double bisTaupunkt = r.BerechneKondensationsLaenge(0.5, -10.0, -10.0, 0.02, 1000.0, false);
  const double bisNull = r.BerechneKondensationsLaenge(0.5, -10.0, -10.0, 0.02, 1000.0, true);
  EXPECT_GT(bisTaupunkt, 0.0);
  EXPECT_GT(bisNull, bisTaupunkt);
}

// Round trip: at the condensation length the inner wall temperature is the dew point.
TEST_F(RechnenTest, CondensationStartsWhereTheWallFallsBelowTheDewPoint) {
  r.m_KWert.m_dWert = 4.0;
  r.m_AlphaI.m_dWert = 16.0;
  r.m_Cp.m_dWert = 1080.0;
  r.m_Taupunkt.m_dWert = 52.0;
  r.m_TEintritt.m_dWert = 140.0;
  const double tu = 5.0, tw = 12.0, m = 0.015, u = phys::kPi * 0.13;
  const double lk = r.BerechneKondensationsLaenge(u, tu, tw, m, 50.0, false);
  ASSERT_GT(lk, 0.0);
  ASSERT_LT(lk, 50.0);
  r.BerechneWandtemperatur(u, m, lk, tu, tw, 140.0);
  EXPECT_NEAR(r.m_TWandPosition.m_dWert, 52.0, 1e-6);
  r.BerechneWandtemperatur(u, m, 0.9 * lk, tu, tw, 140.0);
  EXPECT_GT(r.m_TWandPosition.m_dWert, 52.0);  // upstream: still dry
  r.BerechneWandtemperatur(u, m, 1.1 * lk, tu, tw, 140.0);
  EXPECT_LT(r.m_TWandPosition.m_dWert, 52.0);  // downstream: condensing
}

// t_x = t_u + (t_e − t_u)·e^(−k·U·x/(m·c_p)), wall = t_x − k/α_i·(t_x − t_w); hand values for
// k 5, α_i 20, U 0.5, m 0.02, c_p 1100, x 4.4, t_u 0, t_w 10, t_e 150: t_x = 150·e^−0.5 = 90.979599,
// wall = 90.979599 − 0.25·80.979599 = 70.734699.
TEST_F(RechnenTest, TemperatureAndWallTemperatureAtAPosition) {
  r.m_KWert.m_dWert = 5.0;
  r.m_AlphaI.m_dWert = 20.0;
  r.m_Cp.m_dWert = 1100.0;
  r.BerechneWandtemperatur(0.5, 0.02, 4.4, 0.0, 10.0, 150.0);
  EXPECT_NEAR(r.m_TPosition.m_dWert, 90.979599, 1e-6);
  EXPECT_NEAR(r.m_TWandPosition.m_dWert, 70.734699, 1e-6);
}

// (t + 273.15)·m·c_p(t), c_p at t_e and t_o from the record's coefficients, the mean with the c_p held
// before, which is restored. Hand values with the pellet coefficients, σ(CO2) 10, m 0.02.
TEST_F(RechnenTest, HeatContents) {
  const CBrennstoff& p = *BrennstoffListe.Get(fixture::kPellets);
  r.m_dCO2 = 10.0;
  r.m_dC = p.FC0;
  r.m_dD = p.FC1;
  r.m_dE = p.FC2;
  r.m_dF = p.FC3;
  r.m_TEintritt.m_dWert = 200.0;
  r.m_TAustritt.m_dWert = 150.0;
  r.m_TMittel.m_dWert = 175.0;
  r.m_Cp.m_dWert = 1050.0;
  r.BerechneWaermeinhalte(0.02);
  EXPECT_NEAR(r.m_WaermeEintritt.m_dWert, 10184.651329, 1e-5);
  EXPECT_NEAR(r.m_WaermeAustritt.m_dWert, 9006.385105, 1e-5);
  EXPECT_NEAR(r.m_WaermeMittel.m_dWert, 9411.15, 1e-6);
  EXPECT_EQ(r.m_Cp.m_dWert, 1050.0);
}

// --- condensation model ---------------------------------------------------------------------------------

class KondensationTest : public RechnenTest {
 protected:
  // A wet natural-gas connecting piece: DN 130, 20 kW, flue gas 45 °C entering a cold loft.
  void SetUp() override {
    RechnenTest::SetUp();
    r.m_nFeuchte = CStoff::NASS;
    r.BerechneGaskonstante(fixture::kErdgas, 9.0);
    r.BerechneWasserdampf(fixture::kErdgas, 9.0);
    r.BerechneTaupunkt();
    r.m_Cp.m_dWert = 1090.0;
    r.m_AlphaI.m_dWert = 12.0;
  }
  void Rechne(double laenge, double tu, double te, double mKond = 0.0) {
    r.BerechneKondensation(laenge, tu, mKond, m, te, 0.05, 8.0, d, d + 0.02, phys::kPi * d, phys::kPi * d * d / 4.0,
                           1.0);
  }
  double d = 0.13;
  double m = 0.0095;
};

TEST_F(KondensationTest, HotInletLeavesEverythingButTheLengthUnchanged) {
  r.m_TAustritt.m_dWert = 77.0;
  r.m_Abkuehlzahl.m_dWert = 0.3;
  r.m_KWert.m_dWert = 3.0;
  r.m_dKondMassenstrom = 0.5;
  Rechne(4.0, -10.0, 80.0);
  EXPECT_EQ(r.m_KondLaenge.m_dWert, -1.0);
  EXPECT_EQ(r.m_TAustritt.m_dWert, 77.0);
  EXPECT_EQ(r.m_Abkuehlzahl.m_dWert, 0.3);
  EXPECT_EQ(r.m_KWert.m_dWert, 3.0);
  EXPECT_EQ(r.m_dKondMassenstrom, 0.5);
}

TEST_F(KondensationTest, CondensingSectionCoolsAndLosesWater) {
  ASSERT_GT(r.m_Taupunkt.m_dWert, 45.0);
  Rechne(3.0, -10.0, 45.0);
  const double to = r.m_TAustritt.m_dWert;
  const double tm = r.m_TMittel.m_dWert;
  EXPECT_TRUE(std::isfinite(to));
  EXPECT_LT(to, 45.0);
  EXPECT_GT(to, -10.0);
  // The mean temperature is the dry-cooling mean with the summed cooling number of the steps (the
  // latent heat warms only the outlet value), so it lies between ambient and inlet.
  const double kSumme = r.m_Abkuehlzahl.m_dWert;
  EXPECT_GT(kSumme, 0.0);
  EXPECT_NEAR(tm, -10.0 + 55.0 * (1.0 - std::exp(-kSumme)) / kSumme, 1e-9);
  EXPECT_LT(tm, 45.0);
  EXPECT_GT(tm, -10.0);
  // Water condenses out: the flow carried on is smaller than the full flow it started from.
  EXPECT_LT(r.m_dKondMassenstrom, m);
  EXPECT_GT(r.m_dKondMassenstrom, 0.9 * m);
  EXPECT_GE(r.m_dAlphaX, 0.0);
  // Density and velocity belong to the new mean temperature.
  EXPECT_NEAR(r.m_Rho.m_dWert, basis.GetLuftdruck() / (r.m_R.m_dWert * (tm + 273.15)), 1e-12);
  EXPECT_NEAR(r.m_W.m_dWert, m / (phys::kPi * d * d / 4.0) / r.m_Rho.m_dWert, 1e-12);
  // The wall falls below 0 °C somewhere in a −10 °C loft, or the length stays −1.
  EXPECT_GE(r.m_KondLaenge.m_dWert, -1.0);
  EXPECT_LE(r.m_KondLaenge.m_dWert, 3.0);
}

TEST_F(KondensationTest, LatentHeatKeepsTheGasWarmerThanDryCooling) {
  Rechne(3.0, -10.0, 45.0);
  const double nass = r.m_TAustritt.m_dWert;
  // The same wall without condensation: k from α_i alone.
  CRechnen trocken(&basis);
  trocken.m_AlphaI.m_dWert = 12.0;
  trocken.m_Cp.m_dWert = 1090.0;
  trocken.BerechneKWert(0.05, 8.0, d, d + 0.02, 1.0);
  trocken.BerechneAbkuehlzahl(phys::kPi * d, 3.0, m);
  EXPECT_GT(nass, trocken.BerechneAustrittsTemperatur(-10.0, 45.0));
}

TEST_F(KondensationTest, LongerSectionsCoolFurther) {
  Rechne(1.0, -10.0, 45.0);
  const double kurz = r.m_TAustritt.m_dWert;
  Rechne(6.0, -10.0, 45.0);
  EXPECT_LT(r.m_TAustritt.m_dWert, kurz);
}

TEST_F(KondensationTest, ACondensationFlowFromUpstreamIsCarriedOn) {
  Rechne(2.0, -10.0, 45.0, 0.009);
  EXPECT_LT(r.m_dKondMassenstrom, 0.009);
}

TEST_F(KondensationTest, NonFiniteInputEndsWithTheCalculationFailure) {
  EXPECT_THROW(Rechne(2.0, std::nan(""), 45.0), NoSolutionError);
  try {
    Rechne(2.0, -10.0, std::nan(""));
  } catch (const NoSolutionError& e) {
    EXPECT_EQ(e.Modul(), "CRechnen");
  }
}

TEST(KondensationsFaktor, LimitedToItsRange) {
  EXPECT_EQ(CRechnen::KondensationsFaktor(-40.0, 0), 0.8);
  EXPECT_EQ(CRechnen::KondensationsFaktor(200.0, 1), 0.1);
  EXPECT_NEAR(CRechnen::KondensationsFaktor(30.0, 0), (132.7 - 78.0 + 11.97) / 100.0, 1e-12);
  EXPECT_NEAR(CRechnen::KondensationsFaktor(50.0, 1), (182.0 - 147.5 + 25.0) / 100.0, 1e-12);
}

// Saturation pressure of the model against the steam tables (IAPWS-IF97: 0.01 °C 611.66 Pa, 20 °C
// 2339.2 Pa, 40 °C 7384.9 Pa, 60 °C 19946 Pa), within 1 %.
TEST(Saettigungsdruck, MatchesSteamTables) {
  const struct { double t, p; } tafel[] = {{0.01, 611.66}, {20.0, 2339.2}, {40.0, 7384.9}, {60.0, 19946.0}};
  for (const auto& z : tafel) EXPECT_NEAR(CRechnen::Saettigungsdruck(z.t + 273.15), z.p, 0.01 * z.p) << z.t;
}

// --- description ------------------------------------------------------------------------------------

TEST_F(RechnenTest, DescriptionOfTheOperatingState) {
  CDokumentKontext dokument;  // whether the installation has a secondary-air device
  basis.SetzeDokument(&dokument);
  struct Fall {
    int flags;
    std::int32_t feuchte;
    bool geraet;
    const char* text;
  } faelle[] = {
      {BZ_VOLLLAST | BZ_NEBENLUFT, CStoff::NASS, true, " (VL/Einstellwert, mit Kondensation, NL aktiv)"},
      {0, CStoff::TROCKEN, true, " (Wrz. aus)"},
      {BZ_TEILLAST | BZ_NEBENLUFT, CStoff::TROCKEN, false, " (TL)"},
      {BZ_VOLLLAST | BZ_TEILLAST, CStoff::TROCKEN, true, " (VL/Einstellwert)"},
      {BZ_TEILLAST, CStoff::NASS, true, " (TL, mit Kondensation)"},
  };
  for (const auto& f : faelle) {
    r.m_nFeuchte = f.feuchte;
    dokument.m_bNebenluftGeraet = f.geraet;
    EXPECT_EQ(r.GetBezeichnung(f.flags), f.text);
    EXPECT_EQ(r.m_nBetriebsFlags, f.flags);
  }
  basis.SetzeDokument(nullptr);
}

// --- copy and file ------------------------------------------------------------------------------------

void Fuelle(CRechnen& r) {
  for (int i = 0; i < CStoff::WERTE_ANZAHL; ++i) r.StoffWert(i).m_dWert = 1000.0 + i;
  for (int nr = 1; nr <= CRechnen::WERTE_ANZAHL; ++nr) {
    r.Wert(nr).m_dWert = nr;
    r.Wert(nr).m_nStatus = CWerte::STATUS_BERECHNET;
  }
  r.m_dPruefwert = 1.5;
  r.m_dMassenstrom = 0.021;
  r.m_dLuftMassenstrom = 0.019;
  for (int i = 0; i < 4; ++i) r.m_dPruef[i] = 10.0 + i;
  r.m_dCO2 = 9.5;
  r.m_dPruef2[0] = 20.0;
  r.m_dPruef2[1] = 21.0;
  r.m_nWert = 7;
  for (int i = 0; i < 3; ++i) r.m_dKondWerte[i] = 30.0 + i;
  r.m_dC = 24.6;
  r.m_dD = 0.0113;
  r.m_dE = 2.9e-6;
  r.m_dF = 0.015;
  r.m_nLetzterWert = 5;
  r.m_strBezeichnung = " (VL/Einstellwert, mit Kondensation)";
}

TEST_F(RechnenTest, CopyLeavesTheKernelWorkingValuesAndTheInternalInteger) {
  Fuelle(r);
  r.m_nIntern = 42;
  r.m_dAlphaX = 3.0;
  r.m_dKondMassenstrom = 0.02;
  CRechnen ziel;
  ziel = r;
  for (int nr = 1; nr <= CRechnen::WERTE_ANZAHL; ++nr) {
    const bool nichtKopiert = nr == 43 || nr == 44 || (nr >= 53 && nr <= 58);
    const bool nurZahl = (nr >= 36 && nr <= 42) || (nr >= 45 && nr <= 52);
    EXPECT_EQ(ziel.Wert(nr).m_dWert, nichtKopiert ? 0.0 : nr) << nr;
    EXPECT_EQ(ziel.Wert(nr).m_nStatus, (nichtKopiert || nurZahl) ? CWerte::STATUS_BENUTZER : CWerte::STATUS_BERECHNET)
        << nr;
  }
  EXPECT_EQ(ziel.m_nIntern, 0);
  EXPECT_EQ(ziel.m_dAlphaX, 3.0);
  EXPECT_EQ(ziel.m_dKondMassenstrom, 0.02);
  EXPECT_EQ(ziel.m_strBezeichnung, r.m_strBezeichnung);
  EXPECT_EQ(ziel.m_Cp.m_dWert, 1001.0);  // the base is copied too
  EXPECT_EQ(ziel.m_pGrunddaten, &basis);

  // Copy construction (what containers use) keeps everything, the kernel values included.
  std::vector<CRechnen> liste;
  liste.push_back(r);
  liste.emplace_back(&basis);
  liste.resize(20);
  EXPECT_EQ(liste[0].Wert(43).m_dWert, 43.0);
  EXPECT_EQ(liste[0].Wert(58).m_dWert, 58.0);
  EXPECT_EQ(liste[0].m_nIntern, 42);
  EXPECT_EQ(liste[0].m_strBezeichnung, r.m_strBezeichnung);
}

TEST_F(RechnenTest, FileRoundTripRestoresEveryStoredValue) {
  Fuelle(r);
  plat::Archive aus("rechnen.bin");
  r.Serialize(aus);

  plat::Archive ein(aus.Bytes(), "rechnen.bin");
  CRechnen gelesen(&basis);
  gelesen.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  for (int nr = 1; nr <= CRechnen::WERTE_ANZAHL; ++nr) {
    EXPECT_EQ(gelesen.Wert(nr).m_dWert, nr) << nr;
    EXPECT_EQ(gelesen.Wert(nr).m_nStatus, CWerte::STATUS_BERECHNET) << nr;
  }
  for (int i = 0; i < CStoff::WERTE_ANZAHL; ++i) EXPECT_EQ(gelesen.StoffWert(i).m_dWert, 1000.0 + i) << i;
  EXPECT_EQ(gelesen.m_dPruefwert, 1.5);
  EXPECT_EQ(gelesen.m_dMassenstrom, 0.021);
  EXPECT_EQ(gelesen.m_dLuftMassenstrom, 0.019);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gelesen.m_dPruef[i], 10.0 + i);
  EXPECT_EQ(gelesen.m_dCO2, 9.5);
  EXPECT_EQ(gelesen.m_dPruef2[1], 21.0);
  EXPECT_EQ(gelesen.m_nWert, 7);
  EXPECT_EQ(gelesen.m_dKondWerte[2], 32.0);
  EXPECT_EQ(gelesen.m_dE, 2.9e-6);
  EXPECT_EQ(gelesen.m_nLetzterWert, 5);
  EXPECT_EQ(gelesen.m_strBezeichnung, r.m_strBezeichnung);
}

// A record of file version 4: values 1, 3, 4, 5, 8, 9, 10, 11, value 7, the description, then the
// flue-gas properties of that version.
TEST_F(RechnenTest, VersionFourFileLeavesTheLaterPartsAtTheirDefaults) {
  Fuelle(r);
  plat::Archive ar("v4.bin");
  for (int nr : {1, 3, 4, 5, 8, 9, 10, 11}) r.Wert(nr).Serialize(ar);
  r.Wert(7).Serialize(ar);
  ar << r.m_strBezeichnung;
  for (int i = 0; i <= 4; ++i) r.StoffWert(i).Serialize(ar);
  for (int i = 7; i <= 22; ++i) r.StoffWert(i).Serialize(ar);
  ar << r.m_nFeuchte << r.m_bReMin;

  plat::Archive ein(ar.Bytes(), "v4.bin");
  ein.SetContentVersion(4);
  CRechnen gelesen(&basis);
  gelesen.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd());
  for (int nr : {1, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_EQ(gelesen.Wert(nr).m_dWert, nr) << nr;
  for (int nr : {2, 6, 12, 13, 31, 33, 35, 59}) EXPECT_EQ(gelesen.Wert(nr).m_dWert, 0.0) << nr;
  EXPECT_EQ(gelesen.m_dMassenstrom, 0.0);
  EXPECT_EQ(gelesen.m_nWert, 1);
  EXPECT_EQ(gelesen.m_dC, 0.0);
  EXPECT_EQ(gelesen.m_strBezeichnung, r.m_strBezeichnung);
  EXPECT_EQ(gelesen.m_Cp.m_dWert, 1001.0);
  EXPECT_EQ(gelesen.m_KondLaenge.m_dWert, 0.0);
}

TEST_F(RechnenTest, NumbersOutsideTheRecordAreRefused) {
  EXPECT_THROW(r.Wert(0), CalcIndexError);
  EXPECT_THROW(r.Wert(62), CalcIndexError);
  EXPECT_EQ(&r.Wert(16), &r.m_TSchichtMittel[0]);
  EXPECT_EQ(&r.Wert(30), &r.m_TSchichtAus[4]);
  EXPECT_EQ(&r.Wert(53), &r.m_KernB[0]);
  EXPECT_EQ(&r.Wert(44), &r.m_KernB44);
}

}  // namespace
