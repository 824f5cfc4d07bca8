// Heat transfer and pressures of one section, and the step kernels of concentric sections.
//
// No worked example of EN 13384-1 with all intermediate values is at hand, so these tests check
// the physics the standard's formulas must show (directions and orderings), the closed forms the
// section must agree with, and the failure paths of the kernels.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_exception.h"
#include "calc/calc_failure.h"
#include "calc/designation.h"
#include "pipe_test_support.h"

namespace {

using pipetest::TestDokument;

// One chimney section fed directly by a boiler.
struct Abschnitt {
  TestDokument doc;
  CWaerme waerme;
  CSchorn schorn;

  explicit Abschnitt(double l = 8.0, double h = 8.0, double wdw = 0.12, double tAbgas = 120.0, double m = 0.0105,
                     double d = 0.16) {
    pipetest::Heizkessel(waerme, doc.aufbau, tAbgas, m);
    pipetest::Rund(schorn, doc.aufbau, d, l, h, wdw);
    schorn.m_pVorgaenger = &waerme;
    schorn.m_nBelegung = 1;
  }
  const CAbgasZustand* Rechne() {
    doc.SetBetriebszustandFlags(BZ_VOLLLAST);
    const CAbgasZustand* g = waerme.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
    return schorn.Berechnen(g, BZ_VOLLLAST, -1, nullptr, 0);
  }
  const CRechnen& A() const { return *schorn.GetRecord(true, 0); }
  const CRechnen& B() const { return *schorn.GetRecord(false, 0); }
};

double AustrittNach(double l, double wdw = 0.12) {
  Abschnitt s(l, l, wdw);
  s.Rechne();
  return s.A().m_TAustritt.m_dWert;
}

TEST(PipeHeat, TemperatureFallsAlongACooledSectionAndMatchesTheClosedForm) {
  Abschnitt s;
  s.Rechne();
  const CRechnen& a = s.A();
  const double te = a.m_TEintritt.m_dWert, tm = a.m_TMittel.m_dWert, to = a.m_TAustritt.m_dWert;
  const double tu = s.schorn.m_Tu.m_dWert;
  EXPECT_GT(te, tm);
  EXPECT_GT(tm, to);
  EXPECT_GT(to, tu);
  // EN 13384-1 cooling: t_o = T_u + (t_e − T_u)·e^(−K), K = k·U·L/(m·c_p), with the section's k.
  const double k = a.m_KWert.m_dWert;
  const double kZahl = k * s.schorn.m_U.m_dWert * 8.0 / (0.0105 * a.m_Cp.m_dWert);
  EXPECT_NEAR(to, tu + (te - tu) * std::exp(-kZahl), 1e-9);
  // k of a single wall: 1 / (1/α_i + S_H·(1/Λ + D_h/(D_ha·α_a))), α_a = 8 W/(m²·K) indoors, S_H = 1.
  const double dh = s.schorn.m_Dh.m_dWert, dha = s.schorn.m_Dha.m_dWert;
  EXPECT_NEAR(k, 1 / (1 / a.m_AlphaI.m_dWert + (0.12 + dh / (dha * 8.0))), 1e-12);
  EXPECT_EQ(s.schorn.GetNichtKonvergiert(0), 0);
}

TEST(PipeHeat, LongerOrColderOrLessInsulatedSectionsCoolMore) {
  EXPECT_LT(AustrittNach(12.0), AustrittNach(6.0));
  EXPECT_LT(AustrittNach(8.0, 0.05), AustrittNach(8.0, 0.5));

  // The same section in colder surroundings (variant calculation with an explicit ambient).
  TestDokument doc;
  CWaerme w;
  CSchorn s;
  pipetest::Heizkessel(w, doc.aufbau);
  pipetest::Rund(s, doc.aufbau, 0.16, 8.0, 8.0, 0.12);
  CAbgasZustand g = *w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  s.m_AlphaA.m_dWert = 8.0;
  CRechnen warm(&doc.aufbau.m_Grunddaten), kalt(&doc.aufbau.m_Grunddaten);
  ASSERT_TRUE(s.BerechneZustand(warm, 20.0, 1.0, g, 1));
  ASSERT_TRUE(s.BerechneZustand(kalt, -10.0, 1.0, g, 1));
  EXPECT_LT(kalt.m_TAustritt.m_dWert, warm.m_TAustritt.m_dWert);
  EXPECT_LT(kalt.m_TOberflaeche.m_dWert, warm.m_TOberflaeche.m_dWert);
}

TEST(PipeHeat, DraughtGrowsWithHeightAndFlueGasTemperature) {
  auto ruhedruck = [](double h, double t) {
    Abschnitt s(h, h, 0.12, t);
    s.Rechne();
    return s.B().m_PH.m_dWert;
  };
  EXPECT_GT(ruhedruck(5.0, 120.0), 0.0);
  EXPECT_GT(ruhedruck(10.0, 120.0), ruhedruck(5.0, 120.0));
  EXPECT_GT(ruhedruck(8.0, 200.0), ruhedruck(8.0, 120.0));

  // P_H = H·g·(ρ_L − ρ) with the record's own mean density (EN 13384-1 theoretical draught).
  Abschnitt s(8.0, 8.0);
  s.Rechne();
  const double rhoL = s.doc.aufbau.m_Grunddaten.GetLuftdichte();
  EXPECT_NEAR(s.B().m_PH.m_dWert, 8.0 * 9.81 * (rhoL - s.B().m_Rho.m_dWert), 1e-9);
}

TEST(PipeHeat, FrictionLossGrowsWithVelocityAndRoughness) {
  auto reibung = [](double m, double r) {
    Abschnitt s(8.0, 8.0, 0.12, 120.0, m);
    s.schorn.m_r.m_dWert = r;
    s.Rechne();
    return s.B().m_DruckReibung.m_dWert;
  };
  EXPECT_GT(reibung(0.02, 0.001), reibung(0.01, 0.001));
  EXPECT_GT(reibung(0.01, 0.003), reibung(0.01, 0.001));
  // The resistance pressure carries the flow safety coefficient S_E = 1.5 on the loss and on a
  // positive velocity change, a negative one counts as it is.
  Abschnitt s;
  s.Rechne();
  const double pg = s.B().m_PG.m_dWert;
  EXPECT_NEAR(s.B().m_PR.m_dWert, 1.5 * s.B().m_DruckReibung.m_dWert + (pg > 0 ? 1.5 * pg : pg), 1e-12);
}

TEST(PipeHeat, CondensationStartsWhereTheInnerWallFallsBelowTheDewPoint) {
  // Hot gas in an insulated pipe: the wall stays above the dew point over the whole length.
  Abschnitt heiss(6.0, 6.0, 0.5, 200.0);
  heiss.Rechne();
  const CRechnen& h = heiss.A();
  EXPECT_GT(h.m_TOberflaeche.m_dWert, h.m_Taupunkt.m_dWert);
  EXPECT_DOUBLE_EQ(h.m_KondLaenge.m_dWert, 6.0);

  // Lukewarm gas in a long bare pipe: the wall reaches the dew point on the way.
  Abschnitt kalt(15.0, 15.0, 0.02, 65.0, 0.006);
  kalt.Rechne();
  const CRechnen& k = kalt.A();
  EXPECT_LT(k.m_TOberflaeche.m_dWert, k.m_Taupunkt.m_dWert);
  EXPECT_GE(k.m_KondLaenge.m_dWert, 0.0);
  EXPECT_LT(k.m_KondLaenge.m_dWert, 15.0);

  CSchornBezeichnung bez;
  bez.Erstelle(h, heiss.B(), 0.0, fixture::kPellets, 1);
  EXPECT_EQ(bez.m_strKondensat, "D");
  bez.Erstelle(k, kalt.B(), 0.0, fixture::kPellets, 1);
  EXPECT_EQ(bez.m_strKondensat, "W");
}

TEST(PipeHeat, LoopThatDoesNotSettleIsReported) {
  // A layer whose conductivity jumps by four orders of magnitude between 50 °C and 60 °C: the
  // wall resistance flips between the passes and the mean temperature never settles.
  Abschnitt s(20.0, 20.0, 0.12, 300.0, 0.003);
  s.schorn.m_WdwArt.m_nWert = CRohr::WDW_AUS_SCHICHTEN;
  SCHICHT& l = s.schorn.m_Wandaufbau.m_Schichten[0];
  l.m_Dicke.m_dWert = 0.05;
  l.m_bTabelle = 1;
  l.m_Wlz.m_nStatus = CWerte::STATUS_BERECHNET;
  l.m_Kennwerte[0] = {0.0, 0.0, 0.005, 50.0};
  l.m_Kennwerte[1] = {0.0, 0.0, 50.0, 60.0};
  s.Rechne();
  EXPECT_EQ(s.schorn.GetNichtKonvergiert(0), CRohr::OFFEN_BEHARRUNG | CRohr::OFFEN_OHNE_BEHARRUNG);
  EXPECT_TRUE(std::isfinite(s.A().m_TAustritt.m_dWert));  // the values of the last pass stay
  EXPECT_EQ(s.schorn.GetNichtKonvergiert(1), 0);          // no such state
}

TEST(PipeHeat, StandAloneHeatTransferSettles) {
  Abschnitt s;
  s.Rechne();
  CRechnen rec(s.A());
  EXPECT_TRUE(s.schorn.BerechneWaermeuebergang(400.0, 0, rec));
  EXPECT_DOUBLE_EQ(rec.m_WandWiderstand.m_dWert, 0.12);
  EXPECT_LT(rec.m_TOberflaeche.m_dWert, 400.0);
  EXPECT_GT(rec.m_TOberflaeche.m_dWert, s.schorn.m_Tu.m_dWert);
}

// --- step kernels -------------------------------------------------------------------------------

using pipetest::Spalt;

TEST(PipeKernel, BothKernelsGiveTheSameStepInTheSameDirection) {
  Spalt s;
  CRechnen rs = s.Start(), bilanz = s.Start();
  // A 0.375 m step; 120 °C flue gas meets 60 °C air coming down the gap.
  ASSERT_TRUE(s.schorn.BerechneTeilstueckRS(rs, 0.375, 15.0, 120.0, 60.0, 1.0, s.g, 1, true, 1));
  ASSERT_TRUE(s.schorn.BerechneTeilstueck(bilanz, 0.375, 15.0, 120.0, 60.0, 1.0, s.g, 1, true));
  for (const CRechnen* r : {&rs, &bilanz}) {
    EXPECT_LT(r->m_TAustritt.m_dWert, 120.0);
    EXPECT_GT(r->m_TAustritt.m_dWert, 100.0);
    EXPECT_DOUBLE_EQ(r->m_TLuftAustritt.m_dWert, 60.0);
    EXPECT_TRUE(std::isfinite(r->m_TLuftEintritt.m_dWert));
  }
  // The closed-form counter-flow and the shell balance with radiation differ only slightly.
  EXPECT_NEAR(rs.m_TAustritt.m_dWert, bilanz.m_TAustritt.m_dWert, 0.5);
  EXPECT_NEAR(rs.m_TLuftEintritt.m_dWert, bilanz.m_TLuftEintritt.m_dWert, 0.5);
  // The shell balance of the second kernel closed: radiation + convection = loss to ambient.
  EXPECT_NEAR(bilanz.m_KernB[5].m_dWert + bilanz.m_KernB[2].m_dWert, bilanz.m_KernB[4].m_dWert, 0.01);
}

TEST(PipeKernel, RsStepKeepsTheEnergyBalanceOfGasAndAir) {
  Spalt s;
  CRechnen rec = s.Start();
  ASSERT_TRUE(s.schorn.BerechneTeilstueckRS(rec, 0.375, 15.0, 120.0, 60.0, 1.0, s.g, 1, true, 1));
  // K·(t_m − t_mB) = t_in − t_o: what the gas gives off crosses the flue pipe.
  const double k = rec.m_Abkuehlzahl.m_dWert;
  EXPECT_NEAR(k * (rec.m_TMittel.m_dWert - rec.m_TLuftMittel.m_dWert), 120.0 - rec.m_TAustritt.m_dWert, 0.05);
}

TEST(PipeKernel, NonFiniteStepEndsTheRunWithNoSolution) {
  for (int rs : {1, 0}) {
    SCOPED_TRACE(rs ? "RS" : "Bilanz");
    Spalt s;
    s.schorn.m_U.m_dWert = 0.0;  // no perimeter: the cooling number is 0 and the step has no number
    CRechnen rec = s.Start();
    if (rs)
      EXPECT_THROW(s.schorn.BerechneTeilstueckRS(rec, 0.375, 15.0, 120.0, 60.0, 1.0, s.g, 1, true, 3), NoSolutionError);
    else
      EXPECT_THROW(s.schorn.BerechneTeilstueck(rec, 0.375, 15.0, 120.0, 60.0, 1.0, s.g, 1, true), NoSolutionError);
  }
}

TEST(PipeKernel, TemperatureOutOfRangeThrowsTheDivergenceException) {
  Spalt s;
  CRechnen rec = s.Start();
  rec.m_TMittel.m_dWert = 3000.0;
  s.schorn.m_nBelegung = 2;
  s.schorn.m_nPosition = 1;
  try {
    s.schorn.BerechneTeilstueckRS(rec, 0.375, 15.0, 3000.0, 60.0, 1.0, s.g, 0, false, 4);
    FAIL() << "no exception";
  } catch (const CCalcExeption& e) {
    EXPECT_EQ(e.m_strText, "CSchorn(2.1)");
    EXPECT_EQ(e.m_bVariante, 0);
    EXPECT_EQ(e.m_bVerb, 0);
    EXPECT_EQ(e.m_nSchritt, 4);
    EXPECT_EQ(e.m_bIterationsGrenze, 0);
    EXPECT_DOUBLE_EQ(e.m_dLuftStart, 60.0);
  }
}

TEST(PipeKernel, StepwiseSectionAveragesItsSteps) {
  Spalt s;
  s.doc.maxSchritt = 0.5;
  s.schorn.m_L.m_dWert = 1.2;  // 1.2 m with a 0.5 m limit: four steps of 0.3 m
  s.schorn.BerechneLuftQuerschnitt();
  CRechnen rec = s.Start();
  s.g.Gas(1).m_dLuftTemp = 40.0;
  ASSERT_TRUE(s.schorn.BerechneAbschnitt(rec, 15.0, 1.0, s.g, 1));
  EXPECT_LT(rec.m_TAustritt.m_dWert, rec.m_TMittel.m_dWert);
  EXPECT_LT(rec.m_TMittel.m_dWert, 120.0);
  EXPECT_DOUBLE_EQ(rec.m_TLuftAustritt.m_dWert, 40.0);  // the heat generator's end keeps the driver's guess
  EXPECT_DOUBLE_EQ(s.doc.gespeichertA, rec.m_TLuftEintritt.m_dWert);
  EXPECT_GT(rec.m_RhoLA.m_dWert, 0.0);
  EXPECT_GT(rec.m_WLE.m_dWert, 0.0);
}

}  // namespace
