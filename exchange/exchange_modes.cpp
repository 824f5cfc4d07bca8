/*
 * Holds the state shared by the outside workflows: settings, two libraries and the hooks. Each
 * lives in a function-local static, built on first access and handed out by reference, so a change
 * made by one caller is seen by all.
 */
#include "exchange/exchange_modes.h"

#include <iostream>

#include "exchange/outside_libraries.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"

namespace {

CAustauschHooks StandardHooks() {
  CAustauschHooks h;
  h.meldung = [](const std::string& text) { std::cerr << text << '\n'; };
  // True means the program was started and has ended; its exit code is not looked at.
  h.starteUndWarte = [](const std::vector<std::string>& argv, const std::string& ordner, std::string* fehler) {
    plat::StartOptions o;
    o.workingFolder = ordner;
    plat::Process p;
    if (!p.Start(argv, o)) {
      if (fehler != nullptr) *fehler = p.Error();
      return false;
    }
    p.Wait();
    return true;
  };
  h.beenden = [] {};
  return h;
}

CAustauschHooks& Hooks() {
  static CAustauschHooks h = StandardHooks();
  return h;
}

}  // namespace

CAustauschModus& AustauschModus() {
  static CAustauschModus m;
  return m;
}

CProjektBibliothek& ProjektBibliothek() {
  static CProjektBibliothek b;
  return b;
}

CPortalBibliothek& PortalBibliothek() {
  static CPortalBibliothek b;
  return b;
}

bool StarteProjektDatenbankModus(std::string* fehler) {
  // A repeated start keeps the library that is already loaded.
  if (ProjektBibliothek().IstGeladen()) return true;
  return ProjektBibliothek().Laden(fehler);
}

void BeendeAustauschModi() {
  PortalBibliothek().Schliessen();
  ProjektBibliothek().Freigeben();
}

CAustauschHooks& AustauschHooks() { return Hooks(); }

// Assigns into the same object, so references obtained earlier from AustauschHooks() stay valid
// and see the defaults.
void SetzeAustauschHooksZurueck() { Hooks() = StandardHooks(); }

std::string VelkProgrammPfad() { return plat::ResolveProgramPath(plat::ProgramFolder() + "/VELK.EXE"); }
