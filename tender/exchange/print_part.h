// The print part of the tender program, libvelkdruck.so: the tender's print job with the report
// layer and its cairo, pango and font libraries. The tender program loads it from its folder only
// when it prints or exports a tender, so the ordering-program mode and the DDE service start
// without that chain of libraries.
#pragma once

#include <string>

class CVELKDoc;

namespace velk {

inline constexpr const char* kDruckBibliothek = "libvelkdruck.so";
inline constexpr const char* kDruckExportEinstieg = "VelkDruckExport";

// The export the print part offers under kDruckExportEinstieg: the tender `doc` as `format`
// ("PDF", "RTF", "HTML", "JPEG") into the file `datei` of `ordner`, without asking; 0 on success,
// else the print job's negative answer (the job has said why).
using DruckExportEinstieg = int(CVELKDoc& doc, const char* format, const char* datei, const char* ordner);

// Exports through the print part, which is loaded from the program folder unless the process
// holds it already. -1 with `fehler` naming the cause when the print part cannot be loaded.
int DruckExport(CVELKDoc& doc, const std::string& format, const std::string& datei, const std::string& ordner,
                std::string& fehler);

}  // namespace velk
