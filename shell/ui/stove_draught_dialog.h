// The stove draught dialog: the user chooses which calculation of the outside stove draught
// program runs for the tiled stove. The hand-over itself (launch code, exchange file, start of the
// program, result file) is CHagosStart's; while the program runs, the windows keep painting and
// take no input.
#pragma once

#include <wx/dialog.h>

#include "shell/core/stove_draught_launch.h"

class CDlgHagos : public wxDialog {
 public:
  // Control ids of the choices 1 to 5.
  static constexpr int kWahlIds[5] = {1582, 1583, 1584, 1585, 1590};

  explicit CDlgHagos(wxWindow* eltern);

  // Checks the current choice's button and gives it the focus (before the dialog is shown).
  void Vorbereiten();
  // Runs choice `wahl` (1 with the exchange file); ends a shown dialog after a run that ended.
  void Waehle(int wahl);

  CHagosStart m_Start;

 private:
  void OnWahl(wxCommandEvent& event);
};

// Waits for the outside program in a nested event loop: every window stays painted and takes no
// input until the program has ended.
void WarteAufProgramm(plat::Process& programm);
