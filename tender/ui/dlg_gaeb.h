// The GAEB export options (template 198, "GAEB"): the exchange phase (81, 83 or 84) and the
// character set (Windows or DOS). The dialog starts with the choice the settings keep and stores
// the new one on OK; Cancel changes nothing. The group headings are drawn in the highlight colour.
#pragma once

#include <wx/dialog.h>

#include "tender/exchange/gaeb/gaeb_options.h"

class CVelkGuiProgramm;

class CDlgGaeb : public wxDialog {
 public:
  explicit CDlgGaeb(wxWindow* parent);

  const velk::GaebWahl& Wahl() const { return m_Wahl; }

 private:
  void OnOK(wxCommandEvent& e);

  velk::GaebWahl m_Wahl;
};

// The GAEB command (menu 32793): the list view takes its pending input and shows the totals, the
// options dialog runs, and on OK the writer exports the chosen phase through its save dialog.
void OnGaebBefehl(CVelkGuiProgramm& app);

// Registers the GAEB command and the writer's save dialog with the windows.
void RegistriereGaeb(CVelkGuiProgramm& app);
