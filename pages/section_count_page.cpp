/*
 * Puts a row list and a sketch on the page, both working on the structure the page was given; each
 * row's callback stores its new count straight into that structure.
 */
#include "pages/section_count_page.h"

#include <wx/xrc/xmlres.h>

#include "calc/installation_structure.h"
#include "pages/core/occupancy_sketch_drawing.h"
#include "pages/core/setup_rules.h"
#include "pages/group_row.h"
#include "pages/sketch_control.h"
#include "uilib/list_dialog.h"

namespace {
constexpr int IDC_LISTE = 1764;
constexpr int IDC_SKIZZE = 1390;
}  // namespace

// The cast gives null for data of another type; FuelleZeilen then returns without adding rows.
PInitAnzVerb::PInitAnzVerb(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten), m_pAufbau(dynamic_cast<CAufBauE*>(daten)) {}

void PInitAnzVerb::OnInitDialog() {
  m_pListe = new CListDlg(this, IDC_LISTE, 6, true);
  if (!wxXmlResource::Get()->AttachUnknownControl("liste1764", m_pListe, this)) m_pListe->SetSize(380, 150);
  m_pSkizze = new CMehrStatic(this, IDC_SKIZZE);
  if (!wxXmlResource::Get()->AttachUnknownControl("skizze1390", m_pSkizze, this)) m_pSkizze->SetSize(380, 170);
  m_pSkizze->Zeige(m_pAufbau, pages::kSkizzeVerbindungsstuecke);
  // Refills on each show, so rows changed elsewhere in the meantime appear; Skip lets other
  // handlers see the event.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) FuelleZeilen();
  });
  FuelleZeilen();
}

void PInitAnzVerb::FuelleZeilen() {
  if (m_pAufbau == nullptr || m_pListe == nullptr) return;
  m_pListe->Disable();
  while (m_pListe->GetCount() > 0) m_pListe->DeleteRow(m_pListe->GetCount() - 1);
  int i = 0;
  for (const pages::PlaceRow& r : pages::SectionCountRows(*m_pAufbau)) {
    // A local copy of the pointer, with r also captured by value: the callback can run after the
    // loop, when r is gone.
    CAufBauE* aufbau = m_pAufbau;
    m_pListe->AddDialog(new CDlgGruppe(i++, true, r.label, r.wert,
                                       [aufbau, r](int anzahl) { pages::StoreSectionCount(*aufbau, r, anzahl); }));
  }
  m_pListe->Enable();
  m_pListe->SetCurSelNotify(0);
  Layout();
}
