// The main frame's bars and menus: the tool bar's table with the tender rule, the printer
// drop-down, the menu adaptation by command id, the fixed enable rules and help.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/calc_document.h"
#include "document/commands.h"
#include "platform/profile/profile.h"
#include "shell/core/recent_file_list.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/tool_bar.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"

namespace {

// The enable state an update handler of the frame gives `befehl`.
bool Aktiv(wxFrame& frame, int befehl) {
  wxUpdateUIEvent e(WxCommandId(befehl));
  e.SetEventObject(&frame);
  frame.ProcessWindowEvent(e);
  return !e.GetSetEnabled() || e.GetEnabled();
}

using Hauptfenster = ShellGuiTest;

TEST_F(Hauptfenster, ToolBarFollowsItsTableAndTheTenderSetting) {
  struct Fall {
    int velk;
    int knoepfe;
    bool angebot;
  };
  for (const Fall f : {Fall{0, 17, false}, Fall{1, 18, true}}) {
    plat::WriteProfileInt("VELK", "VELK", f.velk);
    auto* leiste = new CStandardToolBar(app_->MainFrame());
    EXPECT_EQ(f.knoepfe, leiste->Knoepfe());
    EXPECT_EQ(CStandardToolBar::Eintraege(f.angebot), static_cast<int>(leiste->GetToolsCount()));
    EXPECT_EQ(f.angebot, leiste->FindById(WxCommandId(qkcmd::ID_ANGEBOT_ERSTELLEN)) != nullptr);
    // Buttons in table order with their texts from the string table: the whole text in the tool
    // tip, the caption as much of it as the button's width takes.
    EXPECT_EQ(wxString("Neu"), leiste->FindById(wxID_NEW)->GetLabel());
    EXPECT_EQ(wxString::FromUTF8("Rückgängig"), leiste->FindById(WxCommandId(qkcmd::ID_UNDO))->GetShortHelp());
    for (int pos = 0; pos < static_cast<int>(leiste->GetToolsCount()); ++pos) {
      const wxToolBarToolBase* knopf = leiste->GetToolByPos(pos);
      if (knopf->IsSeparator()) continue;
      const wxString beschriftung = knopf->GetLabel();
      EXPECT_LE(leiste->GetTextExtent(beschriftung).x,
                std::max(leiste->KnopfBreite(), leiste->GetTextExtent(beschriftung.Left(1)).x))
          << knopf->GetShortHelp();
      const wxString anfang = beschriftung.EndsWith(wxString::FromUTF8("…"), nullptr)
                                  ? beschriftung.Left(beschriftung.length() - 1)
                                  : beschriftung;
      EXPECT_TRUE(knopf->GetShortHelp().StartsWith(anfang)) << beschriftung;
    }
    // The whole bar stands in one row on the screen it was made for.
    EXPECT_LE(leiste->GetBestSize().x, wxSystemSettings::GetMetric(wxSYS_SCREEN_X)) << f.knoepfe << " buttons";
    EXPECT_EQ(CStandardToolBar::Index(qkcmd::ID_DRUCKEN), leiste->GetToolPos(WxCommandId(qkcmd::ID_DRUCKEN)));
    EXPECT_EQ(wxITEM_DROPDOWN, leiste->FindById(WxCommandId(qkcmd::ID_DRUCKEN))->GetKind());
    leiste->Destroy();
  }
  EXPECT_EQ(25u, CStandardToolBar::Tabelle().size());
  EXPECT_EQ(-1, CStandardToolBar::Index(qkcmd::ID_DRUCKEN_EXPORT));
  EXPECT_EQ(0, CStandardToolBar::Index(qkid::ID_FILE_NEW));
}

TEST_F(Hauptfenster, PrinterDropDownNamesTheTwoReportPrinters) {
  plat::WriteProfileString("LuL", "Drucker1", "Buero Laser");
  plat::WriteProfileString("LuL", "Drucker2", "");
  wxMenu* menue = app_->MainFrame()->ToolBar()->DruckerMenue();
  ASSERT_NE(nullptr, menue);
  CMainFrame::BeschrifteDrucker(*menue);
  EXPECT_EQ(wxString("Buero Laser"), menue->FindItem(WxCommandId(qkcmd::ID_DRUCKER1))->GetItemLabelText());
  EXPECT_EQ(wxString("undefiniert"), menue->FindItem(WxCommandId(qkcmd::ID_DRUCKER2))->GetItemLabelText());
}

TEST_F(Hauptfenster, MenusAreAdaptedByCommandIdWhereverTheItemsStand) {
  struct Fall {
    int velk;
    bool angebot;
  };
  for (const Fall f : {Fall{0, false}, Fall{1, true}}) {
    plat::WriteProfileInt("VELK", "VELK", f.velk);
    for (const char* name : {"128", "129"}) {
      std::unique_ptr<wxMenuBar> leiste(wxXmlResource::Get()->LoadMenuBar(name));
      ASSERT_NE(nullptr, leiste);
      ASSERT_NE(nullptr, leiste->FindItem(WxCommandId(qkcmd::ID_SCHORNSTEINDATENBANK))) << "the resource holds it";
      app_->MainFrame()->PasseMenueAn(*leiste);
      app_->MainFrame()->PasseMenueAn(*leiste);  // twice changes nothing more
      EXPECT_EQ(nullptr, leiste->FindItem(WxCommandId(qkcmd::ID_SCHORNSTEINDATENBANK))) << name;
      wxMenuItem* angebot = leiste->FindItem(WxCommandId(qkcmd::ID_ANGEBOT_ERSTELLEN));
      EXPECT_EQ(f.angebot, angebot != nullptr) << name;
      // No menu is left with two separators side by side or one at either end.
      for (size_t m = 0; m < leiste->GetMenuCount(); ++m) {
        wxMenu* menue = leiste->GetMenu(m);
        const size_t n = menue->GetMenuItemCount();
        for (size_t i = 0; i < n; ++i) {
          const bool trenner = menue->FindItemByPosition(i)->IsSeparator();
          if (trenner) {
            EXPECT_TRUE(i > 0 && i + 1 < n) << name << " menu " << m << " item " << i;
            if (i + 1 < n) {
              EXPECT_FALSE(menue->FindItemByPosition(i + 1)->IsSeparator()) << name << " " << m;
            }
          }
        }
      }
      if (angebot != nullptr) {
        // Ctrl+Z is undo's; the tender command keeps its text without a shortcut.
        EXPECT_EQ(wxString("Angebo&t erstellen"), angebot->GetItemLabel());
      }
      if (wxMenuItem* undo = leiste->FindItem(WxCommandId(qkcmd::ID_UNDO))) {
        std::unique_ptr<wxAcceleratorEntry> taste(undo->GetAccel());
        ASSERT_NE(nullptr, taste);
        EXPECT_EQ('Z', taste->GetKeyCode());
      }
    }
  }
}

TEST_F(Hauptfenster, RecentFilesStandInTheFileMenuInOrder) {
  const std::string zweite = prog_ + "/Zweite.JX1";
  std::filesystem::copy_file(beispiel_, zweite);
  for (const std::string& p : {beispiel_, zweite}) app_->CloseDocument(app_->OeffneMitMeldung(p));
  wxMenuBar* leiste = app_->MainFrame()->GetMenuBar();
  ASSERT_NE(nullptr, leiste);
  wxMenuItem* erste = leiste->FindItem(WxCommandId(qkid::ID_FILE_MRU_FILE1));
  wxMenuItem* zweiteEintrag = leiste->FindItem(WxCommandId(qkid::ID_FILE_MRU_FILE1 + 1));
  ASSERT_NE(nullptr, erste);
  ASSERT_NE(nullptr, zweiteEintrag);
  EXPECT_TRUE(erste->GetItemLabelText().EndsWith("Zweite.JX1"));
  EXPECT_TRUE(zweiteEintrag->GetItemLabelText().EndsWith("Beispiel.JX1"));
  EXPECT_EQ(nullptr, leiste->FindItem(WxCommandId(qkid::ID_FILE_MRU_FILE1 + 2)));
  // Saved in the same order.
  CRecentFileList gelesen;
  gelesen.Lesen();
  EXPECT_EQ((std::vector<std::string>{zweite, beispiel_}), gelesen.Eintraege());
}

TEST_F(Hauptfenster, FixedEnableRules) {
  // The product database has no window here: never enabled.
  EXPECT_FALSE(Aktiv(*app_->MainFrame(), qkcmd::ID_SCHORNSTEINDATENBANK));
  // The tender hand-over: only for an active calculated document, and only to a tender program
  // with windows (one without would take the calculation over unseen and keep running).
  EXPECT_FALSE(Aktiv(*app_->MainFrame(), qkcmd::ID_ANGEBOT_ERSTELLEN));
  CZenthorDoc* doc = app_->OeffneMitMeldung(beispiel_);
  ASSERT_NE(nullptr, doc);
  doc->SetBerechnet(1);
  EXPECT_FALSE(Aktiv(*app_->MainFrame(), qkcmd::ID_ANGEBOT_ERSTELLEN)) << "no tender program with windows";
  apptest::WriteAll(prog_ + "/velk_windows.so", "");
  EXPECT_TRUE(Aktiv(*app_->MainFrame(), qkcmd::ID_ANGEBOT_ERSTELLEN));
  doc->SetModifiedFlag(true);
  EXPECT_FALSE(Aktiv(*app_->MainFrame(), qkcmd::ID_ANGEBOT_ERSTELLEN));
  // The bars: shown, checked; hidden by their command.
  wxUpdateUIEvent status(WxCommandId(qkid::ID_VIEW_STATUS_BAR));
  app_->MainFrame()->ProcessWindowEvent(status);
  EXPECT_TRUE(status.GetChecked());
  wxCommandEvent aus(wxEVT_MENU, WxCommandId(qkid::ID_VIEW_STATUS_BAR));
  app_->MainFrame()->ProcessWindowEvent(aus);
  EXPECT_FALSE(app_->MainFrame()->GetStatusBar()->IsShown());
}

TEST_F(Hauptfenster, HelpOnlyWithAnInstalledBook) {
  EXPECT_FALSE(app_->HatHilfe());
  EXPECT_FALSE(Aktiv(*app_->MainFrame(), qkid::ID_HELP_INDEX));
  EXPECT_FALSE(Aktiv(*app_->MainFrame(), qkid::ID_HELP_USING));
  // Without a book the help call does nothing (no window, no message).
  app_->WinHelp(0, CZenthorGuiApp::HILFE_KONTEXT);
  guitest::Verarbeite();
  apptest::WriteAll(CZenthorGuiApp::HilfeBuch(), "ein Hilfebuch");
  EXPECT_TRUE(app_->HatHilfe());
  EXPECT_TRUE(Aktiv(*app_->MainFrame(), qkid::ID_HELP_INDEX));
  plat::WriteProfileInt("Global", "Hilfe", 0);
  EXPECT_FALSE(app_->HatHilfe());
}

}  // namespace

namespace {

TEST_F(Hauptfenster, CommandsOfADocumentWindowsMenuReachTheProgram) {
  CZenthorDoc* doc = app_->OeffneMitMeldung(beispiel_);
  ASSERT_NE(nullptr, doc);
  wxWindow* fenster = app_->FensterDokument(*doc)->GetFirstView()->GetFrame();
  ASSERT_NE(nullptr, fenster);
  int dialoge = 0;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    EXPECT_EQ(100, d.GetId()) << "the about box";
    ++dialoge;
    return static_cast<int>(wxID_OK);
  });
  wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
  about.SetEventObject(fenster);
  fenster->ProcessWindowEvent(about);
  EXPECT_EQ(1, dialoge);
  // The product database stays disabled in the document window's menu as well.
  EXPECT_FALSE(Aktiv(*dynamic_cast<wxFrame*>(fenster), qkcmd::ID_SCHORNSTEINDATENBANK));
}

}  // namespace

namespace {

// A help book as wx reads it: a zip archive with a project, contents naming topic ids, and pages.
void SchreibeHilfebuch(const std::string& pfad) {
  wxFFileOutputStream datei(wxString::FromUTF8(pfad));
  wxZipOutputStream zip(datei);
  const std::pair<const char*, const char*> teile[] = {
      {"qk13384.hhp",
       "[OPTIONS]\nContents file=qk13384.hhc\nIndex file=qk13384.hhk\nTitle=Hilfe\nDefault topic=eins.htm\n"},
      {"qk13384.hhc",
       "<html><body><ul>"
       "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Start\">"
       "<param name=\"ID\" value=\"1\"><param name=\"Local\" value=\"eins.htm\"></object>"
       "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Berechnung\">"
       "<param name=\"ID\" value=\"42\"><param name=\"Local\" value=\"rechnen.htm\"></object>"
       "</ul></body></html>"},
      {"qk13384.hhk", "<html><body><ul></ul></body></html>"},
      {"eins.htm", "<html><body>Start</body></html>"},
      {"rechnen.htm", "<html><body>Berechnung</body></html>"},
  };
  for (const auto& [name, inhalt] : teile) {
    zip.PutNextEntry(name);
    zip.Write(inhalt, std::strlen(inhalt));
  }
  zip.Close();
}

TEST_F(Hauptfenster, InstalledHelpBookShowsTheTopic) {
  SchreibeHilfebuch(CZenthorGuiApp::HilfeBuch());
  ASSERT_TRUE(app_->HatHilfe());
  // The calculate command's help context leads to its topic.
  app_->WinHelp(65536 + qkcmd::ID_BERECHNEN, CZenthorGuiApp::HILFE_KONTEXT);
  ASSERT_NE(nullptr, app_->Hilfe());
  wxHtmlHelpFrame* fenster = app_->Hilfe()->GetFrame();
  ASSERT_NE(nullptr, fenster);
  EXPECT_TRUE(fenster->IsShown());
  fenster->Close();
  guitest::Verarbeite();
}

}  // namespace
