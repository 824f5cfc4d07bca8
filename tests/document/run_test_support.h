// Scopes for the calculation-run tests (message boxes, user-interface callbacks, settings).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/run_progress.h"
#include "foundation/ui_hooks.h"
#include "samples/run_installations.h"
#include "tests/calc/calc_test_support.h"

namespace run_support {

// Records every message box and answers with the default button (or a fixed answer).
class MeldungsScope {
 public:
  explicit MeldungsScope(int antwort = 0)
      : alt_(SetMessageBoxHandler([this, antwort](const std::string& t, const std::string&, unsigned typ) {
          texte.push_back(t);
          return antwort != 0 ? antwort : DefaultMessageBoxAnswer(typ);
        })) {}
  ~MeldungsScope() { SetMessageBoxHandler(std::move(alt_)); }
  MeldungsScope(const MeldungsScope&) = delete;
  MeldungsScope& operator=(const MeldungsScope&) = delete;
  std::vector<std::string> texte;

 private:
  MessageBoxHandler alt_;
};

// Records the posted commands.
class OberflaechenScope {
 public:
  OberflaechenScope() {
    CBerechnungsOberflaeche o;
    o.postBefehl = [this](CZenthorDoc&, int b) { befehle.push_back(b); };
    alt_ = SetBerechnungsOberflaeche(std::move(o));
  }
  ~OberflaechenScope() { SetBerechnungsOberflaeche(std::move(alt_)); }
  OberflaechenScope(const OberflaechenScope&) = delete;
  OberflaechenScope& operator=(const OberflaechenScope&) = delete;
  std::vector<int> befehle;

 private:
  CBerechnungsOberflaeche alt_;
};

// A calculation-run test: the sample fuels are loaded, message boxes are recorded, and the fuel
// list is left empty afterwards.
template <class Basis = ::testing::Test>
class LaufTestMit : public Basis {
 protected:
  void SetUp() override { ASSERT_TRUE(LadeBeispielBrennstoffe()); }
  void TearDown() override { BrennstoffListe.Clear(); }
  MeldungsScope meldungen;
};
using LaufTest = LaufTestMit<>;

}  // namespace run_support
