// The condensation model as a section runs it: a balance that finds no wall temperature leaves the
// section's values as they were before it started and counts no condensation.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "calc/operating_state.h"
#include "calc_test_support.h"
#include "foundation/physical_constants.h"
#include "fuel_fixture.h"

namespace {

// A wet natural-gas connecting piece of DN 130 with flue gas of 45 °C, as the section sets it up
// before the balance (mean and outlet temperature, cooling number, k, density and velocity).
class KondensationMitRueckfall : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::LadeBrennstoffe();
    r.m_nFeuchte = CStoff::NASS;
    r.BerechneGaskonstante(fixture::kErdgas, 9.0);
    r.BerechneWasserdampf(fixture::kErdgas, 9.0);
    r.BerechneTaupunkt();
    r.m_Cp.m_dWert = 1090.0;
    r.m_AlphaI.m_dWert = 12.0;
    r.m_TMittel.m_dWert = 40.0;
    r.m_TAustritt.m_dWert = 35.0;
    r.m_Abkuehlzahl.m_dWert = 0.3;
    r.m_KWert.m_dWert = 3.0;
    r.m_Rho.m_dWert = 1.05;
    r.m_W.m_dWert = 0.7;
    r.m_dAlphaX = 4.0;
  }
  bool Rechne(CRechnen& rec, double tu, double te) {
    return rec.BerechneKondensationOderBehalte(3.0, tu, 0.0, m, te, 0.05, 8.0, d, d + 0.02, phys::kPi * d,
                                               phys::kPi * d * d / 4.0, 1.0);
  }
  CGrunddaten basis = testsupport::GrunddatenMitDruck(100000.0);
  CRechnen r{&basis};
  double d = 0.13;
  double m = 0.0095;
};

TEST_F(KondensationMitRueckfall, FailedBalancePutsBackWhatItChangedAndCountsNoCondensation) {
  for (double tu : {std::nan(""), -10.0}) {
    const double te = std::isnan(tu) ? 45.0 : std::nan("");
    CRechnen rec = r;
    EXPECT_FALSE(Rechne(rec, tu, te)) << tu;
    EXPECT_EQ(rec.m_TMittel.m_dWert, 40.0);
    EXPECT_EQ(rec.m_TAustritt.m_dWert, 35.0);
    EXPECT_EQ(rec.m_Abkuehlzahl.m_dWert, 0.3);
    EXPECT_EQ(rec.m_KWert.m_dWert, 3.0);
    EXPECT_EQ(rec.m_Rho.m_dWert, 1.05);
    EXPECT_EQ(rec.m_W.m_dWert, 0.7);
    EXPECT_EQ(rec.m_dAlphaX, 0.0);
  }
}

TEST_F(KondensationMitRueckfall, BalanceThatSucceedsIsTheModelItself) {
  ASSERT_GT(r.m_Taupunkt.m_dWert, 45.0);
  CRechnen direkt = r;
  direkt.BerechneKondensation(3.0, -10.0, 0.0, m, 45.0, 0.05, 8.0, d, d + 0.02, phys::kPi * d, phys::kPi * d * d / 4.0,
                              1.0);
  CRechnen rec = r;
  EXPECT_TRUE(Rechne(rec, -10.0, 45.0));
  EXPECT_EQ(rec.m_TAustritt.m_dWert, direkt.m_TAustritt.m_dWert);
  EXPECT_EQ(rec.m_TMittel.m_dWert, direkt.m_TMittel.m_dWert);
  EXPECT_EQ(rec.m_dAlphaX, direkt.m_dAlphaX);
  EXPECT_LT(rec.m_TAustritt.m_dWert, 45.0);  // the condensing section has cooled the gas
}

}  // namespace
