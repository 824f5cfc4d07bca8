// The print part of the tender program, libvelkdruck.so: the tender's print job with the report
// layer and its cairo, pango and font libraries. The tender program loads it from its folder only
// when it prints or exports a tender, so the ordering-program mode and the DDE service start
// without that chain of libraries.
#pragma once

#include <string>

#include "platform/profile/profile.h"
#include "platform/text/text.h"

class CVELKDoc;

namespace plat::report {
class UiHooks;
}

namespace velk {

inline constexpr const char* kDruckBibliothek = "libvelkdruck.so";
inline constexpr const char* kDruckExportEinstieg = "VelkDruckExport";
inline constexpr const char* kDruckEinstieg = "VelkDruck";

// The export the print part offers under kDruckExportEinstieg: the tender `doc` as `format`
// ("PDF", "RTF", "HTML", "JPEG") into the file `datei` of `ordner`, without asking; 0 on success,
// else the print job's negative answer (the job has said why).
using DruckExportEinstieg = int(CVELKDoc& doc, const char* format, const char* datei, const char* ordner);

// Exports through the print part, which is loaded from the program folder unless the process
// holds it already. -1 with `fehler` naming the cause when the print part cannot be loaded.
int DruckExport(CVELKDoc& doc, const std::string& format, const std::string& datei, const std::string& ordner,
                std::string& fehler);

// The print the print part offers under kDruckEinstieg: the tender `doc` in print mode `modus`
// (CVelkPrint's: 1 and 2 the printers of the settings, 4 the print options, 5 the preview) with
// the windows `hooks` (print options and preview; null: none) over `owner`; 0 on success or a
// cancel, else the print job's negative answer (the job has said why).
// The printer set-up file of the tender forms' printer 1 or 2, kept per user: the print reads it,
// the printer definition writes it.
inline std::string DruckerDateiVon(int drucker) {
  return plat::UserConfigFolder() + plat::Format("/velk_PRT_%d.prt", drucker);
}

using DruckEinstieg = int(CVELKDoc& doc, int modus, plat::report::UiHooks* hooks, void* owner);

// Prints through the print part, loaded as for DruckExport. -1 with `fehler` naming the cause
// when the print part cannot be loaded.
int Drucke(CVELKDoc& doc, int modus, plat::report::UiHooks* hooks, void* owner, std::string& fehler);

}  // namespace velk
