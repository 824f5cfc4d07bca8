// Transfer opening: records per state, the secant iteration over check passes, its guards,
// estimates, output and archive.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/transfer_opening.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "tests/calc/air_supply_test_support.h"

namespace {

struct Umgebung {
  air_supply_support::ProfilScope profil;
  CAufBauE aufbau;
  air_supply_support::DokumentScope dokument{&aufbau, 20.0, 10.0};
  Umgebung() {
    aufbau.m_Grunddaten.m_dAktDruck = 96000.0;
    aufbau.m_Grunddaten.m_dAktDichte = 1.18;
    aufbau.m_Grunddaten.m_dAktTemp = 10.0;
  }
};

// The state the chimney section's check hands to the opening: available under-pressure P_Ü,
// resistance of the annular gap R_RS and the gap's air density.
CAbgasZustand Pruefzustand(double pUe, double rRS, double rho) {
  CAbgasZustand g;
  g.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) = pUe;
  g.Pruef(CAbgasZustand::PR_LUFTDRUCK) = rRS;
  g.m_dLuftAnschluss[1] = rho;
  g.m_nPruefFlags = 1;
  return g;
}

}  // namespace

TEST(TransferOpening, NewOpeningAndFirstState) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  EXPECT_EQ(s.m_QForm.m_nWert, 0);
  EXPECT_DOUBLE_EQ(s.m_a.m_dWert, 0.12);
  EXPECT_DOUBLE_EQ(s.m_Zeta.m_dWert, 3.0);
  EXPECT_DOUBLE_EQ(s.m_SE.m_dWert, 1.0);
  EXPECT_DOUBLE_EQ(s.m_dSchaetzung, 0.0001);
  EXPECT_EQ(s.m_nAktZustand, -1);
  EXPECT_EQ(s.GetZustandAnzahl(), 0);
  EXPECT_DOUBLE_EQ(s.GetMassenstrom(), 0.0001);

  const CAbgasZustand* aus = s.Berechnen(nullptr, 1, -1, nullptr, 0);
  EXPECT_NEAR(s.m_A.m_dWert, 0.0113097335544, 1e-12);
  EXPECT_EQ(s.GetZustandAnzahl(), 1);
  EXPECT_DOUBLE_EQ(aus->m_dMassenstrom, 0.0001);
  EXPECT_DOUBLE_EQ(aus->m_dLuftMassenstrom, 0.0001);
  // Single occupancy: variant-B records and the B temperature of the driver.
  EXPECT_DOUBLE_EQ(s.GetWerte(false, 0)->m_TL.m_dWert, 10.0);
  EXPECT_DOUBLE_EQ(aus->Gas(1).m_dLuftTemp, 10.0);
  EXPECT_DOUBLE_EQ(aus->m_dQuerschnitt, s.m_A.m_dWert);

  s.Berechnen(nullptr, 1, 0, nullptr, 0);
  s.Berechnen(nullptr, 1, 2, nullptr, 0);
  EXPECT_EQ(s.GetZustandAnzahl(), 3);
  EXPECT_EQ(s.m_nAktZustand, 2);
  s.Berechnen(nullptr, 1, 1, nullptr, 0);  // keeps using the record of state 2
  EXPECT_EQ(s.m_nAktZustand, 2);
}

TEST(TransferOpening, ConvergenceThresholdAndFirstStep) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  s.Berechnen(nullptr, 1, -1, nullptr, 0);
  const double x = s.GetWerte(false, 0)->m_ML.m_dWert;
  const double rho = 96000.0 / (283.15 * 288.0);
  const double w = x / (s.m_A.m_dWert * rho);
  const double rUe = w * w * 0.5 * rho * 3.0;

  // |R_tot − P_Ü| = 0.149 rounds to 0.1: converged, pass flags kept.
  CAbgasZustand g = Pruefzustand(rUe + 2.0 + 0.149, 2.0, 0.0);
  EXPECT_EQ(s.Pruefe(&g, 1, 0, 0)->m_nPruefFlags, 1u);
  // 0.151 rounds to 0.2: one fixed step of +1e-5 kg/s and pass flags 0.
  CUeberStroem t;
  t.Berechnen(nullptr, 1, -1, nullptr, 0);
  g = Pruefzustand(rUe + 2.0 + 0.151, 2.0, 0.0);
  EXPECT_EQ(t.Pruefe(&g, 1, 0, 0)->m_nPruefFlags, 0u);
  EXPECT_NEAR(t.GetWerte(false, 0)->m_ML.m_dWert, x + 1e-5, 1e-15);
}

// Repeated check passes settle on the mass flow whose opening resistance closes the balance:
// R_Ü = P_Ü − R_RS = 8 Pa gives w = √(2·8/(ρ·ζ)) and ṁ = w·A·ρ.
TEST(TransferOpening, CheckPassesSettleOnTheBalance) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  s.Berechnen(nullptr, 1, -1, nullptr, 0);
  const double rho = 96000.0 / (283.15 * 288.0);
  int durchgaenge = 0;
  std::uint32_t flags = 0;
  while (durchgaenge < 200 && flags == 0) {
    s.Berechnen(nullptr, 1, 0, nullptr, 0);
    CAbgasZustand g = Pruefzustand(10.0, 2.0, rho);
    flags = s.Pruefe(&g, 1, 0, 0)->m_nPruefFlags;
    ++durchgaenge;
  }
  ASSERT_NE(flags, 0u) << "no convergence in " << durchgaenge << " passes";
  const double soll = std::sqrt(2 * 8.0 / (rho * 3.0)) * s.m_A.m_dWert * rho;
  // 0.15 Pa of the 8 Pa balance: the mass flow within about 1 %.
  EXPECT_NEAR(s.GetMassenstrom(), soll, 0.011 * soll);
  EXPECT_DOUBLE_EQ(s.GetWerte(false, 0)->m_PUe.m_dWert, 10.0);
  EXPECT_DOUBLE_EQ(s.GetWerte(false, 0)->m_RRS.m_dWert, 2.0);
}

TEST(TransferOpening, FlatSecantNeverProducesNonFiniteFlowsAndKeepsReporting) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  s.m_Zeta.m_dWert = 0.0;  // no resistance: every residual is the same, the secant is flat
  s.Berechnen(nullptr, 1, -1, nullptr, 0);
  for (int i = 0; i < 50; ++i) {
    CAbgasZustand g = Pruefzustand(10.0, 2.0, 1.2);
    EXPECT_EQ(s.Pruefe(&g, 1, 0, 0)->m_nPruefFlags, 0u);
    const double m = s.GetWerte(false, 0)->m_ML.m_dWert;
    ASSERT_TRUE(std::isfinite(m)) << "pass " << i;
    ASSERT_GE(m, 0.0);
  }
}

TEST(TransferOpening, CheckWithoutCalculatedStateFailsQuietly) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  CAbgasZustand g = Pruefzustand(10.0, 2.0, 1.2);
  EXPECT_EQ(s.Pruefe(&g, 1, 3, 0)->m_nPruefFlags, 0u);
}

TEST(TransferOpening, EstimatesFromPressuresAndHistory) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  s.Berechnen(nullptr, 1, -1, nullptr, 0);
  CWerteUeberStroem& r = *s.GetWerte(false, 0);
  r.m_PUe.m_dWert = 2.0;
  r.m_RRS.m_dWert = 3.0;
  s.m_dSchaetzung = 0.004;
  s.KorrigiereMassenstrom(1, 0);
  EXPECT_DOUBLE_EQ(s.m_dSchaetzung, 0.002);
  r.m_PUe.m_dWert = 10.0;
  r.m_RhoUe.m_dWert = 1.2;
  r.m_RhoRS.m_dWert = 1.1;
  s.KorrigiereMassenstrom(2, 0);
  EXPECT_NEAR(s.m_dSchaetzung, std::sqrt(2 * 7.0 / 1.2 / 3.0) * s.m_A.m_dWert * 1.1 / 2, 1e-15);

  EXPECT_EQ(s.WaehleBestenWert(false), -1);
  s.m_Residuen = {0.5, -0.2, 0.2};
  s.m_Werte = {0.01, 0.02, 0.03};
  EXPECT_EQ(s.WaehleBestenWert(true), 1);
  EXPECT_DOUBLE_EQ(s.m_dSchaetzung, 0.02);
  EXPECT_TRUE(s.m_Residuen.empty());
}

TEST(TransferOpening, DroppingStatesKeepsBothArraysAligned) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  s.Berechnen(nullptr, 1, -1, nullptr, 0);
  s.Berechnen(nullptr, 1, 2, nullptr, 0);
  s.GetWerte(false, 2)->m_ML.m_dWert = 0.5;
  s.EntferneZustand(5);
  EXPECT_EQ(s.GetZustandAnzahl(), 3);
  s.EntferneZustand(0);
  EXPECT_EQ(s.GetZustandAnzahl(), 2);
  EXPECT_DOUBLE_EQ(s.GetWerte(false, 0)->m_ML.m_dWert, 0.5);
  s.EntferneLetztenZustand();
  EXPECT_EQ(s.GetZustandAnzahl(), 1);
  EXPECT_EQ(s.m_nAktZustand, 0);
  EXPECT_NE(s.GetWerte(true, 0), nullptr);
}

TEST(TransferOpening, CheckCompareCopyOutputArchive) {
  Umgebung u;
  CUeberStroem s;
  u.dokument.Verbinde(s);
  std::string text;
  EXPECT_EQ(s.fnPlausi(&text, nullptr), 0);
  s.m_QForm.m_nWert = 1;  // square: b is not checked
  EXPECT_EQ(s.fnPlausi(&text, nullptr), 0);
  s.m_QForm.m_nWert = 2;  // rectangular: b = 0 is out of limits
  EXPECT_EQ(s.fnPlausi(&text, nullptr), 1);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(s.m_nEingabeStatus, 2);

  s.m_QForm.m_nWert = 0;
  s.Berechnen(nullptr, 1, -1, nullptr, 0);
  s.Berechnen(nullptr, 1, 1, nullptr, 0);
  CUeberStroem k;
  air_supply_support::RundReise(s, k);
  EXPECT_TRUE(k == s);
  EXPECT_EQ(k.GetZustandAnzahl(), 2);
  EXPECT_EQ(k.m_nAktZustand, 1);
  EXPECT_DOUBLE_EQ(k.GetWerte(false, 1)->m_ML.m_dWert, 0.0001);

  CUeberStroem leer;  // index -1 writes no records; before version 100 no S_E
  leer.m_SE.m_dWert = 2.0;
  CUeberStroem alt;
  air_supply_support::RundReise(leer, alt, 99);
  EXPECT_EQ(alt.GetZustandAnzahl(), 0);
  EXPECT_DOUBLE_EQ(alt.m_SE.m_dWert, 1.0);

  CUeberStroem c;
  c = s;
  EXPECT_EQ(c.GetZustandAnzahl(), 2);
  c.m_A.m_dWert = 5;
  EXPECT_TRUE(c == s);
  c.m_Zeta.m_dWert = 2.5;
  EXPECT_FALSE(c == s);

  CObjektArray druck;
  s.DruckeZeilen(4, druck);
  ASSERT_EQ(druck.GetSize(), 4);
  EXPECT_EQ(static_cast<CAusgabeZeile*>(druck.GetAt(0))->m_strText, "ÜBERSTRÖMÖFFNUNG");
  CObjektArray zwischen;
  int zeile = 2;
  s.Zwischenergebnisse(0, 10, zeile, zwischen);
  ASSERT_EQ(zwischen.GetSize(), 8);
  EXPECT_EQ(static_cast<CAusgabeZeile*>(zwischen.GetAt(1))->m_strWert2, "0.0001");
}
