// The tender position number of one line (CDlgLvNr, template 108 "LVNR"): the quick selection asks
// it after a take-over when its "LVNR" box is ticked.
#pragma once

#include <wx/dialog.h>

#include <string>

class CDlgLvNr : public wxDialog {
 public:
  CDlgLvNr(wxWindow* parent, const std::string& lvNr);

  std::string LvNr() const;
  void SetLvNr(const std::string& text);
};
