// The windowed start of the calculation program: wx's application object, which owns the
// application object with windows and runs its start-up inside wx's initialisation.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// Runs the program with windows (wxEntry) and answers its exit status. `args` are the program's
// arguments without the program path; argc and argv go to the toolkit.
int StarteMitFenstern(const std::vector<std::string>& args, int argc, char** argv);

// A failed toolkit assertion in the program a user runs: it is written to standard error with
// where it failed, and the program goes on (a user never meets the toolkit's assertion dialog).
// The tests keep assertions fatal through their own handler.
void ProtokolliereToolkitAssertion(const wxString& datei, int zeile, const wxString& funktion,
                                   const wxString& bedingung, const wxString& nachricht);
