#include "uilib/xrc_dialog.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xh_richtext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "uilib/resources.h"
#include "uilib/ui_program.h"

namespace xrc_steuerung {

wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

void Melde(unsigned text) {
  if (text != 0) QMessageBox(LoadString(text), {}, MB_OK | MB_ICONINFORMATION);
}

void SetzeTips(wxWindow* dlg, std::initializer_list<std::pair<int, const char*>> tips) {
  if (plat::GetProfileInt("Global", "ToolTip", 1) == 0) return;
  for (const auto& [id, text] : tips)
    if (wxWindow* w = dlg->FindWindow(id)) w->SetToolTip(W(text));
}

}  // namespace xrc_steuerung

using namespace xrc_steuerung;

// --- list sink ---------------------------------------------------------------------------------------

void CListBoxSink::ResetContent() { list_->Clear(); }
int CListBoxSink::AddString(const std::string& text) { return list_->Append(W(text)); }
void CListBoxSink::SetItemData(int index, std::intptr_t data) {
  list_->SetClientData(static_cast<unsigned>(index), reinterpret_cast<void*>(data));
}
std::intptr_t CListBoxSink::GetItemData(int index) const {
  return reinterpret_cast<std::intptr_t>(list_->GetClientData(static_cast<unsigned>(index)));
}
int CListBoxSink::GetCount() const { return static_cast<int>(list_->GetCount()); }
std::string CListBoxSink::GetText(int index) const { return U(list_->GetString(static_cast<unsigned>(index))); }
int CListBoxSink::SetCurSel(int index) {
  list_->SetSelection(index < 0 ? wxNOT_FOUND : index);
  return GetCurSel();
}
int CListBoxSink::GetCurSel() const { return list_->GetSelection(); }

// --- base ---------------------------------------------------------------------------------------------

void BreiteFuerTitel(wxDialog& dialog) {
  // The title bar's font is larger and bolder than the dialog's; a quarter more and room for the
  // close button and the frame.
  wxFont fett = dialog.GetFont();
  fett.MakeBold();
  const int titel = dialog.GetTextExtent(dialog.GetTitle()).x;
  int breite = 0;
  {
    wxClientDC dc(&dialog);
    dc.SetFont(fett);
    breite = dc.GetTextExtent(dialog.GetTitle()).x;
  }
  const int noetig = std::max(titel, breite) * 5 / 4 + 110;
  if (dialog.GetSize().x < noetig) {
    dialog.SetSize(wxSize(noetig, dialog.GetSize().y));
    dialog.SetMinSize(wxSize(noetig, dialog.GetMinSize().y));
  }
}

CXrcDialog::CXrcDialog(wxWindow* parent, const char* name) {
  LadeRessourcen();
  // The rich text control of the remark editor and the internal values is not among wx's
  // standard handlers.
  static const bool richText = (wxXmlResource::Get()->AddHandler(new wxRichTextCtrlXmlHandler), true);
  (void)richText;
  SetzeGeladen(wxXmlResource::Get()->LoadDialog(this, parent, name));
  // A help button opens the program's help book, or stays disabled without one.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { RufeHilfe(this, 0); }, wxID_HELP);
  PasseHilfeKnoepfeAn(*this);
  // Sized by the dialog after this: widened for its title when it is shown first.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    if (e.IsShown() && !m_bTitelBreite) {
      m_bTitelBreite = true;
      BreiteFuerTitel(*this);
    }
    e.Skip();
  });
}

namespace xrc_steuerung {

std::string Text(const wxWindow* dlg, int id) {
  if (auto* t = Fenster<wxTextCtrl>(dlg, id)) return U(t->GetValue());
  if (auto* c = Fenster<wxComboBox>(dlg, id)) return U(c->GetValue());
  if (auto* s = Fenster<wxStaticText>(dlg, id)) return U(s->GetLabel());
  return {};
}

void SetText(wxWindow* dlg, int id, const std::string& text, bool alsEingabe) {
  if (auto* t = Fenster<wxTextCtrl>(dlg, id)) {
    t->ChangeValue(W(text));
    if (alsEingabe) t->MarkDirty();
  } else if (auto* c = Fenster<wxComboBox>(dlg, id)) {
    c->ChangeValue(W(text));
  } else if (auto* st = Fenster<wxStaticText>(dlg, id)) {
    st->SetLabel(W(text));
  }
}

bool Checked(const wxWindow* dlg, int id) {
  if (auto* c = Fenster<wxCheckBox>(dlg, id)) return c->GetValue();
  if (auto* r = Fenster<wxRadioButton>(dlg, id)) return r->GetValue();
  return false;
}

void SetChecked(wxWindow* dlg, int id, bool on) {
  if (auto* c = Fenster<wxCheckBox>(dlg, id)) c->SetValue(on);
  if (auto* r = Fenster<wxRadioButton>(dlg, id)) r->SetValue(on);
}

}  // namespace xrc_steuerung

// --- base with typed values -----------------------------------------------------------------------

CQuarnXrcDialog::CQuarnXrcDialog(int templateId, wxWindow* parent, int promptMode, int helpContext)
    : CXrcSteuerung(templateId, parent, nullptr, promptMode) {
  m_Felder.m_nHelpContext = helpContext;
  // The base falls back to an empty dialog when the template is missing.
  SetzeGeladen(!GetChildren().empty());
}
