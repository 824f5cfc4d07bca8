// Fixture of the fitting-rule tests: a converter with the state a section reader leaves before it
// calls a rule (one flue, wall distance 50 mm), one empty tender section, and what a rule call
// changed in the converter's bookkeeping.
#pragma once

#include <functional>
#include <vector>

#include "extension_fixture.h"

namespace exttest {

// What one rule call changed.
struct Wirkung {
  std::vector<Zeile> zeilen;  // lines of the section with a quantity, in their order
  double rest = 0;            // change of the remaining length [mm]
  double stoesse = 0;         // change of the joint count
  double kessel = 0;          // change of the boiler-connection count
};

// One case of a rule table: the converter state before the call, the call on a new section, and
// what it should change.
struct Fall {
  const char* name;
  std::function<void(CSP_Zenth2VELK&)> lage;
  std::function<void(CSP_Zenth2VELK&, double)> regel;
  Wirkung erwartet;
};

class FittingRuleTest : public ExtensionTest {
 protected:
  void SetUp() override {
    ExtensionTest::SetUp();
    k_.m_nAnzZuege = 1;
    k_.m_nWandabstand = 50;
    k_.m_nRestlaenge = 10000;
  }

  // Runs `regel` on a new section and reports what it changed.
  template <typename Regel>
  Wirkung Lauf(Regel regel) {
    const double ab = NeuerAbschnitt();
    const double rest = k_.m_nRestlaenge, stoesse = k_.m_nStossAnz, kessel = k_.m_nKesselAnschlussAnz;
    regel(ab);
    return Wirkung{Zeilen(ab), k_.m_nRestlaenge - rest, k_.m_nStossAnz - stoesse, k_.m_nKesselAnschlussAnz - kessel};
  }

  // Runs a case on a fresh converter (one flue, wall distance 50 mm, 10 m to fill) and compares.
  void Pruefe(const Fall& f) {
    SCOPED_TRACE(f.name);
    k_ = CSP_Zenth2VELK();
    k_.m_nAnzZuege = 1;
    k_.m_nWandabstand = 50;
    k_.m_nRestlaenge = 10000;
    f.lage(k_);
    const Wirkung w = Lauf([&](double ab) { f.regel(k_, ab); });
    EXPECT_EQ(w.zeilen, f.erwartet.zeilen);
    EXPECT_DOUBLE_EQ(w.rest, f.erwartet.rest);
    EXPECT_DOUBLE_EQ(w.stoesse, f.erwartet.stoesse);
    EXPECT_DOUBLE_EQ(w.kessel, f.erwartet.kessel);
  }

  CSP_Zenth2VELK k_;
};

}  // namespace exttest
