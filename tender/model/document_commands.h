// What the tender document's commands take from their dialogs.
//
// The commands are operations of the document (tender_document.h): the GUI runs the dialog and
// then calls the operation with its result; headless callers (tests, the program's command-line
// modes) call the operations directly.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tender/model/project_record.h"

class CVELKApp;

namespace velk {

// Which section a delete or copy command acts on: the current one, or the one numbered `nummer`.
struct AbschnittWahl {
  bool anderer = false;  // false: the current section
  int nummer = 0;        // with anderer: the section number, 1..number of sections
};

// What the miscellaneous-costs dialog gives.
struct SonstigeKostenEingabe {
  std::string text;     // designation of the cost line; nothing happens when empty
  double menge = 1.0;   // quantity
  double preis = 0.0;   // unit price [currency]
  double rabatt = 0.0;  // discount [%]
  int modus = 0;        // 1: change the chosen line of the cost section; else add a line
  int zeile = 0;        // with mode 1: the chosen line (1-based) of the cost section
};

// The folder of the tender files of `app` (its DatenOrdner); without an application the
// normalized [Global] "DatPfad" with a trailing "/", or empty (names then stay relative).
std::string DatenOrdner(const CVELKApp* app);
// The name of the cost section.
std::string KostenAbschnittName();
// The path the project data give the tender: the data folder of `app`, then the project number
// as a plain file name with ".VELK", or "unbenann.velk".
std::string ProjektdatenPfad(const CProjekt& projekt, const CVELKApp* app);

// Picks the file to save as from the proposed path; nullopt cancels.
using DateiWahl = std::function<std::optional<std::string>(const std::string& vorschlag)>;

}  // namespace velk
