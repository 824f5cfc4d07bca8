// Every command of the menus and of the tool bar, in each state of the program (no document, a
// single occupancy, a multiple occupancy): a command that is enabled after the toolkit's own
// update has a handler (it runs, with every dialog cancelled and every question answered), and no
// two enabled commands share a key. A command without its window yet is disabled, never a button
// that does nothing.
#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stockitem.h>
#include <wx/toolbar.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "document/commands.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/tool_bar.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"
#include "uilib/file_dialog.h"

namespace {

// One command as the user meets it: in a menu (with the key the toolkit gives it) or on the bar.
struct CBefehl {
  int wxId = 0;
  std::string text;
  bool aufLeiste = false;
  bool aktiv = false;
  int tastenArt = 0;  // wxACCEL_* of the key, when there is one
  int taste = 0;      // its key code (0: no key)
};

// The key the toolkit shows and answers for a menu item: the one its label names, else the stock
// key the toolkit gives an item with a stock id.
void Taste(const wxMenuItem& punkt, CBefehl& b) {
  std::unique_ptr<wxAcceleratorEntry> eigene(punkt.GetAccel());
  wxAcceleratorEntry taste = eigene ? *eigene : wxGetStockAccelerator(punkt.GetId());
  if (!taste.IsOk()) return;
  b.tastenArt = taste.GetFlags();
  b.taste =
      taste.GetKeyCode() >= 'a' && taste.GetKeyCode() <= 'z' ? taste.GetKeyCode() - 'a' + 'A' : taste.GetKeyCode();
}

void SammleMenue(wxMenu& menue, std::vector<CBefehl>& befehle) {
  for (wxMenuItem* punkt : menue.GetMenuItems()) {
    if (punkt->IsSeparator()) continue;
    if (punkt->IsSubMenu()) {
      SammleMenue(*punkt->GetSubMenu(), befehle);
      continue;
    }
    CBefehl b;
    b.wxId = punkt->GetId();
    b.text = punkt->GetItemLabelText().utf8_string();
    b.aktiv = punkt->IsEnabled();
    Taste(*punkt, b);
    befehle.push_back(b);
  }
}

class Befehlstabelle : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", prog_ + "/BeispielMehrfach.JX3");
    mehrfach_ = prog_ + "/BeispielMehrfach.JX3";
    vorherDatei_ = SetDateiDialogHandler([](const CDateiWahl&) { return std::nullopt; });
    // The exit command asks the frame to close: the test keeps it.
    app_->MainFrame()->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
      ++schliessVersuche_;
      if (e.CanVeto()) e.Veto();
    });
  }
  void TearDown() override {
    SetDateiDialogHandler(vorherDatei_);
    app_->DocManager().CloseDocuments(true);
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }

  // The frame whose menu the user sees: the active calculation window's, else the main window's.
  wxFrame* MenueRahmen() {
    if (CZenthorDoc* doc = app_->ActiveFrameDocument()) {
      if (CZenthorWxDoc* adapter = app_->FensterDokument(*doc))
        if (!adapter->GetViewsVector().empty()) return dynamic_cast<wxFrame*>(adapter->GetViewsVector()[0]->GetFrame());
    }
    return app_->MainFrame();
  }

  // The commands as the toolkit's update leaves them.
  std::vector<CBefehl> Befehle() {
    wxFrame* rahmen = MenueRahmen();
    std::vector<CBefehl> befehle;
    wxMenuBar* leiste = rahmen->GetMenuBar();
    EXPECT_NE(nullptr, leiste);
    if (leiste == nullptr) return befehle;
    for (size_t i = 0; i < leiste->GetMenuCount(); ++i) {
      wxMenu* menue = leiste->GetMenu(i);
      wxMenuEvent e(wxEVT_MENU_OPEN, 0, menue);
      e.SetEventObject(menue);
      rahmen->ProcessWindowEvent(e);
      SammleMenue(*menue, befehle);
    }
    CStandardToolBar* werkzeuge = app_->MainFrame()->ToolBar();
    werkzeuge->UpdateWindowUI();
    for (size_t i = 0; i < werkzeuge->GetToolsCount(); ++i) {
      const wxToolBarToolBase* knopf = werkzeuge->GetToolByPos(static_cast<int>(i));
      if (knopf->IsSeparator()) continue;
      CBefehl b;
      b.wxId = knopf->GetId();
      b.text = knopf->GetLabel().utf8_string();
      b.aufLeiste = true;
      b.aktiv = werkzeuge->GetToolEnabled(knopf->GetId());
      befehle.push_back(b);
    }
    return befehle;
  }

  // Runs the command as the menu or the bar sends it; true when a handler took it. A document it
  // made goes again (the windows it opened belong to their views, which close them).
  bool Fuehre(const CBefehl& b) {
    const std::set<CZenthorDoc*> vorher(app_->Dokumente().begin(), app_->Dokumente().end());
    CZenthorDoc* aktiv = app_->ActiveFrameDocument();
    guitest::CDialogAntwort dialoge([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
    guitest::CMeldungsAntwort boxen([](const guitest::CMeldung& m) {
      return (m.typ & 0xF) == MB_YESNO || (m.typ & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
    });
    wxCommandEvent e(wxEVT_MENU, b.wxId);
    bool behandelt = false;
    if (b.aufLeiste) {
      wxToolBar* werkzeuge = app_->MainFrame()->ToolBar();
      e.SetEventObject(werkzeuge);
      behandelt = werkzeuge->ProcessWindowEvent(e);
    } else {
      wxFrame* rahmen = MenueRahmen();
      e.SetEventObject(rahmen->GetMenuBar());
      behandelt = rahmen->ProcessWindowEvent(e);
    }
    guitest::Verarbeite();
    for (CZenthorDoc* doc : std::vector<CZenthorDoc*>(app_->Dokumente().begin(), app_->Dokumente().end()))
      if (vorher.count(doc) == 0)
        if (CZenthorWxDoc* adapter = app_->FensterDokument(*doc)) app_->DocManager().CloseDocument(adapter, true);
    guitest::Verarbeite();
    if (aktiv != nullptr)
      if (CZenthorWxDoc* adapter = app_->FensterDokument(*aktiv))
        if (!adapter->GetViewsVector().empty()) adapter->GetViewsVector()[0]->Activate(true);
    return behandelt;
  }

  void PruefeZustand(const std::string& zustand, const std::set<int>& erwartetAus) {
    SCOPED_TRACE(zustand);
    const std::vector<CBefehl> befehle = Befehle();
    ASSERT_FALSE(befehle.empty());
    std::map<std::pair<int, int>, std::string> tasten;
    for (const CBefehl& b : befehle) {
      const int befehl = ProgramCommandId(b.wxId);
      SCOPED_TRACE(std::to_string(befehl) + " \"" + b.text + "\"" + (b.aufLeiste ? " (tool bar)" : ""));
      if (erwartetAus.count(befehl) != 0) {
        EXPECT_FALSE(b.aktiv) << "disabled in this state";
      }
      if (!b.aktiv) continue;
      if (b.taste != 0) {
        const auto [it, neu] = tasten.emplace(std::make_pair(b.tastenArt, b.taste), b.text);
        EXPECT_TRUE(neu) << "the key is also on \"" << it->second << "\"";
      }
      // Commands that end or replace the state run last (below).
      if (befehl == qkid::ID_FILE_CLOSE || befehl == qkid::ID_APP_EXIT) continue;
      EXPECT_TRUE(Fuehre(b)) << "enabled without a handler";
      // A command that shows or hides a bar is given back.
      if (befehl == qkid::ID_VIEW_TOOLBAR || befehl == qkid::ID_VIEW_STATUS_BAR || befehl == qkcmd::ID_INFO_AUTOMATIK)
        Fuehre(b);
    }
    for (const CBefehl& b : befehle) {
      const int befehl = ProgramCommandId(b.wxId);
      if (b.aktiv && befehl == qkid::ID_APP_EXIT) {
        const int vorher = schliessVersuche_;
        EXPECT_TRUE(Fuehre(b)) << "\"" << b.text << "\" without a handler";
        EXPECT_EQ(vorher + 1, schliessVersuche_) << "exit asks the main window to close";
      }
    }
  }

  std::unique_ptr<CRechenfenster> fenster_;
  std::string mehrfach_;
  DateiDialogHandler vorherDatei_;
  int schliessVersuche_ = 0;
};

// Without a calculation window the document's commands on the tool bar have nothing to work on.
const std::set<int> kOhneDokumentAus = {
    qkid::ID_FILE_SAVE, qkcmd::ID_BERECHNEN, qkcmd::ID_OPTIMIEREN, qkcmd::ID_AUFSTELLRAUM, qkcmd::ID_GRUNDDATEN,
    qkcmd::ID_AUFBAU,   qkcmd::ID_PROJEKT,   qkcmd::ID_BEARBEITEN, qkcmd::ID_NEBENLUFT,    qkcmd::ID_SCHORNSTEINKOPF,
    qkcmd::ID_UNDO,     qkcmd::ID_REDO,      qkcmd::ID_DRUCKEN,    qkid::ID_FILE_SEND_MAIL};
// Commands that need a calculated multiple occupancy (the pressure conditions) or whose windows the
// program does not have yet, and the help without a help book.
const std::set<int> kImmerAus = {qkcmd::ID_DRUCKVERHAELTNISSE, qkcmd::ID_SCHORNSTEINDATENBANK, qkid::ID_HELP_INDEX,
                                 qkid::ID_HELP_USING, qkid::ID_CONTEXT_HELP};

TEST_F(Befehlstabelle, WithoutADocument) {
  std::set<int> aus = kOhneDokumentAus;
  aus.insert(qkid::ID_HELP_INDEX);
  PruefeZustand("no document", aus);
}

TEST_F(Befehlstabelle, SingleOccupancy) {
  ASSERT_NE(nullptr, OeffneAnsicht(beispiel_));
  std::set<int> aus = kImmerAus;
  PruefeZustand("single occupancy", aus);
}

TEST_F(Befehlstabelle, MultipleOccupancy) {
  ASSERT_NE(nullptr, OeffneAnsicht(mehrfach_));
  // The stored multiple sample is calculated: its pressure conditions can be shown.
  std::set<int> aus = kImmerAus;
  aus.erase(qkcmd::ID_DRUCKVERHAELTNISSE);
  PruefeZustand("multiple occupancy", aus);
}

}  // namespace
