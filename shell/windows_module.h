// The library that holds the calculation program's windows (shell/windows_module.cpp) and its one
// entry, as qk13384 finds them in its program folder.
#pragma once

// "qk13384_windows.so" in the program folder.
inline constexpr const char* kFensterBibliothek = "qk13384_windows";
// int QkStarteMitFenstern(int argc, char** argv): runs the program with windows on its full
// command line (argv[0] the program) and answers its exit status.
inline constexpr const char* kFensterEinstieg = "QkStarteMitFenstern";
using FensterEinstieg = int(int argc, char** argv);
