// When a GAEB export runs and with which choices: the phase and character set the user chose last
// ([GAEB] "Phase", "Zeichensatz"), the GAEB command, and the automatic export beside a saved
// tender file ([GAEB] "AutoSave").
#pragma once

#include <string>

class CVELKApp;
class CVELKDoc;

namespace velk {

struct GaebWahl {
  int phasenIndex = 0;  // 0 phase 81, 1 phase 83, 2 phase 84
  int zeichensatz = 0;  // 0 Windows, 1 DOS
};

// The last choice from the settings (both 0 when there is none).
GaebWahl LeseGaebWahl();
// Stores the choice as the options dialog's OK does.
void SchreibeGaebWahl(const GaebWahl& wahl);

// The GAEB command with the options already chosen: the view's totals are recomputed, then the
// phase is written to `datei` (empty: the writer asks for the file). true when a file was written.
bool GaebBefehl(CVELKDoc& doc, const GaebWahl& wahl, const std::string& datei = {});

// The automatic export for an "AutoSave" value and the path of the tender file that was just
// written: 11/12 phase 81, 21/22 phase 83 (12 and 22 in the DOS character set), named after the
// tender file (its folder and its name without the extension) with ".d81" or ".d83". Any other
// value, or a document without a file, gives no export (`aktiv` false).
struct GaebAutoZiel {
  bool aktiv = false;
  int phasenIndex = 0;
  bool oem = false;
  std::string datei;
};
GaebAutoZiel GaebAutoSaveZiel(int autoSave, const std::string& tenderDatei);

// Runs after the tender file `tenderDatei` is in place: reads [GAEB] "AutoSave" and writes the GAEB
// file beside it without asking. true when a file was written.
bool GaebAutoSpeichern(CVELKDoc& doc, const std::string& tenderDatei);

// Fills the save hook of `app` with the automatic export (called once at start).
void GaebAutoSaveEinrichten(CVELKApp& app);

}  // namespace velk
