// What the calculation program keeps from the files it writes at a user's or a caller's word.
#pragma once

#include <string>
#include <vector>

#include "platform/profile/output_target.h"

// Its own file kinds, the program folder, every table folder the settings name, and `files` (the
// open document, the settings file): for a report export and a partner run's output file.
plat::OwnFiles CalcOwnFiles(std::vector<std::string> files);
