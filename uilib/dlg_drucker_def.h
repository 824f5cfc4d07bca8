// "Drucker definieren": the two named printers of the report. Each is stored in the printer
// definition file the program of the dialog's parent names (uilib/ui_program.h).
#pragma once

#include <functional>

#include "platform/report/report.h"
#include "uilib/xrc_dialog.h"

class CDlgDruckerDEF : public CXrcDialog {
 public:
  CDlgDruckerDEF(wxWindow* parent);
  // The print set-up runs here (answer: confirmed); a test replaces it.
  std::function<bool(plat::report::PrinterSettings&)> m_Einrichten;
  void Definiere(int n);
};
