#include "calc/iteration_step.h"

#include <cmath>

#include "foundation/physical_constants.h"

double SekantenSchritt(double r, double x, double xAlt, double rAlt, bool daempfung) {
  const double s = (r - rAlt) / (x - xAlt);
  // Steep slopes come from walks that react strongly near the solution; following them fully
  // overshoots, so the multiple-occupancy driver shortens those steps.
  double f = 1.0;
  if (daempfung && s >= 500.0) f = (s < 1000.0) ? 0.5 : 0.3;
  return x - f * r / s;
}

bool BerechneIterationsSchritt(CIterationsVerlauf& verlauf, bool& abbruch, double r, double& x, double& xAlt,
                               double& rAlt, bool gueltig, int& zaehler, double schritt, double& toleranz,
                               bool daempfung) {
  abbruch = false;

  // A residual that is not a number cannot steer anything; carrying on would feed NaN into the
  // next walk, so the iteration stops and the driver reports that no solution was found.
  if (gueltig && !std::isfinite(r)) {
    abbruch = true;
    return false;
  }

  if (zaehler == 0) {
    verlauf.m_dBesterRest = std::fabs(r);
    verlauf.m_dBesterWert = x;
    verlauf.m_Werte.clear();
  } else if (verlauf.m_Werte.size() >= ITERATION_MAX_VERLAUF) {
    // Too long without convergence: settle for the best value seen, with a tolerance that lets
    // the next step accept it.
    x = verlauf.m_dBesterWert;
    toleranz = verlauf.m_dBesterRest + 0.01;
    verlauf.m_Werte.clear();
    zaehler = 0;
    return true;
  }

  verlauf.m_Werte.push_back(x);
  if (std::fabs(r) < verlauf.m_dBesterRest) {
    verlauf.m_dBesterRest = std::fabs(r);
    verlauf.m_dBesterWert = x;
  }

  if (std::fabs(r) <= toleranz && gueltig) return false;

  if (r == rAlt && zaehler > 0) {
    x += schritt;
    zaehler = 0;
    return true;
  }

  if (!gueltig) {
    // The variant failed, so its residual means nothing: move the value out of the failing range.
    x *= 1.05;
    if (!std::isfinite(x) || x + phys::kKelvinOffset < 0.0) {
      x = 15.0;
    } else {
      x = std::fabs(x);
      if (x > 1000.0) x = 0.0;
    }
    zaehler = 0;
    return true;
  }

  if (zaehler >= ITERATION_MAX_SCHRITTE) {
    abbruch = true;
    return false;
  }

  const double xAktuell = x;
  if (zaehler <= 0) {
    x = (r > 0.0) ? x - schritt : x + schritt;
  } else {
    x = SekantenSchritt(r, x, xAlt, rAlt, daempfung);
    // A secant that overflows gives no usable value; a fixed step keeps the iteration moving
    // instead of walking with a value that is not a number.
    if (!std::isfinite(x)) x = (r > 0.0) ? xAktuell - schritt : xAktuell + schritt;
  }

  if (x > 1500.0) {
    zaehler = -zaehler;
    x = xAlt - 15.0;
  }

  rAlt = r;
  xAlt = xAktuell;
  ++zaehler;
  return true;
}
