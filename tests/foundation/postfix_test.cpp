#include <gtest/gtest.h>

#include <cmath>

#include "foundation/upn_formula.h"

namespace {

struct FormelFall {
  const char* formel;
  double erwartet;
  double toleranz;
};

class PostfixEvaluation : public ::testing::TestWithParam<FormelFall> {};

TEST_P(PostfixEvaluation, GivesExpectedResult) {
  const FormelFall& f = GetParam();
  CUPNFormel upn;
  upn.SetFormel(f.formel);
  EXPECT_NEAR(upn.GetErgebnis(), f.erwartet, f.toleranz) << f.formel;
  EXPECT_TRUE(upn.IsOk()) << f.formel;
}

INSTANTIATE_TEST_SUITE_P(Formulas, PostfixEvaluation,
                         ::testing::Values(FormelFall{"20,273.15,+,", 293.15, 1e-12},
                                           // a leading "-" belongs to the number, only "-" alone is the operator
                                           FormelFall{"-20.000000,273.15,+,", 253.15, 1e-12},
                                           FormelFall{"2,3,-,", -1.0, 0}, FormelFall{"10,4,/,", 2.5, 0},
                                           FormelFall{"2,3,*,4,+,", 10.0, 0},
                                           // cos(60 * 3.14 / 180): pi is 3.14 on purpose
                                           FormelFall{"60,cos,", std::cos(60 * 3.14 / 180), 1e-12},
                                           FormelFall{"60,COS,", 0.50046, 1e-5},
                                           // text after the last comma is ignored
                                           FormelFall{"5,6", 5.0, 0}, FormelFall{"1,2,3,+,*,", 5.0, 0},
                                           FormelFall{"1e-5,100000,*,", 1.0, 1e-12},
                                           // an empty token ends the formula
                                           FormelFall{"7,,3,+,", 7.0, 0},
                                           // a token that is no number counts as 0, like atof
                                           FormelFall{"abc,2,+,", 2.0, 0}));

TEST(Postfix, FormulaWithoutTokenFailsWithZero) {
  for (const char* formel : {"", "5", ",5,", ",,"}) {
    CUPNFormel upn;
    upn.SetFormel(formel);
    EXPECT_EQ(upn.GetErgebnis(), 0.0) << formel;
    EXPECT_FALSE(upn.IsOk()) << formel;
  }
}

TEST(Postfix, OperatorWithTooFewValuesFailsWithZero) {
  for (const char* formel : {"+,", "3,+,", "cos,", "3,*,", "1,2,+,+,"}) {
    CUPNFormel upn;
    upn.SetFormel(formel);
    EXPECT_EQ(upn.GetErgebnis(), 0.0) << formel;
    EXPECT_FALSE(upn.IsOk()) << formel;
  }
}

TEST(Postfix, SetFormelStartsAfresh) {
  CUPNFormel upn;
  upn.SetFormel("+,");
  EXPECT_FALSE(upn.IsOk());
  upn.SetFormel("1,2,+,");
  EXPECT_TRUE(upn.IsOk());
  EXPECT_EQ(upn.GetErgebnis(), 3.0);
}

TEST(Postfix, ResultIsComputedOnceUntilTheFormulaChanges) {
  CUPNFormel upn;
  upn.SetFormel("1,2,+,");
  EXPECT_EQ(upn.GetErgebnis(), 3.0);
  upn.Push(100.0);  // a stray push after evaluation does not change the stored result
  EXPECT_EQ(upn.GetErgebnis(), 3.0);
}

TEST(Postfix, PopReturnsValuesInReverseOrder) {
  CUPNFormel upn;
  upn.Push(1.0);
  upn.Push(2.0);
  upn.Push(3.0);
  EXPECT_EQ(upn.Pop(), 3.0);
  EXPECT_EQ(upn.Pop(), 2.0);
  EXPECT_EQ(upn.Pop(), 1.0);
  EXPECT_EQ(upn.Pop(), 0.0);  // empty: no read outside the stack
}

}  // namespace
