// qk13384: reads its command line before it touches a toolkit. The jobs that need no user (print
// or export a stored project, the partner run without DEBUG, print a document given by path) and
// every start without a display run without windows: they never load or initialise GTK, and a
// document given by path has its results printed. Every other start loads the windows' library
// from the program folder and hands it the command line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/dde_serving_during_runs.h"
#include "app/service_wiring.h"
#include "document/calc_document.h"
#include "platform/dynlib/dynlib.h"
#include "platform/profile/profile.h"
#include "shell/core/diagram_curves.h"
#include "shell/core/navigator_drawing.h"
#include "shell/windows_module.h"

namespace {

void Verwendung(std::FILE* out) {
  std::fputs(
      "Verwendung: qk13384 [/CDSTART] [/p | /pt DRUCKER TREIBER ANSCHLUSS] DOKUMENT.jx1\n"
      "            qk13384 '<PRINT PROJEKT=\"Name\" DATEI=\"/pfad/bericht.pdf\" FORMAT=\"PDF\">'\n"
      "            qk13384 '<QERMAND IN=\"anfrage.txt\" OUT=\"antwort.txt\" DEBUG=0>'\n"
      "            qk13384 '<BERECHNUNG DATEI=\"...\">' | '<PLIMO ...>' | '<ZARVWEB ...>' | AUTO\n"
      "Ohne Fenster laufen die Aufträge PRINT und QERMAND, das Drucken mit /p und /pt und das\n"
      "Öffnen eines Dokuments (seine Ergebnisse werden ausgegeben).\n",
      out);
}

int Lauf(const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    Verwendung(stdout);
    return 0;
  }
  // Without a job or a document the program would wait for a user at its start dialog.
  CCmdLineInfo info;
  ParseCommandLine(args, info);
  CKommandoAuftrag auftrag;
  AuswertenKommandoZeile(CommandLineText(args), auftrag);
  if (!auftrag.m_bAuto && info.m_nShellCommand == CCmdLineInfo::ShellCommand::FileNew) {
    if (auftrag.m_bTagFehler) std::fprintf(stderr, "qk13384: command line: %s\n", auftrag.m_strTagFehler.c_str());
    Verwendung(stderr);
    return 2;
  }

  // Without an event loop the DDE conversations are served from inside the runs, between their
  // passes, and once the jobs are done before the service goes.
  CDdeBedienungImLauf ddeImLauf;
  CZenthorApp app;
  VerdrahteStandardDienste(app.Dienste());
  int status = 0;
  const bool gestartet = app.InitInstance(args);
  BedieneDdeDienst();
  if (!gestartet) {
    status = app.JobStatus() > 0 ? app.JobStatus() : 1;
  } else if (app.JobStatus() >= 0) {
    status = app.JobStatus();
    if (status == 0 && app.Auftrag().m_bPrint && !app.Dokumente().empty()) {
      std::fputs(ErgebnisZusammenfassung(*app.Dokumente().back()).c_str(), stdout);
      std::printf("Bericht: %s\n", app.Auftrag().m_strDatei.c_str());
    }
  } else if (!app.Dokumente().empty()) {
    // Opened for the user: without windows its results are printed instead.
    CZenthorDoc& doc = *app.Dokumente().back();
    std::printf("Dokument: %s\n", doc.GetPathName().c_str());
    std::fputs(ErgebnisZusammenfassung(doc).c_str(), stdout);
  } else if (app.Auftrag().HatTagModus() || app.IstAutomatik()) {
    status = 1;  // the job failed and said why
  }
  const int exitStatus = app.ExitInstance();
  return status != 0 ? status : exitStatus;
}

// The windows live in a library of their own, with their own copy of the program's state. The
// library stays loaded until the process ends: the toolkit keeps pointers into it.
int StarteFensterBibliothek(int argc, char** argv) {
  plat::DynLib fenster;
  FensterEinstieg* starte = nullptr;
  if (fenster.Open(kFensterBibliothek, plat::DynLib::Unload::Never))
    starte = fenster.Function<FensterEinstieg>(kFensterEinstieg);
  if (starte == nullptr) {
    std::fprintf(stderr, "qk13384: Die Fenster des Programms können nicht geöffnet werden: %s\n",
                 fenster.Error().c_str());
    return 1;
  }
  return starte(argc, argv);
}

}  // namespace

// True when a user may be there to work with windows: a display exists and the command line names
// no job that runs without a user.
bool MitFenstern(const std::vector<std::string>& args) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') return false;
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return false;
  CCmdLineInfo info;
  ParseCommandLine(args, info);
  CKommandoAuftrag auftrag;
  AuswertenKommandoZeile(CommandLineText(args), auftrag);
  return !LaeuftOhneBenutzer(info, auftrag);
}

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Whatever reaches this level (an unsafe temporary folder, a table that cannot be read, no
  // memory left) ends the program with its message and an error status, never with an abort.
  try {
    plat::RecordStartFolder();
    if (MitFenstern(args)) return StarteFensterBibliothek(argc, argv);
    // Reports carry the schematic and the fan diagram in every run, with windows and without.
    nav::RegistriereReportZeichner();
    RegistriereDiagrammZeichner();
    return Lauf(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qk13384: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "qk13384: unbekannter Fehler\n");
  }
  return 1;
}
