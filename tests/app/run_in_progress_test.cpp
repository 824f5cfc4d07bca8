// The application knows whether one of its documents is inside a calculation run: the windows ask
// it to drop commands that would start another run meanwhile.
#include <gtest/gtest.h>

#include <memory>

#include "app/application.h"
#include "calc/module.h"
#include "tests/document/run_test_support.h"

namespace {

class LaufendeRechnung : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(run_support::LadeBeispielBrennstoffe()); }
  void TearDown() override { BrennstoffListe.Clear(); }
  testsupport::ProfilScope profil{"[Global]\nMaxIteration=40\n"};
  run_support::MeldungsScope meldungen;
};

TEST_F(LaufendeRechnung, TheApplicationSeesARunOfAnyOfItsDocumentsWhileItLasts) {
  CZenthorApp app;
  auto ruhend = run_support::BaueMehrfach(2);
  auto fremd = run_support::BaueMehrfach(2);
  auto rechnend = run_support::BaueMehrfach(2);
  app.AddDocument(ruhend.get());
  EXPECT_FALSE(app.LaeuftEineRechnung());
  int gepumpt = 0;
  bool waehrendDesLaufs = false;
  auto alt = CModul::SetNachrichtenPumpe([&] {
    if (gepumpt++ == 0) waehrendDesLaufs = app.LaeuftEineRechnung();
  });
  // A document the application does not hold is none of its runs.
  fremd->OnBerechnung();
  ASSERT_GT(gepumpt, 0) << "the run never pumped events";
  EXPECT_FALSE(waehrendDesLaufs);
  gepumpt = 0;
  app.AddDocument(rechnend.get());
  rechnend->OnBerechnung();
  CModul::SetNachrichtenPumpe(alt);
  ASSERT_GT(gepumpt, 0) << "the run never pumped events";
  EXPECT_TRUE(waehrendDesLaufs);
  EXPECT_FALSE(app.LaeuftEineRechnung());
  app.RemoveDocument(rechnend.get());
  app.RemoveDocument(ruhend.get());
}

}  // namespace
