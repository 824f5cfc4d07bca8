// The windowed start of the tender program: wx's application object, which owns the program with
// windows and runs its start-up inside wx's initialisation.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CVelkErweiterung;

// Runs the program with windows (wxEntry) and answers its exit status. `args` are the program's
// arguments without the program path; argc and argv go to the toolkit.
int StarteVelkMitFenstern(const std::vector<std::string>& args, int argc, char** argv,
                          std::unique_ptr<CVelkErweiterung> erweiterung);
