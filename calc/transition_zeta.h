// ζ of the transitions between two cross-sections, from the area ratio (and, for a cone, its
// angle): free functions over plain values. CZeta files their results into its resistance entries.
// The tables are those of the resistance list (EN 13384-1, Table B.8); every result is rounded to
// 0.01 as the list shows it.
#pragma once

#include <initializer_list>
#include <utility>

// Sudden contraction; r = A_after / A_before. Zero when r > 1 (no contraction).
double ZetaPloetzlicheVerengung(double r);
// Sudden enlargement; r = A_before / A_after. Zero when r > 1 (no enlargement).
double ZetaPloetzlicheErweiterung(double r);
// Conical contraction with cone angle `winkel` [°] from 30 (above 90 counts as 90);
// r = A_after / A_before. Zero when r ≥ 1.
double ZetaKonischeVerengung(double winkel, double r);
// Conical enlargement with cone angle `winkel` [°] from 10 (above 60 counts as 60);
// r = A_before / A_after. Zero when r ≥ 1.
double ZetaKonischeErweiterung(double winkel, double r);

namespace zeta_tabelle {

using Punkt = std::pair<double, double>;
// Piecewise linear through the points (sorted by x); outside the range the first or last segment
// is extended.
double Stueckweise(std::initializer_list<Punkt> punkte, double x);
// The straight line through (x1, y1) and (x2, y2) at x; y1 when the two x are equal.
double Linear(double x1, double y1, double x2, double y2, double x);

}  // namespace zeta_tabelle
