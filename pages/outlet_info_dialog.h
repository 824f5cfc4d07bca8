// "Information Mündung": an information text with a check box that stops it from opening by itself
// (the outlet page's information; the calculate command uses it for the air-flue information).
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class DlgInfoMuendung : public CXrcDialog {
 public:
  explicit DlgInfoMuendung(wxWindow* parent);
  // Set before the dialog is shown: an empty caption or text keeps the template's.
  std::string m_strCaption;
  std::string m_strText;
  std::string m_strSektion = "MUENDUNG";
  std::string m_strSchluessel = "InfoMuendung";
  // Sets the caption, text and check box; ShowModal calls it, tests call it for a dialog not shown.
  void Vorbereiten();
  int ShowModal() override;
  // The check box clicked: its state goes to the settings at once.
  void SchalteNichtMehrAnzeigen(bool an);

 private:
  bool m_bVorbereitet = false;
};
