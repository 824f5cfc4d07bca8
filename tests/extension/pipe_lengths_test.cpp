// The greedy split of a length into pipes of the standard lengths.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "extension/converter.h"

namespace {

struct Split {
  std::array<double, 6> c{};
};

Split Teilen(double laenge, double sys, double durchm, std::array<double, 6> l) {
  CSP_Zenth2VELK k;
  Split s;
  k.vOptLaengen(laenge, sys, durchm, l[0], l[1], l[2], l[3], l[4], l[5], s.c[0], s.c[1], s.c[2], s.c[3], s.c[4],
                s.c[5]);
  return s;
}

const std::array<double, 6> k80{933, 433, 266, 0, 0, 0};
const std::array<double, 6> k76{937, 437, 270, 0, 0, 0};
const std::array<double, 6> k60{955, 455, 288, 205, 0, 0};
const std::array<double, 6> k310{2000, 1000, 500, 250, 0, 0};
const std::array<double, 6> k100{6000, 0, 0, 0, 0, 0};
const std::array<double, 6> k110{1000, 0, 0, 0, 0, 0};

TEST(PipeLengths, CountsOfTheStandardLengths) {
  struct Fall {
    double laenge, sys, durchm;
    std::array<double, 6> l;
    std::array<double, 6> c;
  };
  const Fall faelle[] = {
      {2000, 80, 150, k80, {2, 0, 1, 0, 0, 0}},  // remainder negative: no extra pipe
      {1866, 80, 150, k80, {2, 0, 0, 0, 0, 0}},
      {8000, 100, 80, k100, {2, 0, 0, 0, 0, 0}},   // the only length is rounded up generously
      {12000, 100, 80, k100, {3, 0, 0, 0, 0, 0}},  // a quotient of exactly 2 gives 3
      {2400, 110, 150, k110, {3, 0, 0, 0, 0, 0}},  // truncated to 2, the remainder adds one more
      {2400, 110, 200, k110, {3, 0, 0, 0, 0, 0}},
      {2000, 110, 150, k110, {2, 0, 0, 0, 0, 0}},
      {7000, 76, 150, k76, {7, 1, 1, 0, 0, 0}},
      {6500, 76, 150, k76, {7, 0, 0, 0, 0, 0}},
      {0, 76, 150, k76, {0, 0, 0, 0, 0, 0}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Teilen(f.laenge, f.sys, f.durchm, f.l).c, f.c) << f.sys << " " << f.laenge;
}

// Whatever the length, the pipes cover it, and not by more than the longest pipe and one more.
TEST(PipeLengths, PipesCoverTheLength) {
  const std::array<std::pair<double, std::array<double, 6>>, 6> systeme{
      {{76, k76}, {80, k80}, {60, k60}, {310, k310}, {110, k110}, {100, k100}}};
  for (const auto& [sys, l] : systeme) {
    for (double durchm : {80.0, 200.0}) {
      for (double laenge = 1; laenge < 25000; laenge += 37) {
        const Split s = Teilen(laenge, sys, durchm, l);
        double summe = 0;
        for (int i = 0; i < 6; ++i) {
          EXPECT_GE(s.c[i], 0);
          summe += s.c[i] * l[i];
        }
        ASSERT_GE(summe, static_cast<double>(static_cast<long long>(laenge))) << sys << " " << laenge;
        ASSERT_LE(summe, laenge + 2 * l[0]) << sys << " " << laenge;
      }
    }
  }
}

TEST(PipeLengths, AbsurdLengthsStayFinite) {
  for (double laenge : {1e300, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    const Split s = Teilen(laenge, 76, 150, k76);
    for (double c : s.c) EXPECT_TRUE(c >= 0 && c <= 2e6) << laenge;
  }
}

}  // namespace
