// The library's application object, its settings-file path and the two entry points of the frame.
#include "extension/velkqk.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/profile/profile.h"

namespace {

// The folder this library was loaded from; empty when the loader cannot say.
std::string BibliotheksOrdner() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&VelkqkIniPfad), &info) == 0 || !info.dli_fname) return {};
  const std::filesystem::path datei(info.dli_fname);
  return datei.is_absolute() ? datei.parent_path().string() : std::string();
}

}  // namespace

std::string VelkqkIniPfad(const std::string& programmPfad, const std::string& ersatzOrdner) {
  // Only an absolute path names a folder; a bare or relative name would count from the
  // working folder, which this library never reads.
  const std::filesystem::path programm(programmPfad);
  std::filesystem::path ordner = programm.is_absolute() ? programm.parent_path() : std::filesystem::path();
  if (ordner.empty() && std::filesystem::path(ersatzOrdner).is_absolute()) ordner = ersatzOrdner;
  if (ordner.empty()) return {};
  return (ordner / "VELKQK.INI").lexically_normal().string();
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
  // The host program is the executable of the process, wherever this library lies; when the
  // system cannot name it, the library's own folder (which the program folder holds) stands in.
  std::error_code ec;
  const std::string programm = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  m_strIniPfad = VelkqkIniPfad(ec ? std::string() : programm, BibliotheksOrdner());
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
