// The reminder of an old heat-generator database: its data stand (month/year), the supplier's
// address, the switch that stops the reminder and the order form of an update.
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class CDlgWdbBestell : public CXrcDialog {
 public:
  // `stand` as month/year ("06/2000").
  CDlgWdbBestell(wxWindow* parent, const std::string& stand);
  // The order form: the designer and the preview with [LuL] "Designer", else the print options
  // and the print. A failure is shown; 0 or the report layer's failure.
  int OnBestellung();
  std::string Text(int id) const;
};
