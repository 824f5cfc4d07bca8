// The DDE answer and the starts of the outside programs (tender program, cross-section estimate).
#include "app/dde_service.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/application.h"
#include "foundation/dde.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/dde/dde.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"

namespace {

// A folder from the settings with "\" read as "/" and no trailing separator ("/" stays "/").
std::string OrdnerAusEinstellung(const std::string& wert) {
  std::string s = wert;
  for (char& c : s)
    if (c == '\\') c = '/';
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

void CZenthorDDE::Exchange(std::string& text, int direction) {
  if (direction != 0) return;  // a poke brings nothing the program takes
  CZenthorDoc* doc = m_App.ActiveFrameDocument();
  const auto& anlagenText = m_App.Dienste().anlagenText;
  if (doc && anlagenText) {
    try {
      text = anlagenText(*doc);
      return;
    } catch (const std::exception&) {
      // A document that cannot describe itself is answered like no document: the tender
      // program then shows an empty installation instead of hanging on a failed request.
    }
  }
  text = kLeereAnlage;
}

bool CZenthorApp::OnAngebotErstellen() {
  if (m_Dde.Execute(kThemaBerechnungen, "AKTIVATE") && m_Dde.Execute(kThemaBerechnungen, "HOLEDATEN")) return true;

  const std::string ordner = OrdnerAusEinstellung(plat::GetProfileString("VELK", "Pfad", plat::ProgramFolder()));
  const std::string programm = plat::ResolveProgramPath(ordner + "/velk.exe");
  plat::StartOptions opt;
  opt.workingFolder = ordner;
  opt.ownSession = true;
  std::string fehler;
  if (plat::StartDetached({programm, "AUTO"}, opt, &fehler)) return true;
  QMessageBox(
      "VELK kann nicht gestartet werden.\nFühren Sie ggf. die Installation nochmals durch oder Starten Sie VELK\n"
      "über die Taskleiste und Führen die Datenübernahme nochmals aus.",
      {}, MB_OK);
  return false;
}

bool CZenthorApp::AngebotsprogrammMitFenstern() const {
  const std::string ordner = OrdnerAusEinstellung(plat::GetProfileString("VELK", "Pfad", plat::ProgramFolder()));
  std::error_code ec;
  return std::filesystem::is_regular_file(ordner + "/velk_windows.so", ec);
}

bool CZenthorApp::StartVelkAndWait() {
  const std::string ordner = plat::ProgramFolder();
  std::vector<std::string> argv{plat::ResolveProgramPath(ordner + "/VELK.exe")};
  argv.insert(argv.end(), m_Argumente.begin(), m_Argumente.end());
  plat::StartOptions opt;
  opt.workingFolder = ordner;
  plat::Process p;
  if (!p.Start(argv, opt)) return false;
  // The tender program asks this program for the installation's data while it runs: the DDE
  // conversations are served until it ends (without a service there is nothing to serve).
  CDDESrv* srv = CDDESrv::GetServer();
  if (plat::dde::Server* server = srv != nullptr ? srv->GetPlatformServer() : nullptr)
    plat::dde::ServeUntil(*server, [&p] { return !p.Running(); });
  else
    p.Wait(plat::Process::kInfinite);
  // A tender program that could take nothing over (no user to do it) says why on its own output;
  // the log of the run keeps that it ended so.
  if (p.Ended() && (!p.Exited() || p.ExitCode() != 0))
    std::fprintf(stderr, "qk13384: Das Angebotsprogramm hat nichts übernommen (Status %d).\n",
                 p.Exited() ? p.ExitCode() : 128 + p.Signal());
  return true;
}

bool CZenthorApp::StartDiagnose() {
  const std::string prog = plat::ProgramFolder();
  const std::string arbeit = OrdnerAusEinstellung(plat::GetProfileString("ZarvDIAG", "WorkPfad", prog));
  const std::string ordner = OrdnerAusEinstellung(plat::GetProfileString("ZarvDIAG", "PrgPfad", prog));
  const std::string programm = plat::ResolveProgramPath(ordner + "/ZarvDIAG.EXE");
  plat::StartOptions opt;
  opt.workingFolder = arbeit;
  opt.ownSession = true;
  plat::Process p;
  if (p.Start({programm}, opt)) {
    p.Detach();
    PostCloseMainWindow();
    return true;
  }
  const int code = errno != 0 ? errno : 2;  // ENOENT when the layer left no code
  QMessageBox(FormatString(10624, {code}), {}, MB_OK | MB_ICONSTOP);
  return false;
}
