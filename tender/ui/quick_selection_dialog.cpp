/*
 * Modal dialog that takes an article from the section's own lines or from the catalogue and puts
 * it into the section with a quantity. A change of source or search mode refills m_Zeilen, the
 * list draws its cells from that vector by row number, and the marked row is the one taken over.
 * Handlers that change members call Lesen first, since it overwrites them from the controls, and
 * Zeigen afterwards to write them back. The free function at the end opens the dialog for the
 * current tab's section and refreshes the view after a take-over.
 */
#include "tender/ui/quick_selection_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/list_view.h"
#include "tender/ui/lvnr_dialog.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/quarn_list_ctrl.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"
#include "uilib/prompt_message.h"

namespace {

constexpr int kAbschnitt = 1000, kDatenbank = 1112, kArtikelnummer = 1001, kMatchcode = 1007, kSystemModus = 1111;
constexpr int kSuchLabel = 1170, kSuche = 1012, kSystemLabel = 1173, kSystem = 1154, kDurchmLabel = 1174,
              kDurchm = 1155, kMenge = 1010, kUebernahme = 1003, kLvNr = 1015, kAnhaengen = 1315, kListe = 1151;
constexpr const char* kProfilAbschnitt = "Schnellauswahl";
constexpr const char* kProfilAnhaengen = "Anhaengen";
// Prompt kinds: plain, error, hint.
constexpr int kPromptNormal = 0, kPromptFehler = 1, kPromptHinweis = 3;

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// Null when no child has the id or when it is of another class, so the callers test the result
// before using it.
template <class T>
T* Ctrl(const wxWindow* w, int id) {
  return dynamic_cast<T*>(w->FindWindow(id));
}

// A quantity typed with a decimal comma or point; false for anything else.
bool LiesZahl(const std::string& text, double& wert) {
  // Works on a copy in which each comma becomes a point: "2,5" reaches strtod as "2.5", while
  // "1.234,5" becomes "1.234.5" and is rejected for the text left over.
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  const auto anfang = t.find_first_not_of(' ');
  if (anfang == std::string::npos) return false;
  char* ende = nullptr;
  const double w = std::strtod(t.c_str() + anfang, &ende);
  while (ende != nullptr && *ende == ' ') ++ende;
  // Only trailing blanks may follow the number. Without any digits strtod leaves ende at the
  // start, which fails here too; the finite test refuses "inf", "nan" and overflow. wert is not
  // touched on failure.
  if (ende == nullptr || *ende != '\0' || !std::isfinite(w)) return false;
  wert = w;
  return true;
}

// At most two decimals, without trailing zeros: 2.5 gives "2.50", then "2,5". The point stops the
// loop over the zeros, so 100 stays "100" and does not shrink to "1".
std::string MengeText(double menge) {
  std::string s = plat::Format("%.2f", menge);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

CDlgSchnellAuswahl2::CDlgSchnellAuswahl2(wxWindow* parent, CVELKDoc& doc, CDaBa& db, CVelkAbschnitt& abschnitt,
                                         bool unvollstaendig)
    : m_Doc(doc), m_Db(db), m_Abschnitt(abschnitt), m_bUnvollstaendig(unvollstaendig) {
  VelkRessourcen().LoadDialog(this, parent, "2003");
  SetHelpText(W(std::to_string(kHilfeKontext)));
  // The line's number is replaced only after OK; a cancelled question leaves it as it was.
  m_FrageLvNr = [this](CVelkArtikel& zeile) {
    CDlgLvNr frage(this, zeile.LvNr.m_strWert);
    if (frage.ShowModal() != wxID_OK) return false;
    zeile.LvNr.m_strWert = frage.LvNr();
    return true;
  };

  // The list: virtual, its cells read from the rows.
  m_pListe = new CQUARNListCtrl(this, kListe);
  m_pListe->SetMinSize(wxSize(676, 300));
  // The range check matters because m_Zeilen and the control's row count are changed one after the
  // other, and a cell may be asked for in between.
  m_pListe->SetZellenText([this](long zeile, long spalte) {
    if (zeile < 0 || zeile >= static_cast<long>(m_Zeilen.size())) return std::string();
    return m_Zeilen[static_cast<std::size_t>(zeile)].Spalte(static_cast<int>(spalte), m_nModus);
  });
  // The name of the placeholder in the resource has to be the same number as kListe.
  VelkRessourcen().AttachUnknownControl("1151", m_pListe, this);
  m_pPrompt = new CPromptMessage(this);
  m_pPrompt->SetMinSize(wxSize(-1, m_pPrompt->SchriftHoehe() + 6));
  if (wxSizer* s = GetSizer()) s->Add(m_pPrompt, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);

  // The document's systems, "alle" first.
  if (m_Doc.Systeme.empty()) m_Db.LoadSysteme(m_Doc.Systeme, true);
  // The extra first text shifts the entries by one: index n of m_Systeme belongs to
  // m_Doc.Systeme[n - 1].
  m_Systeme.push_back(LoadString(15));
  for (const CSystem& s : m_Doc.Systeme) m_Systeme.push_back(s.Text(0));
  if (auto* c = Ctrl<wxChoice>(this, kSystem))
    for (const auto& t : m_Systeme) c->Append(W(t));

  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnQuelleAbschnitt(); }, kAbschnitt);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnQuelleDatenbank(); }, kDatenbank);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnArtikelnummer(); }, kArtikelnummer);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMatchcode(); }, kMatchcode);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSystemDurchmesser(); }, kSystemModus);
  Bind(
      wxEVT_TEXT, [this](wxCommandEvent&) { OnUpdateSuche(); }, kSuche);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelChangeSystem(); }, kSystem);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnDurchmesserGewaehlt(); }, kDurchm);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnImmerAnhaengen(); }, kAnhaengen);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { Lesen(); }, kLvNr);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebernahme(); }, kUebernahme);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);
  m_pListe->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { OnZeileGewaehlt(e.GetIndex()); });
  m_pListe->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnUebernahme(); });
  // The char hook sees a key before the focused control does, so F9 works from whichever field has
  // the focus.
  Bind(wxEVT_CHAR_HOOK, &CDlgSchnellAuswahl2::OnTaste, this);

  // The start: the section, or the catalogue for a section without system or diameter.
  if (m_bUnvollstaendig) {
    // Hiding the section radio is more than display: Lesen takes a hidden one to mean that the
    // catalogue is the source.
    if (auto* r = Ctrl<wxWindow>(this, kSystemModus)) r->Show();
    if (auto* r = Ctrl<wxWindow>(this, kAbschnitt)) r->Hide();
    m_nQuelle = velkui::kQuelleDatenbank;
  }
  if (auto* r = Ctrl<wxRadioButton>(this, m_nQuelle == velkui::kQuelleDatenbank ? kDatenbank : kAbschnitt))
    r->SetValue(true);
  if (auto* r = Ctrl<wxRadioButton>(this, kArtikelnummer)) r->SetValue(true);
  Spalten(velkui::kModusArtikelnummer);
  m_bAnhaengen = plat::GetProfileInt(kProfilAbschnitt, kProfilAnhaengen, 0) != 0;
  if (auto* c = Ctrl<wxWindow>(this, kLvNr)) c->Show();
  if (auto* c = Ctrl<wxWindow>(this, kAnhaengen)) c->Show();
  // Has to come before the first source handler. That handler starts with Lesen, which would
  // otherwise replace the append setting just read from the profile with the state of the
  // untouched check box.
  Zeigen();
  // Setting a radio button from code raises no event, so the handler of the starting source is
  // called directly.
  if (m_nQuelle == velkui::kQuelleDatenbank)
    OnQuelleDatenbank();
  else
    OnQuelleAbschnitt();
  if (auto* t = Ctrl<wxWindow>(this, kSuche)) t->SetFocus();
  Layout();
  Fit();
  CentreOnParent();
}

CDlgSchnellAuswahl2::~CDlgSchnellAuswahl2() = default;

bool CDlgSchnellAuswahl2::InEuro() const { return m_Doc.InEuro(); }

// The quantity is read last, so the source and the check marks are up to date even when the result
// is false; m_dMenge then keeps its former value.
bool CDlgSchnellAuswahl2::Lesen() {
  if (auto* r = Ctrl<wxRadioButton>(this, kDatenbank)) {
    // A hidden section radio leaves the catalogue as the only source.
    const bool abschnittDa = Ctrl<wxWindow>(this, kAbschnitt) != nullptr && Ctrl<wxWindow>(this, kAbschnitt)->IsShown();
    m_nQuelle = r->GetValue() || !abschnittDa ? velkui::kQuelleDatenbank : velkui::kQuelleAbschnitt;
  }
  if (auto* c = Ctrl<wxCheckBox>(this, kLvNr)) m_bLvNr = c->GetValue();
  if (auto* c = Ctrl<wxCheckBox>(this, kAnhaengen)) m_bAnhaengen = c->GetValue();
  if (auto* t = Ctrl<wxTextCtrl>(this, kMenge)) {
    double menge = 0.0;
    if (!LiesZahl(t->GetValue().utf8_string(), menge)) {
      Prompt(kPromptFehler, "Die Anzahl ist keine Zahl.");
      return false;
    }
    m_dMenge = menge;
  }
  return true;
}

void CDlgSchnellAuswahl2::Zeigen() {
  // The field holds the rounded text and the next Lesen reads it back: 1.239 is shown as "1,24"
  // and is 1.24 from then on.
  if (auto* t = Ctrl<wxTextCtrl>(this, kMenge)) t->ChangeValue(W(MengeText(m_dMenge)));
  if (auto* c = Ctrl<wxCheckBox>(this, kLvNr)) c->SetValue(m_bLvNr);
  if (auto* c = Ctrl<wxCheckBox>(this, kAnhaengen)) c->SetValue(m_bAnhaengen);
}

void CDlgSchnellAuswahl2::Prompt(int art, const std::string& text) {
  m_nPromptArt = art;
  m_strPrompt = text;
  if (m_pPrompt != nullptr) m_pPrompt->ShowMessage(art, text);
  if (art == kPromptFehler) wxBell();
}

void CDlgSchnellAuswahl2::Spalten(int modus) {
  // The rows go before the headings change, so that no old cell appears under a new heading. The
  // list stays empty and the take-over disabled until FuelleListe runs.
  m_Zeilen.clear();
  m_pListe->SetZeilen(0);
  if (auto* b = Ctrl<wxWindow>(this, kUebernahme)) b->Disable();
  m_pListe->DeleteAllColumns();
  const bool match = modus == velkui::kModusMatchcode;
  // The key of the search comes first: in matchcode mode the first two headings change places
  // together with their widths, 70 and 80. The cells follow m_nModus and not this parameter.
  m_pListe->AppendColumn(W(LoadString(match ? 59396 : 59395)), wxLIST_FORMAT_LEFT, match ? 70 : 80);
  m_pListe->AppendColumn(W(LoadString(match ? 59395 : 59396)), wxLIST_FORMAT_LEFT, match ? 80 : 70);
  m_pListe->AppendColumn(W(LoadString(59397)), wxLIST_FORMAT_LEFT, 260);
  m_pListe->AppendColumn(W(LoadString(59400)), wxLIST_FORMAT_LEFT, 140);
  m_pListe->AppendColumn(W(LoadString(59398)), wxLIST_FORMAT_RIGHT, 60);
  m_pListe->AppendColumn(W(LoadString(59399)), wxLIST_FORMAT_RIGHT, 60);
}

void CDlgSchnellAuswahl2::FuelleListe(std::vector<velkui::CAuswahlZeile> zeilen) {
  // The rows must be in place before the count is set, because the redraw reads its cells from
  // m_Zeilen.
  m_Zeilen = std::move(zeilen);
  m_pListe->SetZeilen(static_cast<long>(m_Zeilen.size()));
  if (auto* b = Ctrl<wxWindow>(this, kUebernahme)) b->Enable(!m_Zeilen.empty());
}

void CDlgSchnellAuswahl2::ErsteZeileMarkieren() {
  if (!m_Zeilen.empty()) m_pListe->MarkiereZeile(0);
}

long CDlgSchnellAuswahl2::MarkierteZeile() const { return m_pListe != nullptr ? m_pListe->Markierung() : -1; }

void CDlgSchnellAuswahl2::MengeVorschlagen(long zeile) {
  // A section row proposes one more than the line holds; a database row leaves the quantity.
  if (m_nQuelle != velkui::kQuelleAbschnitt || zeile < 0 || zeile >= static_cast<long>(m_Zeilen.size())) return;
  // Only the member changes, so a Zeigen has to follow before the next Lesen. A row with nummer 4
  // proposes 5.
  m_dMenge = m_Zeilen[static_cast<std::size_t>(zeile)].daten.nummer + 1.0;
}

// The search field and the two choices exclude each other; OnUebernahme later asks whether the
// search field is visible to decide on the focus.
void CDlgSchnellAuswahl2::ZeigeSuche(bool textSuche) {
  for (int id : {kSystem, kDurchm, kSystemLabel, kDurchmLabel})
    if (auto* w = Ctrl<wxWindow>(this, id)) w->Show(!textSuche);
  for (int id : {kSuche, kSuchLabel})
    if (auto* w = Ctrl<wxWindow>(this, id)) w->Show(textSuche);
  Layout();
}

void CDlgSchnellAuswahl2::OnQuelleAbschnitt() {
  // The result is ignored on purpose of the flow: a quantity that is no number does not stop the
  // change of source, and Zeigen below replaces the text.
  Lesen();
  m_nQuelle = velkui::kQuelleAbschnitt;
  if (auto* r = Ctrl<wxWindow>(this, kSystemModus)) r->Hide();
  if (m_nModus == velkui::kModusSystem) {
    // The search by system and diameter is the catalogue's: back to the article number.
    if (auto* r = Ctrl<wxRadioButton>(this, kArtikelnummer)) r->SetValue(true);
    // The radio button set from code does not call OnArtikelnummer, so mode, fields and columns
    // are switched here.
    m_nModus = velkui::kModusArtikelnummer;
    ZeigeSuche(true);
    Spalten(m_nModus);
  }
  FuelleListe(velkui::ZeilenAusAbschnitt(m_Abschnitt));
  // The section fill leaves the take-over enabled, as it is for a list of the section.
  if (auto* b = Ctrl<wxWindow>(this, kUebernahme)) b->Enable();
  if (!m_Zeilen.empty()) {
    ErsteZeileMarkieren();
    MengeVorschlagen(0);
  }
  Zeigen();
  // Runs last, on the new rows: a text already in the search field can move the mark and the
  // proposed quantity away from the first row.
  OnUpdateSuche();
}

void CDlgSchnellAuswahl2::OnQuelleDatenbank() {
  Lesen();
  m_nQuelle = velkui::kQuelleDatenbank;
  if (auto* r = Ctrl<wxWindow>(this, kSystemModus)) r->Show();
  // In system mode nothing is loaded here; those rows come from FuelleListeSystem once a diameter
  // is chosen.
  if (m_nModus != velkui::kModusSystem) {
    wxBusyCursor warten;
    FuelleListe(velkui::ZeilenAusDatenbank(m_Db, m_nModus, InEuro()));
    ErsteZeileMarkieren();
  }
  Zeigen();
  Layout();
  OnUpdateSuche();
}

void CDlgSchnellAuswahl2::OnArtikelnummer() {
  Lesen();
  // A click on the mode already active must not rebuild the list, which would lose the marked row.
  if (m_nModus == velkui::kModusArtikelnummer) return;
  // Set before the columns and the fill, as both the catalogue query and the cell texts depend on
  // it.
  m_nModus = velkui::kModusArtikelnummer;
  if (auto* l = Ctrl<wxStaticText>(this, kSuchLabel)) l->SetLabel(W("&Artikelnummer"));
  ZeigeSuche(true);
  Spalten(m_nModus);
  // With the section as source the quantity proposed by the marked row has to stand, so this path
  // leaves before the reset to 1.
  if (m_nQuelle == velkui::kQuelleAbschnitt) {
    OnQuelleAbschnitt();
    return;
  }
  OnQuelleDatenbank();
  m_dMenge = 1.0;
  Zeigen();
}

void CDlgSchnellAuswahl2::OnMatchcode() {
  Lesen();
  if (m_nModus == velkui::kModusMatchcode) return;
  m_nModus = velkui::kModusMatchcode;
  if (auto* l = Ctrl<wxStaticText>(this, kSuchLabel)) l->SetLabel(W("&Matchcode"));
  ZeigeSuche(true);
  Spalten(m_nModus);
  if (m_nQuelle == velkui::kQuelleAbschnitt) {
    OnQuelleAbschnitt();
    return;
  }
  // The rows are fetched again and not reused, since the query is given the mode.
  OnQuelleDatenbank();
  m_dMenge = 1.0;
  Zeigen();
}

void CDlgSchnellAuswahl2::OnSystemDurchmesser() {
  Lesen();
  if (m_nModus == velkui::kModusSystem) return;
  m_nModus = velkui::kModusSystem;
  ZeigeSuche(false);
  // System mode has no column layout of its own and uses that of the article number. The call also
  // empties the list, which stays so until a diameter is chosen.
  Spalten(velkui::kModusArtikelnummer);
  // Forgetting both values lets the same system and diameter fill the list again; otherwise the
  // comparisons in FuelleDurchmesser and OnDurchmesserGewaehlt would end the work early.
  m_strLetztesSystem.clear();
  m_strLetzterDurchm.clear();
  if (auto* c = Ctrl<wxWindow>(this, kSystem)) c->SetFocus();
}

void CDlgSchnellAuswahl2::OnUpdateSuche() {
  auto* t = Ctrl<wxTextCtrl>(this, kSuche);
  if (t == nullptr || m_nModus == velkui::kModusSystem) return;
  const std::string text = t->GetValue().utf8_string();
  const int zeile = velkui::SucheZeile(m_Zeilen, text, m_nModus);
  // Without a hit the mark and the quantity stay as they are.
  if (zeile < 0) {
    Prompt(kPromptFehler, LoadString(61453));
    return;
  }
  // Cleared before the row is marked, because marking can run OnZeileGewaehlt, whose hint would
  // otherwise be wiped out.
  Prompt(kPromptNormal, "");
  m_pListe->MarkiereZeile(zeile);
  // The quantity is set after the marking for the same reason: OnZeileGewaehlt calls Lesen, which
  // takes the old quantity from the field.
  if (m_nQuelle == velkui::kQuelleAbschnitt)
    MengeVorschlagen(zeile);
  else
    m_dMenge = 1.0;
  Zeigen();
}

void CDlgSchnellAuswahl2::OnZeileGewaehlt(long zeile) {
  // Stopping here keeps the error prompt and the typed text; Zeigen would write the last valid
  // quantity over it.
  if (!Lesen()) return;
  MengeVorschlagen(zeile);
  const std::string bez2 = zeile >= 0 && zeile < static_cast<long>(m_Zeilen.size())
                               ? m_Zeilen[static_cast<std::size_t>(zeile)].daten.text3
                               : std::string();
  Prompt(bez2.empty() ? kPromptNormal : kPromptHinweis, bez2);
  Zeigen();
}

void CDlgSchnellAuswahl2::OnSelChangeSystem() {
  auto* c = Ctrl<wxChoice>(this, kSystem);
  if (c == nullptr) return;
  const int neu = c->GetSelection();
  const int gewaehlt = velkui::AtRegel(m_Systeme, neu, m_nVorherSystem);
  // AtRegel may answer with another entry than the one picked. Setting it raises no further choice
  // event, and FuelleDurchmesser reads the selection from the control, so the correction has to
  // come first.
  if (gewaehlt != neu) c->SetSelection(gewaehlt);
  m_nVorherSystem = gewaehlt;
  FuelleDurchmesser();
}

void CDlgSchnellAuswahl2::FuelleDurchmesser() {
  auto* c = Ctrl<wxChoice>(this, kSystem);
  auto* d = Ctrl<wxChoice>(this, kDurchm);
  if (c == nullptr || d == nullptr) return;
  const std::string system = c->GetSelection() >= 0 ? c->GetStringSelection().utf8_string() : std::string();
  if (system == m_strLetztesSystem) return;
  m_strLetztesSystem = system;
  // Without this a diameter shared by two systems would go unnoticed: after system A with 100, a
  // change to B with 100 would compare equal and leave A's rows in the list.
  m_strLetzterDurchm.clear();
  if (system.empty()) return;
  // Read before Clear, which drops the selection together with the entries.
  const std::string vorher = d->GetSelection() >= 0 ? d->GetStringSelection().utf8_string() : std::string();
  d->Clear();
  for (const auto& t : velkui::DurchmesserListe(m_Db, m_Doc.Systeme, system)) d->Append(W(t));
  // The diameter chosen before stays chosen when the new system has it.
  if (!vorher.empty()) d->SetStringSelection(W(vorher));
  // A selection made from code sends no event, so the list is filled by a direct call.
  if (d->GetSelection() >= 0) OnDurchmesserGewaehlt();
}

void CDlgSchnellAuswahl2::OnDurchmesserGewaehlt() {
  auto* d = Ctrl<wxChoice>(this, kDurchm);
  if (d == nullptr || d->GetSelection() < 0) return;
  const std::string durchm = d->GetStringSelection().utf8_string();
  if (durchm == m_strLetzterDurchm) return;
  m_strLetzterDurchm = durchm;
  FuelleListeSystem();
  // With the focus on the list the arrow keys work at once, and activating a row takes it over. An
  // empty list leaves the focus on the choice.
  if (!m_Zeilen.empty()) m_pListe->SetFocus();
}

void CDlgSchnellAuswahl2::FuelleListeSystem() {
  auto* c = Ctrl<wxChoice>(this, kSystem);
  auto* d = Ctrl<wxChoice>(this, kDurchm);
  // A choice without selection is passed on as an empty text.
  const std::string system = c != nullptr && c->GetSelection() >= 0 ? c->GetStringSelection().utf8_string() : "";
  const std::string durchm = d != nullptr && d->GetSelection() >= 0 ? d->GetStringSelection().utf8_string() : "";
  wxBusyCursor warten;
  FuelleListe(velkui::ZeilenAusSystem(m_Db, m_Doc.Systeme, system, durchm, InEuro()));
  m_dMenge = 1.0;
  ErsteZeileMarkieren();
  Zeigen();
}

void CDlgSchnellAuswahl2::OnImmerAnhaengen() {
  Lesen();
  // Stored at once, so the setting survives a cancelled dialog. Lesen reads the check box before
  // the quantity, so the new state is written even if the quantity is invalid.
  plat::WriteProfileInt(kProfilAbschnitt, kProfilAnhaengen, m_bAnhaengen ? 1 : 0);
}

bool CDlgSchnellAuswahl2::OnUebernahme() {
  // The quantity, its check against the section and the marked row are all tested before a
  // take-over function is called, so a failure up to there leaves the section as it was.
  if (!Lesen()) return false;
  std::string meldung;
  if (!velkui::MengePruefen(m_Abschnitt, m_dMenge, meldung)) {
    Prompt(kPromptFehler, meldung);
    if (auto* t = Ctrl<wxTextCtrl>(this, kMenge)) {
      t->SetFocus();
      t->SelectAll();
    }
    return false;
  }
  // The button alone does not guarantee a row: for a section it is enabled even when the list is
  // empty, and the mark is then -1.
  const long zeile = MarkierteZeile();
  if (zeile < 0 || zeile >= static_cast<long>(m_Zeilen.size())) {
    Prompt(kPromptFehler, "Es ist kein Artikel markiert: nichts übernommen.");
    return false;
  }
  const velkui::CAuswahlZeile& z = m_Zeilen[static_cast<std::size_t>(zeile)];
  // A catalogue row is identified by its record daten.satz, a section row by the text in its first
  // column, which depends on the mode.
  const velkui::CUebernahme e =
      m_nQuelle == velkui::kQuelleDatenbank
          ? velkui::UebernahmeDatenbank(m_Db, m_Abschnitt, z.daten.satz, m_dMenge, m_bAnhaengen)
          : velkui::UebernahmeAbschnitt(m_Abschnitt, z.Spalte(0, m_nModus), m_dMenge, m_bAnhaengen);
  if (e.index < 0 || e.zeile == nullptr) {
    Prompt(kPromptFehler, e.meldung);
    return false;
  }
  // The answer is not looked at: cancelling the question does not undo the take-over, and the
  // document is marked as modified either way.
  if (m_bLvNr && m_FrageLvNr) m_FrageLvNr(*e.zeile);
  m_Doc.SetModifiedFlag();
  if (m_NachUebernahme) m_NachUebernahme(e.index);
  Zeigen();
  if (auto* t = Ctrl<wxTextCtrl>(this, kSuche)) {
    // The selected text is replaced by the next typing, so articles can be entered one after
    // another. In system mode the field is hidden and the focus stays where it is.
    if (t->IsShown()) {
      t->SetFocus();
      t->SelectAll();
    }
  }
  Prompt(kPromptNormal, LoadString(20));
  return true;
}

long CDlgSchnellAuswahl2::OnMessage1070() {
  OnUebernahme();
  // The answer is 1 whether or not a row was taken over.
  return 1;
}

void CDlgSchnellAuswahl2::OnTaste(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_F9) {
    OnUebernahme();
    e.Skip();
    return;
  }
  // The key is not passed on here, so the focused button cannot answer it as well and take the row
  // over twice. Elsewhere Enter goes its normal way.
  if ((e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) && FindFocus() != nullptr &&
      FindFocus()->GetId() == kUebernahme) {
    OnUebernahme();
    return;
  }
  e.Skip();
}

void Schnellauswahl(CVelkGuiProgramm& app) {
  CVELKView* ansicht = app.Liste();
  CVELKDoc& doc = app.Dokument();
  if (ansicht == nullptr || doc.Abschnitte.empty()) return;
  // A tab number past the last section is brought back to it: tab 5 with three sections gives 2.
  const int tab = std::min(ansicht->AktuellerTab(), static_cast<int>(doc.Abschnitte.size()) - 1);
  CVelkAbschnitt& abschnitt = *doc.Abschnitte[static_cast<std::size_t>(tab)];
  CDaBa* db = doc.Datenbank();
  if (db == nullptr) return;
  // One missing value is enough to start in the catalogue with the section radio hidden.
  const bool unvollstaendig = abschnitt.SysNr.m_nWert <= 0 || abschnitt.Durchm.m_nWert <= 0;
  CDlgSchnellAuswahl2 dlg(app.Hauptfenster(), doc, *db, abschnitt, unvollstaendig);
  // The view is asked for again at each call and may be null by then.
  dlg.m_NachUebernahme = [&app](int index) {
    CVELKView* liste = app.Liste();
    if (liste == nullptr) return;
    liste->FuelleZeilen();  // the section's lines shown again, the new one among them
    liste->Summen();
    if (CQUARNGrid* gitter = liste->Gitter()) {
      const int letzte = gitter->GetRowCount() - 1;
      // The count is taken after the refill, so the new line is included. An index outside the
      // grid selects the last row: with 10 rows, -1 and 12 both give 9.
      gitter->SetCurRow(index < 0 || index > letzte ? letzte : index);
      gitter->SetFocus();
    }
  };
  ZeigeModal(dlg, CDlgSchnellAuswahl2::kHilfeKontext, ansicht);
}
