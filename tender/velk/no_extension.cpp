// The build has no manufacturer extension: the program runs, and every take-over says that the
// extension is not loaded.
#include "tender/velk/extension_binding.h"

std::unique_ptr<CVelkErweiterung> BindeErweiterung() { return nullptr; }
