// The library that holds the tender program's windows (tender/velk/windows_module.cpp) and its
// one entry, as velk finds them in its program folder.
#pragma once

#include <memory>

class CVelkErweiterung;

// "velk_windows.so" in the program folder.
inline constexpr const char* kVelkFensterBibliothek = "velk_windows";
// int VelkStarteMitFenstern(int argc, char** argv, CVelkErweiterung* erweiterung): runs the
// program with windows on its full command line (argv[0] the program), taking over the bound
// extension (null: none), and answers its exit status.
inline constexpr const char* kVelkFensterEinstieg = "VelkStarteMitFenstern";
using VelkFensterEinstieg = int(int argc, char** argv, CVelkErweiterung* erweiterung);
