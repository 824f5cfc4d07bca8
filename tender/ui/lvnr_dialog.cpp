/*
 * Fills one text field from the caller's string, selects it for overtyping and hands the edited
 * text back as UTF-8; without that field the setter does nothing and the getter gives an empty
 * string.
 */
#include "tender/ui/lvnr_dialog.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "tender/ui/velk_resources.h"

namespace {
constexpr int kLvNr = 1025;
}

CDlgLvNr::CDlgLvNr(wxWindow* parent, const std::string& lvNr) {
  VelkRessourcen().LoadDialog(this, parent, "108");
  SetLvNr(lvNr);
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kLvNr))) {
    t->SetFocus();
    t->SelectAll();
  }
  Fit();
  CentreOnParent();
}

std::string CDlgLvNr::LvNr() const {
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kLvNr));
  return t != nullptr ? t->GetValue().utf8_string() : std::string();
}

void CDlgLvNr::SetLvNr(const std::string& text) {
  // ChangeValue, unlike SetValue, sends no text event.
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kLvNr))) t->ChangeValue(wxString::FromUTF8(text));
}
