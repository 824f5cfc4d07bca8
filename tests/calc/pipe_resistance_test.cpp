// The single-resistance list and the wall build-up as far as the pipe engine uses them.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/document_query.h"
#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "foundation/helpers.h"

namespace {

struct ZetaFall {
  const char* name;
  std::int16_t typ;
  int anzahl;
  double winkel;
  double zeta;  // expected, from the angle tables of the resistance list
};
class ZetaTabelle : public ::testing::TestWithParam<ZetaFall> {};

TEST_P(ZetaTabelle, EntryByType) {
  CZeta z;
  CEinzelWiderstand& e = z.m_Eintrag[0];
  e.m_nTyp = GetParam().typ;
  e.m_Anzahl.m_nWert = GetParam().anzahl;
  e.m_Winkel.m_dWert = GetParam().winkel;
  e.m_dZetaStueck = 0.25;
  z.BerechneZeta(0);
  EXPECT_DOUBLE_EQ(e.m_Zeta.m_dWert, GetParam().zeta);
}

INSTANTIATE_TEST_SUITE_P(
    Typen, ZetaTabelle,
    ::testing::Values(ZetaFall{"KneeSmallAngle", 1, 3, 5.0, 0.1}, ZetaFall{"Knee45", 1, 3, 45.0, 0.9},
                      ZetaFall{"Knee120CountsAs30", 1, 3, 120.0, 0.6}, ZetaFall{"KneeB60", 2, 1, 60.0, 0.7},
                      ZetaFall{"BendClampedTo60", 3, 2, 30.0, 1.2}, ZetaFall{"Bend6Flat", 6, 2, 75.0, 0.6},
                      ZetaFall{"YPieceNotTimesCount", 14, 3, 75.0, 1.2}, ZetaFall{"BranchUnitValues", 12, 0, 0.0, 1.2},
                      ZetaFall{"OtherCountTimesPiece", 20, 2, 0.0, 0.5}),
    [](const ::testing::TestParamInfo<ZetaFall>& p) { return std::string(p.param.name); });

TEST(Zeta, AutomaticTransitionsFromTheNeighbourAreas) {
  CZeta z;
  // Own area 0.3 of the following one: a sudden enlargement of ζ 0.55.
  double summe = z.BerechneGesamtZeta(0.3, 0.3, 1.0, 1.0, 1.0, 0);
  EXPECT_DOUBLE_EQ(z.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_Zeta.m_dWert, 0.55);
  EXPECT_EQ(z.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_nTyp, CZeta::TYP_ERWEITERUNG);
  EXPECT_DOUBLE_EQ(summe, 0.55);
  // Suppressed, or equal areas: no enlargement entry.
  EXPECT_DOUBLE_EQ(z.BerechneGesamtZeta(0.3, 0.3, 1.0, 1.0, 1.0, 1), 0.0);
  EXPECT_DOUBLE_EQ(z.BerechneGesamtZeta(0.3, 0.3, 0.3, 1.0, 1.0, 0), 0.0);
  EXPECT_EQ(z.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG].m_Anzahl.m_nWert, 0);
  // From a larger module before: a contraction; ratio 0.3 is outside 0.4..0.8 and is flagged.
  summe = z.BerechneGesamtZeta(0.3, 1.0, 0.3, 1.0, 1.0, 0);
  EXPECT_DOUBLE_EQ(summe, 0.39);
  EXPECT_EQ(z.m_nWarnung & CZeta::WARNUNG_VERHAELTNIS, CZeta::WARNUNG_VERHAELTNIS);
  summe = z.BerechneGesamtZeta(0.5, 1.0, 0.5, 1.0, 1.0, 0);
  EXPECT_DOUBLE_EQ(summe, 0.29);
  EXPECT_EQ(z.m_nWarnung, 0);
  // A silencer given as ζ joins the sum.
  z.m_bSchalldDruck = 0;
  z.m_SchalldZeta.m_dWert = 1.5;
  EXPECT_DOUBLE_EQ(z.BerechneGesamtZeta(0.5, 0.5, 0.5, 1.0, 1.0, 0), 1.5);
}

TEST(Zeta, ConicalTransitions) {
  CZeta z;
  EXPECT_DOUBLE_EQ(z.ZetaKonischErweiterung(12.0, 0.3, 1.0), 0.14);
  EXPECT_EQ(z.m_nWarnung & CZeta::WARNUNG_KONISCH, CZeta::WARNUNG_KONISCH);
  EXPECT_DOUBLE_EQ(z.ZetaKonisch(40.0, 1.0, 0.25), 0.05);
  EXPECT_DOUBLE_EQ(z.ZetaKonisch(75.0, 1.0, 0.25), 0.12);
  z.ZetaKonisch(20.0, 1.0, 0.25);
  EXPECT_EQ(z.m_Eintrag[CZeta::EINTRAG_VERENGUNG].m_Anzahl.m_nWert, 0);
}

TEST(Zeta, BranchLeftOutOfTheSumInMultipleOccupancy) {
  CZeta z;
  z.m_Eintrag[1].m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  z.m_Eintrag[1].m_Winkel.m_dWert = 90.0;
  const double einfach = z.BerechneGesamtZeta(1.0, 1.0, 1.0, 1.0, 1.0, 0);
  EXPECT_DOUBLE_EQ(einfach, 1.2);
  double zeta = 0;
  EXPECT_TRUE(z.GetAbzweigZeta(zeta));
  EXPECT_DOUBLE_EQ(zeta, 1.2);
  CDokumentKontext mehrfach(
      [](int code, std::intptr_t, std::intptr_t) -> std::intptr_t { return code == DQ_MEHRFACHBELEGUNG ? 1 : 0; });
  z.SetzeDokument(&mehrfach);
  EXPECT_DOUBLE_EQ(z.BerechneGesamtZeta(1.0, 1.0, 1.0, 1.0, 1.0, 0), 0.0);
}

// Thermal resistance of cylindrical layers referenced to the inner surface:
// R_i = D/2 · ln((D_i + 2 s_i)/D_i) / λ_i (EN 13384-1, resistance of a multi-layer wall).
TEST(Wand, LayersAddTheirCylindricalResistances) {
  CWdw w;
  w.m_Schichten[0].m_Dicke.m_dWert = 0.002;
  w.m_Schichten[0].m_Wlz.m_dWert = 15.0;
  w.m_Schichten[1].m_Dicke.m_dWert = 0.03;
  w.m_Schichten[1].m_Wlz.m_dWert = 0.04;
  const double d = 0.15;
  ASSERT_EQ(w.BerechneWdw(d, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
  const double r1 = RoundTo(d / 2 * std::log((d + 0.004) / d) / 15.0, 10000);
  const double r2 = RoundTo(d / 2 * std::log((d + 0.004 + 0.06) / (d + 0.004)) / 0.04, 10000);
  EXPECT_DOUBLE_EQ(w.GetWdw(), r1 + r2);
  EXPECT_DOUBLE_EQ(w.GetDicke(), 0.032);
  // Rectangular and oval flues take the shape factor 1.1.
  ASSERT_EQ(w.BerechneWdw(d, 0.0, 2, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 1);
  EXPECT_NEAR(w.GetWdw(),
              RoundTo(1.1 * d / 2 * std::log((d + 0.004) / d) / 15.0, 10000) +
                  RoundTo(1.1 * d / 2 * std::log((d + 0.064) / (d + 0.004)) / 0.04, 10000),
              1e-12);
  // A layer given by its resistance is referenced to the inner diameter.
  w.m_Schichten[1].m_bWlzGegeben = 0;
  w.m_Schichten[1].m_Wdw.m_dWert = 0.5;
  w.BerechneWdw(d, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 1.0, 0);
  EXPECT_DOUBLE_EQ(w.GetWdw(), r1 + RoundTo(d * 0.5 / (d + 0.004), 1000));
  // Without a diameter nothing is computed.
  EXPECT_EQ(w.BerechneWdw(0.0, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 1.0, 0), 0);
}

TEST(Wand, LayerTemperaturesFallOutwards) {
  CWdw w;
  w.m_Schichten[0].m_Dicke.m_dWert = 0.002;
  w.m_Schichten[0].m_Wlz.m_dWert = 15.0;
  w.m_Schichten[1].m_Dicke.m_dWert = 0.05;
  w.m_Schichten[1].m_Wlz.m_dWert = 0.04;
  CWDouble t[5];
  CWDouble* grenzen[5] = {&t[0], &t[1], &t[2], &t[3], &t[4]};
  // k ≈ 0.9 W/(m²·K) suits this wall (R ≈ 0.94 m²·K/W); inner surface 191 °C.
  ASSERT_EQ(w.BerechneWdw(0.15, 0.0, 0, 200.0, 0.9, 10.0, 191.0, 1.0, 0, grenzen), 1);
  EXPECT_LT(t[0].m_dWert, 191.0);
  EXPECT_LT(t[1].m_dWert, t[0].m_dWert);
  EXPECT_GT(t[1].m_dWert, 10.0);
}

TEST(Wand, StillAirBeyondTheThirdLayerEndsTheWallOfShaftKinds) {
  CWdw w;
  w.m_Schichten[0].m_Dicke.m_dWert = 0.002;
  w.m_Schichten[0].m_Wlz.m_dWert = 15.0;
  w.m_Schichten[3].m_Dicke.m_dWert = 0.04;
  w.m_Schichten[3].m_Wlz.m_dWert = 0.03;
  w.m_Schichten[3].m_bLuft = 1;
  w.BerechneWdw(0.15, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 1.0, 0);
  const double mitLuft = w.GetWdw();
  w.BerechneWdw(0.15, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 1.0, 2);
  EXPECT_LT(w.GetWdw(), mitLuft);
  EXPECT_DOUBLE_EQ(w.GetWdw(), RoundTo(0.075 * std::log(0.154 / 0.15) / 15.0, 10000));
}

}  // namespace
