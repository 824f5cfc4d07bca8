// One step of the driver iterations over the module tree (combustion-air temperatures and the
// like): fixed steps first, then damped secant steps, with a memory of the best value.
//
// The history and best values belong to the module the driver calls the step on; the driver's
// own state (current and previous value, previous residual, counter, step size, tolerance) is
// passed in. The algorithm is a free function so that it can be tested without a module tree;
// CModul::IterationsSchritt forwards its own iteration fields to it.
#pragma once

#include <cstddef>
#include <vector>

// Next value of a secant step from (x, r) and (xAlt, rAlt). With damping on, a slope of 500 or
// more is followed only halfway, 1000 or more only to 30 % (negative slopes always fully).
double SekantenSchritt(double r, double x, double xAlt, double rAlt, bool daempfung);

// The module's part of the iteration state.
struct CIterationsVerlauf {
  std::vector<double> m_Werte;  // values tried since the counter was last 0
  double m_dBesterRest = 0.0;   // smallest |residual| seen
  double m_dBesterWert = 0.0;   // the value that produced it
};

// One iteration step. Returns true when the driver should walk again with the new `x`, false
// when the iteration is finished: converged (abbruch false) or stopped after 250 steps or on a
// non-finite residual (abbruch true; the driver reports that no solution was found).
//   verlauf     in/out  the module's history and best value
//   abbruch     out     stop flag
//   r                   residual of the last walk (value arrived − target)
//   x           in/out  iterated value (e.g. a temperature [°C])
//   xAlt, rAlt  in/out  previous value and residual
//   gueltig             the variant the residual belongs to was calculated successfully
//   zaehler     in/out  step counter (negative: fixed steps after leaving the range)
//   schritt             fixed step size
//   toleranz    in/out  convergence tolerance on |r| (widened after 25 values)
//   daempfung           damping of the secant steps
bool BerechneIterationsSchritt(CIterationsVerlauf& verlauf, bool& abbruch, double r, double& x, double& xAlt,
                               double& rAlt, bool gueltig, int& zaehler, double schritt, double& toleranz,
                               bool daempfung);

// Limits of the step (named for the tests and the drivers' messages).
inline constexpr int ITERATION_MAX_SCHRITTE = 250;
inline constexpr std::size_t ITERATION_MAX_VERLAUF = 25;
