// Flue gas mixed with air: temperature from the heat balance, contents from the volume shares.
//
// Hand values (worked with a calculator, tolerance 1e-9): flue gas of 0.01 kg/s at 200 °C with
// c_p = 1100 J/(kg·K), R = 300 J/(kg·K), 10 % H2O and 8 % CO2, mixed with 0.01 kg/s of air at 20 °C
// (c_p = 1012.12 J/(kg·K), R_L = 288 J/(kg·K), 1.1 % H2O):
//   t     = (1012.12·0.01·293.15 + 1100·0.01·473.15) / (1012.12·0.01 + 1100·0.01) − 273.15 = 113.744674 °C
//   H2O   = (10·300·0.01 + 1.1·288·0.01) / (300·0.01 + 288·0.01) = 5.640816 %
//   CO2   = 8·(90·300·0.01) / (90·300·0.01 + (100 − 5.640816)·288·0.01) = 3.987046 %
#include <gtest/gtest.h>

#include "calc/gas_air_mixing.h"

namespace {

CGasBlock Abgas() {
  CGasBlock g;
  g.m_dT = 200.0;
  g.m_dCp = 1100.0;
  g.m_dR = 300.0;
  g.m_dH2O = 10.0;
  g.m_dCO2 = 8.0;
  return g;
}

TEST(GasAirMixing, HandValue) {
  EXPECT_NEAR(CpLuft(20.0), 1012.12, 1e-9);
  const GasLuftMischung m = MischeAbgasMitLuft(Abgas(), 0.01, 0.01, CpLuft(20.0), 20.0, 288.0);
  EXPECT_NEAR(m.t, 113.74467359809097, 1e-9);
  EXPECT_NEAR(m.h2o, 5.640816326530612, 1e-9);
  EXPECT_NEAR(m.co2, 3.9870461683672636, 1e-9);
}

TEST(GasAirMixing, WithoutAirTheGasStaysAsItIsAndAirAloneIsAir) {
  const CGasBlock g = Abgas();
  const GasLuftMischung ohneLuft = MischeAbgasMitLuft(g, 0.02, 0.0, CpLuft(15.0), 15.0, 288.0);
  EXPECT_NEAR(ohneLuft.t, g.m_dT, 1e-9);
  EXPECT_NEAR(ohneLuft.h2o, g.m_dH2O, 1e-12);
  EXPECT_NEAR(ohneLuft.co2, g.m_dCO2, 1e-12);
  const GasLuftMischung nurLuft = MischeAbgasMitLuft(g, 0.0, 0.02, CpLuft(15.0), 15.0, 288.0);
  EXPECT_NEAR(nurLuft.t, 15.0, 1e-9);
  EXPECT_NEAR(nurLuft.h2o, 1.1, 1e-12);
  EXPECT_EQ(nurLuft.co2, 0.0);
}

TEST(GasAirMixing, MoreAirCoolsAndDilutes) {
  const CGasBlock g = Abgas();
  GasLuftMischung vorher = MischeAbgasMitLuft(g, 0.01, 0.0, CpLuft(10.0), 10.0, 288.0);
  for (double mLuft = 0.002; mLuft < 0.05; mLuft += 0.004) {
    const GasLuftMischung m = MischeAbgasMitLuft(g, 0.01, mLuft, CpLuft(10.0), 10.0, 288.0);
    EXPECT_LT(m.t, vorher.t) << mLuft;
    EXPECT_GT(m.t, 10.0) << mLuft;
    EXPECT_LT(m.co2, vorher.co2) << mLuft;
    EXPECT_LT(m.h2o, vorher.h2o) << mLuft;
    EXPECT_GT(m.h2o, 1.1) << mLuft;
    vorher = m;
  }
}

TEST(GasAirMixing, EqualHeatCapacityFlowsMeetHalfway) {
  CGasBlock g = Abgas();
  g.m_dCp = CpLuft(20.0);
  const GasLuftMischung m = MischeAbgasMitLuft(g, 0.01, 0.01, CpLuft(20.0), 20.0, 288.0);
  EXPECT_NEAR(m.t, 110.0, 1e-9);
}

}  // namespace
