// The windowed start-up: start screen, start dialog and what each of its end codes does, a
// document named on the command line, the crash-recovery question, the narrow-screen warning.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "shell/ui/doc_adapter.h"
#include "shell/ui/gui_app.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/start_dialog.h"
#include "shell/ui/start_windows.h"
#include "tests/app/app_test_support.h"
#include "tests/support/gui/gui_test.h"
#include "uilib/file_dialog.h"

namespace {

namespace fs = std::filesystem;

// The application with windows and a screen of a chosen width.
class CTestGuiApp : public CZenthorGuiApp {
 public:
  int ScreenWidth() const override { return breite > 0 ? breite : CZenthorGuiApp::ScreenWidth(); }
  int breite = 0;
};

class Start : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    SetMessageBoxHandler(previous_);  // GUI tests answer their boxes explicitly
    apptest::KopiereBeispiel(prog_);
    beispiel_ = prog_ + "/Beispiel.JX1";
    app_ = std::make_unique<CTestGuiApp>();
  }
  void TearDown() override {
    if (app_) app_->ExitInstance();
    app_.reset();
    guitest::Verarbeite();
    ProgramFolderTest::TearDown();
  }
  // Starts with `args`; the start dialog (when it comes) is answered by `dialog`.
  bool Starte(const std::vector<std::string>& args, const std::function<int(CDlgOpen&)>& dialog = {}) {
    guitest::CDialogAntwort antwort([&](wxDialog& d) {
      auto* start = dynamic_cast<CDlgOpen*>(&d);
      if (start == nullptr || !dialog) {
        ADD_FAILURE() << "unexpected dialog " << d.GetId();
        return static_cast<int>(wxID_CANCEL);
      }
      ++startDialoge_;
      return dialog(*start);
    });
    return app_->InitInstance(args);
  }
  void Einstellung(const std::string& sektion, const std::string& schluessel, const std::string& wert) {
    plat::WriteProfileString(sektion, schluessel.c_str(), wert.c_str());
  }

  std::unique_ptr<CTestGuiApp> app_;
  std::string beispiel_;
  int startDialoge_ = 0;
};

TEST_F(Start, EachEndCodeOfTheStartDialogDoesItsPart) {
  struct Fall {
    const char* name;
    std::function<int(CDlgOpen&)> waehle;
    std::size_t dokumente;  // documents with a window afterwards
    bool geaendert;         // the document starts as a changed new calculation
  };
  const Fall faelle[] = {
      {"new calculation",
       [](CDlgOpen& d) {
         d.Knopf(1015)->SetValue(true);
         return d.Bestaetige();
       },
       1, true},
      {"recent project",
       [this](CDlgOpen& d) {
         d.Liste()->SetSelection(1);
         const int code = d.Bestaetige();
         // The recent project's path is handed over through the settings.
         EXPECT_EQ(beispiel_, plat::GetProfileString("Global", "LstPrj", ""));
         return code;
       },
       1, false},
      {"another project", [](CDlgOpen& d) { return d.Bestaetige(); }, 1, false},
      {"cancel", [](CDlgOpen&) { return 2; }, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    app_ = std::make_unique<CTestGuiApp>();
    startDialoge_ = 0;
    Einstellung("Recent File List", "File1", beispiel_);
    Einstellung("Global", "LstPrj", "");
    {
      // The test program's own handler (which fails on an unexpected file dialog) comes back
      // after the start, also when an assertion ends the case early.
      struct Zurueck {
        DateiDialogHandler vorher;
        ~Zurueck() { SetDateiDialogHandler(std::move(vorher)); }
      } zurueck{SetDateiDialogHandler([&](const CDateiWahl& w) -> std::optional<std::string> {
        EXPECT_EQ(LoadString(1338), w.filter);
        EXPECT_EQ("*.jx?", w.dateiname);
        return beispiel_;
      })};
      ASSERT_TRUE(Starte({}, f.waehle));
    }
    EXPECT_EQ(1, startDialoge_);
    ASSERT_NE(nullptr, app_->MainFrame());
    EXPECT_TRUE(app_->MainFrame()->IsShown()) << "the program stays open";
    EXPECT_EQ(f.dokumente, app_->Dokumente().size());
    EXPECT_EQ(f.dokumente, app_->DocManager().GetDocumentsVector().size());
    if (f.dokumente == 1) {
      EXPECT_EQ(f.geaendert, app_->Dokumente().front()->IsModified());
    }
    app_->ExitInstance();
  }
}

TEST_F(Start, EstimateProgramChosenEndsTheProgramOnlyWhenItStarts) {
  Einstellung("ZarvDIAG", "Install", "1");
  auto waehleDiagnose = [](CDlgOpen& d) {
    d.Knopf(1016)->SetValue(true);
    return d.Bestaetige();
  };
  {
    // Not installed in its folder: the message, and the program stays.
    guitest::CMeldungsAntwort boxen;
    ASSERT_TRUE(Starte({}, waehleDiagnose));
    ASSERT_EQ(1u, boxen.Meldungen().size());
    EXPECT_NE(std::string::npos, boxen.Meldungen()[0].text.find("ZarvDIAG kann nicht gestartet werden"));
    guitest::Verarbeite();
    EXPECT_NE(nullptr, app_->MainFrame());
    app_->ExitInstance();
  }
  // Installed: it starts and the calculation program closes.
  const std::string diag = prog_ + "/ZarvDIAG.EXE";
  apptest::WriteAll(diag, "#!/bin/sh\nexit 0\n");
  fs::permissions(diag, fs::perms::owner_all);
  app_ = std::make_unique<CTestGuiApp>();
  ASSERT_TRUE(Starte({}, waehleDiagnose));
  EXPECT_TRUE(guitest::WarteBis([&] { return app_->MainFrame() == nullptr; }));
}

TEST_F(Start, StartScreenComesWithTheStartDialogAndGoesAfterTenTicksOrAClick) {
  ASSERT_TRUE(Starte({}, [](CDlgOpen&) { return 2; }));
  CDlgEroeffnen* screen = app_->StartScreen();
  ASSERT_NE(nullptr, screen);
  for (int i = 0; i < CDlgEroeffnen::kSekunden - 1; ++i) screen->Tick();
  EXPECT_EQ(1, screen->Rest());
  guitest::Verarbeite();
  EXPECT_NE(nullptr, app_->StartScreen());
  screen->Tick();
  EXPECT_TRUE(guitest::WarteBis([&] { return app_->StartScreen() == nullptr; }));
  // Shown again while it is up, it is only raised: still one window. It is painted before the
  // start-up goes on, which does not run the event loop for a while.
  app_->ShowStartScreen();
  CDlgEroeffnen* zweiter = app_->StartScreen();
  ASSERT_NE(nullptr, zweiter);
  EXPECT_TRUE(zweiter->IstGemalt()) << "a blank window while the program starts";
  app_->ShowStartScreen();
  EXPECT_EQ(zweiter, app_->StartScreen());
  wxMouseEvent klick(wxEVT_LEFT_DOWN);
  klick.SetEventObject(zweiter);
  zweiter->ProcessWindowEvent(klick);
  EXPECT_TRUE(guitest::WarteBis([&] { return app_->StartScreen() == nullptr; }));
}

// The start dialog stands above the shown main window, in its middle. Under a window manager (the
// start-up tests run under one too) the maximised frame is mapped some events after it was shown,
// and a window that did not get the focus is stacked below the focused one.
TEST_F(Start, TheStartDialogStandsOnTopInTheMiddleOfTheShownMainWindow) {
  const bool fensterverwalter = std::getenv("QK_FENSTERVERWALTER") != nullptr;
  if (fensterverwalter) {
    ASSERT_TRUE(guitest::WarteBis([] { return guitest::FensterverwalterLaeuft(); }))
        << "the window manager did not come up";
  }
  const std::string dialogTitel = "Startdialog im Test", rahmenTitel = "Hauptfenster im Test";
  bool oben = false;
  wxRect dialog, rahmen;
  ASSERT_TRUE(Starte({}, [&](CDlgOpen& d) {
    CMainFrame* f = app_->MainFrame();
    f->SetTitle(rahmenTitel);
    d.SetTitle(dialogTitel);
    d.Show();
    // Until the frame is maximised (under a window manager) and the dialog stands above it.
    oben = guitest::WarteBis([&] {
      const int r = guitest::Stapelrang(rahmenTitel);
      return (!fensterverwalter || f->IsMaximized()) && r >= 0 && guitest::Stapelrang(dialogTitel) > r &&
             d.GetScreenRect().Contains(f->GetScreenRect().GetPosition() + f->GetScreenRect().GetSize() / 2);
    });
    dialog = d.GetScreenRect();
    rahmen = f->GetScreenRect();
    d.Hide();
    return 2;
  }));
  EXPECT_TRUE(oben) << "the dialog at rank " << guitest::Stapelrang(dialogTitel) << ", the frame at "
                    << guitest::Stapelrang(rahmenTitel);
  const wxPoint mitteDialog = dialog.GetPosition() + dialog.GetSize() / 2;
  const wxPoint mitteRahmen = rahmen.GetPosition() + rahmen.GetSize() / 2;
  EXPECT_NEAR(mitteRahmen.x, mitteDialog.x, 40) << "frame " << rahmen.width << " x " << rahmen.height;
  EXPECT_NEAR(mitteRahmen.y, mitteDialog.y, 40) << "frame " << rahmen.width << " x " << rahmen.height;
}

TEST_F(Start, ADocumentOnTheCommandLineOpensWithoutDialogOrStartScreen) {
  ASSERT_TRUE(Starte({beispiel_}));
  EXPECT_EQ(0, startDialoge_);
  EXPECT_EQ(nullptr, app_->StartScreen());
  ASSERT_EQ(1u, app_->Dokumente().size());
  EXPECT_EQ(app_->Dokumente().front(), app_->ActiveFrameDocument());
  EXPECT_NE(nullptr, app_->FensterDokument(*app_->Dokumente().front()));
}

TEST_F(Start, ACrashCopyIsOfferedBeforeTheStartDialog) {
  struct Fall {
    int antwort;
    int startDialoge;
    std::size_t dokumente;
  };
  for (const Fall f : {Fall{IDYES, 0, 1}, Fall{IDNO, 1, 0}}) {
    SCOPED_TRACE(f.antwort);
    app_ = std::make_unique<CTestGuiApp>();
    startDialoge_ = 0;
    const std::string kopie = plat::PrivateTempFolder() + "/" + CZenthorDoc::CRASH_DATEI;
    fs::copy_file(beispiel_, kopie, fs::copy_options::overwrite_existing);
    std::vector<std::string> fragen;
    guitest::CMeldungsAntwort boxen([&](const guitest::CMeldung& m) {
      fragen.push_back(m.text);
      return f.antwort;
    });
    ASSERT_TRUE(Starte({}, [](CDlgOpen&) { return 2; }));
    ASSERT_EQ(1u, fragen.size());
    EXPECT_NE(std::string::npos, fragen[0].find("nicht ordnungsgemäß beendet"));
    EXPECT_EQ(f.startDialoge, startDialoge_);
    EXPECT_EQ(f.dokumente, app_->DocManager().GetDocumentsVector().size());
    app_->ExitInstance();
    std::error_code ec;
    fs::remove(kopie, ec);
  }
}

TEST_F(Start, EstimateChoiceOnlyWhenInstalledAndRecentFilesListed) {
  struct Fall {
    const char* install;
    std::vector<std::string> dateien;
    bool diagnose;
  };
  const Fall faelle[] = {
      {"0", {}, false},
      {"1", {}, true},
      {"1", {"/daten/Haus Meier.jx1", "/daten/projekte/2024/Schule.jx3"}, true},
  };
  for (const Fall& f : faelle) {
    Einstellung("ZarvDIAG", "Install", f.install);
    for (int i = 1; i <= 16; ++i)
      plat::WriteProfileString("Recent File List", ("File" + std::to_string(i)).c_str(), nullptr);
    for (std::size_t i = 0; i < f.dateien.size(); ++i)
      Einstellung("Recent File List", "File" + std::to_string(i + 1), f.dateien[i]);
    CDlgOpen dlg(nullptr, "/daten");
    EXPECT_EQ(f.diagnose, dlg.Knopf(1016)->IsEnabled()) << f.install;
    ASSERT_EQ(f.dateien.size() + 1, dlg.Liste()->GetCount());
    EXPECT_EQ(wxString::FromUTF8("Weitere Projekte..."), dlg.Liste()->GetString(0));
    EXPECT_EQ(0, dlg.Liste()->GetSelection());
    EXPECT_EQ(CDlgOpen::PROJEKT, dlg.Auswahl());
    EXPECT_TRUE(dlg.Liste()->IsEnabled());
    if (!f.dateien.empty()) {
      // Relative to the current folder when the file lies in it, else shortened to 30 characters.
      EXPECT_EQ(wxString::FromUTF8("Haus Meier.jx1"), dlg.Liste()->GetString(1));
      EXPECT_LE(dlg.Liste()->GetString(2).length(), 30u);
      EXPECT_TRUE(dlg.Liste()->GetString(2).EndsWith("Schule.jx3"));
    }
    // A new calculation chosen: the list is off.
    dlg.Knopf(1015)->SetValue(true);
    wxCommandEvent klick(wxEVT_RADIOBUTTON, 1015);
    klick.SetEventObject(dlg.Knopf(1015));
    dlg.Knopf(1015)->ProcessWindowEvent(klick);
    EXPECT_FALSE(dlg.Liste()->IsEnabled());
    EXPECT_EQ(1015, dlg.Bestaetige());
  }
}

TEST_F(Start, ANarrowScreenIsWarnedAbout) {
  for (int breite : {640, 1280}) {
    app_ = std::make_unique<CTestGuiApp>();
    app_->breite = breite;
    guitest::CMeldungsAntwort boxen;
    ASSERT_TRUE(Starte({beispiel_}));
    bool gewarnt = false;
    for (const auto& m : boxen.Meldungen()) gewarnt |= m.text == LoadString(10398);
    EXPECT_EQ(breite < 800, gewarnt) << breite;
    app_->ExitInstance();
  }
}

}  // namespace
