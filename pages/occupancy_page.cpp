/*
 * Edits the occupancies directly in the structure object; list, count choice and sketch only
 * mirror it. A new count goes through OnAnzahl into the structure, which reports the rows to drop
 * and to add. That path and a row's own callback both end in Aktualisiere, which switches the
 * document's kind, tells the owner which tree groups to add or remove and repaints the sketch.
 * ErgaenzeBaum fills the tree item from the same structure.
 */
#include "pages/occupancy_page.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "pages/core/occupancy_sketch_drawing.h"
#include "pages/core/occupancy_switch.h"
#include "pages/core/setup_rules.h"
#include "pages/master_dialog.h"
#include "pages/occupancy_row.h"
#include "pages/page_messages.h"
#include "pages/sketch_control.h"
#include "uilib/list_dialog.h"
#include "uilib/window_message.h"

using namespace seiten;

namespace {
constexpr int IDC_ANZAHL = 1215;
constexpr int IDC_LISTE = 1762;
constexpr int IDC_ENTER = 1218;
constexpr int IDC_SKIZZE = 1390;
}  // namespace

// The cast gives null when `daten` is no CAufBauE; the methods that work on the structure test for
// that and then do nothing with it.
CPInitBeleg::CPInitBeleg(CQUARNBase* daten) : CZntDialog(kVorlage, daten), m_pAufbau(dynamic_cast<CAufBauE*>(daten)) {}

void CPInitBeleg::OnInitDialog() {
  m_pAnzahl = dynamic_cast<wxChoice*>(FindWindow(IDC_ANZAHL));
  m_pListe = new CListDlg(this, IDC_LISTE, 6, true);
  if (!wxXmlResource::Get()->AttachUnknownControl("liste1762", m_pListe, this)) m_pListe->SetSize(380, 150);
  m_pSkizze = new CMehrStatic(this, IDC_SKIZZE);
  if (!wxXmlResource::Get()->AttachUnknownControl("skizze1390", m_pSkizze, this)) m_pSkizze->SetSize(380, 170);
  // List and sketch are made before this test, so Liste() and Skizze() have an object to return
  // even when there is no structure to show.
  if (m_pAufbau == nullptr || m_pAnzahl == nullptr) return;
  m_pAnzahl->Clear();
  for (const std::string& t : pages::OccupancyCountChoices(*m_pAufbau)) m_pAnzahl->Append(wxString::FromUTF8(t));
  const int n = m_pAufbau->m_Belegungen.m_nWert;
  // Entry i stands for i + 1 occupancies: a count of 3 selects index 2, while 0 or a count beyond
  // the list selects nothing.
  m_pAnzahl->SetSelection(n >= 1 && n <= static_cast<int>(m_pAnzahl->GetCount()) ? n - 1 : wxNOT_FOUND);
  m_pAnzahl->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    const int i = m_pAnzahl->GetSelection();
    OnAnzahl(i == wxNOT_FOUND ? std::nullopt : std::optional<int>(i));
  });
  // The edit of no size stays in the tab order: reaching it is an Enter for the page, which the
  // master turns into the next field or the next page as its operating option says.
  if (wxWindow* enter = FindWindow(IDC_ENTER)) {
    enter->SetSize(0, 0, 0, 0);
    enter->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      // Put off until the focus event is finished, because OnOK may itself move the focus or
      // change the page.
      CallAfter([this] {
        if (auto* master = dynamic_cast<CQUARNDialog*>(wxGetTopLevelParent(this))) master->OnOK();
      });
    });
  }
  m_pSkizze->Zeige(m_pAufbau, pages::kSkizzeBelegungen);
  // Filled anew at each showing, as the structure may have changed while the page was hidden.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) FuelleZeilen();
  });
  FuelleZeilen();
}

CDlgBelegung* CPInitBeleg::Zeile(int i) const {
  return m_pListe != nullptr ? dynamic_cast<CDlgBelegung*>(m_pListe->Row(i)) : nullptr;
}

void CPInitBeleg::FuelleZeilen() {
  if (m_pAufbau == nullptr || m_pListe == nullptr) return;
  m_pListe->Hide();
  while (m_pListe->GetCount() > 0) m_pListe->DeleteRow(m_pListe->GetCount() - 1);
  for (const pages::OccupancyRow& r : pages::OccupancyRows(*m_pAufbau)) {
    auto* zeile = new CDlgBelegung(r.belegung, *m_pAufbau, [this] { Aktualisiere(); });
    // The row joins the list before it gets its values: SetBelegung writes into the row's
    // controls, and without them UpdateData returns early.
    m_pListe->AddDialog(zeile);
    zeile->SetBelegung(r);
  }
  m_pListe->SetCurSelNotify(0);
  m_pListe->Show();
  Layout();
}

void CPInitBeleg::OnAnzahl(std::optional<int> auswahl) {
  if (m_pAufbau == nullptr) return;
  const pages::OccupancyCountChange c = pages::SetOccupancyCount(*m_pAufbau, auswahl);
  if (!c.geaendert) return;
  m_pListe->Disable();
  // Only the number of entries counts here, as the last row goes each time: with five rows and two
  // entries, rows 4 and 3 (from 0) are deleted.
  for (int entfernt : c.entfernt) {
    (void)entfernt;
    m_pListe->DeleteRow(m_pListe->GetCount() - 1);
  }
  // Read after SetOccupancyCount, so that the indices in c.hinzugefuegt fit this list; one outside
  // it is skipped.
  const std::vector<pages::OccupancyRow> zeilen = pages::OccupancyRows(*m_pAufbau);
  for (int neu : c.hinzugefuegt) {
    if (neu < 0 || neu >= static_cast<int>(zeilen.size())) continue;
    auto* zeile = new CDlgBelegung(neu, *m_pAufbau, [this] { Aktualisiere(); });
    m_pListe->AddDialog(zeile);
    zeile->SetBelegung(zeilen[static_cast<std::size_t>(neu)]);
  }
  m_pListe->Enable();
  Layout();
  Aktualisiere();
}

// The document is switched before the tree steps are worked out and sent. Without an owner only
// the messages are left out; the sketch is still repainted.
void CPInitBeleg::Aktualisiere() {
  if (m_pAufbau == nullptr) return;
  // The document switches its kind at once, so the tree and the walk follow the table.
  if (auto* doc = dynamic_cast<CZenthorDoc*>(m_pAufbau->GetDokumentZeiger()))
    pages::SwitchOccupancyKind(*doc, *m_pAufbau);
  const pages::OccupancyKind art = pages::OccupancyKindOf(*m_pAufbau);
  if (Owner() != nullptr)
    for (const pages::TreeStep& s : art.schritte)
      SendeNachricht(Owner(), s.art == pages::TreeStep::Art::Entfernen ? WM_BAUM_LOESCHEN : WM_BAUM_ERGAENZEN,
                     static_cast<std::uintptr_t>(s.kind), 0);
  if (m_pSkizze != nullptr) m_pSkizze->Refresh();
}

void CPInitBeleg::ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) {
  if (m_pAufbau == nullptr || !eintrag.IsOk()) return;
  auto* master = dynamic_cast<CZntMasterDLG*>(Owner());
  // The structure adds the input groups its kind asks for; those the item has stay.
  const auto hatKind = [&](int art) {
    // wxTreeCtrl keeps the place of the child walk in this cookie, so both calls need the same
    // one. Without a master dialog no child can be matched and the answer is false.
    wxTreeItemIdValue c;
    for (wxTreeItemId k = baum.GetFirstChild(eintrag, c); k.IsOk(); k = baum.GetNextChild(eintrag, c))
      if (master != nullptr && master->SeiteVon(k) == art) return true;
    return false;
  };
  m_pAufbau->FuelleNavigator(reinterpret_cast<std::intptr_t>(eintrag.GetID()), baum.HasChildren(eintrag), hatKind,
                             m_pAufbau->IsMehrfachBelegung());
}
