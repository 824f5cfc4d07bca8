// The library's application object, its settings-file path and the two entry points of the frame.
#include "extension/velkqk.h"

#include <unistd.h>

#include <filesystem>

#include "platform/profile/profile.h"

namespace {

// The folder part of a path; empty when it has none.
std::string OrdnerVon(const std::string& pfad) {
  const auto schnitt = pfad.find_last_of('/');
  if (schnitt == std::string::npos) return {};
  return pfad.substr(0, schnitt);
}

// Without a host folder: the current directory, any trailing separator removed.
std::string AktuellerOrdner() {
  std::error_code ec;
  std::string ordner = std::filesystem::current_path(ec).string();
  while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
  return ordner;
}

}  // namespace

std::string VelkqkIniPfad(const std::string& programmPfad) {
  std::string ordner = OrdnerVon(programmPfad);
  if (ordner.empty() && !programmPfad.empty() && programmPfad.front() == '/') ordner = "/";
  if (ordner.empty()) ordner = AktuellerOrdner();
  if (ordner.empty() || ordner.back() != '/') ordner += '/';
  return ordner + "VELKQK.INI";
}

CVelkqkApp::CVelkqkApp()
    : m_pOptionenWahl(std::make_unique<COptionenWahl>()), m_pMeldungen(std::make_unique<CVelkqkMeldungen>()) {
  InitInstance();
}

CVelkqkApp::~CVelkqkApp() { ExitInstance(); }

CVelkqkApp& CVelkqkApp::Get() {
  // Made on first use and kept until the library is unloaded.
  static CVelkqkApp app;
  return app;
}

bool CVelkqkApp::InitInstance() {
  // The host program is the executable of the process, wherever this library lies.
  std::error_code ec;
  const std::string programm = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  m_strIniPfad = VelkqkIniPfad(ec ? std::string() : programm);
  return true;
}

int CVelkqkApp::ExitInstance() { return 0; }

void CVelkqkApp::SetOptionenWahl(std::unique_ptr<COptionenWahl> wahl) {
  m_pOptionenWahl = wahl ? std::move(wahl) : std::make_unique<COptionenWahl>();
}

void CVelkqkApp::SetMeldungen(std::unique_ptr<CVelkqkMeldungen> meldungen) {
  m_pMeldungen = meldungen ? std::move(meldungen) : std::make_unique<CVelkqkMeldungen>();
}

extern "C" CDLLDatabase* SetPointers(CDLLDatabase* datenbank, CVELKApp* app) {
  CVelkqkApp& lib = CVelkqkApp::Get();
  lib.m_pDatenbank = datenbank;
  lib.m_pApp = app;
  return datenbank;
}
