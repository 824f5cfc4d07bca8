/*
 * Sets up the start dialog from its resource and turns the user's choice into an end code. The
 * constructor reads the recent projects into m_Liste and shows them below one fixed entry; the
 * radio buttons switch the list on and off through ZeigeAuswahl. Bestaetige maps the selected row
 * back to m_Liste, so both must keep the same order.
 */
#include "shell/ui/start_dialog.h"

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include "foundation/strings.h"
#include "platform/profile/profile.h"

namespace {

constexpr int kNeu = 1015, kDiagnose = 1016, kProjekt = 1012, kListe = 1011;

}  // namespace

CDlgOpen::CDlgOpen(wxWindow* eltern, const std::string& aktuellerOrdner) {
  wxXmlResource::Get()->LoadDialog(this, eltern, "1547");
  SetTitle(wxString::FromUTF8(LoadString(57344)));
  m_pListe = dynamic_cast<wxListBox*>(FindWindow(kListe));
  m_Liste.Lesen();
  if (m_pListe != nullptr) {
    m_pListe->Append(wxString::FromUTF8(LoadString(10417)));
    for (std::size_t i = 0; i < m_Liste.Anzahl(); ++i)
      m_pListe->Append(wxString::FromUTF8(m_Liste.AnzeigeName(i, aktuellerOrdner)));
    // Row 0 is the fixed entry, so there is something to select even when no recent project
    // exists.
    m_pListe->SetSelection(0);
    m_pListe->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(Bestaetige()); });
  }
  if (wxRadioButton* projekt = Knopf(kProjekt)) projekt->SetValue(true);
  if (plat::GetProfileInt("ZarvDIAG", "Install", 0) == 0) {
    if (wxRadioButton* diag = Knopf(kDiagnose)) diag->Disable();
  }
  for (int id : {kNeu, kDiagnose, kProjekt}) {
    if (wxRadioButton* k = Knopf(id)) k->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ZeigeAuswahl(); });
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(Bestaetige()); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);
  // Setting a radio button from code sends no event, so the list's state has to be brought into
  // line once by hand.
  ZeigeAuswahl();
  Fit();
  CentreOnParent();
}

wxRadioButton* CDlgOpen::Knopf(int id) const { return dynamic_cast<wxRadioButton*>(FindWindow(id)); }

// A button the template lacks counts as not chosen; PROJEKT is what remains.
int CDlgOpen::Auswahl() const {
  if (Knopf(kNeu) != nullptr && Knopf(kNeu)->GetValue()) return NEU;
  if (Knopf(kDiagnose) != nullptr && Knopf(kDiagnose)->GetValue()) return DIAGNOSE;
  return PROJEKT;
}

void CDlgOpen::ZeigeAuswahl() {
  if (m_pListe != nullptr) m_pListe->Enable(Auswahl() == PROJEKT);
}

int CDlgOpen::Bestaetige() {
  switch (Auswahl()) {
    case NEU: return kNeu;
    case DIAGNOSE: return kDiagnose;
    default: break;
  }
  const int eintrag = m_pListe != nullptr ? m_pListe->GetSelection() : 0;
  // Covers the fixed row 0 and also -1, the answer of a list without a selection. Row 3 stands for
  // m_Liste entry 2.
  if (eintrag <= 0) return kProjekt;
  const std::size_t index = static_cast<std::size_t>(eintrag - 1);
  if (index >= m_Liste.Anzahl()) return kProjekt;
  plat::WriteProfileString("Global", "LstPrj", m_Liste.Eintraege()[index].c_str());
  return kListe;
}
