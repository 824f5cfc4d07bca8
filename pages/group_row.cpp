/*
 * Fills one list row with a label and a choice box and hands each selection the user makes to the
 * callback given at construction. Erzeuge builds the row, fills the choices for the row's form and
 * loads the value through UpdateData(0). A choice event then runs UpdateData(1), which turns the
 * selected index back into a value, keeps it and passes it on.
 */
#include "pages/group_row.h"

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "pages/core/setup_rules.h"

namespace {
constexpr int IDC_POSITION = 1218;
constexpr int IDC_GRUPPE_LABEL = 1765;
constexpr int IDC_GRUPPE = 1215;
}  // namespace

CDlgGruppe::CDlgGruppe(int zeile, bool anzahlModus, std::string label, int wert, std::function<void(int)> speichern)
    : CListDialog(547, zeile),
      m_bAnzahl(anzahlModus),
      m_strLabel(std::move(label)),
      m_nWert(wert),
      m_Speichern(std::move(speichern)) {}

bool CDlgGruppe::Erzeuge(CListDlg* list, int rowsBefore) {
  const bool ok = CListDialog::Erzeuge(list, rowsBefore);
  if (m_bAnzahl)
    if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(IDC_GRUPPE_LABEL)))
      label->SetLabel(wxString::FromUTF8(pages::SectionCountLabel()));
  if (auto* wahl = dynamic_cast<wxChoice*>(FindWindow(IDC_GRUPPE))) {
    wahl->Clear();
    for (const std::string& t : m_bAnzahl ? pages::SectionCountChoices() : pages::GroupChoices())
      wahl->Append(wxString::FromUTF8(t));
    wahl->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateData(1); });
  }
  // SetSelection raises no wxEVT_CHOICE, so loading the value does not reach the callback.
  UpdateData(0);
  return ok;
}

int CDlgGruppe::UpdateData(int store) {
  auto* wahl = dynamic_cast<wxChoice*>(FindWindow(IDC_GRUPPE));
  if (wahl == nullptr) return 1;
  if (store) {
    const int i = wahl->GetSelection();
    if (i == wxNOT_FOUND) return 1;
    // In the count form the index is one less than the count: index 2 stores 3.
    m_nWert = m_bAnzahl ? i + 1 : pages::GroupValueOfChoice(i);
    if (m_Speichern) m_Speichern(m_nWert);
    return 1;
  }
  if (auto* position = dynamic_cast<wxTextCtrl*>(FindWindow(IDC_POSITION)))
    position->ChangeValue(wxString::FromUTF8(m_strLabel));
  // A count outside 1 to 3 is shown at the nearest end (5 selects index 2), while m_nWert keeps
  // its value until the user chooses.
  const int i = m_bAnzahl ? std::clamp(m_nWert, 1, 3) - 1 : pages::GroupChoiceOfValue(m_nWert);
  wahl->SetSelection(i);
  return 1;
}
