// The print set-up over the print server's printers and their job options.
#pragma once

#include <string>
#include <vector>

#include "platform/report/report.h"
#include "uilib/xrc_dialog.h"

class CDlgDruckerWahl : public CXrcDialog {
 public:
  CDlgDruckerWahl(wxWindow* parent, const std::vector<std::string>& drucker);
  plat::report::PrinterSettings Wahl() const;
};
