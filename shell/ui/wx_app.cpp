#include "shell/ui/wx_app.h"

#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/service_wiring.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/gui_app.h"
#include "uilib/message_boxes.h"
#include "uilib/resources.h"
#include "uilib/toolkit_start.h"

namespace {

// For the start benchmark: with QK_ERSTES_BILD_FD naming an open file descriptor, the first paint
// of a document's main view writes one line to it and the program then ends as if closed, so a
// measurement of the whole start ends at the first picture the user sees.
void MeldeErstesBild(CZenthorGuiApp& app, int fd) {
  auto fabrik = app.Ansichten().hauptAnsicht;
  auto gemeldet = std::make_shared<bool>(false);
  app.Ansichten().hauptAnsicht = [fabrik, fd, gemeldet, &app](wxWindow* eltern, CZenthorDoc& doc) -> wxWindow* {
    wxWindow* ansicht = fabrik ? fabrik(eltern, doc) : nullptr;
    if (ansicht == nullptr) return nullptr;
    ansicht->Bind(wxEVT_PAINT, [fd, gemeldet, &app](wxPaintEvent& e) {
      e.Skip();  // the view paints as always; the line follows its paint
      if (*gemeldet) return;
      *gemeldet = true;
      wxTheApp->CallAfter([fd, &app] {
        static constexpr char kZeile[] = "gemalt\n";
        if (::write(fd, kZeile, sizeof kZeile - 1) < 0) {
          // Nobody reads: the program ends all the same.
        }
        ::close(fd);
        app.PostCloseMainWindow();
      });
    });
    return ansicht;
  };
}

class CQkWxApp : public wxApp {
 public:
  // `status` receives the program's exit status; it outlives this object, which wx deletes.
  CQkWxApp(const std::vector<std::string>& args, int& status) : m_Args(args), m_nStatus(status) {}

  bool OnInit() override {
    SetAppName("qk13384");
    SetAppDisplayName("QK13384");
    LadeRessourcen();
    m_pMeldungen = std::make_unique<CWxMeldungen>();
    m_pApp = std::make_unique<CZenthorGuiApp>();
    VerdrahteStandardDienste(m_pApp->Dienste());
    m_pFenster = std::make_unique<CRechenfenster>(*m_pApp);
    if (const char* fd = std::getenv("QK_ERSTES_BILD_FD")) MeldeErstesBild(*m_pApp, std::atoi(fd));
    if (!m_pApp->InitInstance(m_Args)) {
      // wx does not call OnExit after a failed start: the application ends here.
      m_nStatus = m_pApp->JobStatus() > 0 ? m_pApp->JobStatus() : 1;
      m_pApp->ExitInstance();
      m_pFenster.reset();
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
      m_pFenster.reset();
      m_pApp.reset();
    }
    m_pMeldungen.reset();
    return wxApp::OnExit();
  }

 private:
  std::vector<std::string> m_Args;
  std::unique_ptr<CWxMeldungen> m_pMeldungen;
  std::unique_ptr<CZenthorGuiApp> m_pApp;
  std::unique_ptr<CRechenfenster> m_pFenster;
  int& m_nStatus;
};

}  // namespace

void ProtokolliereToolkitAssertion(const wxString& datei, int zeile, const wxString& funktion,
                                   const wxString& bedingung, const wxString& nachricht) {
  std::fprintf(stderr, "qk13384: toolkit assertion in %s (%s:%d): %s %s\n", funktion.utf8_string().c_str(),
               datei.utf8_string().c_str(), zeile, bedingung.utf8_string().c_str(), nachricht.utf8_string().c_str());
}

int StarteMitFenstern(const std::vector<std::string>& args, int argc, char** argv) {
  int status = 0;
  wxApp::SetInstance(new CQkWxApp(args, status));  // wxEntry's clean-up deletes it
  wxSetAssertHandler(&ProtokolliereToolkitAssertion);
  BereiteToolkitStartVor();
  const int ergebnis = wxEntry(argc, argv);
  return status != 0 ? status : (ergebnis < 0 ? 1 : ergebnis);
}
