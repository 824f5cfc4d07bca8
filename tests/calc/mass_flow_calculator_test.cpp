// Flue-gas mass-flow calculator of a steam boiler and its steam table.
#include <gtest/gtest.h>

#include "calc/mass_flow_calculator.h"
#include "foundation/helpers.h"
#include "tests/calc/air_supply_test_support.h"

namespace {

CCalcMassenstrom Kessel() {
  CCalcMassenstrom c;
  c.m_Dampfmenge.m_dWert = 1000;
  c.m_Dampftemperatur.m_dWert = 150;
  c.m_Speisewassertemp.m_dWert = 100;
  c.m_Wirkungsgrad.m_dWert = 90;
  c.m_Heizwert.m_dWert = 11.86;
  c.m_Lambda.m_dWert = 1.2;
  c.m_Abgastemperatur.m_dWert = 200;
  return c;
}

}  // namespace

// Worked example, checked by hand: B = (2745.4 − 419.06)·1000·100 / (11.86·3600) / 90 = 60.540 kg/h,
// Q_N = 0.9·11.86·60.540 = 646.2 kW, Q_F = Q_N/0.9, L_min = 11.86·2.6·0.36 = 11.10 m³/kg,
// V_N = 1.2·11.10096·60.540 = 806.46 m³/h, V_B = V_N·473.15/273.15. Tolerance: the 0.1 rounding.
TEST(MassFlow, SteamBoilerWorkedExample) {
  CCalcMassenstrom c = Kessel();
  EXPECT_EQ(c.fnWechselEingabe(&c.m_Dampfmenge), 1);
  EXPECT_DOUBLE_EQ(c.m_EnthalpieDampf.m_dWert, 2745.4);
  EXPECT_NEAR(c.m_Dampfdruck.m_dWert, 3.76, 1e-12);
  EXPECT_DOUBLE_EQ(c.m_VolumenDampf.m_dWert, 0.3924);
  EXPECT_DOUBLE_EQ(c.m_DichteDampf.m_dWert, 2.548);
  EXPECT_DOUBLE_EQ(c.m_Verdampfung.m_dWert, 2113.2);
  EXPECT_DOUBLE_EQ(c.m_EnthalpieWasser.m_dWert, 419.1);
  EXPECT_NEAR(c.m_Speisewasserdruck.m_dWert, 0.0133, 1e-12);
  EXPECT_DOUBLE_EQ(c.m_VolumenWasser.m_dWert, 1.0437);
  EXPECT_DOUBLE_EQ(c.m_Brennstoffmenge.m_dWert, 60.5);
  EXPECT_DOUBLE_EQ(c.m_Nennleistung.m_dWert, 646.2);
  EXPECT_DOUBLE_EQ(c.m_Feuerungsleistung.m_dWert, 718.0);
  EXPECT_DOUBLE_EQ(c.m_Luftmenge.m_dWert, 11.1);
  EXPECT_DOUBLE_EQ(c.m_NormVolumenstrom.m_dWert, 806.5);
  EXPECT_DOUBLE_EQ(c.m_BetriebsVolumen.m_dWert, 1397.0);
  EXPECT_EQ(c.GetTabellenFehler(), 0);

  // L_min is derived only while it is 0: the second pass uses the rounded 11.1.
  c.fnWechselEingabe(&c.m_Dampfmenge);
  EXPECT_DOUBLE_EQ(c.m_Luftmenge.m_dWert, 11.1);
  EXPECT_DOUBLE_EQ(c.m_NormVolumenstrom.m_dWert, RoundTo(1.2 * 11.1 * 60.54015, 10));
}

// Table rows and linear interpolation between them (rows 100 and 110 °C of the steam table).
TEST(MassFlow, SteamTableAtRowsAndBetween) {
  int n = 0;
  const DampfTafelZeile* tafel = GetDampfTafel(n);
  ASSERT_EQ(n, 30);
  for (int i = 0; i < n; ++i) {
    DampfTafelZeile z{};
    ASSERT_TRUE(InterpoliereDampfTafel(tafel[i].t, z)) << tafel[i].t;
    EXPECT_DOUBLE_EQ(z.h2, tafel[i].h2);
    EXPECT_DOUBLE_EQ(z.p, tafel[i].p);
    if (i > 0) {
      EXPECT_GT(tafel[i].p, tafel[i - 1].p);  // saturation pressure rises with t
    }
  }
  DampfTafelZeile z{};
  ASSERT_TRUE(InterpoliereDampfTafel(105, z));
  EXPECT_NEAR(z.h1, 440.19, 1e-9);
  EXPECT_NEAR(z.p - 1, 0.223, 1e-9);
  EXPECT_NEAR(z.v1, 1.0478, 1e-9);
  EXPECT_FALSE(InterpoliereDampfTafel(59.9, z));
  EXPECT_FALSE(InterpoliereDampfTafel(310.1, z));
}

TEST(MassFlow, UpperLimitTemperatureUsesTheLastRow) {
  CCalcMassenstrom c = Kessel();
  c.m_Dampftemperatur.m_dWert = 310;
  c.Berechne();
  EXPECT_EQ(c.GetTabellenFehler(), 0);
  EXPECT_DOUBLE_EQ(c.m_EnthalpieDampf.m_dWert, 2730.0);
  EXPECT_NEAR(c.m_Dampfdruck.m_dWert, 97.7, 1e-9);
  // Both ends of the input range are rows of the table, on either side.
  for (double t : {60.0, 310.0}) {
    c.m_Speisewassertemp.m_dWert = t;
    c.m_Dampftemperatur.m_dWert = t;
    c.Berechne();
    EXPECT_EQ(c.GetTabellenFehler(), 0) << t;
    EXPECT_EQ(c.fnPlausi(nullptr, nullptr), 0) << t;
  }
  EXPECT_DOUBLE_EQ(c.m_EnthalpieWasser.m_dWert, 1402.4);
}

TEST(MassFlow, TemperatureOutsideTheTableKeepsTheValuesAndIsReported) {
  CCalcMassenstrom c = Kessel();
  c.Berechne();
  ASSERT_GT(c.m_Brennstoffmenge.m_dWert, 0.0);
  const double hD = c.m_EnthalpieDampf.m_dWert, pD = c.m_Dampfdruck.m_dWert, b = c.m_Brennstoffmenge.m_dWert;
  const double qN = c.m_Nennleistung.m_dWert, qF = c.m_Feuerungsleistung.m_dWert;
  c.m_Dampftemperatur.m_dWert = 50;
  c.Berechne();
  EXPECT_EQ(c.GetTabellenFehler(), CCalcMassenstrom::FEHLER_DAMPF);
  // The steam side keeps its values; B, Q_N and Q_F are computed from the values held.
  EXPECT_EQ(c.m_EnthalpieDampf.m_dWert, hD);
  EXPECT_EQ(c.m_Dampfdruck.m_dWert, pD);
  EXPECT_DOUBLE_EQ(c.m_Brennstoffmenge.m_dWert, b);
  EXPECT_DOUBLE_EQ(c.m_Nennleistung.m_dWert, qN);
  EXPECT_DOUBLE_EQ(c.m_Feuerungsleistung.m_dWert, qF);
  EXPECT_GT(c.m_NormVolumenstrom.m_dWert, 0.0);
  EXPECT_DOUBLE_EQ(c.m_EnthalpieWasser.m_dWert, 419.1);  // the other side is still looked up
  std::string text;
  CFehlerListe fehler;
  EXPECT_EQ(c.fnPlausi(&text, &fehler), 1);
  EXPECT_NE(text.find("Dampftemperatur"), std::string::npos) << text;
  ASSERT_EQ(fehler.size(), 1u);
  EXPECT_EQ(fehler[0], 1221);

  c.m_Dampftemperatur.m_dWert = 150;
  c.m_Speisewassertemp.m_dWert = 400;
  c.Berechne();
  EXPECT_EQ(c.GetTabellenFehler(), CCalcMassenstrom::FEHLER_SPEISEWASSER);
  c.m_Speisewassertemp.m_dWert = 100;
  c.Berechne();
  EXPECT_EQ(c.fnPlausi(nullptr, nullptr), 0);
}

TEST(MassFlow, ZeroEfficiencyKeepsFuelQuantity) {
  CCalcMassenstrom c = Kessel();
  c.Berechne();
  const double b = c.m_Brennstoffmenge.m_dWert;
  c.m_Wirkungsgrad.m_dWert = 0;
  c.m_Abgastemperatur.m_dWert = 100;
  c.Berechne();
  EXPECT_DOUBLE_EQ(c.m_Brennstoffmenge.m_dWert, b);
  EXPECT_DOUBLE_EQ(c.m_BetriebsVolumen.m_dWert, RoundTo(c.m_NormVolumenstrom.m_dWert * 373.15 / 273.15, 10));
}

TEST(MassFlow, CopyCompareAndArchive) {
  CCalcMassenstrom c = Kessel();
  c.m_nBrennstoff = 4;
  c.Berechne();
  CCalcMassenstrom k;
  air_supply_support::RundReise(c, k);
  EXPECT_TRUE(k == c);
  EXPECT_EQ(k.m_nBrennstoff, 4);
  EXPECT_DOUBLE_EQ(k.m_BetriebsVolumen.m_dWert, c.m_BetriebsVolumen.m_dWert);
  CCalcMassenstrom d;
  d.KopiereWerte(c);
  EXPECT_TRUE(d == c);
  d.m_Verdampfung.m_dWert = 1;  // the second group is not compared
  EXPECT_TRUE(d == c);
  d.m_Heizwert.m_dWert = 12;
  EXPECT_FALSE(d == c);
}
