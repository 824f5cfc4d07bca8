/*
 * Builds a panel with a choice list and a status text beside it, and gives access to both by index
 * and UTF-8 string. The list's entries come from string resources and are added one at a time
 * after Leeren. Both controls start disabled until AktiviereAlle(true).
 */
#include "shell/ui/sketch_bar.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include "foundation/strings.h"
#include "platform/profile/profile.h"

CdlgSkizzeBar::CdlgSkizzeBar(wxWindow* parent) : wxPanel(parent, IDD) {
  m_pListe = new wxChoice(this, IDC_LISTE, wxDefaultPosition, wxSize(260, -1));
  m_pText = new wxStaticText(this, IDC_TEXT, wxString(), wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
  auto* zeile = new wxBoxSizer(wxHORIZONTAL);
  zeile->Add(m_pListe, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
  zeile->Add(m_pText, 1, wxLEFT | wxALIGN_CENTER_VERTICAL, 8);
  SetSizerAndFit(zeile);
  // The list's tip is made in any case; it is attached (active) only while tips are wanted.
  auto* tipp = new wxToolTip(wxString::FromUTF8(LoadString(10460)));
  // A missing setting counts as 1, so tips are on by default. SetToolTip takes ownership of the
  // tip; otherwise it has to be deleted here.
  if (plat::GetProfileInt("Global", "ToolTip", 1) != 0)
    m_pListe->SetToolTip(tipp);
  else
    delete tipp;
  AktiviereAlle(false);
}

void CdlgSkizzeBar::Leeren() { m_pListe->Clear(); }

// An id without text adds nothing and answers -1, so later entries move up; use the returned
// position.
int CdlgSkizzeBar::AddEintrag(unsigned stringId) {
  const std::string text = LoadString(stringId);
  if (text.empty()) return -1;
  return m_pListe->Append(wxString::FromUTF8(text));
}

int CdlgSkizzeBar::GetAuswahl() const { return m_pListe->GetSelection(); }
// An index outside the list clears the selection: with three entries, both -1 and 3 do.
void CdlgSkizzeBar::SetAuswahl(int index) {
  m_pListe->SetSelection(index >= 0 && index < static_cast<int>(m_pListe->GetCount()) ? index : wxNOT_FOUND);
}
int CdlgSkizzeBar::GetAnzahl() const { return static_cast<int>(m_pListe->GetCount()); }
std::string CdlgSkizzeBar::GetEintrag(int index) const { return m_pListe->GetString(index).utf8_string(); }

void CdlgSkizzeBar::AktiviereAlle(bool an) {
  for (wxWindow* kind : GetChildren()) kind->Enable(an);
}

void CdlgSkizzeBar::SetStatusText(const std::string& text) { m_pText->SetLabel(wxString::FromUTF8(text)); }
std::string CdlgSkizzeBar::GetStatusText() const { return m_pText->GetLabel().utf8_string(); }
