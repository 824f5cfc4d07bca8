// A run pumps events between its steps; a calculate or optimise command for the running document
// that arrives meanwhile must not start a run inside its own run.
#include <gtest/gtest.h>

#include <memory>

#include "calc/module.h"
#include "run_test_support.h"

namespace {

class LaufImLaufTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_support::LadeBeispielBrennstoffe()); }
  void TearDown() override { BrennstoffListe.Clear(); }
  testsupport::ProfilScope profil{"[Global]\nMaxIteration=40\n"};
  run_support::MeldungsScope meldungen;
};

TEST_F(LaufImLaufTest, CommandsForTheRunningDocumentStartNoRunInsideItsRun) {
  auto doc = run_support::BaueMehrfach(2);
  const std::vector<double> allein = [] {
    auto d = run_support::BaueMehrfach(2);
    d->OnBerechnung();
    return std::vector<double>{double(d->GetBerechnet()), d->m_SKopf.m_pErgebnisMF ? 1.0 : 0.0};
  }();
  int gepumpt = 0;
  bool imLauf = false;
  auto alt = CModul::SetNachrichtenPumpe([&] {
    if (gepumpt++ > 0) return;
    imLauf = doc->IstImLauf();
    doc->OnQuerschnittOptimieren();
    doc->OnBerechnung();
  });
  doc->OnBerechnung();
  CModul::SetNachrichtenPumpe(alt);
  ASSERT_GT(gepumpt, 0) << "the run never pumped events";
  EXPECT_TRUE(imLauf);
  EXPECT_FALSE(doc->IstImLauf());
  EXPECT_EQ(doc->m_bQuerschnittReihe, 0) << "the optimisation command changed the running document";
  EXPECT_EQ((std::vector<double>{double(doc->GetBerechnet()), doc->m_SKopf.m_pErgebnisMF ? 1.0 : 0.0}), allein);
  EXPECT_NE(doc->GetBerechnet(), 0);
}

}  // namespace
