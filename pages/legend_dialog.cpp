/*
 * Shows a text from the caller in a dialog loaded from the resources and offers help on it.
 */
#include "pages/legend_dialog.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "uilib/command_ids.h"
#include "uilib/resources.h"
#include "uilib/ui_program.h"

namespace {
constexpr int IDC_TEXT = 1218;
constexpr int IDC_HILFE = 32773;
}  // namespace

CDlgLegende::CDlgLegende(wxWindow* parent, const std::string& text) {
  LadeRessourcen();
  // If the template cannot be loaded, an empty dialog is created instead. FindWindow then finds no
  // text field, m_pText stays null and Text returns an empty string.
  if (!wxXmlResource::Get()->LoadDialog(this, parent, wxString::Format("%d", kVorlage)))
    Create(parent, wxID_ANY, "Legende Funktionsnachweis");
  m_pText = dynamic_cast<wxTextCtrl*>(FindWindow(IDC_TEXT));
  if (m_pText != nullptr) m_pText->ChangeValue(wxString::FromUTF8(text));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { RufeHilfe(this, kHilfe); }, WxCommandId(IDC_HILFE));
  if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
  Fit();
  CentreOnParent();
}

std::string CDlgLegende::Text() const { return m_pText != nullptr ? m_pText->GetValue().utf8_string() : std::string(); }
