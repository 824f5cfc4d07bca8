/*
 * Shows the names of two stored printers and lets each be redefined. A button calls Definiere with
 * 1 or 2, which gets the settings from m_Einrichten, has DefiniereDrucker store them and updates
 * the matching name field.
 */
#include "uilib/dlg_drucker_def.h"

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "uilib/core/printer_setup.h"
#include "uilib/dlg_drucker_wahl.h"
#include "uilib/ui_program.h"

using namespace xrc_steuerung;

CDlgDruckerDEF::CDlgDruckerDEF(wxWindow* parent) : CXrcDialog(parent, "437") {
  if (!Geladen()) return;
  SetText(1595, GespeicherterDruckerName(1));
  SetText(1597, GespeicherterDruckerName(2));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Definiere(1); }, 1596);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Definiere(2); }, 1598);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  m_Einrichten = [this](plat::report::PrinterSettings& wahl) {
    std::string fehler;
    const std::vector<std::string> drucker = VerfuegbareDrucker(&fehler);
    // With no printer to offer, the message carries the query's error text, or "keine Drucker" if
    // there is none, and the set-up counts as cancelled.
    if (drucker.empty()) {
      QMessageBox(FormatString(19004, {"", fehler.empty() ? std::string("keine Drucker") : fehler}), {},
                  MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    CDlgDruckerWahl dlg(this, drucker);
    if (dlg.ShowModal() != wxID_OK) return false;
    wahl = dlg.Wahl();
    return true;
  };
  Fit();
}

void CDlgDruckerDEF::Definiere(int n) {
  plat::report::PrinterSettings wahl;
  if (!m_Einrichten || !m_Einrichten(wahl)) return;
  std::string name;
  // No program leads to an empty file path; the shown name changes only when DefiniereDrucker
  // succeeds.
  const CUiProgramm* programm = UiProgramm(this);
  if (DefiniereDrucker(n, programm ? programm->DruckerDatei(n) : std::string(), wahl, &name))
    SetText(n == 1 ? 1595 : 1597, name);
  Layout();
}
