/*
 * Loads the form names and the two margins from the profile section LuL into the dialog and writes
 * them back on OK. Uebernehmen checks both margins first and returns early on a refusal, so
 * nothing is written unless both pass.
 */
#include "tender/ui/margins_dialog.h"

#include <wx/textctrl.h>

#include <cstdlib>

#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/ui/velk_resources.h"
#include "uilib/core/form_setup.h"
#include "uilib/parsed_edit.h"

namespace {

struct Formular {
  int id;
  const char* schluessel;
};
constexpr Formular kFormulare[] = {
    {1301, "Formular1"}, {1302, "FormularAus"}, {1303, "FormularBest"}, {1304, "FormularSkiz"}};

// Accepts a decimal comma as well as a point: "1,50" becomes "1.50" and gives 1.5. A missing key
// reads as 0, and so does text that does not start with a number.
double LiesRand(const char* schluessel) {
  std::string t = plat::GetProfileString("LuL", schluessel, "0");
  for (char& c : t)
    if (c == ',') c = '.';
  return std::atof(t.c_str());
}

}  // namespace

CDlgVelkFormularKonf::CDlgVelkFormularKonf(wxWindow* parent) {
  VelkRessourcen().LoadDialog(this, parent, "204");
  for (const Formular& f : kFormulare) SetText(f.id, plat::GetProfileString("LuL", f.schluessel, ""));
  m_Oben.m_dWert = LiesRand("RandOben");
  m_Links.m_dWert = LiesRand("RandLinks");
  for (CRandWert* w : {&m_Oben, &m_Links}) {
    CParsedEdit::SubclassWert(w, this);
    std::string text;
    w->GetText(text);
    SetText(w->m_nID, text);
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Uebernehmen(); }, wxID_OK);
  Fit();
  CentreOnParent();
}

std::string CDlgVelkFormularKonf::Text(int id) const {
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id));
  return t != nullptr ? t->GetValue().utf8_string() : std::string();
}

void CDlgVelkFormularKonf::SetText(int id, const std::string& text) {
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->ChangeValue(wxString::FromUTF8(text));
}

bool CDlgVelkFormularKonf::Uebernehmen() {
  for (CRandWert* w : {&m_Oben, &m_Links}) {
    auto* edit = dynamic_cast<CParsedEdit*>(FindWindow(w->m_nID));
    if (edit != nullptr && !edit->CheckValue()) {
      edit->SetFocus();
      return false;
    }
    w->SetText(Text(w->m_nID));
  }
  const CSeitenraender raender{m_Oben.m_dWert, m_Links.m_dWert};
  if (PruefeRaender(raender) != ERandPruefung::kOk) {
    m_strLetzteMeldung = RandMeldung();
    QMessageBox(m_strLetzteMeldung, "VELK", MB_OK | MB_ICONEXCLAMATION);
    // The left margin gets the focus only when the check names it; any other refusal goes to the
    // top one.
    if (wxWindow* w = FindWindow(PruefeRaender(raender) == ERandPruefung::kLinks ? 1040 : 1039)) w->SetFocus();
    return false;
  }
  for (const Formular& f : kFormulare) plat::WriteProfileString("LuL", f.schluessel, Text(f.id).c_str());
  // Two decimals are kept: 1.256 is stored as 1.26.
  plat::WriteProfileString("LuL", "RandOben", plat::Format("%.2f", raender.oben).c_str());
  plat::WriteProfileString("LuL", "RandLinks", plat::Format("%.2f", raender.links).c_str());
  // EndModal may be called only while the dialog runs modally; a direct call of Uebernehmen
  // outside that just sets the result.
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
  return true;
}
