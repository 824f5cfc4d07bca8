/*
 * The dialog asks for a variant's name, limited to kMaxLaenge characters.
 */
#include "pages/variant_dialog.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "uilib/resources.h"

CDlgVariante::CDlgVariante(wxWindow* parent) {
  LadeRessourcen();
  // Without the template a bare dialog is created; it has no input field, and Name() then gives an
  // empty string.
  if (!wxXmlResource::Get()->LoadDialog(this, parent, wxString::Format("%d", kVorlage)))
    Create(parent, wxID_ANY, "Variante definieren");
  m_pName = dynamic_cast<wxTextCtrl*>(FindWindow(1218));
  if (m_pName != nullptr) {
    m_pName->SetMaxLength(kMaxLaenge);
    m_pName->SetFocus();
  }
  // The explanation stands out in blue.
  if (wxWindow* erklaerung = FindWindow(1673)) erklaerung->SetForegroundColour(wxColour(0, 0, 255));
  Fit();
  CentreOnParent();
}

std::string CDlgVariante::Name() const {
  if (m_pName == nullptr) return {};
  // The cut counts characters before the conversion, so a name with umlauts can take more than 50
  // bytes.
  return m_pName->GetValue().Left(kMaxLaenge).utf8_string();
}
