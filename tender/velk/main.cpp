// velk reads its command line before it touches a toolkit. The ordering-program run and every
// start without a display run without windows: the ordering-program run of the command line, and
// otherwise a loop that serves the program's DDE topics and runs the commands they post (a
// take-over on "HOLEDATEN", the one a start with AUTO posts), printing the tender after each
// take-over, until the process is asked to end (SIGINT, SIGTERM, SIGHUP); they never load the
// window toolkit. With a display every other start loads the windows' library from the program
// folder and hands it the command line and the bound extension.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/dde.h"
#include "platform/dde/dde.h"
#include "platform/dynlib/dynlib.h"
#include "tender/exchange/tender_program.h"
#include "tender/velk/extension_binding.h"
#include "tender/velk/windows_module.h"

namespace {

volatile std::sig_atomic_t g_ende = 0;

void Beenden(int) { g_ende = 1; }

void Verwendung(std::FILE* out) {
  std::fputs(
      "Verwendung: velk ULMO_File=KORB.xml ULMO_VERSION=1 ULMO_MODE=0 EN_FILE=BERECHNUNG.QK\n"
      "            velk [AUTO | LAS | QKAUTO | CAD | '<ZARVWEB PROJEKTID=\"...\">']\n"
      "Ohne Fenster schreibt der erste Aufruf den Warenkorb einer Berechnung; jeder andere Start\n"
      "bedient die DDE-Themen des Programms, übernimmt Berechnungen, die das Berechnungsprogramm\n"
      "übergibt, und gibt das Angebot aus, bis das Programm beendet wird.\n",
      out);
}

// What a start without a file waits for, in the user's words.
std::string WartetAuf(const CVelkKommandoZeile& k) {
  if (k.m_bPortal)
    return "wartet auf die Berechnung des Portalprojekts \"" + k.m_strPortalProjektId +
           "\" vom Berechnungsprogramm (Thema BERECHNUNGEN)";
  if (k.m_bLas) return "wartet auf eine Luft-Abgas-Berechnung vom LAS-Programm (Thema BERECHNUNGENLAS)";
  if (k.m_bAuto) return "wartet auf eine Berechnung vom Berechnungsprogramm (Thema BERECHNUNGEN)";
  if (k.m_bCad) return "wartet auf die Abschnitte des CAD-Programms (Thema ZarvData)";
  if (k.m_bQkAuto)
    return "wartet auf eine Berechnung, die das Berechnungsprogramm übergibt (Thema BERECHNUNGEN, Befehl HOLEDATEN)";
  return "wartet auf Berechnungen, die das Berechnungsprogramm übergibt (Thema BERECHNUNGEN, Befehl HOLEDATEN)";
}

int Lauf(const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    Verwendung(stdout);
    return 0;
  }
  CVelkProgramm app(BindeErweiterung());
  const bool gestartet = app.InitInstance(args);
  const CVelkKommandoZeile& k = app.Kommando();
  if (k.m_bUlmo) {
    if (app.m_nJobStatus == 0 || app.m_nJobStatus == 3 || app.m_nJobStatus == 4) {
      std::printf("Warenkorb: %s\n", app.m_strUlmoDatei.c_str());
      std::fputs(app.Uebersicht().c_str(), stdout);
    }
    app.ExitInstance();
    return gestartet ? 0 : (app.m_nJobStatus > 0 ? app.m_nJobStatus : 1);
  }
  if (k.m_bPartnerUebergabe && !k.OhneStartbild()) {
    // The partner run hands its calculation over for a user, who takes it over in the tender
    // program's window; without windows nobody can, and serving the topics until a signal would
    // keep the calculation program's run waiting for ever.
    std::fputs(
        "velk: Übergabe aus dem Partnerlauf des Berechnungsprogramms: ohne Fenster kann niemand die "
        "Berechnung übernehmen; es wird nichts übernommen.\n",
        stdout);
    app.ExitInstance();
    return 2;
  }
  if (k.m_nShell != CVelkKommandoZeile::Shell::Neu && !k.OhneStartbild()) {
    // A tender file for the user: without windows its content is printed.
    if (app.m_bGeoeffnet) std::fputs(app.Uebersicht().c_str(), stdout);
    app.ExitInstance();
    return app.m_bGeoeffnet ? 0 : 1;
  }

  std::signal(SIGINT, Beenden);
  std::signal(SIGTERM, Beenden);
  std::signal(SIGHUP, Beenden);
  CDDESrv* srv = CDDESrv::GetServer();
  if (!srv || !srv->GetPlatformServer()) {
    std::fprintf(stderr, "velk: DDE-Dienst nicht verfügbar: %s\n", srv ? srv->GetInitError().c_str() : "");
    app.ExitInstance();
    return 1;
  }
  std::fprintf(stderr, "velk: ohne Fenster; %s; bedient die DDE-Themen bis zum Beenden (SIGINT, SIGTERM)\n",
               WartetAuf(k).c_str());
  int uebernahmen = app.m_nUebernahmen;
  while (!g_ende) {
    app.RunPostedCommands();
    if (app.m_nUebernahmen != uebernahmen) {
      uebernahmen = app.m_nUebernahmen;
      std::fputs(app.Uebersicht().c_str(), stdout);
      std::fflush(stdout);
    }
    plat::dde::ServeUntil(*srv->GetPlatformServer(), [&app] { return g_ende != 0 || app.HatAuftraege(); });
  }
  return app.ExitInstance();
}

// True when a user may be there to work with windows: a display exists and the command line asks
// for no ordering-program run (the parsed mode, never a search in the line's text).
bool MitFenstern(const std::vector<std::string>& args) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') return false;
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return false;
  return !LiesVelkKommandoZeile(args).m_bUlmo;
}

// The windows live in a library of their own; it stays loaded until the process ends (the toolkit
// keeps pointers into it).
int StarteFensterBibliothek(int argc, char** argv) {
  plat::DynLib fenster;
  VelkFensterEinstieg* starte = nullptr;
  if (fenster.Open(kVelkFensterBibliothek, plat::DynLib::Unload::Never))
    starte = fenster.Function<VelkFensterEinstieg>(kVelkFensterEinstieg);
  if (starte == nullptr) {
    std::fprintf(stderr, "velk: Die Fenster des Programms können nicht geöffnet werden: %s\n", fenster.Error().c_str());
    return 1;
  }
  return starte(argc, argv, BindeErweiterung().release());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (MitFenstern(args)) return StarteFensterBibliothek(argc, argv);
    return Lauf(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velk: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "velk: unbekannter Fehler\n");
  }
  return 1;
}
