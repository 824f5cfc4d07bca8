// The toolkit's own menu update, as when the user opens a menu: every menu of the main window's
// bar and of a calculation window's bar is opened (the frame's menu-open handling walks the items
// and sends each its update), with and without a mail program. A handler that changed the menu
// under the walk would stop at a toolkit assertion, which fails the test. Also the toolkit's
// assertions in the program a user runs: written out, never fatal.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <string>
#include <vector>

#include "document/calc_document.h"
#include "document/commands.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/wx_app.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"

namespace {

// Opens each menu of `frame`'s bar through the frame, as the toolkit does when the user opens it.
void OeffneAlleMenues(wxFrame& frame) {
  wxMenuBar* leiste = frame.GetMenuBar();
  ASSERT_NE(nullptr, leiste);
  for (size_t i = 0; i < leiste->GetMenuCount(); ++i) {
    wxMenu* menue = leiste->GetMenu(i);
    wxMenuEvent e(wxEVT_MENU_OPEN, 0, menue);
    e.SetEventObject(menue);
    frame.ProcessWindowEvent(e);
  }
}

class MenueAktualisierung : public ShellGuiTest {
 protected:
  void TearDown() override {
    app_->SetMailProgrammVorhanden(-1);
    ShellGuiTest::TearDown();
  }
  // Opens the sample into its window and answers the window's frame.
  wxFrame* OeffneFenster() {
    doc_ = app_->OeffneMitMeldung(beispiel_);
    if (doc_ == nullptr) return nullptr;
    guitest::Verarbeite();
    CZenthorWxDoc* adapter = app_->FensterDokument(*doc_);
    if (adapter == nullptr || adapter->GetViewsVector().empty()) return nullptr;
    return dynamic_cast<wxFrame*>(adapter->GetViewsVector().front()->GetFrame());
  }
  CZenthorDoc* doc_ = nullptr;
};

TEST_F(MenueAktualisierung, OpeningEveryMenuWithAndWithoutAMailProgram) {
  struct Fall {
    int mailProgramm;
    bool berechnet;
    bool punktDa;     // the mail item stands in the file menu
    bool punktAktiv;  // ... and is enabled after the menu opened
  };
  const Fall faelle[] = {
      {0, false, false, false}, {0, true, false, false}, {1, false, true, false}, {1, true, true, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE("mail program " + std::to_string(f.mailProgramm) + (f.berechnet ? ", calculated" : ""));
    app_->SetMailProgrammVorhanden(f.mailProgramm);
    wxFrame* fenster = OeffneFenster();
    ASSERT_NE(nullptr, fenster);
    doc_->SetBerechnet(f.berechnet ? 1 : 0);
    OeffneAlleMenues(*app_->MainFrame());
    OeffneAlleMenues(*fenster);
    OeffneAlleMenues(*fenster);  // a second opening finds the same menu
    wxMenuItem* punkt = fenster->GetMenuBar()->FindItem(WxCommandId(qkid::ID_FILE_SEND_MAIL));
    ASSERT_EQ(f.punktDa, punkt != nullptr);
    if (punkt != nullptr) {
      EXPECT_EQ(f.punktAktiv, punkt->IsEnabled()) << "the update reached the item";
    }
    // The undo item is updated by the same walk: without a change there is nothing to undo.
    wxMenuItem* rueck = fenster->GetMenuBar()->FindItem(WxCommandId(qkcmd::ID_UNDO));
    ASSERT_NE(nullptr, rueck);
    EXPECT_FALSE(rueck->IsEnabled());
    ASSERT_TRUE(app_->DocManager().CloseDocuments(true));
    guitest::Verarbeite();
  }
}

TEST(ToolkitAssertion, TheProgramWritesItOutAndGoesOn) {
  wxAssertHandler_t test = wxSetAssertHandler(&ProtokolliereToolkitAssertion);
  testing::internal::CaptureStderr();
  bool weiter = false;
  wxFAIL_MSG("Menuepunkt fehlt");
  weiter = true;
  const std::string ausgabe = testing::internal::GetCapturedStderr();
  wxSetAssertHandler(test);
  EXPECT_TRUE(weiter);
  EXPECT_NE(std::string::npos, ausgabe.find("toolkit assertion")) << ausgabe;
  EXPECT_NE(std::string::npos, ausgabe.find("Menuepunkt fehlt")) << ausgabe;
  EXPECT_NE(std::string::npos, ausgabe.find("menu_update_test.cpp")) << ausgabe;
}

}  // namespace
