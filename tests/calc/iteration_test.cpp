// Divergence exception and the driver's iteration step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/calc_exception.h"
#include "calc/iteration_step.h"

namespace {

// --- divergence exception ---------------------------------------------------------------------------

TEST(CalcExeption, StartsClearedAndCopiesEveryField) {
  CCalcExeption e;
  EXPECT_EQ(e.m_dLuftEintritt, 0.0);
  EXPECT_EQ(e.m_bVariante, 0);
  EXPECT_EQ(e.m_bIterationsGrenze, 0);
  EXPECT_EQ(e.m_nSchritt, 0);
  EXPECT_TRUE(e.m_strText.empty());

  e.SetzeText("CSchorn", 2, 3);
  EXPECT_EQ(e.m_strText, "CSchorn(2.3)");
  e.m_dLuftEintritt = -12.0;
  e.m_dLuftStart = 5.0;
  e.m_dAbgasEintritt = 120.0;
  e.m_dAbgasAustritt = 60.0;
  e.m_bVariante = 1;
  e.m_bVerb = 1;
  e.m_bIterationsGrenze = 1;
  e.m_nSchritt = 17;
  e.m_dTreiberWert = 33.0;

  // Thrown by value, caught by reference and copied, as the driver does.
  CCalcExeption kopie;
  try {
    throw e;
  } catch (const CCalcExeption& gefangen) {
    kopie = gefangen;
  }
  EXPECT_EQ(kopie.m_strText, "CSchorn(2.3)");
  EXPECT_EQ(kopie.m_dLuftEintritt, -12.0);
  EXPECT_EQ(kopie.m_dLuftStart, 5.0);
  EXPECT_EQ(kopie.m_dAbgasEintritt, 120.0);
  EXPECT_EQ(kopie.m_dAbgasAustritt, 60.0);
  EXPECT_EQ(kopie.m_bVariante, 1);
  EXPECT_EQ(kopie.m_bVerb, 1);
  EXPECT_EQ(kopie.m_bIterationsGrenze, 1);
  EXPECT_EQ(kopie.m_nSchritt, 17);
  EXPECT_EQ(kopie.m_dTreiberWert, 33.0);
  EXPECT_EQ(kopie.m_bReserviert, 0);
}

// --- secant step ----------------------------------------------------------------------------------------

TEST(SekantenSchritt, DampingByTheSlope) {
  struct Fall {
    double r, x, xAlt, rAlt;
    bool daempfung;
    double erwartet;
  } faelle[] = {
      {60.0, 10.0, 9.0, -540.0, true, 9.95},    // slope 600: halved
      {60.0, 10.0, 9.0, -540.0, false, 9.9},    // no damping: full correction
      {60.0, 10.0, 9.0, 660.0, true, 10.1},     // slope −600: full correction
      {120.0, 10.0, 9.0, -1080.0, true, 9.97},  // slope 1200: 30 %
      {4.0, 10.0, 9.0, 2.0, true, 8.0},         // slope 2: below 500, full
  };
  for (const auto& f : faelle)
    EXPECT_NEAR(SekantenSchritt(f.r, f.x, f.xAlt, f.rAlt, f.daempfung), f.erwartet, 1e-12) << f.r << "/" << f.rAlt;
}

// --- iteration step -----------------------------------------------------------------------------------

struct Treiber {
  CIterationsVerlauf verlauf;
  bool abbruch = false;
  double x = 20.0, xAlt = 0.0, rAlt = 0.0;
  int zaehler = 0;
  double toleranz = 0.1;
  bool Schritt(double r, bool gueltig = true, double schritt = 0.01, bool daempfung = false) {
    return BerechneIterationsSchritt(verlauf, abbruch, r, x, xAlt, rAlt, gueltig, zaehler, schritt, toleranz,
                                     daempfung);
  }
};

TEST(IterationsSchritt, FirstStepCases) {
  struct Fall {
    double x, r;
    bool gueltig;
    bool weiter;
    double xNeu;
    int zaehler;
  } faelle[] = {
      {20.0, 0.05, true, false, 20.0, 0},   // converged at once, x unchanged
      {20.0, -0.1, true, false, 20.0, 0},   // |r| = tolerance counts as converged
      {20.0, 3.0, true, true, 19.99, 1},    // r > 0: one fixed step down
      {20.0, -3.0, true, true, 20.01, 1},   // r ≤ 0: one fixed step up
      {100.0, 0.0, false, true, 105.0, 0},  // variant invalid: +5 % whatever r is
      {-300.0, 5.0, false, true, 15.0, 0},  // below absolute zero: restart at 15 °C
      {-10.0, 5.0, false, true, 10.5, 0},   // −10.5 mirrored
      {960.0, 5.0, false, true, 0.0, 0},    // 1008 is above 1000
  };
  for (const auto& f : faelle) {
    Treiber t;
    t.x = f.x;
    EXPECT_EQ(t.Schritt(f.r, f.gueltig), f.weiter) << f.x << "/" << f.r;
    EXPECT_NEAR(t.x, f.xNeu, 1e-12) << f.x << "/" << f.r;
    EXPECT_EQ(t.zaehler, f.zaehler) << f.x << "/" << f.r;
    EXPECT_FALSE(t.abbruch);
  }
}

TEST(IterationsSchritt, FixedStepRemembersThePreviousPoint) {
  Treiber t;
  t.Schritt(3.0);
  EXPECT_EQ(t.xAlt, 20.0);
  EXPECT_EQ(t.rAlt, 3.0);
  EXPECT_EQ(t.verlauf.m_Werte.size(), 1u);
  EXPECT_EQ(t.verlauf.m_dBesterWert, 20.0);
  EXPECT_EQ(t.verlauf.m_dBesterRest, 3.0);
}

TEST(IterationsSchritt, InvalidVariantLeavesThePreviousPointAlone) {
  Treiber t;
  t.xAlt = 7.0;
  t.rAlt = 1.5;
  t.Schritt(0.0, false);
  EXPECT_EQ(t.xAlt, 7.0);
  EXPECT_EQ(t.rAlt, 1.5);
}

TEST(IterationsSchritt, SecantStepsFollowTheFixedStep) {
  // Residual of a linear walk: r = 2·(x − 37.5); the secant lands on the root in one step.
  Treiber t;
  ASSERT_TRUE(t.Schritt(2.0 * (t.x - 37.5)));
  ASSERT_TRUE(t.Schritt(2.0 * (t.x - 37.5)));
  EXPECT_NEAR(t.x, 37.5, 1e-9);
  EXPECT_FALSE(t.Schritt(2.0 * (t.x - 37.5)));
  EXPECT_FALSE(t.abbruch);
}

TEST(IterationsSchritt, ConvergesOnANonlinearWalk) {
  // A walk whose arriving temperature depends on the guess like a cooling curve.
  auto rest = [](double x) { return 40.0 + 30.0 * std::exp(-x / 50.0) - x; };
  Treiber t;
  int schritte = 0;
  while (t.Schritt(rest(t.x)) && schritte < 300) ++schritte;
  EXPECT_FALSE(t.abbruch);
  EXPECT_LE(std::fabs(rest(t.x)), 0.1);
  EXPECT_LT(schritte, 20);
}

TEST(IterationsSchritt, SecantResultAbove1500TurnsTheCounterNegative) {
  // x 100, previous x 80, r 15, previous r 15.2: slope −0.01, secant result 100 + 1500 = 1600.
  Treiber t;
  t.x = 100.0;
  t.xAlt = 80.0;
  t.rAlt = 15.2;
  t.zaehler = 3;
  t.verlauf.m_dBesterRest = 20.0;
  EXPECT_TRUE(t.Schritt(15.0));
  EXPECT_NEAR(t.x, 65.0, 1e-9);  // previous x 80 − 15
  EXPECT_EQ(t.zaehler, -2);      // −3, then counted
  EXPECT_EQ(t.xAlt, 100.0);
  EXPECT_EQ(t.rAlt, 15.0);
  // The negative counter makes the next steps fixed steps.
  EXPECT_TRUE(t.Schritt(4.0));
  EXPECT_NEAR(t.x, 64.99, 1e-9);
  EXPECT_EQ(t.zaehler, -1);
}

TEST(IterationsSchritt, IdenticalResidualsGiveOneStepForward) {
  Treiber t;
  t.zaehler = 4;
  t.x = 30.0;
  t.rAlt = 2.0;
  t.verlauf.m_dBesterRest = 5.0;
  EXPECT_TRUE(t.Schritt(2.0, true, 0.5));
  EXPECT_EQ(t.x, 30.5);
  EXPECT_EQ(t.zaehler, 0);
}

TEST(IterationsSchritt, StopsAfter250Steps) {
  Treiber t;
  t.zaehler = ITERATION_MAX_SCHRITTE;
  t.rAlt = 1.0;
  t.verlauf.m_dBesterRest = 0.5;
  EXPECT_FALSE(t.Schritt(2.0));
  EXPECT_TRUE(t.abbruch);

  Treiber u;
  u.zaehler = ITERATION_MAX_SCHRITTE - 1;
  u.rAlt = 1.0;
  u.xAlt = 19.0;
  u.verlauf.m_dBesterRest = 0.5;
  EXPECT_TRUE(u.Schritt(2.0));
  EXPECT_FALSE(u.abbruch);
}

TEST(IterationsSchritt, AfterTwentyFiveValuesTheBestOneIsTakenWithAWiderTolerance) {
  // A walk that never comes closer than 0.3: the step gives up on the tolerance, not on the run.
  auto rest = [](double x) { return 0.3 + 0.001 * (x - 20.0) * (x - 20.0); };
  Treiber t;
  t.Schritt(rest(t.x));
  while (t.verlauf.m_Werte.size() < ITERATION_MAX_VERLAUF) ASSERT_TRUE(t.Schritt(rest(t.x)));
  const double best = t.verlauf.m_dBesterWert;
  const double bestRest = t.verlauf.m_dBesterRest;
  EXPECT_TRUE(t.Schritt(rest(t.x)));
  EXPECT_EQ(t.x, best);
  EXPECT_NEAR(t.toleranz, bestRest + 0.01, 1e-12);
  EXPECT_EQ(t.zaehler, 0);
  EXPECT_TRUE(t.verlauf.m_Werte.empty());
  EXPECT_FALSE(t.Schritt(rest(t.x)));  // accepted at the best value
  EXPECT_FALSE(t.abbruch);
}

TEST(IterationsSchritt, NonFiniteResidualStopsInsteadOfWalkingWithNaN) {
  for (double r : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    Treiber t;
    EXPECT_FALSE(t.Schritt(r));
    EXPECT_TRUE(t.abbruch);
    EXPECT_EQ(t.x, 20.0);
  }
  Treiber ungueltig;  // an invalid variant's residual is not used at all
  EXPECT_TRUE(ungueltig.Schritt(std::nan(""), false));
  EXPECT_NEAR(ungueltig.x, 21.0, 1e-12);
}

TEST(IterationsSchritt, EqualValuesWithoutSlopeRecoverThroughTheForwardStep) {
  Treiber t;
  t.zaehler = 2;
  t.x = 50.0;
  t.xAlt = 50.0;
  t.rAlt = 1.0;
  t.verlauf.m_dBesterRest = 5.0;
  EXPECT_TRUE(t.Schritt(2.0));  // infinite slope: the value stays
  EXPECT_EQ(t.x, 50.0);
  EXPECT_TRUE(t.Schritt(2.0));  // the same walk gives the same residual: one step forward
  EXPECT_NEAR(t.x, 50.01, 1e-12);
  EXPECT_EQ(t.zaehler, 0);
}

}  // namespace
