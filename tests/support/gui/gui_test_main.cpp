// The main of every GUI test program: wx is initialised without running its main loop (tests
// process events themselves, with a deadline), wx logs go to standard error, a failed wx assertion
// fails the running test, and message boxes and modal dialogs that no test expected fail it too
// (and are answered with their default, so nothing blocks).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "foundation/ui_hooks.h"
#include "uilib/file_dialog.h"
#include "uilib/resources.h"

namespace {

class CTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

void AssertFehler(const wxString& datei, int zeile, const wxString& funktion, const wxString& bedingung,
                  const wxString& nachricht) {
  ADD_FAILURE_AT(datei.utf8_str().data(), zeile) << "wx assertion in " << funktion.utf8_string() << ": "
                                                 << bedingung.utf8_string() << " " << nachricht.utf8_string();
}

// The last hook wx asks: a dialog that reached it was expected by nobody.
class CUnerwarteterDialog : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_string() << "\" (id " << dialog->GetId()
                  << ")";
    return wxID_CANCEL;
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  {
    // GTK reads its settings from a folder of the build: the caret does not blink, so a picture
    // never depends on the moment it was taken.
    const std::filesystem::path ordner = std::filesystem::path(QK_SCREENSHOT_DIR).parent_path() / "testtmp/gtk-config";
    std::error_code ec;
    std::filesystem::create_directories(ordner / "gtk-3.0", ec);
    const std::filesystem::path datei = ordner / "gtk-3.0/settings.ini";
    if (!std::filesystem::exists(datei)) {
      // Written beside and renamed: test programs start in parallel.
      const std::filesystem::path neu = datei.string() + "." + std::to_string(::getpid());
      std::ofstream(neu) << "[Settings]\ngtk-cursor-blink=false\n";
      std::filesystem::rename(neu, datei, ec);
    }
    ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
  }
  wxApp::SetInstance(new CTestApp);
  if (!wxEntryStart(argc, argv)) {
    std::fputs("the GUI toolkit could not start (no display?)\n", stderr);
    return 1;
  }
  wxTheApp->CallOnInit();
  wxLog::SetActiveTarget(new wxLogStream(&std::cerr));
  wxSetAssertHandler(&AssertFehler);
  wxInitAllImageHandlers();
  LadeRessourcen();
  SetMessageBoxHandler([](const std::string& text, const std::string&, unsigned typ) {
    ADD_FAILURE() << "unexpected message box: " << text;
    return DefaultMessageBoxAnswer(typ);
  });
  SetDateiDialogHandler([](const CDateiWahl& wahl) -> std::optional<std::string> {
    ADD_FAILURE() << "unexpected file dialog in " << wahl.ordner;
    return std::nullopt;
  });
  CUnerwarteterDialog unerwartet;
  unerwartet.Register();
  int ergebnis = 0;
  {
    // An event loop that is active but not run: tests dispatch its events themselves.
    wxEventLoopBase* loop = wxTheApp->GetTraits()->CreateEventLoop();
    wxEventLoopActivator aktiv(loop);
    ergebnis = RUN_ALL_TESTS();
    unerwartet.Unregister();
    // What tests left to close (top-level windows) is destroyed while the loop still runs.
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    wxTheApp->ProcessIdle();
    delete loop;
  }
  SetMessageBoxHandler({});
  SetDateiDialogHandler({});
  wxTheApp->OnExit();
  wxEntryCleanup();
  return ergebnis;
}
