/*
 * Shows the address and the editable remark of one manufacturer record. The constructor reads both
 * and keeps in m_bGefunden whether the record was reached; OnOK writes the remark back only in
 * that case. The table is held by reference and must outlive the dialog.
 */
#include "pages/manufacturer_info_dialog.h"

#include <wx/textctrl.h>

#include <vector>

#include "pages/core/heat_generator_type_info.h"

CDlgHrstInfo::CDlgHrstInfo(wxWindow* parent, CTabHerstell& tabelle, long satz)
    : CXrcDialog(parent, "486"), m_Tabelle(tabelle), m_nSatz(satz) {
  std::vector<std::string> zeilen;
  std::string info;
  m_bGefunden = waerme::LiesHerstellerInfo(m_Tabelle, m_nSatz, zeilen, info);
  std::string anschrift;
  // Lines "A" and "B" become "A\nB". An empty first line leaves the text empty, so no line break
  // precedes the next one.
  for (const std::string& z : zeilen) anschrift += (anschrift.empty() ? "" : "\n") + z;
  if (wxWindow* a = FindWindow(1644)) a->SetLabel(wxString::FromUTF8(anschrift));
  SetBemerkung(info);
  // Without a record the remark field is locked, since OnOK would not store what was typed.
  if (wxWindow* b = FindWindow(1600)) b->Enable(m_bGefunden);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Fit();
  CentreOnParent();
}

std::string CDlgHrstInfo::Anschrift() const {
  const wxWindow* a = FindWindow(1644);
  return a != nullptr ? a->GetLabel().utf8_string() : std::string();
}

std::string CDlgHrstInfo::Bemerkung() const {
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(1600));
  return t != nullptr ? t->GetValue().utf8_string() : std::string();
}

void CDlgHrstInfo::SetBemerkung(const std::string& text) {
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(1600))) t->ChangeValue(wxString::FromUTF8(text));
}

void CDlgHrstInfo::OnOK() {
  // The remark goes back only into the record it was read from.
  if (m_bGefunden) waerme::SchreibeHerstellerInfo(m_Tabelle, m_nSatz, Bemerkung());
  Beende(wxID_OK);
}
