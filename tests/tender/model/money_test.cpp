// The money type of the tender and its one rounding rule: cents halves away from zero, the
// basket's cut, negative amounts, discounts and long sums without drift.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/helpers.h"
#include "tender/model/money.h"

namespace {

using velk::Geld;

struct RundungsFall {
  double betrag;
  long long cent;
};

TEST(Geld, RoundsToCentsHalvesAwayFromZero) {
  const RundungsFall faelle[] = {
      {0.0, 0},
      {0.004, 0},
      {0.005, 1},
      {0.015, 2},  // 1.5 cents upwards
      {0.025, 3},
      {2.675, 268},
      {-0.005, -1},
      {-0.004, 0},
      {-2.675, -268},
      {19.99, 1999},
      {1234.565, 123457},
      {-1234.565, -123457},
      {1.005, 100},  // the binary 1.00499999... stays below the half
      {99999.995, 10000000},
  };
  for (const RundungsFall& f : faelle) {
    SCOPED_TRACE(f.betrag);
    EXPECT_EQ(Geld::AusBetrag(f.betrag).Cent(), f.cent);
    // The double figures of the price chain round by the same rule as the foundation's RoundTo.
    EXPECT_EQ(velk::AufCent(f.betrag), RoundTo(f.betrag, 100));
  }
  // No "-0" from a small negative amount.
  EXPECT_FALSE(std::signbit(velk::AufCent(-0.004)));
}

TEST(Geld, NonFiniteAndHugeAmounts) {
  EXPECT_EQ(Geld::AusBetrag(std::numeric_limits<double>::quiet_NaN()).Cent(), 0);
  EXPECT_EQ(Geld::AusBetrag(std::numeric_limits<double>::infinity()).Cent(), 0);
  EXPECT_EQ(Geld::AusBetrag(1e300).Cent(), 90000000000000000LL);
  EXPECT_EQ(Geld::AusBetrag(-1e300).Cent(), -90000000000000000LL);
  // Beyond the range of whole cents AufCent keeps the double rule.
  EXPECT_EQ(velk::AufCent(1e300), RoundTo(1e300, 100));
  EXPECT_TRUE(std::isnan(velk::AufCent(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Geld, TheBasketCutsTheCents) {
  const RundungsFall faelle[] = {{12.349, 1234}, {19.99, 1999},    {0.29, 29},
                                 {1.005, 100},   {0.0, 0},         {-3.459, -345},
                                 {0.999999, 99}, {0.9999999, 100}, {1234567.891, 123456789}};
  for (const RundungsFall& f : faelle) EXPECT_EQ(Geld::AbgeschnittenAus(f.betrag).Cent(), f.cent) << f.betrag;
  EXPECT_EQ(Geld::AbgeschnittenAus(std::numeric_limits<double>::infinity()).Cent(), 0);
}

struct ProzentFall {
  const char* name;
  long long cent;
  double prozent;
  long long anteil;  // prozent percent of the amount, rounded
  long long rest;    // the amount less that
};

TEST(Geld, DiscountsAndSupplements) {
  const ProzentFall faelle[] = {
      {"10 % of 100.00", 10000, 10.0, 1000, 9000},
      {"7.5 % of 33.33 (2.49975)", 3333, 7.5, 250, 3083},
      {"3 % of 0.50 (0.015, half up)", 50, 3.0, 2, 48},
      {"negative discount is a supplement", 10000, -5.0, -500, 10500},
      {"discount of a credit", -10000, 10.0, -1000, -9000},
      {"100 % leaves nothing", 4711, 100.0, 4711, 0},
      {"0 % changes nothing", 4711, 0.0, 0, 4711},
  };
  for (const ProzentFall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Geld g = Geld::AusCent(f.cent);
    EXPECT_EQ(g.Prozent(f.prozent).Cent(), f.anteil);
    EXPECT_EQ(g.AbzueglichProzent(f.prozent).Cent(), f.rest);
  }
}

TEST(Geld, QuantitiesRoundOnce) {
  EXPECT_EQ(Geld::AusCent(1999).MalMenge(3.0).Cent(), 5997);
  EXPECT_EQ(Geld::AusCent(1234).MalMenge(2.5).Cent(), 3085);
  EXPECT_EQ(Geld::AusCent(333).MalMenge(0.333).Cent(), 111);  // 1.10889
  EXPECT_EQ(Geld::AusCent(-1999).MalMenge(3.0).Cent(), -5997);
  EXPECT_EQ(Geld::AusCent(1999).MalMenge(0.0).Cent(), 0);
}

TEST(Geld, SumsOfManyLinesDoNotDrift) {
  // 100000 lines of 0.10: a double sum drifts off 10000.00, whole cents do not.
  Geld summe;
  double doppelt = 0.0;
  for (int i = 0; i < 100000; ++i) {
    summe += Geld::AusBetrag(0.10);
    doppelt += 0.10;
  }
  EXPECT_EQ(summe.Cent(), 1000000);
  EXPECT_EQ(summe, Geld::AusCent(1000000));
  EXPECT_NE(doppelt, 10000.0);
  EXPECT_EQ(summe.Betrag(), 10000.0);
  summe -= Geld::AusCent(999999);
  EXPECT_EQ(summe, Geld::AusCent(1));
}

TEST(Geld, ComparisonSignsAndText) {
  EXPECT_LT(Geld::AusCent(-1), Geld());
  EXPECT_GT(Geld::AusCent(100), Geld::AusCent(99));
  EXPECT_EQ(-Geld::AusCent(5), Geld::AusCent(-5));
  EXPECT_EQ(Geld::AusCent(150) + Geld::AusCent(-200), Geld::AusCent(-50));
  const struct {
    long long cent;
    char dezimal;
    const char* text;
  } texte[] = {{0, '.', "0.00"},         {5, '.', "0.05"},     {-5, '.', "-0.05"},
               {123450, ',', "1234,50"}, {-100, ',', "-1,00"}, {9000000000000000LL, '.', "90000000000000.00"}};
  for (const auto& t : texte) EXPECT_EQ(Geld::AusCent(t.cent).Text(t.dezimal), t.text) << t.cent;
}

}  // namespace
