/*
 * Fills the outlet page's controls from a CMuendung and writes the user's choices back into it.
 * OnInitDialog binds the value fields and combo boxes, then passes the stored designs through the
 * same Waehle methods that the combo events call. Each Waehle method stores the typed fields with
 * UpdateData(1), changes the object and shows the result with UpdateData(0). The combo boxes and
 * the two lists in m_Listen share their indices.
 */
#include "pages/outlet_page.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "calc/installation_structure.h"
#include "calc/outlet.h"
#include "document/calc_document.h"
#include "pages/outlet_info_dialog.h"
#include "pages/zeta_page.h"
#include "platform/profile/profile.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr int kHilfe = 259;
constexpr int kGestaltung = 1654, kEintritt = 1667, kLuftSeite = 1657, kRegion = 1658, kHindernisse = 1659;
constexpr int kGitter = 1722, kHinweis = 1600, kInfo = 1645;
// PruefeFreigaben switches the ids of each array together, by its flags lage, hindernis and
// eintrittSichtbar.
constexpr int kLage[] = {1218, 1219, 1220, kLuftSeite, kRegion, kHindernisse};
constexpr int kHindernis[] = {1221, 1227, 1228, 1229};
constexpr int kEintrittsFelder[] = {1226, kEintritt, 1662, kGitter};

}  // namespace

// The function object is static and returned by reference, so a replacement serves every page
// until it is set back.
std::function<int(DlgInfoMuendung&)>& CDlgMuendung::InfoZeigen() {
  static std::function<int(DlgInfoMuendung&)> zeigen = [](DlgInfoMuendung& d) { return d.ShowModal(); };
  return zeigen;
}

CDlgMuendung::CDlgMuendung(CMuendung* muendung) : CZntDialog(488, muendung, kHilfe), m_pMuendung(muendung) {
  for (int id : {1310, 1311, 1312, 1454}) Felder().AddHighlightId(id);
}

// Without a document the answer is false, and PruefeFreigaben works with that.
bool CDlgMuendung::EigenerLuftEintritt() const {
  return Dokument() != nullptr && Dokument()->m_AufBau.HatLuftEintritt();
}

void CDlgMuendung::OnInitDialog() {
  CMuendung& m = *m_pMuendung;
  m_bInit = true;
  // The outlet near an obstacle, and the outlet's place on the roof.
  BindeBild(1641, [] { return 30L; });
  BindeBild(1642, [] { return 31L; });
  if (wxWindow* info = FindWindow(kInfo)) {
    info->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInfo(); });
    // Info = 0 hides the button and, through the else, also keeps the text from opening by itself.
    // CallAfter puts the opening off until the event loop runs, so the modal dialog does not hold
    // up Create halfway.
    if (plat::GetProfileInt("MUENDUNG", "Info", 1) == 0)
      info->Hide();
    else if (plat::GetProfileInt("MUENDUNG", "InfoMuendung", 0) == 0)
      CallAfter([this] { OnInfo(); });
  }
  for (CWerte* w : std::initializer_list<CWerte*>{&m.m_ZetaAustritt, &m.m_ZetaEintritt, &m.m_H, &m.m_A,
                                                  &m.m_Dachneigung, &m.m_Winddruck, &m.m_L, &m.m_S1, &m.m_S2,
                                                  &m.m_HoeheHindernis, &m.m_Alpha, &m.m_Beta})
    if (CParsedEdit::SubclassWert(w, this)) Felder().AddWert(w);
  for (int id : {1222, 1223, 1224})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->SetReadOnly(true);
  const struct {
    int id;
    const pages::Text* texte;
    CWShort* wert;
  } listen[] = {{kLuftSeite, pages::kTxtLuftSeite, &m.m_LuftSeite},
                {kRegion, pages::kTxtRegion, &m.m_Region},
                {kHindernisse, pages::kTxtHindernisse, &m.m_Hindernisse}};
  for (const auto& l : listen)
    if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(l.id))) {
      k->ResetContent();
      for (int i = 0; i < 2; ++i) k->AddString(l.texte[i].Lade());
      const int wahl = l.wert->m_nWert;
      // A stored number other than 0 or 1 leaves the box without a selection: 2 gives -1.
      k->SetCurSel(wahl == 0 || wahl == 1 ? wahl : -1);
      // The handler outlives this loop and its local table, so it captures a copy of the id.
      const int id = l.id;
      k->Bind(wxEVT_COMBOBOX, [this, id](wxCommandEvent& e) {
        if (id == kHindernisse)
          WaehleHindernisse(e.GetSelection());
        else
          WaehleLage(id, e.GetSelection());
      });
    }
  if (auto* g = dynamic_cast<wxCheckBox*>(FindWindow(kGitter))) {
    g->SetValue(m.m_bVergittert != 0);
    g->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_pMuendung->m_bVergittert = e.IsChecked() ? 1 : 0; });
  }
  // The design lists; a stored design is found by its exact name.
  m_Listen = pages::MuendungsGestaltungen(CDlgZeta::Definitionen());
  const struct {
    int id;
    const std::vector<pages::MuendungsGestaltung>* liste;
    const std::string* name;
  } gestaltungen[] = {{kGestaltung, &m_Listen.austritte, &m.m_Ausfuehrung.m_strWert},
                      {kEintritt, &m_Listen.eintritte, &m.m_LuftAusfuehrung.m_strWert}};
  for (const auto& g : gestaltungen)
    if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(g.id))) {
      k->ResetContent();
      // The entries go in by list order because the handlers use the selection as an index into
      // m_Listen.
      for (const pages::MuendungsGestaltung& d : *g.liste) k->AddString(d.name);
      k->SetCurSel(pages::FindeGestaltung(*g.liste, *g.name));
      const bool austritt = g.id == kGestaltung;
      k->Bind(wxEVT_COMBOBOX, [this, austritt](wxCommandEvent& e) {
        if (austritt)
          WaehleGestaltung(e.GetSelection());
        else
          WaehleEintritt(e.GetSelection());
      });
    }
  if (auto* h = dynamic_cast<wxStaticText*>(FindWindow(kHinweis))) h->SetForegroundColour(wxColour(0, 127, 0));
  m_bInit = false;
  // The fields must show the object's values before the calls below, whose UpdateData(1) would
  // otherwise store unfilled fields over them.
  UpdateData(0);
  // The chosen designs once: their proposals, the wind pressure and the enabling.
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kGestaltung))) WaehleGestaltung(k->GetCurSel());
  // The selection is read only now: PruefeFreigaben, run by the call above, may have cleared it to
  // -1, and WaehleEintritt then does nothing.
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kEintritt))) WaehleEintritt(k->GetCurSel());
  // Still needed here, as WaehleGestaltung returns early when no design is selected and
  // WaehleEintritt does not update the enabling.
  PruefeFreigaben();
  Layout();
}

// Refreshes the hint but not the value fields; callers run UpdateData(0) afterwards for those.
void CDlgMuendung::Winddruck() {
  m_pMuendung->GetWinddruck();
  if (auto* h = dynamic_cast<wxStaticText*>(FindWindow(kHinweis)))
    h->SetLabel(wxString::FromUTF8(m_pMuendung->m_bKeinWind != 0 ? std::string() : m_pMuendung->m_strWindHinweis));
}

void CDlgMuendung::WaehleGestaltung(int index) {
  if (index < 0 || index >= static_cast<int>(m_Listen.austritte.size())) return;
  // Typed but unstored input is saved first, or the UpdateData(0) below would replace it with the
  // old values.
  UpdateData(1);
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kGestaltung))) k->SetCurSel(index);
  pages::UebernimmAustritt(*m_pMuendung, m_Listen.austritte[static_cast<std::size_t>(index)]);
  Winddruck();
  UpdateData(0);
  PruefeFreigaben();
}

void CDlgMuendung::WaehleEintritt(int index) {
  if (index < 0 || index >= static_cast<int>(m_Listen.eintritte.size())) return;
  UpdateData(1);
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kEintritt))) k->SetCurSel(index);
  pages::UebernimmEintritt(*m_pMuendung, m_Listen.eintritte[static_cast<std::size_t>(index)]);
  UpdateData(0);
}

void CDlgMuendung::WaehleHindernisse(int index) {
  if (index < 0 || index > 1) return;
  UpdateData(1);
  m_pMuendung->m_Hindernisse.m_nWert = static_cast<std::int16_t>(index);
  // The obstacle choice is an input of Freigaben, so the enabling is worked out again.
  PruefeFreigaben();
  Winddruck();
  UpdateData(0);
}

// Any id but kRegion sets the air side. Neither choice is an input of Freigaben, so the enabling
// stays as it is.
void CDlgMuendung::WaehleLage(int id, int index) {
  if (index < 0 || index > 1) return;
  UpdateData(1);
  (id == kRegion ? m_pMuendung->m_Region : m_pMuendung->m_LuftSeite).m_nWert = static_cast<std::int16_t>(index);
  Winddruck();
  UpdateData(0);
}

void CDlgMuendung::PruefeFreigaben() {
  CMuendung& m = *m_pMuendung;
  const pages::MuendungsFreigaben f =
      pages::Freigaben(m.m_bKeinWind != 0, m.m_Hindernisse.m_nWert, EigenerLuftEintritt(), m.m_dVorschlagZetaEintritt);
  // The CParsedEdit test comes first because such a field is a wxWindow too and would otherwise
  // bypass EnableField.
  const auto schalte = [this](int id, bool an) {
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id)))
      e->EnableField(an);
    else if (wxWindow* w = FindWindow(id))
      w->Enable(an);
  };
  for (int id : kLage) schalte(id, f.lage);
  for (int id : kHindernis) schalte(id, f.hindernis);
  for (int id : kEintrittsFelder)
    if (wxWindow* w = FindWindow(id)) w->Show(f.eintrittSichtbar);
  if (wxWindow* g = FindWindow(1313)) g->Show(f.eintrittSichtbar);
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kEintritt))) {
    // Clears only the display; the stored design name is not changed here.
    if (!f.eintrittListe) k->SetCurSel(-1);
    k->Enable(f.eintrittListe);
  }
  // Showing or hiding fields changes the space the sizers have to share out.
  Layout();
}

// The dialog keeps its default section and key, the same ones OnInitDialog reads before opening it
// unasked.
void CDlgMuendung::OnInfo() {
  DlgInfoMuendung dlg(this);
  InfoZeigen()(dlg);
}
