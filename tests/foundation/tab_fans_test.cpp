// Fan table: the fan proposal, the curve and the diagram limits.
//
// Fixture tests/data/tables/SAUGER.csv (manufacturer 7, curves p = D + B·V² so the pressures are
// easy to follow): at V = 300 m³/h "Klein" does not reach the volume flow, "Mittel" and "Mittel 2"
// give 155 Pa, "Gross" 255 Pa; "Austria" is offered in country A only.
#include <gtest/gtest.h>

#include "foundation/tab_fans.h"
#include "platform/profile/profile.h"
#include "tab_test_support.h"

namespace {

namespace db = plat::dbase;
using qktest::TabTest;

class FanTest : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    fans_ = std::make_unique<CTabSauger>(ctx_, Fixture("SAUGER", "SAUGER.csv"));
    ASSERT_TRUE(fans_->IsOpen());
  }
  struct Result {
    bool ok;
    std::string proposal, current;
    std::vector<std::string> texts;
    std::string selected;
  };
  Result Search(double v, double p, double density = 1.2, std::string current = {}, int maker = 7, int usage = 3) {
    CTabStringList list;
    std::string proposal;
    const bool ok = fans_->SucheSauger(list, v, p, proposal, maker, current, usage, density);
    return {ok, proposal, current, list.Texts(), list.SelectedText()};
  }
  std::unique_ptr<CTabSauger> fans_;
};

TEST_F(FanTest, ProposesTheLowestSufficientCurve) {
  const std::vector<std::string> all = {"Klein", "Mittel (M)", "Mittel 2", "Gross"};  // ascending VOLMAX
  struct Case {
    const char* what;
    double p, density;
    const char* proposal;
  } cases[] = {
      {"equal pressures: the later fan in VOLMAX order", 100.0, 1.2, "Mittel 2"},
      {"only the large one is enough", 160.0, 1.2, "Gross"},
      {"half the density halves the curve", 100.0, 0.6, "Gross"},  // 77.5 and 127.5 Pa
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = Search(300.0, c.p, c.density);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.texts, all);
    EXPECT_EQ(r.proposal, c.proposal);
    EXPECT_EQ(r.selected, c.proposal);
    EXPECT_EQ(r.current, c.proposal);
  }
  // "Klein" does not reach 300 m³/h: listed, never proposed
  const Result none = Search(300.0, 300.0);
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.texts, all);
  EXPECT_EQ(none.proposal, "Keinen passenden Rauchsauger gefunden.");
  EXPECT_EQ(none.selected, "");
}

TEST_F(FanTest, PreferredFanCurrentTextAndCountry) {
  plat::WriteProfileString("Sauger", "7_3", "Gross");  // preferred fan of manufacturer 7, usage 3
  EXPECT_EQ(Search(300.0, 100.0).proposal, "Gross");
  EXPECT_EQ(Search(300.0, 100.0, 1.2, {}, 7, 1).proposal, "Mittel 2");  // another usage key

  // the current text wins (up to a tab, letter case ignored), even against the proposal
  const Result r = Search(300.0, 100.0, 1.2, "mittel (m)  \tDruck 155 Pa");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.current, "mittel (m)");
  EXPECT_EQ(r.selected, "Mittel (M)");

  plat::WriteProfileString("Sauger", "Land", "A");
  EXPECT_EQ(Search(300.0, 100.0, 1.2, {}, 7, 1).texts, std::vector<std::string>{"Austria"});
  // a country text with quotes cannot change the query
  plat::WriteProfileString("Sauger", "Land", "D' .OR. 'x");
  EXPECT_TRUE(Search(300.0, 100.0).texts.empty());
  EXPECT_TRUE(dbMessages_.empty());
}

TEST_F(FanTest, CurveOfARecordAndDiagramLimits) {
  CTabStringList list;
  std::string proposal, current;
  fans_->SucheSauger(list, 300.0, 100.0, proposal, 9, current, 3, 1.2);
  ASSERT_EQ(list.GetCount(), 1);
  double a, b, c, d, vmin, vmax, omega;
  std::string bmp;
  ASSERT_TRUE(fans_->GetKoeffizienten(static_cast<long>(list.GetItemData(0)), a, b, c, d, vmin, vmax, bmp, omega));
  EXPECT_EQ(bmp, "DG");
  EXPECT_DOUBLE_EQ(d, 100.0);
  EXPECT_DOUBLE_EQ(vmax, 1000.0);
  double pMax = 0, vMax = 0;
  fans_->GetDiagrammGrenzen(pMax, vMax);
  EXPECT_DOUBLE_EQ(pMax, 150.0);
  EXPECT_DOUBLE_EQ(vMax, 1500.0);
  EXPECT_FALSE(fans_->GetKoeffizienten(999, a, b, c, d, vmin, vmax, bmp, omega));

  fans_->SucheSauger(list, 300.0, 100.0, proposal, 7, current, 3, 1.2);
  ASSERT_TRUE(fans_->GetKoeffizienten(static_cast<long>(list.GetItemData(3)), a, b, c, d, vmin, vmax, bmp, omega));
  EXPECT_DOUBLE_EQ(fans_->GetKennlinienDruck(300.0), 255.0);
  EXPECT_DOUBLE_EQ(fans_->GetKennlinienDruck(0.0), 300.0);

  // unreadable curve texts count as 0
  fans_->SucheSauger(list, 300.0, 1.0, proposal, 10, current, 3, 1.2);
  ASSERT_TRUE(fans_->GetKoeffizienten(static_cast<long>(list.GetItemData(0)), a, b, c, d, vmin, vmax, bmp, omega));
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(fans_->GetKennlinienDruck(300.0), 0.0);
}

// The sample fans: a realistic case. 500 m³/h of flue gas at 0.9 kg/m³ against 50 Pa: the two
// small fans do not reach 500 m³/h, RS 200 gives 140·(1 − 0.2·0.625³ − 0.8·0.625²)·0.75 = 67 Pa.
TEST_F(FanTest, SampleFansOfferTheSmallestSufficientFan) {
  fans_.reset();
  CTabSauger sample(ctx_, Sample("SAUGER"));
  CTabStringList list;
  std::string proposal, current;
  ASSERT_TRUE(sample.SucheSauger(list, 500.0, 50.0, proposal, 601, current, 3, 0.9));
  EXPECT_EQ(proposal, "Aerolux RS 200 (Dachsauger)");
  EXPECT_EQ(list.GetCount(), 6);
  double a, b, c, d, vmin, vmax, omega;
  std::string bmp;
  ASSERT_TRUE(sample.GetKoeffizienten(static_cast<long>(list.GetItemData(list.GetCurSel())), a, b, c, d, vmin, vmax,
                                      bmp, omega));
  EXPECT_NEAR(sample.GetKennlinienDruck(500.0) * 0.9 / 1.2, 67.06, 0.01);
}

}  // namespace
