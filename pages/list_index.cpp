/*
 * Moves list selections to and from integer values, and fills such lists by control id.
 */
#include "pages/list_index.h"

#include <wx/ctrlsub.h>
#include <wx/window.h>

#include "foundation/values.h"

void TauscheListIndex(wxWindow& seite, const std::vector<CListIndex>& felder, int store) {
  for (const CListIndex& f : felder) {
    // wxItemContainer is no wxWindow, so this is a cast across to the list's other base class.
    auto* liste = dynamic_cast<wxItemContainer*>(seite.FindWindow(f.id));
    if (liste == nullptr || f.wert == nullptr) continue;
    if (store) {
      const int auswahl = liste->GetSelection();
      if (auswahl != wxNOT_FOUND) f.wert->m_nWert = auswahl + f.versatz;
      continue;
    }
    // With versatz 1, value 3 selects index 2, while value 0 gives -1 and so no selection.
    const int index = f.wert->m_nWert - f.versatz;
    liste->SetSelection(index >= 0 && index < static_cast<int>(liste->GetCount()) ? index : wxNOT_FOUND);
  }
}

void FuelleListe(wxWindow& seite, int id, const std::vector<std::string>& eintraege) {
  auto* liste = dynamic_cast<wxItemContainer*>(seite.FindWindow(id));
  if (liste == nullptr) return;
  liste->Clear();
  for (const std::string& e : eintraege) liste->Append(wxString::FromUTF8(e));
}
