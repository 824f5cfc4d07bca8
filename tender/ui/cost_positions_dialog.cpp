/*
 * Lets the user pick or delete a stored cost position. The list holds only the texts, and an
 * entry's place in it is the sole link to its record, so list and database must stay in the same
 * order. The choice and its prices are copied into members when OK is pressed.
 */
#include "tender/ui/cost_positions_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/xrc/xmlres.h>

#include "tender/articledb/article_database.h"
#include "tender/ui/core/other_costs.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kListe = 1109, kLoeschen = 3;
}

CDlgSonDb::CDlgSonDb(wxWindow* parent, CDaBa& daba) : m_DaBa(daba) {
  VelkRessourcen().LoadDialog(this, parent, "157");
  if (wxListBox* l = Liste()) {
    for (const std::string& p : velk::KostenPositionen(m_DaBa)) l->Append(wxString::FromUTF8(p));
    if (l->GetCount() > 0) l->SetSelection(0);
  }
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, kListe);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoeschen(); }, kLoeschen);
  Fit();
  Centre();
}

wxListBox* CDlgSonDb::Liste() const { return dynamic_cast<wxListBox*>(FindWindow(kListe)); }

void CDlgSonDb::OnOK() {
  const wxListBox* l = Liste();
  m_nAuswahl = l != nullptr ? l->GetSelection() : wxNOT_FOUND;
  // List entries count from 0, stored positions from 1. Without a selection the dialog still
  // closes with OK, and the index is then -1.
  if (m_nAuswahl != wxNOT_FOUND) m_DaBa.LoadExtra(m_nAuswahl + 1, m_strBez, m_dPreis, m_dPreisEuro);
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}

void CDlgSonDb::OnLoeschen() {
  wxListBox* l = Liste();
  const int i = l != nullptr ? l->GetSelection() : wxNOT_FOUND;
  if (i == wxNOT_FOUND) return;
  l->Delete(static_cast<unsigned>(i));
  if (i > 0)
    l->SetSelection(i - 1);
  else
    l->SetSelection(wxNOT_FOUND);
  // Uses the index taken before the entry left the list; the selection has moved by now.
  m_DaBa.DeleteExtra(i + 1);
}
