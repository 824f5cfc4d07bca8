// Where a report export may write, and how it writes there without destroying anything.
//
// An export never touches the target until it is complete: it is written into a private folder
// beside the target and moved over the target by rename (a symbolic link there is replaced, never
// written through). A target that is one of the program's own files (a file of its own kinds, any
// file in the program folder or a table folder of the settings, the file the job has open, the
// settings file) is refused, so a typo in a job cannot replace them.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Empty when `ziel` may be written by an export; otherwise the reason it is refused. `eigene`
// lists further files the job must not replace (the open document, the settings file).
std::string PruefeExportZiel(const std::string& ziel, const std::vector<std::string>& eigene);

// Runs `schreibe` with a path in a new private folder beside `ziel` (same name), then moves every
// file the export wrote there into the target's folder. The target stays as it was when the
// export fails or a move is refused. False with the reason in `fehler`.
bool ExportiereUeberZwischenordner(const std::string& ziel,
                                   const std::function<bool(const std::string& pfad, std::string& fehler)>& schreibe,
                                   std::string& fehler);
