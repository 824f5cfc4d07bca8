// The windowed start of the calculation program: wx's application object, which owns the
// application object with windows and runs its start-up inside wx's initialisation.
#pragma once

#include <string>
#include <vector>

// Runs the program with windows (wxEntry) and answers its exit status. `args` are the program's
// arguments without the program path; argc and argv go to the toolkit.
int StarteMitFenstern(const std::vector<std::string>& args, int argc, char** argv);
