/*
 * Runs the tender program inside the toolkit's event loop. The start function installs an
 * application object and enters wxEntry; OnInit then builds the message boxes and the program, and
 * OnExit ends them in the opposite order. The exit status leaves through an int on the start
 * function's stack, which the application object holds by reference, so it can still be read after
 * wxEntry has deleted that object.
 */
#include "tender/ui/velk_wx_app.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"
#include "uilib/message_boxes.h"
#include "uilib/toolkit_start.h"

namespace {

// A failed toolkit assertion in the program a user runs is written to standard error; the
// program goes on.
void ProtokolliereAssertion(const wxString& datei, int zeile, const wxString& funktion, const wxString& bedingung,
                            const wxString& nachricht) {
  std::fprintf(stderr, "velk: toolkit assertion in %s (%s:%d): %s %s\n", funktion.utf8_string().c_str(),
               datei.utf8_string().c_str(), zeile, bedingung.utf8_string().c_str(), nachricht.utf8_string().c_str());
}

class CVelkWxApp : public wxApp {
 public:
  CVelkWxApp(const std::vector<std::string>& args, std::unique_ptr<CVelkErweiterung> erweiterung, int& status)
      : m_Args(args), m_pErweiterung(std::move(erweiterung)), m_nStatus(status) {}

  bool OnInit() override {
    SetAppName("velk");
    SetAppDisplayName("VELK");
    VelkRessourcen();
    m_pMeldungen = std::make_unique<CWxMeldungen>();
    m_pApp = std::make_unique<CVelkGuiProgramm>(std::move(m_pErweiterung));
    if (!m_pApp->Starte(m_Args)) {
      // A failed start never answers 0: a job status that is not positive becomes 1. wx calls no
      // OnExit once OnInit has returned false, so the program is ended and released here.
      m_nStatus = m_pApp->m_nJobStatus > 0 ? m_pApp->m_nJobStatus : 1;
      m_pApp->ExitInstance();
      m_pApp.reset();
      m_pMeldungen.reset();
      return false;
    }
    return true;
  }

  int OnExit() override {
    if (m_pApp) {
      const int status = m_pApp->ExitInstance();
      if (m_nStatus == 0) m_nStatus = status;
      m_pApp.reset();
    }
    m_pMeldungen.reset();
    return wxApp::OnExit();
  }

 private:
  std::vector<std::string> m_Args;
  std::unique_ptr<CVelkErweiterung> m_pErweiterung;
  std::unique_ptr<CWxMeldungen> m_pMeldungen;
  std::unique_ptr<CVelkGuiProgramm> m_pApp;
  int& m_nStatus;
};

}  // namespace

int StarteVelkMitFenstern(const std::vector<std::string>& args, int argc, char** argv,
                          std::unique_ptr<CVelkErweiterung> erweiterung) {
  int status = 0;
  wxApp::SetInstance(new CVelkWxApp(args, std::move(erweiterung), status));  // wxEntry's clean-up deletes it
  wxSetAssertHandler(&ProtokolliereAssertion);
  BereiteToolkitStartVor();
  const int ergebnis = wxEntry(argc, argv);
  // The program's own status wins: a start that failed with job status 3 gives 3, whatever wxEntry
  // answers. A negative result with status 0, as when the toolkit cannot initialise, becomes 1.
  return status != 0 ? status : (ergebnis < 0 ? 1 : ergebnis);
}
