/*
 * Lists the elements of one grouping kind with their group numbers and writes each change straight
 * into the structure. The kind chosen in m_Art decides the rows, the place a change is stored and
 * the numbering of the sketch. Every change of kind and every showing of the page ends in
 * FuelleZeilen, which rebuilds all of it.
 */
#include "pages/grouping_page.h"

#include <wx/choice.h>
#include <wx/xrc/xmlres.h>

#include "calc/installation_structure.h"
#include "pages/group_row.h"
#include "pages/sketch_control.h"
#include "uilib/list_dialog.h"

namespace {
constexpr int IDC_ART = 1215;
constexpr int IDC_LISTE = 1764;
constexpr int IDC_SKIZZE = 1390;
}  // namespace

PInitGruppe::PInitGruppe(CQUARNBase* daten) : CZntDialog(kVorlage, daten), m_pAufbau(dynamic_cast<CAufBauE*>(daten)) {}

void PInitGruppe::OnInitDialog() {
  m_pArt = dynamic_cast<wxChoice*>(FindWindow(IDC_ART));
  m_pListe = new CListDlg(this, IDC_LISTE, 6, true);
  if (!wxXmlResource::Get()->AttachUnknownControl("liste1764", m_pListe, this)) m_pListe->SetSize(380, 200);
  m_pSkizze = new CMehrStatic(this, IDC_SKIZZE);
  if (!wxXmlResource::Get()->AttachUnknownControl("skizze1390", m_pSkizze, this)) m_pSkizze->SetSize(380, 150);
  if (m_pArt != nullptr) {
    m_pArt->Clear();
    for (const std::string& t : pages::GroupingKindChoices()) m_pArt->Append(wxString::FromUTF8(t));
    m_pArt->SetSelection(static_cast<int>(m_Art));
    m_pArt->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
      if (m_pArt->GetSelection() != wxNOT_FOUND) WaehleArt(static_cast<pages::GroupingKind>(m_pArt->GetSelection()));
    });
  }
  // The rows are read again whenever the page appears, so they show what the structure holds by
  // then.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) FuelleZeilen();
  });
  FuelleZeilen();
}

void PInitGruppe::WaehleArt(pages::GroupingKind art) {
  m_Art = art;
  if (m_pArt != nullptr) m_pArt->SetSelection(static_cast<int>(art));
  FuelleZeilen();
}

void PInitGruppe::FuelleZeilen() {
  // A kind chosen before OnInitDialog is only remembered here and shown once the controls exist.
  // Data that is no CAufBauE leaves the list empty.
  if (m_pAufbau == nullptr || m_pListe == nullptr) return;
  m_pListe->Disable();
  while (m_pListe->GetCount() > 0) m_pListe->DeleteRow(m_pListe->GetCount() - 1);
  int i = 0;
  for (const pages::PlaceRow& r : pages::GroupingRows(*m_pAufbau, m_Art)) {
    // The callback runs after this loop has ended, so it holds its own copies of the kind and the
    // row instead of using m_Art and r.
    const pages::GroupingKind art = m_Art;
    CAufBauE* aufbau = m_pAufbau;
    m_pListe->AddDialog(new CDlgGruppe(i++, false, r.label, r.wert,
                                       [aufbau, art, r](int wert) { pages::StoreGroup(*aufbau, art, r, wert); }));
  }
  m_pListe->Enable();
  m_pListe->SetCurSelNotify(0);
  m_pSkizze->Zeige(m_pAufbau, pages::SketchFlagOf(m_Art));
  Layout();
}
