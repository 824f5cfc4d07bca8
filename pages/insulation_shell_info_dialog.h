// "Info Dämmschalen": the insulation-shell thicknesses of a product system by diameter, opened from
// the construction-type page; its check box stops it from opening by itself for the section kind.
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class CDlgInfoDSchalen : public CXrcDialog {
 public:
  // `sektion` the settings section of the section kind that opened it ("VERB" or "SCHORN").
  CDlgInfoDSchalen(wxWindow* parent, std::string sektion);
  // OK: the check box goes to [section] "DaemmInfo".
  void OnOK();

 private:
  std::string m_strSektion;
};
