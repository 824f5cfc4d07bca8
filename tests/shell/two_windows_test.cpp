// Two calculation windows: activating a window makes its document the one the program answers
// for, and a DDE request from another process, served by the event loop, gets the active window's
// installation text.
#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/mdi.h>

#include <string>

#include "app/service_wiring.h"
#include "calc/document_query.h"
#include "document/calc_document.h"
#include "platform/process/process.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/splitter_frame.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

class ZweiFenster : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    app_->Dienste().anlagenText = [](CZenthorDoc& doc) {
      return "<ABGASANLAGE FORMAT=1><PROJEKT DATEI=\"" + doc.GetPathName() + "\"></ABGASANLAGE>";
    };
    ASSERT_TRUE(app_->StarteDdeDienst());
    app_->BedieneDdeImEventLoop();
    zweite_ = prog_ + "/Zweite.JX1";
    std::filesystem::copy_file(beispiel_, zweite_);
    erstes_ = app_->OeffneMitMeldung(beispiel_);
    zweites_ = app_->OeffneMitMeldung(zweite_);
    ASSERT_NE(nullptr, erstes_);
    ASSERT_NE(nullptr, zweites_);
    // The window opened last is the active one once the desktop has shown it.
    ASSERT_TRUE(guitest::WarteBis([&] { return app_->ActiveFrameDocument() == zweites_; }));
    guitest::Verarbeite();
  }
  void TearDown() override {
    if (app_) app_->ExitInstance();
    ShellGuiTest::TearDown();
  }
  void Aktiviere(CZenthorDoc* doc) {
    auto* frame = dynamic_cast<wxMDIChildFrame*>(app_->FensterDokument(*doc)->GetFirstView()->GetFrame());
    ASSERT_NE(nullptr, frame);
    frame->Activate();
    // What the desktop tells a window that becomes active.
    wxActivateEvent aktiv(wxEVT_ACTIVATE, true, frame->GetId());
    aktiv.SetEventObject(frame);
    frame->HandleWindowEvent(aktiv);
    ASSERT_TRUE(guitest::WarteBis([&] { return app_->ActiveFrameDocument() == doc; }));
  }
  // Asks the program over DDE from a second process, serving meanwhile through the event loop.
  std::string FrageUeberDde() {
    const std::string antwort = prog_ + "/antwort.txt";
    std::filesystem::remove(antwort);
    plat::Process partner;
    EXPECT_TRUE(partner.Start({QK_APP_PEER, "request", antwort}));
    EXPECT_TRUE(guitest::WarteBis([&] { return !partner.Running(); }, std::chrono::seconds(15)));
    EXPECT_TRUE(partner.Exited() && partner.ExitCode() == 0);
    return apptest::ReadAll(antwort);
  }

  std::string zweite_;
  CZenthorDoc* erstes_ = nullptr;
  CZenthorDoc* zweites_ = nullptr;
};

TEST_F(ZweiFenster, ActivationSwitchesTheDocumentQueriesReach) {
  for (CZenthorDoc* doc : {erstes_, zweites_, erstes_}) {
    SCOPED_TRACE(doc == erstes_ ? "erstes" : "zweites");
    Aktiviere(doc);
    EXPECT_EQ(doc, app_->GetCurrentDocument());
    EXPECT_EQ(doc, app_->FindeAntwortDokument());
  }
}

TEST_F(ZweiFenster, DdeRequestFromASecondProcessGetsTheActiveWindowsText) {
  Aktiviere(zweites_);
  EXPECT_EQ("<ABGASANLAGE FORMAT=1><PROJEKT DATEI=\"" + zweite_ + "\"></ABGASANLAGE>", FrageUeberDde());
  Aktiviere(erstes_);
  EXPECT_EQ("<ABGASANLAGE FORMAT=1><PROJEKT DATEI=\"" + beispiel_ + "\"></ABGASANLAGE>", FrageUeberDde());
}

}  // namespace
