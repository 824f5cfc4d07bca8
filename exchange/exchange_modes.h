// The outside workflows the calculation program can run in (project database, web portal,
// partner batch run) and what they share: the settings the command line gives them, the
// program-wide outside libraries, and the hooks through which they reach the user interface and
// the tender program.
//
// The command-line layer fills AustauschModus() once at start; everything here reads it. The
// hooks default to headless behaviour (messages to standard error, the tender program started
// from the program folder and waited for), and the GUI or a test replaces them.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CPortalBibliothek;
class CProjektBibliothek;

struct CAustauschModus {
  // Project-database mode (PLIMO).
  bool projektDatenbank = false;
  std::string datenPfad;   // DATENPFAD: folder of the exchange file "Zenthor.txt"
  int anlageId = 0;        // ABGASANLAGENID
  int berechnungId = 0;    // BERECHNUNGID; the project library may update it
  int bibliothekWert = 0;  // handed to the project library by reference, never set here
  // Portal mode (ZARVWEB).
  bool portal = false;
  std::string portalProjektId;  // PROJEKTID; checked to be a plain id before any file or command use
  // Partner mode (QERMAND).
  int partner = 0;
  std::string partnerEin;  // IN: the request file; the result lines are appended to it
  std::string partnerAus;  // OUT: the warning file of a failed run
  int debug = 0;           // DEBUG: show the input, keep the program open after a failure
};

// The program-wide settings of the outside workflows.
CAustauschModus& AustauschModus();

// The program-wide outside libraries. The project library is loaded when project-database mode
// starts (StarteProjektDatenbankModus); the portal library by the portal import.
CProjektBibliothek& ProjektBibliothek();
CPortalBibliothek& PortalBibliothek();

// Start of project-database mode: loads the project library from the program folder. False with
// a German reason when it cannot be loaded; the saves of that mode then report their failure.
bool StarteProjektDatenbankModus(std::string* fehler = nullptr);
// End of the program: stops and frees both libraries.
void BeendeAustauschModi();

struct CAustauschHooks {
  // A message box (headless: standard error).
  std::function<void(const std::string&)> meldung;
  // Starts a program with an argument vector in a working folder and waits for its end; false
  // with `fehler` when it could not be started.
  std::function<bool(const std::vector<std::string>& argv, const std::string& ordner, std::string* fehler)>
      starteUndWarte;
  // Asks the program to end (posts its quit message).
  std::function<void()> beenden;
};
// The hooks in use; tests and the GUI replace single entries.
CAustauschHooks& AustauschHooks();
// Back to the headless defaults.
void SetzeAustauschHooksZurueck();

// Path of the tender program in the program folder ("VELK.EXE", matched without regard to case;
// the ".EXE" may be missing on Linux).
std::string VelkProgrammPfad();
