// A calculation without a solution (values that are not finite) never passes a requirement.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/chimney_top.h"
#include "calc/results.h"
#include "foundation/strings.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A reserve of exactly zero still passes. Positive infinity is the case that a plain comparison
// with zero would let through, so the check has to ask for a finite value as well.
TEST(ReserveErfuellt, NurEndlicheReserveOhneFehlbetrag) {
  const struct {
    double reserve;
    bool erfuellt;
  } faelle[] = {{0.0, true}, {12.5, true}, {-0.01, false}, {kNaN, false}, {kInf, false}, {-kInf, false}};
  for (const auto& f : faelle) EXPECT_EQ(f.erfuellt, IstReserveErfuellt(f.reserve)) << f.reserve;
}

struct NichtEndlich : ::testing::Test {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  // The structure is only borrowed from doc. As doc is declared before kopf, it is destroyed after
  // it and the pointer stays valid.
  void SetUp() override { kopf.m_pAufBau = &doc.aufbau; }
};

// Each value of the state that may come out of a calculation without a solution.
TEST_F(NichtEndlich, JedeBedingungFaelltUndSagtKeineLoesung) {
  const std::string keineLoesung = LoadString(10914);
  const struct {
    const char* name;
    double zug, bedarf, t;
    // These say which of the two conditions must fail; the other one is not checked for that case.
    bool druckNichtEndlich, tempNichtEndlich;
  } faelle[] = {
      {"Zug NaN", kNaN, 10.0, 120.0, true, false},
      {"Bedarf NaN", 20.0, kNaN, 120.0, true, false},
      {"Zug unendlich", kInf, 10.0, 120.0, true, false},
      {"Temperatur NaN", 20.0, 10.0, kNaN, false, true},
  };
  for (const auto& f : faelle) {
    CAbgasZustand g = chimney_top_support::Zustand(f.zug, f.bedarf, f.t);
    kopf.WerteAus(&g, 1, -1, nullptr);
    // The result is read through the index as it stands after the evaluation, as the same kopf
    // serves all cases.
    const CErgebnis& r = kopf.GetErgebnis(kopf.m_nErgebnisIndex);
    // One failed condition is enough: in the last case the draught of 20 covers the demand of 10,
    // yet the whole result is 0.
    EXPECT_EQ(0, r.Erfuellt) << f.name;
    if (f.druckNichtEndlich) {
      EXPECT_FALSE(r.IstDruckErfuellt()) << f.name;
      EXPECT_EQ(keineLoesung, r.TextDruck) << f.name;
    }
    if (f.tempNichtEndlich) {
      EXPECT_FALSE(r.IstTemperaturErfuellt()) << f.name;
      EXPECT_EQ(keineLoesung, r.TextTemp) << f.name;
    }
  }
}

}  // namespace
