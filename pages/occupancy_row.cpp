/*
 * Shows one occupancy as a list row and writes each choice back to the structure. SetBelegung
 * fills m_Zeile and the controls; a user's choice runs UpdateData(1), which reads the controls
 * into m_Zeile and stores it. Only a new heat-generator count also calls m_Geaendert, since the
 * page then has to decide the kind again.
 */
#include "pages/occupancy_row.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "pages/core/page_texts.h"

namespace {
constexpr int IDC_NUMMER = 1763;
constexpr int IDC_ANZAHL = 1216;
constexpr int IDC_ANSCHLUSS = 1217;
constexpr int IDC_ABLUFT = 1218;
}  // namespace

CDlgBelegung::CDlgBelegung(int zeile, CAufBauE& aufbau, std::function<void()> geaendert)
    : CListDialog(543, zeile), m_Aufbau(aufbau), m_Geaendert(std::move(geaendert)) {}

bool CDlgBelegung::Erzeuge(CListDlg* list, int rowsBefore) {
  // The base call comes first: the lookups below need the row's controls to exist.
  const bool ok = CListDialog::Erzeuge(list, rowsBefore);
  if (auto* anzahl = dynamic_cast<wxChoice*>(FindWindow(IDC_ANZAHL))) {
    anzahl->Clear();
    for (int i = 1; i <= pages::MaxHeatGenerators(m_Aufbau); ++i) anzahl->Append(wxString::Format("%d", i));
    anzahl->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnAnzahl(); });
  }
  if (auto* anschluss = dynamic_cast<wxChoice*>(FindWindow(IDC_ANSCHLUSS)))
    anschluss->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateData(1); });
  if (auto* abluft = dynamic_cast<wxChoice*>(FindWindow(IDC_ABLUFT))) {
    abluft->Clear();
    // The order matters, because the selected index itself is stored as m_Zeile.abluft: 0 is no, 1
    // is yes.
    abluft->Append(wxString::FromUTF8(pages::kTxtNein.Lade()));
    abluft->Append(wxString::FromUTF8(pages::kTxtJa.Lade()));
    abluft->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateData(1); });
  }
  return ok;
}

void CDlgBelegung::SetBelegung(const pages::OccupancyRow& row) {
  m_Zeile = row;
  UpdateData(0);
}

int CDlgBelegung::UpdateData(int store) {
  auto* anzahl = dynamic_cast<wxChoice*>(FindWindow(IDC_ANZAHL));
  auto* anschluss = dynamic_cast<wxChoice*>(FindWindow(IDC_ANSCHLUSS));
  auto* abluft = dynamic_cast<wxChoice*>(FindWindow(IDC_ABLUFT));
  if (anzahl == nullptr || anschluss == nullptr || abluft == nullptr) return 1;
  // A value without an entry becomes -1, which is no selection: with two entries, 3 heat
  // generators ask for index 2 and get -1.
  auto index = [](wxChoice* c, int wert) { return wert >= 0 && wert < static_cast<int>(c->GetCount()) ? wert : -1; };
  if (store) {
    // A choice with nothing selected leaves the old value in m_Zeile, so storing does not
    // overwrite it with -1.
    if (anzahl->GetSelection() != wxNOT_FOUND) m_Zeile.waermeerzeuger = anzahl->GetSelection() + 1;
    if (anschluss->GetSelection() != wxNOT_FOUND) m_Zeile.anschluss = anschluss->GetSelection();
    if (abluft->GetSelection() != wxNOT_FOUND) m_Zeile.abluft = abluft->GetSelection();
    pages::StoreOccupancyRow(m_Aufbau, m_Zeile);
  } else {
    if (auto* nummer = dynamic_cast<wxTextCtrl*>(FindWindow(IDC_NUMMER)))
      nummer->ChangeValue(wxString::Format("%d", m_Zeile.belegung + 1));
    anzahl->SetSelection(index(anzahl, m_Zeile.waermeerzeuger - 1));
    anschluss->SetSelection(index(anschluss, m_Zeile.anschluss));
    abluft->SetSelection(index(abluft, m_Zeile.abluft));
  }
  // One heat generator has nothing to connect; the exhaust-air choice needs the system.
  anschluss->Enable(m_Zeile.waermeerzeuger > 1);
  // Set after loading and storing alike, so both choices follow the row's current values.
  abluft->Enable(m_Zeile.abluftAktiv);
  return 1;
}

void CDlgBelegung::OnAnzahl() {
  // Stored before the callback, because the page works out the kind from the structure and not
  // from this row.
  UpdateData(1);
  if (m_Geaendert) m_Geaendert();
}
