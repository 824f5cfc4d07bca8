/*
 * Lists the units belonging to the quantity of m_nEinheit and replaces it with the chosen one. The
 * caller sets m_nEinheit before the dialog initialises, because both the list and its preselection
 * derive from it.
 */
#include "uilib/dlg_einheit.h"

#include <wx/listbox.h>
#include <wx/xrc/xmlres.h>

#include "uilib/core/value_lists.h"

CDlgEinheit::CDlgEinheit(wxWindow* parent) : CQUARNDialog(109, parent, nullptr, 1) {
  if (wxListBox* liste = Liste()) liste->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { SaveAndEnd(); });
}

wxListBox* CDlgEinheit::Liste() const { return XRCCTRL(*this, "1045", wxListBox); }

void CDlgEinheit::OnInitDialog() {
  CQUARNDialog::OnInitDialog();
  wxListBox* liste = Liste();
  if (!liste) return;
  liste->Clear();
  for (const std::string& name : uilib::UnitNamesOfQuantity(m_nEinheit)) liste->Append(wxString::FromUTF8(name));
  const int index = uilib::UnitListIndex(m_nEinheit);
  if (index < static_cast<int>(liste->GetCount())) liste->SetSelection(index);
}

void CDlgEinheit::SaveAndEnd() {
  wxListBox* liste = Liste();
  // The row counts within the old unit's quantity, so the old value is needed to resolve it.
  // Without a selection the unit stays.
  if (liste && liste->GetSelection() != wxNOT_FOUND) m_nEinheit = uilib::ChosenUnit(m_nEinheit, liste->GetSelection());
  // EndModal is valid only for a modally shown dialog; otherwise just the return code is set.
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
}
