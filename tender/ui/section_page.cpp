/*
 * Shows one section of the tender as a page: its fields, the combos for system and diameter, and
 * the grid of its article lines. ZeigeAbschnitt binds a section and fills everything from it. A
 * new system or diameter asks before typed quantities are lost, stores the fields, empties the
 * grid, searches the lines again and refills the grid and the totals. The last accepted choice is
 * remembered, so that a repeated one changes nothing and a refused one can be put back. The grid
 * works on plain pointers to the section's lines and must be emptied before these are deleted.
 */
#include "tender/ui/section_page.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdlib>

#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/catalogue_table.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/article_row_editor.h"
#include "tender/ui/core/combo_helper.h"
#include "tender/ui/core/section_change.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/velk_resources.h"
#include "uilib/parsed_edit.h"
#include "uilib/prompt_message.h"
#include "uilib/window_message.h"

namespace {

constexpr int kBezeichnung = 1003, kSystem = 1013, kDurchmesser = 1005, kRabatt = 1025, kPreis = 1026, kWaehrung = 1242,
              kMitText = 1088, kAlternativ = 1009, kLaenge = 1092, kAnmerkung = 1257;
// The hint kinds of the prompt line: a plain hint, and none.
constexpr int kHinweis = 3, kKeinHinweis = 0;

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// The headings over the grid's cells by control id.
struct Kopf {
  int id;
  const char* text;
};
constexpr Kopf kKoepfe[] = {{1024, "Pos"},         {1022, "ArtikelNr."}, {1025, "LV-Nr."}, {1007, "Matchcode"},
                            {1008, "Bezeichnung"}, {1011, "EP"},         {1010, "Anz"},    {1023, "Rab.%"},
                            {1032, "Zu.%"},        {1021, "GP"},         {1087, "Alt"}};

}  // namespace

CDlgPageAbschnitte::CDlgPageAbschnitte(wxWindow* parent, CVELKDoc& doc)
    : CQUARNFormView(parent, 107, nullptr, 1),
      m_Doc(doc),
      m_Regeln(velkui::GroessenRegelnAusKatalog(CKatalog::Standard())) {
  // The page's events stay with it, as a dialog's would: its fields share numbers with the list
  // view's buttons (1005 the diameter and the price maintenance), whose frame commands would
  // otherwise enable and disable the fields of the same number.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
  m_pSysteme = dynamic_cast<wxComboBox*>(FindWindow(kSystem));
  m_pDurchmesser = dynamic_cast<wxComboBox*>(FindWindow(kDurchmesser));
  m_pGitter = new CQUARNGrid(this, 1002);
  // Without a place for it in the loaded form the grid keeps a fixed size.
  if (!VelkRessourcen().AttachUnknownControl("gitter1002", m_pGitter, this)) m_pGitter->SetSize(780, 300);
  m_pKoepfe = new wxPanel(this, wxID_ANY);
  m_pKoepfe->SetMinSize(wxSize(-1, 20));
  if (!VelkRessourcen().AttachUnknownControl("koepfe1290", m_pKoepfe, this)) m_pKoepfe->SetSize(780, 20);
  // The article lines' row editor over the grid's current row; the grid paints the other rows in
  // the shape of its controls.
  m_pZeilenEditor = new CListDlgArtikel(m_pGitter, doc);
  m_pEditor = m_pZeilenEditor;
  m_pZeilenEditor->m_Hinweis = [this](const std::string& text) { SetHinweis(text); };
  // The page's own callback is tested at the call and not here, since it may be set after this
  // constructor has run.
  m_pZeilenEditor->m_Summen = [this] {
    if (m_Summen) m_Summen();
  };
  m_pZeilenEditor->m_Bild = [this](const wxImage* bild) {
    if (m_Bild) m_Bild(bild);
  };
  m_pGitter->SetRowDialog(m_pZeilenEditor);
  // A line shared with other sections is copied into this one before the editor changes it.
  m_pGitter->m_ZumBearbeiten = [this](CQUARNListeGrid& zeile) -> CQUARNListeGrid* {
    if (m_pAbschnitt == nullptr) return &zeile;
    // Gemeinsam() only compares, while get() yields the section's own line. Its address can differ
    // from the one passed in, so the caller must go on with the returned line.
    for (auto& platz : m_pAbschnitt->Artikel)
      if (platz.Gemeinsam() == &zeile) return platz.get();
    return &zeile;
  };
  m_pGitter->m_Zusatztext = [](CQUARNListeGrid& z) {
    auto* a = dynamic_cast<CVelkArtikel*>(&z);
    return a != nullptr && !a->Zusatz.empty();
  };
  // The headings follow the grid's cells, which come from the row editor's controls, so the editor
  // must be set before.
  BaueKoepfe();
  ErstellePrompt();
  if (m_pSysteme != nullptr) {
    m_pSysteme->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) {
      // Set before the handler runs, so the delayed check after the list closes knows that a
      // choice was made and does not put the old value back.
      m_bGewaehlt = true;
      OnSystemGewaehlt(e.GetSelection());
    });
  }
  if (m_pDurchmesser != nullptr)
    m_pDurchmesser->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) {
      m_bGewaehlt = true;
      OnSelEndOkDurchmesser(e.GetSelection());
    });
  for (wxComboBox* combo : {m_pSysteme, m_pDurchmesser}) {
    if (combo == nullptr) continue;
    combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [this, combo](wxCommandEvent& e) {
      e.Skip();
      ListeAufgeklappt(combo, true);
    });
    // The toolkit may report the choice after the list closed: the check waits for it.
    combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [this, combo](wxCommandEvent& e) {
      e.Skip();
      CallAfter([this, combo] { ListeAufgeklappt(combo, false); });
    });
  }
  Bind(wxEVT_CHAR_HOOK, &CDlgPageAbschnitte::OnTaste, this);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAlternativ(); }, kAlternativ);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnMitText(); }, kMitText);
  // The section price is edited only while its command asks so; leaving it stores it.
  if (wxWindow* preis = FindWindow(kPreis))
    preis->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
      e.Skip();
      if (m_pAbschnitt == nullptr) return;
      UpdateData(true);
      m_Doc.SetModifiedFlag();
      if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kPreis))) t->SetEditable(false);
    });
  FuelleSysteme();
}

CDlgPageAbschnitte::~CDlgPageAbschnitte() = default;

void CDlgPageAbschnitte::BaueKoepfe() {
  m_pKoepfe->DestroyChildren();
  for (const velkui::CZelle& z : m_pGitter->Zellen()) {
    const auto k =
        std::find_if(std::begin(kKoepfe), std::end(kKoepfe), [&](const Kopf& kopf) { return kopf.id == z.id; });
    if (k == std::end(kKoepfe)) continue;
    // A cell from 100 to 160 gets its heading at x = 106 with a width of 56; very narrow cells
    // still get 8.
    const int links = static_cast<int>(z.rect.left) + 4;  // the grid's border
    const int breite = std::max(8, static_cast<int>(z.rect.right - z.rect.left) - 4);
    auto* t = new wxStaticText(m_pKoepfe, wxID_ANY, W(k->text), wxPoint(links + 2, 2), wxSize(breite, -1),
                               velkui::RechtsBuendig(z.id) ? wxALIGN_RIGHT | wxST_NO_AUTORESIZE : 0);
    t->SetForegroundColour(wxColour(0, 0, 128));
  }
}

void CDlgPageAbschnitte::FuelleSysteme() {
  // The document keeps the list, so it is loaded once and the combo is filled from it afterwards.
  if (m_Doc.Systeme.empty())
    if (CDaBa* db = m_Doc.Datenbank()) db->LoadSysteme(m_Doc.Systeme, true);
  if (m_pSysteme == nullptr) return;
  m_pSysteme->Clear();
  for (const CSystem& s : m_Doc.Systeme) m_pSysteme->Append(W(s.Text(0)));
}

void CDlgPageAbschnitte::BindeAbschnitt() {
  // Done for a null section too: bindings to the section shown before would let UpdateData reach
  // values that may be gone.
  Felder().m_Werte.clear();
  if (m_pAbschnitt == nullptr) return;
  CVelkAbschnitt& a = *m_pAbschnitt;
  for (CWerte* w :
       {static_cast<CWerte*>(&a.Bezeichnung), static_cast<CWerte*>(&a.Preis), static_cast<CWerte*>(&a.Laenge),
        static_cast<CWerte*>(&a.Rabatt), static_cast<CWerte*>(&a.Anmerkung)}) {
    CParsedEdit::SubclassWert(w, this);
    AddWert(w);
  }
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kAnmerkung))) t->SetMaxLength(100);
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kBezeichnung))) t->SetMaxLength(40);
}

void CDlgPageAbschnitte::WaehleSystemText() {
  if (m_pSysteme == nullptr || m_pAbschnitt == nullptr) return;
  const int i = m_pSysteme->FindString(W(m_pAbschnitt->SysText.m_strWert), true);
  // An empty text selects nothing, even if the combo holds an empty entry. The selection is then
  // read back as the one a later choice is compared with.
  m_pSysteme->SetSelection(m_pAbschnitt->SysText.m_strWert.empty() ? wxNOT_FOUND : i);
  m_nSystemAuswahl = m_pSysteme->GetSelection();
}

void CDlgPageAbschnitte::WaehleDurchmesser() {
  if (m_pDurchmesser == nullptr || m_pAbschnitt == nullptr) return;
  m_pDurchmesser->SetSelection(wxNOT_FOUND);
  // A diameter of 0 means none is chosen, and the combo stays without a selection. Otherwise the
  // entries are copied into a plain list, because the helper that finds the value works on that
  // and not on the combo.
  if (m_pAbschnitt->Durchm.m_nWert == 0) return;
  velkui::CTextListe liste;
  for (unsigned i = 0; i < m_pDurchmesser->GetCount(); ++i)
    liste.eintraege.push_back(m_pDurchmesser->GetString(i).utf8_string());
  velkui::CComboHelper h;
  h.Attach(&liste);
  h.SelectValue(m_pAbschnitt->Durchm.m_nWert);
  if (liste.auswahl >= 0) m_pDurchmesser->SetSelection(liste.auswahl);
}

void CDlgPageAbschnitte::ZeigeAbschnitt(CVelkAbschnitt* abschnitt) {
  // The editor lets go of the line it holds: the lines of the section shown before may be gone.
  m_pGitter->RemoveAllRows();
  m_pAbschnitt = abschnitt;
  m_Doc.AktAbschnitt = abschnitt;
  SetDaten(abschnitt);
  BindeAbschnitt();
  if (abschnitt != nullptr) {
    // An empty combo means that no systems could be loaded earlier, for example without a
    // database; each section shown tries again.
    if (m_pSysteme != nullptr && m_pSysteme->GetCount() == 0) FuelleSysteme();
    WaehleSystemText();
    FillDurchmesser();
    // These copies hold the accepted state. The handlers compare a new choice with them and not
    // with the controls, which already show the new entry by then.
    m_nDurchm = abschnitt->Durchm.m_nWert;
    m_strSysText = abschnitt->SysText.m_strWert;
    m_nSysNr = abschnitt->SysNr.m_nWert;
    if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kAlternativ))) c->SetValue(abschnitt->Alternativ != 0);
    if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kMitText))) c->SetValue(abschnitt->MitText != 0);
    if (auto* t = dynamic_cast<wxStaticText*>(FindWindow(kWaehrung))) t->SetLabel(W(m_Doc.Waehrung.m_strWert));
  }
  UpdateData(false);
  FillArtikelGrid();
}

void CDlgPageAbschnitte::FillDurchmesser() {
  if (m_pDurchmesser == nullptr || m_pAbschnitt == nullptr) return;
  CSystem system;
  std::string liste;
  // If the system cannot be loaded, the text stays empty and the combo loses the sizes of the
  // system before.
  if (CDaBa* db = m_Doc.Datenbank(); db != nullptr && db->LoadSystem(m_pAbschnitt->SysNr.m_nWert, system))
    liste = system.m_Durchm.Text();
  velkui::CTextListe texte;
  velkui::CComboHelper h;
  h.Attach(&texte);
  // The sizes stand in one text with '|' between them: "100|125" gives the entries 100 and 125.
  h.FillFromString(liste, '|', true, false);
  m_pDurchmesser->Clear();
  for (const std::string& t : texte.eintraege) m_pDurchmesser->Append(W(t));
  WaehleDurchmesser();
}

void CDlgPageAbschnitte::FillArtikelGrid() {
  wxBusyCursor warten;
  m_Doc.Gitterzaehler = 0;
  // Frozen until all rows are in, so the grid is not redrawn for each one.
  m_pGitter->Freeze();
  m_pGitter->RemoveAllRows();
  if (m_pAbschnitt != nullptr) {
    CVelkAbschnitt& a = *m_pAbschnitt;
    a.HatSonder = 0;
    short pos = 0;
    // A line shared with other sections of the same search is numbered and shown as it stands;
    // whatever changes a line takes it through its place, which copies it into this section first.
    for (const auto& platz : a.Artikel) {
      CVelkArtikel* z = platz.Gemeinsam();
      // The overview leaves out lines without a quantity, except text blocks. Position numbers go
      // only to the lines shown and so have no gaps: quantities 2, 0, 5 are numbered 1, 2 in the
      // overview and 1, 2, 3 otherwise.
      if (m_bUebersicht && z->Menge.m_dWert == 0.0 && !z->Textbaustein) continue;
      z->PosNr.m_nWert = ++pos;
      m_pGitter->AddRow(z);
      if (z->Sonderkennung != 0) a.HatSonder = 1;
    }
    m_Doc.AktAbschnitt = m_pAbschnitt;
  }
  // The grid disappears only when the overview has nothing to show; an empty section outside the
  // overview keeps its empty grid.
  m_pGitter->Show(m_pGitter->GetRowCount() > 0 || !m_bUebersicht);
  m_pGitter->Thaw();
  m_pGitter->SetCurRow(0);
  Layout();
}

void CDlgPageAbschnitte::SetHinweis(const std::string& text) {
  if (CPromptMessage* p = Felder().m_pPrompt)
    p->ShowMessage(text.empty() ? kKeinHinweis : kHinweis, std::optional<std::string>(text));
}

std::string CDlgPageAbschnitte::Hinweis() const {
  // Felder() is not const, hence the cast; the prompt is only read here.
  const CPromptMessage* p = const_cast<CDlgPageAbschnitte*>(this)->Felder().m_pPrompt;
  return p != nullptr ? p->Zustand().Current() : std::string();
}

std::vector<std::string> CDlgPageAbschnitte::NummernFuer(int durchm) {
  std::vector<std::string> nummern;
  if (m_pAbschnitt == nullptr) return nummern;
  // A trial section with the same system runs the search for the other diameter, so the numbers
  // are known while the real section is still untouched.
  CVelkAbschnitt probe(&m_Doc);
  probe.SysNr = m_pAbschnitt->SysNr;
  probe.SysText = m_pAbschnitt->SysText;
  probe.Durchm.m_nWert = static_cast<short>(durchm);
  probe.Search(m_pAbschnitt->SysNr.m_nWert, durchm);
  for (const auto& platz : probe.Artikel) nummern.push_back(platz->ArtNr.m_strWert);
  return nummern;
}

void CDlgPageAbschnitte::OnSystemGewaehlt(int index) {
  if (m_pSysteme == nullptr || m_pAbschnitt == nullptr) return;
  std::vector<std::string> texte;
  for (unsigned i = 0; i < m_pSysteme->GetCount(); ++i) texte.push_back(m_pSysteme->GetString(i).utf8_string());
  const int wahl = velkui::SystemEintragWaehlen(texte, index, m_nSystemAuswahl);
  // A negative result means the entry cannot be chosen; the combo goes back to the section's
  // system.
  if (wahl < 0) {
    WaehleSystemText();
    return;
  }
  const std::string text = texte[static_cast<std::size_t>(wahl)];
  // The same system again keeps the lines and their quantities; only the selection is noted.
  if (text == m_strSysText) {
    m_pSysteme->SetSelection(wahl);
    m_nSystemAuswahl = wahl;
    return;
  }
  CVelkAbschnitt& a = *m_pAbschnitt;
  // A new system takes every line; the quantities typed into them are asked for first.
  if (velkui::HatMengen(a) && !m_Doc.Frage(velkui::FrageSystemwechsel(), MB_YESNO | MB_ICONQUESTION)) {
    WaehleSystemText();
    return;
  }
  // Stores the other fields only after the consent, so a refusal changes nothing, and before
  // UpdateData(false) below, which would overwrite what was typed.
  UpdateData(true);
  m_pSysteme->SetSelection(wahl);
  m_nSystemAuswahl = wahl;
  m_Doc.SetModifiedFlag();
  a.Art = 0;
  a.SysText.m_strWert = text;
  m_strSysText = text;
  a.SysNr.m_nWert = static_cast<short>(m_Doc.Systeme.FindSysNr(text));
  // The grid must let go of the lines before DeleteArtList removes them further down.
  LoeseZeilen();
  m_nSysNr = a.SysNr.m_nWert;
  // Reads the sizes by SysNr, so it has to follow the assignment above.
  FillDurchmesser();
  velkui::SystemtexteLesen(a, m_Doc);
  // With the diameter set here, the search below runs for system 60 without a choice in the other
  // combo.
  if (a.SysNr.m_nWert == 60) a.Durchm.m_nWert = 80;
  a.DeleteArtList();
  // Without a diameter the section stays without lines until one is chosen.
  if (a.Durchm.m_nWert != 0) {
    a.Search(a.SysNr.m_nWert, a.Durchm.m_nWert);
    WaehleDurchmesser();
  }
  m_nDurchm = a.Durchm.m_nWert;
  UpdateData(false);
  // The page shows every line of the new system.
  if (m_bUebersicht && m_UebersichtSetzen) m_UebersichtSetzen(false);
  FillArtikelGrid();
  if (m_Summen) m_Summen();
}

void CDlgPageAbschnitte::OnSelEndOkDurchmesser(int index) {
  if (m_pDurchmesser == nullptr || m_pAbschnitt == nullptr || index < 0 ||
      index >= static_cast<int>(m_pDurchmesser->GetCount()))
    return;
  CVelkAbschnitt& a = *m_pAbschnitt;
  // atoi reads the leading digits and stops at the first other character.
  const int neu = std::atoi(m_pDurchmesser->GetString(static_cast<unsigned>(index)).utf8_string().c_str());
  if (neu == m_nDurchm) return;
  const int alt = m_nDurchm;
  // Taken while the old lines still exist; after DeleteArtList this is what ApplyDurchmesser
  // carries over from.
  const auto gemerkt = velkui::ZeilenMerken(a);
  // Quantities that the new size cannot carry are named before anything changes.
  if (!a.SysText.m_strWert.empty()) {
    // The lines noted are checked against the numbers the new size would offer. On a change from
    // 100 to 125 that is refused, the combo shows 100 again and the section is unchanged.
    const auto verloren = velkui::NichtUebertragbar(gemerkt, NummernFuer(neu), alt, neu, m_Regeln);
    if (!verloren.empty() && !m_Doc.Frage(velkui::FrageDurchmesserwechsel(verloren, neu), MB_YESNO | MB_ICONQUESTION)) {
      WaehleDurchmesser();
      return;
    }
  }
  UpdateData(true);
  LoeseZeilen();
  a.Durchm.m_nWert = static_cast<short>(neu);
  a.Art = 0;
  m_Doc.SetModifiedFlag();
  a.DeleteArtList();
  if (!a.SysText.m_strWert.empty()) a.Search(a.SysNr.m_nWert, neu);
  // Runs after the search, because the noted values go into the lines it has just found.
  velkui::ApplyDurchmesser(gemerkt, a, alt, neu, m_Regeln);
  m_nDurchm = neu;
  m_pDurchmesser->SetSelection(index);
  UpdateData(false);
  FillArtikelGrid();
  if (m_Summen) m_Summen();
  m_pGitter->SetFocus();
}

// The current row is updated while its line still exists, and only then are the rows dropped. Both
// handlers call this before they delete the lines.
void CDlgPageAbschnitte::LoeseZeilen() {
  m_pGitter->UpdateRow(true);
  m_pGitter->RemoveAllRows();
}

void CDlgPageAbschnitte::OnAlternativ() {
  if (m_pAbschnitt == nullptr) return;
  UpdateData(true);
  // The check boxes are not among the values BindeAbschnitt binds, so UpdateData leaves them out
  // and they are carried over by hand.
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kAlternativ))) m_pAbschnitt->Alternativ = c->GetValue() ? 1 : 0;
  if (m_Summen) m_Summen();
  m_Doc.SetModifiedFlag();
}

void CDlgPageAbschnitte::OnMitText() {
  if (m_pAbschnitt == nullptr) return;
  UpdateData(true);
  // Unlike the alternative mark, this one does not ask for new totals.
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kMitText))) m_pAbschnitt->MitText = c->GetValue() ? 1 : 0;
  m_Doc.SetModifiedFlag();
}

bool CDlgPageAbschnitte::IstFeld(const wxWindow* kind) const {
  // The grid lies in a holder of its own and takes the focus through its row editor while it shows
  // rows; of the rest only controls count (not the headings' panel nor the prompt line).
  if (kind == m_pGitter || kind == m_pGitter->GetParent()) return m_pGitter->IsShown() && m_pGitter->GetRowCount() > 0;
  if (dynamic_cast<const wxControl*>(kind) == nullptr) return false;
  if (!kind->IsShown() || !kind->IsEnabled() || !kind->AcceptsFocusFromKeyboard()) return false;
  const auto* t = dynamic_cast<const wxTextCtrl*>(kind);
  // A read-only text field is no stop; the price field therefore counts only while it is editable.
  return t == nullptr || t->IsEditable();
}

wxWindow* CDlgPageAbschnitte::ErstesFeld() const {
  // The order of the children serves as the tab order here and in LetztesFeld.
  for (wxWindow* kind : GetChildren())
    if (IstFeld(kind)) return kind;
  return nullptr;
}

wxWindow* CDlgPageAbschnitte::LetztesFeld() const {
  wxWindow* letztes = nullptr;
  for (wxWindow* kind : GetChildren())
    if (IstFeld(kind)) letztes = kind;
  return letztes;
}

void CDlgPageAbschnitte::ListeAufgeklappt(wxComboBox* combo, bool auf) {
  if (auf) {
    m_pAufgeklappt = combo;
    m_bGewaehlt = false;
    return;
  }
  // Taste clears the pointer when it takes the entry itself, so the delayed check for that list
  // ends here.
  if (m_pAufgeklappt != combo) return;
  m_pAufgeklappt = nullptr;
  if (m_bGewaehlt || m_pAbschnitt == nullptr) return;
  // Closed without a choice: the combo shows the section's value again.
  if (combo == m_pSysteme)
    WaehleSystemText();
  else
    WaehleDurchmesser();
  UpdateData(false);
  combo->SetFocus();
  m_Doc.SetModifiedFlag();
}

bool CDlgPageAbschnitte::Taste(const wxKeyEvent& e) {
  const int taste = e.GetKeyCode();
  if (taste == WXK_SHIFT) {
    // Any Shift event but a release counts as pressed; the key itself is passed on.
    m_bUmschalt = e.GetEventType() != wxEVT_KEY_UP;
    return false;
  }
  m_bUmschalt = e.ShiftDown();
  if (taste == WXK_ESCAPE) return false;
  const bool enter = taste == WXK_RETURN || taste == WXK_NUMPAD_ENTER;
  if ((taste == WXK_TAB || enter) && m_pAufgeklappt != nullptr) {
    // The entry shown in the dropped list is taken as if it were clicked.
    wxComboBox* combo = m_pAufgeklappt;
    // Read before the list is dismissed, as closing it could change the selection.
    const int wahl = combo->GetSelection();
    m_bGewaehlt = true;
    // Cleared before Dismiss, so that the closing which follows does not put the old value back
    // over the choice.
    m_pAufgeklappt = nullptr;
    combo->Dismiss();
    if (combo == m_pSysteme)
      OnSystemGewaehlt(wahl);
    else
      OnSelEndOkDurchmesser(wahl);
    return true;
  }
  if (taste != WXK_TAB) return false;
  const wxWindow* fokus = FindFocus();
  auto in = [fokus](const wxWindow* feld) {
    // Climbs the parents, because the focus can sit deep inside a field, such as a control of the
    // row editor within the grid.
    for (const wxWindow* w = fokus; w != nullptr; w = w->GetParent())
      if (w == feld) return true;
    return false;
  };
  if (!e.ShiftDown()) {
    wxWindow* letztes = LetztesFeld();
    // When the grid's holder is the last field, Tab stays with the row editor, which moves on to
    // the next row instead of leaving the page.
    if (letztes == nullptr || letztes == m_pGitter->GetParent() || !in(letztes) || !m_NachDerSeite) return false;
    m_NachDerSeite();
    return true;
  }
  wxWindow* erstes = ErstesFeld();
  // Shift+Tab leaves the page only from its first field and only if a target is set; otherwise the
  // key goes on to the normal navigation.
  if (erstes == nullptr || !in(erstes) || !m_ZuDenReitern) return false;
  m_ZuDenReitern();
  return true;
}

void CDlgPageAbschnitte::OnTaste(wxKeyEvent& e) {
  // Escape and every key not used here go on: to the view, and to the dialog navigation.
  if (!Taste(e)) e.Skip();
}
