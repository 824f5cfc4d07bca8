// The calculation program's command numbers, each named once. The menus, the tool bar and the
// accelerators of the resources carry the numbers; the code binds, posts, enables and tests
// every command through these names (the framework's commands are qkid's, in
// foundation/framework_commands.h). The document posts some of them to its view after a run, so
// they live beside the document rather than with the windows.
#pragma once

#include "foundation/framework_commands.h"

namespace qkcmd {

enum Befehl : int {
  // The modules of the installation, opened in the master dialog.
  ID_WAERMEERZEUGER = 32771,
  ID_AUFBAU = 32777,
  ID_VERBINDUNGSSTUECK = 32780,
  ID_PROJEKT = 32783,
  ID_SCHORNSTEIN = 32785,
  ID_GRUNDDATEN = 40001,
  ID_SCHORNSTEINKOPF = 40003,
  ID_NEBENLUFT = 40004,
  ID_AUFSTELLRAUM = 40006,
  ID_WAERMETAUSCHER = 41538,
  // Calculation, optimisation and what follows from a result.
  ID_BERECHNEN = 40005,
  ID_OPTIMIEREN = 40014,
  ID_INFO = 40016,
  ID_INFO_AUTOMATIK = 41024,
  ID_LAGE_HOSENSTUECK = 41027,
  ID_MASSNAHMEN = 41028,
  ID_SAUGER = 41033,
  ID_OBERFLAECHENTEMPERATUR = 41037,
  ID_DRUCKVERHAELTNISSE = 41043,
  // The document's editing commands.
  ID_BEARBEITEN = 40007,  // the remark of the document
  ID_UNDO = 40018,
  ID_REDO = 40019,
  // Printing.
  ID_DRUCKEN_EXPORT = 40009,
  ID_SEITENANSICHT = 40010,
  ID_DRUCKER1 = 40039,
  ID_DRUCKER2 = 40040,
  ID_DRUCKEN = 40041,
  ID_DRUCKER_DEFINIEREN = 41036,
  // Presets and the common dialogs.
  ID_ANWENDER = 40008,
  ID_FORMULAR = 40011,
  ID_VOREINSTELLUNGEN = 40015,
  ID_ORTE = 41537,
  // "Anwender..." while no calculation window is active, "Legende" in a calculation window.
  ID_LEGENDE = 41536,
  ID_SCHORNSTEINDATENBANK = 41025,
  // The hand-over to the tender program, by the user and by the tender program's request.
  ID_ANGEBOT_ERSTELLEN = 40017,
  ID_UEBERGABE = 1065,
  ID_LAGE_WAERMETAUSCHER = 41539,  // "Lage Wärmetauscher..."
};

// Windows, controls and messages whose help topics the program names besides its commands (the
// resources carry the same numbers).
enum HilfeBezug : int {
  IDD_DOKUMENTFENSTER = 129,  // the calculation window
  IDD_ERGEBNIS_INFO = 294,    // the result info window
  IDP_VORSCHAU_FEHLER = 625,  // the message of a print preview that could not be shown
  IDC_SKIZZENLISTE = 1215,    // the sketch bar's selection list (its help counts as a command's)
};

}  // namespace qkcmd
