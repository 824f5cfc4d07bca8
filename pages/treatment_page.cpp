/*
 * The page shows one row per proof row of the structure, a switch for calculating without
 * iterations, an explanation and a sketch. UpdateData exchanges only the switch; the rows work on
 * the structure they are given and are rebuilt each time the page is shown.
 */
#include "pages/treatment_page.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "pages/core/occupancy_sketch_drawing.h"
#include "pages/core/setup_rules.h"
#include "pages/proof_row.h"
#include "pages/sketch_control.h"
#include "uilib/list_dialog.h"

namespace {
constexpr int IDC_LISTE = 1764;
constexpr int IDC_SKIZZE = 1390;
constexpr int IDC_OHNE_ITERATION = 1783;
constexpr int IDC_ERKLAERUNG = 1784;
constexpr int kInfoErklaerung = 22;
}  // namespace

PInitFSTBerech::PInitFSTBerech(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten), m_pAufbau(dynamic_cast<CAufBauE*>(daten)) {}

void PInitFSTBerech::OnInitDialog() {
  m_pOhneIteration = dynamic_cast<wxCheckBox*>(FindWindow(IDC_OHNE_ITERATION));
  m_pErklaerung = dynamic_cast<wxTextCtrl*>(FindWindow(IDC_ERKLAERUNG));
  m_pListe = new CListDlg(this, IDC_LISTE, 5, true);
  // The list and the sketch take named places in the template; without one they get a fixed size.
  if (!wxXmlResource::Get()->AttachUnknownControl("liste1764", m_pListe, this)) m_pListe->SetSize(420, 150);
  m_pSkizze = new CMehrStatic(this, IDC_SKIZZE);
  if (!wxXmlResource::Get()->AttachUnknownControl("skizze1390", m_pSkizze, this)) m_pSkizze->SetSize(300, 120);
  m_pSkizze->Zeige(m_pAufbau, pages::kSkizzeFeuerstaetten);
  if (wxTextCtrl* erklaerung = m_pErklaerung) {
    // The explanation is the program's info text; the template's wording stands when it has none.
    const std::string text = CZenthorDoc::GetInfoText(kInfoErklaerung);
    if (!text.empty()) erklaerung->ChangeValue(wxString::FromUTF8(text));
    erklaerung->SetBackgroundColour(wxColour(255, 255, 210));
  }
  // Until this point UpdateData leaves the switch alone, because its control may not have been
  // found yet.
  m_bBereit = true;
  // The structure can change while the page is hidden, so the rows are made anew on each showing.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) FuelleZeilen();
  });
  FuelleZeilen();
  Layout();
}

int PInitFSTBerech::UpdateData(int store) {
  const int ok = CZntDialog::UpdateData(store);
  if (!m_bBereit || m_pAufbau == nullptr) return ok;
  if (wxCheckBox* box = m_pOhneIteration) {
    if (store)
      m_pAufbau->m_KeineIteration.m_nWert = box->GetValue() ? 1 : 0;
    else
      box->SetValue(m_pAufbau->m_KeineIteration.m_nWert != 0);
  }
  return ok;
}

void PInitFSTBerech::FuelleZeilen() {
  if (m_pAufbau == nullptr || m_pListe == nullptr) return;
  // The list is disabled while its rows are exchanged and enabled again once they are complete.
  m_pListe->Disable();
  while (m_pListe->GetCount() > 0) m_pListe->DeleteRow(m_pListe->GetCount() - 1);
  int i = 0;
  // Rows are numbered from 0 in the order ProofRows gives them.
  for (const pages::ProofRow& r : pages::ProofRows(*m_pAufbau))
    m_pListe->AddDialog(new CDlfFSTNachweis(i++, *m_pAufbau, r));
  m_pListe->Enable();
  m_pListe->SetCurSelNotify(0);
  Layout();
}
