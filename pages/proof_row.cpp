/*
 * Fills one list row's label and six choice boxes from the ProofRow it holds, and on a selection
 * reads the boxes back and stores the row into the structure through UpdateData(1).
 */
#include "pages/proof_row.h"

#include <wx/ctrlsub.h>
#include <wx/odcombo.h>
#include <wx/textctrl.h>

CDlfFSTNachweis::CDlfFSTNachweis(int zeile, CAufBauE& aufbau, const pages::ProofRow& row)
    : CListDialog(1550, zeile), m_Aufbau(aufbau), m_Zeile(row) {}

bool CDlfFSTNachweis::Erzeuge(CListDlg* list, int rowsBefore) {
  const bool ok = CListDialog::Erzeuge(list, rowsBefore);
  for (int k = 0; k < 6; ++k)
    if (auto* wahl = dynamic_cast<wxOwnerDrawnComboBox*>(FindWindow(kErsteWahl + k))) {
      // Narrow lists: six of them stand side by side in the row.
      wahl->Clear();
      for (const std::string& t : pages::ProofChoices()) wahl->Append(wxString::FromUTF8(t));
      wahl->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdateData(1); });
    }
  // Needs the lists filled first: UpdateData checks each stored index against the entry count, so
  // with empty lists no box would show a choice.
  UpdateData(0);
  return ok;
}

int CDlfFSTNachweis::UpdateData(int store) {
  if (!store)
    if (auto* label = dynamic_cast<wxTextCtrl*>(FindWindow(1218)))
      label->ChangeValue(wxString::FromUTF8(m_Zeile.label));
  for (int k = 0; k < 6; ++k) {
    auto* wahl = dynamic_cast<wxOwnerDrawnComboBox*>(FindWindow(kErsteWahl + k));
    if (wahl == nullptr) continue;
    if (store) {
      // A box with nothing selected keeps its old value, so an index the list can't show isn't
      // overwritten.
      if (wahl->GetSelection() != wxNOT_FOUND) m_Zeile.einstellung[k] = wahl->GetSelection();
    } else {
      const int w = m_Zeile.einstellung[k];
      wahl->SetSelection(w >= 0 && w < static_cast<int>(wahl->GetCount()) ? w : wxNOT_FOUND);
    }
  }
  if (store) pages::StoreProofRow(m_Aufbau, m_Zeile);
  return 1;
}
