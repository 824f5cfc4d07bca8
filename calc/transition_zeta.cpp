/*
 * Interpolates resistance coefficients of cross-section changes from small built-in tables. The
 * functions for sudden changes read one table over the area ratio; those for cones interpolate
 * over the ratio first and over the cone angle second. No state is kept, and rounding happens
 * once, on the final value.
 */
#include "calc/transition_zeta.h"

#include <algorithm>
#include <cstddef>

#include "foundation/helpers.h"

namespace zeta_tabelle {

// Needs two or more points with different x, because p[1] is read unconditionally and the segment
// width is the divisor. With the contraction table and x = 0.3, i stops at 2 and the result is
// 0.45 - 0.12 * 0.1 / 0.2 = 0.39.
double Stueckweise(std::initializer_list<Punkt> punkte, double x) {
  const Punkt* p = punkte.begin();
  const std::size_t n = punkte.size();
  std::size_t i = 1;
  while (i + 1 < n && x > p[i].first) ++i;
  const Punkt& a = p[i - 1];
  const Punkt& b = p[i];
  return a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first);
}

double Linear(double x1, double y1, double x2, double y2, double x) {
  if (x2 == x1) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

}  // namespace zeta_tabelle

using zeta_tabelle::Linear;
using zeta_tabelle::Stueckweise;

double ZetaPloetzlicheVerengung(double r) {
  if (!(r <= 1)) return 0.0;  // also for an undefined ratio
  return RoundTo(Stueckweise({{0, 0.6}, {0.2, 0.45}, {0.4, 0.33}, {0.6, 0.25}, {0.8, 0.15}, {1, 0}}, r), 100);
}

double ZetaPloetzlicheErweiterung(double r) {
  if (!(r <= 1)) return 0.0;  // also for an undefined ratio
  return RoundTo(Stueckweise({{0, 1.0}, {0.2, 0.7}, {0.4, 0.4}, {0.6, 0.2}, {0.8, 0.1}, {1, 0}}, r), 100);
}

double ZetaKonischeVerengung(double winkel, double r) {
  double zeta = 0.0;
  // An undefined ratio fails this comparison too and leaves ζ at 0.
  if (r < 1) {
    // ζ over the area ratio for the cone angles 30°, 60° and 90°, then over the angle.
    auto zeile = [r](double y01, double y025, double y045) {
      if (r <= 0.1) return y01;
      if (r <= 0.25) return Linear(0.1, y01, 0.25, y025, r);
      if (r <= 0.45) return Linear(0.25, y025, 0.45, y045, r);
      return Linear(0.45, y045, 1.0, 0.0, r);
    };
    const double z30 = zeile(0.05, 0.04, 0.05);
    const double z60 = zeile(0.08, 0.07, 0.07);
    const double z90 = zeile(0.19, 0.17, 0.14);
    const double a = std::min(winkel, 90.0);
    // For 70° and r = 0.1 the line runs from 0.08 to 0.19: 0.08 + 0.11 * 10 / 30 = 0.117, rounded
    // to 0.12.
    zeta = a <= 60 ? Linear(30, z30, 60, z60, a) : Linear(60, z60, 90, z90, a);
  }
  return RoundTo(zeta, 100);
}

double ZetaKonischeErweiterung(double winkel, double r) {
  double zeta = 0.0;
  if (r < 1) {
    // Rows by cone angle; columns for the area ratios 0.25, 0.33 and 0.5.
    static constexpr double kWinkel[] = {10, 15, 20, 30, 40, 60};
    static constexpr double kTab[6][3] = {{0.13, 0.11, 0.07}, {0.20, 0.16, 0.09}, {0.28, 0.22, 0.13},
                                          {0.46, 0.36, 0.21}, {0.62, 0.48, 0.27}, {0.63, 0.50, 0.28}};
    auto zeile = [r](const double* z) {
      // Ratios outside 0.25 to 0.5 take the edge column unchanged.
      if (r <= 0.25) return z[0];
      if (r >= 0.5) return z[2];
      if (r <= 0.33) return Linear(0.25, z[0], 0.33, z[1], r);
      return Linear(0.33, z[1], 0.5, z[2], r);
    };
    const double a = std::min(winkel, 60.0);
    // The bound keeps i inside the six rows. For 25° it stops at 3, so r = 0.25 gives 0.28 + 0.18
    // * 5 / 10 = 0.37.
    std::size_t i = 1;
    while (i < 5 && a > kWinkel[i]) ++i;
    zeta = Linear(kWinkel[i - 1], zeile(kTab[i - 1]), kWinkel[i], zeile(kTab[i]), a);
  }
  return RoundTo(zeta, 100);
}
