/*
 * Offers the stored texts of one value in a list box and hands back the one chosen. ZeigeHistorie
 * keeps the dialog on the stack, and OnOK copies the selected text into the dialog before it ends,
 * so the caller's string changes only after OK.
 */
#include "uilib/dlg_historie.h"

#include <wx/listbox.h>
#include <wx/xrc/xmlres.h>

#include "uilib/core/value_lists.h"
#include "uilib/resources.h"

CDlgHistorie::CDlgHistorie(wxWindow* parent, CWerte* wert) : m_pWert(wert) {
  LadeRessourcen();
  wxXmlResource::Get()->LoadDialog(this, parent, "155");
  m_pListe = XRCCTRL(*this, "1089", wxListBox);
  if (m_pWert && m_pListe) {
    for (const std::string& text : uilib::HistoryTexts(*m_pWert)) m_pListe->Append(wxString::FromUTF8(text));
    if (m_pListe->GetCount() > 0) m_pListe->SetSelection(0);
  }
  Bind(wxEVT_BUTTON, &CDlgHistorie::OnOK, this, wxID_OK);
  if (m_pListe) m_pListe->Bind(wxEVT_LISTBOX_DCLICK, &CDlgHistorie::OnOK, this);
  CentreOnParent();
}

int CDlgHistorie::ShowModal() {
  if (!m_pWert) return wxID_CANCEL;
  return wxDialog::ShowModal();
}

void CDlgHistorie::OnOK(wxCommandEvent&) {
  // An empty list has no selection, so even the OK button then ends with Cancel and m_strText
  // stays empty.
  const int sel = m_pListe ? m_pListe->GetSelection() : wxNOT_FOUND;
  const int code = sel == wxNOT_FOUND ? wxID_CANCEL : wxID_OK;
  if (code == wxID_OK) m_strText = m_pListe->GetString(static_cast<unsigned>(sel)).utf8_string();
  // EndModal may only be called while a modal loop runs.
  if (IsModal())
    EndModal(code);
  else
    SetReturnCode(code);
}

bool ZeigeHistorie(wxWindow* parent, CWerte& wert, std::string& text) {
  CDlgHistorie dlg(parent, &wert);
  if (dlg.ShowModal() != wxID_OK) return false;
  text = dlg.GewaehlterText();
  return true;
}
