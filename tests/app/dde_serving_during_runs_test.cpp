// The headless program answers a second process's DDE request from the callbacks a calculation
// run makes between its passes: the run-progress window's steps and the module walks' message
// pump. The test makes those calls itself until the peer has its answer, so nothing depends on
// timing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/application.h"
#include "app/dde_serving_during_runs.h"
#include "app_test_support.h"
#include "calc/module.h"
#include "document/calc_document.h"
#include "platform/process/process.h"

namespace {

using apptest::ReadAll;

class DdeImLauf : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    apptest::ProgramFolderTest::SetUp();
    app_ = std::make_unique<CZenthorApp>();
    app_->Dienste().anlagenText = [](CZenthorDoc&) {
      return std::string("<ABGASANLAGE FORMAT=1 ERZEUGER=\"Lauf\"></ABGASANLAGE>");
    };
    ASSERT_TRUE(app_->StarteDdeDienst());
    app_->AddDocument(&doc_);
    app_->SetCurrentDocument(&doc_);
    antwort_ = prog_ + "/antwort.txt";
  }
  void TearDown() override {
    app_->RemoveDocument(&doc_);
    app_.reset();
    apptest::ProgramFolderTest::TearDown();
  }
  // Starts the peer's request and makes `zwischenDurchgaengen` until the peer has ended; the
  // peer's exit status (0: it got an answer, not a time-out).
  template <class F>
  int FrageWaehrend(F&& zwischenDurchgaengen) {
    plat::Process peer;
    EXPECT_TRUE(peer.Start({QK_APP_PEER, "request", antwort_})) << peer.Error();
    while (peer.Running()) zwischenDurchgaengen();
    peer.Wait(5000);
    return peer.Exited() ? peer.ExitCode() : -1;
  }

  std::unique_ptr<CZenthorApp> app_;
  CZenthorDoc doc_;
  std::string antwort_;
};

constexpr const char* kErwartet = "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Lauf\"></ABGASANLAGE>";

TEST_F(DdeImLauf, FortschrittDesLaufsBeantwortetAnfrage) {
  CDdeBedienungImLauf bedienung;
  const auto& ui = GetBerechnungsOberflaeche();
  ASSERT_TRUE(ui.erzeugeStatusFenster);
  CZenthorDoc doc;
  std::unique_ptr<CBerechnungsStatus> fenster = ui.erzeugeStatusFenster(355, doc);
  ASSERT_NE(fenster, nullptr);
  EXPECT_EQ(0, FrageWaehrend([&] { fenster->Schritt(); }));
  EXPECT_EQ(kErwartet, ReadAll(antwort_));
  // Nobody is there to press "Weiter": a series goes on by itself.
  fenster->SetzeWeiter(false);
  EXPECT_TRUE(fenster->IstWeiter());
}

TEST_F(DdeImLauf, ModulDurchlaufBeantwortetAnfrage) {
  CDdeBedienungImLauf bedienung;
  EXPECT_EQ(0, FrageWaehrend([] { CModul::VerarbeiteNachrichten(); }));
  EXPECT_EQ(kErwartet, ReadAll(antwort_));
}

TEST_F(DdeImLauf, NachDemLaufGeltenDieVorherigenRueckrufe) {
  { CDdeBedienungImLauf bedienung; }
  EXPECT_FALSE(GetBerechnungsOberflaeche().erzeugeStatusFenster);
}

}  // namespace
