// How the window works with the view the view library puts into it: undo and redo close the
// view's open input page first (code -3) and then tell it that the document was replaced (hint 2);
// closing the window asks the view first. Also the mail command's rule, the project-database
// save question and the last project written at close.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "document/commands.h"
#include "exchange/exchange_modes.h"
#include "platform/profile/profile.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/document_views.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"

namespace {

// A main view that records what the window tells it.
class CAufzeichnendeAnsicht : public wxPanel, public CDokumentAnsicht {
 public:
  CAufzeichnendeAnsicht(wxWindow* eltern, std::vector<std::string>& protokoll, bool& schliessen)
      : wxPanel(eltern), m_Protokoll(protokoll), m_bSchliessen(schliessen) {}
  bool OnSchliessen(int code) override {
    m_Protokoll.push_back("schliessen " + std::to_string(code));
    return m_bSchliessen;
  }
  void OnAktualisieren(int hint) override { m_Protokoll.push_back("hint " + std::to_string(hint)); }

 private:
  std::vector<std::string>& m_Protokoll;
  bool& m_bSchliessen;
};

class AnsichtImFenster : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    app_->Ansichten().hauptAnsicht = [this](wxWindow* eltern, CZenthorDoc&) -> wxWindow* {
      return new CAufzeichnendeAnsicht(eltern, protokoll_, schliessen_);
    };
    doc_ = app_->OeffneMitMeldung(beispiel_);
    ASSERT_NE(nullptr, doc_);
    adapter_ = app_->FensterDokument(*doc_);
    ASSERT_NE(nullptr, adapter_);
  }
  void Befehl(int befehl) {
    wxCommandEvent e(wxEVT_MENU, WxCommandId(befehl));
    adapter_->ProcessEvent(e);
  }
  bool Aktiv(int befehl, wxEvtHandler* objekt = nullptr) {
    wxUpdateUIEvent e(WxCommandId(befehl));
    e.SetEventObject(objekt);
    adapter_->ProcessEvent(e);
    return e.GetEnabled();
  }

  std::vector<std::string> protokoll_;
  bool schliessen_ = true;
  CZenthorDoc* doc_ = nullptr;
  CZenthorWxDoc* adapter_ = nullptr;
};

TEST_F(AnsichtImFenster, UndoClosesTheInputPageFirstThenReplacesTheDocument) {
  EXPECT_FALSE(Aktiv(qkcmd::ID_UNDO));
  // A change and a calculation put the state before it on the undo list.
  doc_->SetModifiedFlag(true);
  {
    guitest::CMeldungsAntwort boxen;  // whatever the run reports
    Befehl(qkcmd::ID_BERECHNEN);
  }
  ASSERT_TRUE(Aktiv(qkcmd::ID_UNDO)) << "a calculation after a change can be undone";
  EXPECT_FALSE(Aktiv(qkcmd::ID_REDO));
  protokoll_.clear();
  Befehl(qkcmd::ID_UNDO);
  EXPECT_EQ((std::vector<std::string>{"schliessen -3", "hint 2"}), protokoll_);
  EXPECT_TRUE(Aktiv(qkcmd::ID_REDO));
  protokoll_.clear();
  Befehl(qkcmd::ID_REDO);
  EXPECT_EQ((std::vector<std::string>{"schliessen -3", "hint 2"}), protokoll_);
}

TEST_F(AnsichtImFenster, AViewThatKeepsItsPageOpenKeepsTheWindow) {
  schliessen_ = false;
  EXPECT_FALSE(app_->DocManager().CloseDocument(adapter_));
  EXPECT_EQ(1u, app_->Dokumente().size());
  schliessen_ = true;
  EXPECT_TRUE(app_->DocManager().CloseDocument(adapter_));
  guitest::Verarbeite();
  EXPECT_TRUE(app_->Dokumente().empty());
  // The closed document is the last project of the settings.
  EXPECT_EQ(beispiel_, plat::GetProfileString("Global", "LstPrj", ""));
}

TEST_F(AnsichtImFenster, MailCommandOnlyWithAMailProgramAndACalculation) {
  std::unique_ptr<wxMenuBar> leiste(wxXmlResource::Get()->LoadMenuBar("129"));
  ASSERT_NE(nullptr, leiste);
  wxMenuItem* punkt = leiste->FindItem(WxCommandId(qkid::ID_FILE_SEND_MAIL));
  ASSERT_NE(nullptr, punkt);
  wxMenu* datei = punkt->GetMenu();
  app_->SetMailProgrammVorhanden(1);
  doc_->SetBerechnet(1);
  EXPECT_TRUE(Aktiv(qkid::ID_FILE_SEND_MAIL, datei));
  doc_->SetBerechnet(0);
  EXPECT_FALSE(Aktiv(qkid::ID_FILE_SEND_MAIL, datei));
  app_->SetMailProgrammVorhanden(0);
  doc_->SetBerechnet(1);
  EXPECT_FALSE(Aktiv(qkid::ID_FILE_SEND_MAIL, datei));
  // The frame leaves the item out when it builds a menu without a mail program.
  EXPECT_NE(nullptr, leiste->FindItem(WxCommandId(qkid::ID_FILE_SEND_MAIL))) << "an update never changes the menu";
  app_->MainFrame()->PasseMenueAn(*leiste);
  EXPECT_EQ(nullptr, leiste->FindItem(WxCommandId(qkid::ID_FILE_SEND_MAIL))) << "removed without a mail program";
  app_->SetMailProgrammVorhanden(-1);
}

TEST_F(AnsichtImFenster, ProjectDatabaseModeAsksWithItsOwnQuestion) {
  AustauschModus().projektDatenbank = true;
  doc_->m_Projekt.m_Nummer.m_strWert = "P-4711";
  doc_->SetModifiedFlag(true);
  for (const int antwort : {IDCANCEL, IDNO}) {
    guitest::CMeldungsAntwort boxen([&](const guitest::CMeldung&) { return antwort; });
    const bool zu = app_->DocManager().CloseDocument(adapter_);
    ASSERT_EQ(1u, boxen.Meldungen().size());
    EXPECT_NE(std::string::npos, boxen.Meldungen()[0].text.find("P-4711"));
    EXPECT_NE(std::string::npos, boxen.Meldungen()[0].text.find("Online-Dienst"));
    EXPECT_EQ(antwort == IDNO, zu);
  }
  AustauschModus().projektDatenbank = false;
}

}  // namespace
