// The texts of the heat-generator information window: full and part load, "Pwo" for an
// overpressure appliance, the mass flow in g/s under either decimal separator, the connector.
#include <gtest/gtest.h>

#include <memory>

#include "calc/heat_generator.h"
#include "pages/core/heat_generator_info.h"
#include "tests/calc/calc_test_support.h"

namespace {

using namespace waerme;

// The member holds kg/s and the text shows g/s, so 0.0125 becomes 12.5 with the separator passed
// in. Trailing zeros go (0.012 gives "12"), and 0.0000015 must come out as 0.0015, neither rounded
// to zero nor in exponent form.
TEST(WaermeInfo, MassFlowInGramsPerSecond) {
  struct Fall {
    double kg;
    char dezimal;
    const char* text;
  };
  for (const Fall& f : {Fall{0.0125, '.', "12.5"}, Fall{0.0125, ',', "12,5"}, Fall{0.012, '.', "12"},
                        Fall{0.0, '.', "0"}, Fall{0.0000015, '.', "0.0015"}})
    EXPECT_EQ(MassenstromText(f.kg, f.dezimal), f.text) << f.kg;
}

class WaermeInfoTexte : public ::testing::Test {
 protected:
  // The profile scope is created before the appliance and, being declared first, is also destroyed
  // after it.
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    w_ = std::make_unique<CWaerme>();
    CWaerme& w = *w_;
    w.m_QnVL.m_dWert = 20.0;
    w.m_EtaVL.m_dWert = 96.0;
    w.m_CO2VL.m_dWert = 9.0;
    w.m_MVL.m_dWert = 0.0125;
    w.m_TwVL.m_dWert = 80.0;
    w.m_PwVL.m_dWert = 5.0;
    w.m_PwuVL.m_dWert = 70.0;
    w.m_QnTL.m_dWert = 5.0;
    w.m_MTL.m_dWert = 0.004;
    w.m_Dh.m_dWert = 0.08;
    w.m_Baujahr.m_strWert = "2021";
    // These values are marked as entered by the user. m_MTL is not in the list, yet the
    // overpressure case expects its text, so that field does not depend on this mark.
    for (CWerte* v : std::initializer_list<CWerte*>{&w.m_QnVL, &w.m_EtaVL, &w.m_CO2VL, &w.m_MVL, &w.m_TwVL, &w.m_PwVL,
                                                    &w.m_PwuVL, &w.m_QnTL, &w.m_Dh})
      v->m_nStatus = CWerte::STATUS_BENUTZER;
  }
  std::unique_ptr<testsupport::ProfilScope> profil_;
  std::unique_ptr<CWaerme> w_;
};

TEST_F(WaermeInfoTexte, WithoutPartLoadThePartLoadColumnIsEmpty) {
  w_->m_Teillast.m_nWert = 0;
  const WrzInfo i = WrzInfoTexte(*w_, false);
  EXPECT_EQ(i.felder[6], "12.5");
  EXPECT_EQ(i.felder[10], w_->m_PwVL.GetText());
  EXPECT_EQ(i.druckLabel, "Pw");
  // Odd indices up to 11 are the part-load column beside the even full-load ones. SetUp fills
  // m_QnTL and m_MTL, so their empty texts must come from m_Teillast being 0.
  for (int k : {1, 3, 5, 7, 9, 11}) EXPECT_EQ(i.felder[k], "") << k;
  EXPECT_EQ(i.felder[12], w_->m_Dh.GetText());  // no combustion-air connector
  EXPECT_EQ(i.felder[13], "2021");
  EXPECT_FALSE(i.selbstErfasst);
}

TEST_F(WaermeInfoTexte, OverpressureAndPartLoadAndTheHandMark) {
  w_->m_PwuFlag = 1;
  w_->m_Teillast.m_nWert = 1;
  w_->m_DhLuft.m_dWert = 0.125;
  const WrzInfo i = WrzInfoTexte(*w_, true, ',');
  EXPECT_EQ(i.druckLabel, "Pwo");
  EXPECT_EQ(i.felder[10], w_->m_PwuVL.GetText());
  EXPECT_EQ(i.felder[7], "4");
  EXPECT_EQ(i.felder[1], w_->m_QnTL.GetText());
  // With m_DhLuft set, field 12 holds two diameters joined by " / " instead of the flue connector
  // alone.
  EXPECT_NE(i.felder[12].find(" / "), std::string::npos);
  EXPECT_TRUE(i.selbstErfasst);
  // the next ordinary record shows "Pw" again
  w_->m_PwuFlag = 0;
  EXPECT_EQ(WrzInfoTexte(*w_, false).druckLabel, "Pw");
}

}  // namespace
