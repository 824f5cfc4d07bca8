/*
 * Lets the user put together one article line by hand, from a stored special article or from the
 * catalogue, and inserts it into a section of the tender. Sonderbauteile opens CSonderbau, whose
 * m_pZeile is the line being edited. The fields are a copy of that line: Zeigen writes them and
 * Lesen reads them back, so code that changes the line calls Zeigen afterwards and code that hands
 * it on calls Lesen first. CSonderdlg and CDlgArtikel only offer a pointer to the chosen line,
 * whose values are copied while the dialog still exists.
 */
#include "tender/ui/special_component_dialog.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/article_choice_dialog.h"
#include "tender/ui/core/article_choice.h"
#include "tender/ui/core/special_components.h"
#include "tender/ui/grid_heads.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/special_article_row.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"
#include "uilib/prompt_message.h"

namespace {

// Control ids of both templates; kArtNr, kBez1 and kPreis also tell SetzeKoepfe which column each
// heading belongs to.
constexpr int kArtNr = 1022, kMatch = 1007, kBez1 = 1008, kBez2 = 1009, kWaehrung = 1069, kPreis = 1011, kMenge = 1010,
              kAus = 1028, kIn = 1029, kArtikelDb = 4, kLoeschen = 1121, kListe = 1055;
constexpr int kSichtbareZeilen = 5;

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// Two decimals with a comma and no thousands separator: 1234.5 becomes "1234,50", a form that Zahl
// accepts again.
std::string Zahltext(double w) {
  std::string s = plat::Format("%.2f", w);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// Accepts a comma or a point as the decimal sign and blanks around the number; an empty or blank
// text counts as 0. On false `wert` is left untouched.
bool Zahl(const std::string& text, double& wert) {
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  const auto a = t.find_first_not_of(' ');
  if (a == std::string::npos) {
    wert = 0.0;
    return true;
  }
  char* ende = nullptr;
  const double w = std::strtod(t.c_str() + a, &ende);
  while (ende != nullptr && *ende == ' ') ++ende;
  // The whole text must be used up: "12 kg" stops at the k, and "1.234,50" turns into "1.234.50"
  // with a rest left over, so both are refused. Infinity and NaN, which strtod can return, are
  // refused too.
  if (ende == nullptr || *ende != '\0' || !std::isfinite(w)) return false;
  wert = w;
  return true;
}

}  // namespace

// --- CSonderdlg ------------------------------------------------------------------------------------

CSonderdlg::CSonderdlg(wxWindow* parent, CVELKDoc& doc, CDaBa& db) : m_Db(db) {
  VelkRessourcen().LoadDialog(this, parent, "141");
  if (auto* l = dynamic_cast<wxStaticText*>(FindWindow(kWaehrung))) l->SetLabel(W(doc.Waehrung.m_strWert));
  // The grid in place of the list, with the row editor and its headings.
  m_pGitter = new CQUARNGrid(this, kListe);
  m_pEditor = new CListDlgSonder(m_pGitter);
  m_pGitter->SetRowDialog(m_pEditor);
  // Room for five rows: an editor 40 pixels high inside gives a grid height of at least 5 * 40 + 4
  // = 204.
  m_pGitter->SetMinSize(
      wxSize(m_pEditor->GetSize().GetWidth() + 24, m_pEditor->GetClientSize().GetHeight() * kSichtbareZeilen + 4));
  VelkRessourcen().AttachUnknownControl("1055", m_pGitter, this);
  m_pKoepfe = new wxPanel(this, wxID_ANY);
  m_pKoepfe->SetMinSize(wxSize(-1, 34));
  VelkRessourcen().AttachUnknownControl("koepfe1055", m_pKoepfe, this);
  SetzeKoepfe(*m_pKoepfe, *m_pGitter,
              {{kArtNr, "Artikelnummer"}, {kBez1, "Bezeichnung1\nBezeichnung2"}, {kPreis, doc.Waehrung.m_strWert}});
  // m_Zeilen owns the lines and the grid gets bare pointers. Rows are added in vector order, so a
  // row number is also the index into m_Zeilen; OnUebernahme and OnLoeschen rely on that.
  m_Zeilen = velkui::LadeSonderartikel(db, doc);
  for (auto& z : m_Zeilen) m_pGitter->AddRow(z.get());
  if (!m_Zeilen.empty()) m_pGitter->SetCurRow(0);
  // The handler does not skip the event, so wxDialog's own OK handling stays out and the dialog
  // remains open when there is no current row.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebernahme(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoeschen(); }, kLoeschen);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Ende(wxID_CANCEL); }, wxID_CANCEL);
  // A double click on a row takes it over.
  m_pGitter->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnUebernahme(); });
  m_pEditor->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnUebernahme(); });
  // Mouse events do not travel up to the parent window in wxWidgets, so each direct child of the
  // editor needs its own binding.
  for (wxWindow* kind : m_pEditor->GetChildren())
    kind->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OnUebernahme(); });
  Fit();
  CentreOnParent();
}

CSonderdlg::~CSonderdlg() {
  // The grid holds the lines without owning them: it forgets them before they go.
  m_pGitter->RemoveAllRows();
  // The members are destroyed before the base class deletes the child windows, so grid and editor
  // outlive m_Zeilen and must not keep a line.
  m_pEditor->OnKeinArtikel();
}

// With no stored article the dialog never opens: the message is shown and the caller sees a
// cancel.
int CSonderdlg::ShowModal() {
  if (m_Zeilen.empty()) {
    QMessageBox("Keine Sonderbauteile in der Datenbank gefunden!", "Sonderbauteile", MB_OK | MB_ICONINFORMATION);
    return wxID_CANCEL;
  }
  return wxDialog::ShowModal();
}

// EndModal is allowed only while the dialog runs modally; otherwise the result is stored for
// GetReturnCode and the window is hidden.
void CSonderdlg::Ende(int ergebnis) {
  if (IsModal()) {
    EndModal(ergebnis);
  } else {
    SetReturnCode(ergebnis);
    Hide();
  }
}

// m_pGewaehlt points into m_Zeilen and is valid only as long as this dialog lives.
bool CSonderdlg::OnUebernahme() {
  const long zeile = m_pGitter->GetCurRow();
  if (zeile < 0 || zeile >= static_cast<long>(m_Zeilen.size())) return false;
  m_pGewaehlt = m_Zeilen[static_cast<std::size_t>(zeile)].get();
  Ende(wxID_OK);
  return true;
}

// The record is named to the database by its article number. The row stays in m_Zeilen, which does
// no harm to the next call, as OnAusDatenbank builds a new dialog that loads the list again.
bool CSonderdlg::OnLoeschen() {
  const long zeile = m_pGitter->GetCurRow();
  if (zeile < 0 || zeile >= static_cast<long>(m_Zeilen.size())) return false;
  // Exactly this record; the dialog then closes as cancelled.
  m_Db.DeleteSonderart(m_Zeilen[static_cast<std::size_t>(zeile)]->ArtNr.m_strWert);
  m_pGewaehlt = nullptr;
  Ende(wxID_CANCEL);
  return true;
}

// --- CSonderbau ------------------------------------------------------------------------------------

CSonderbau::CSonderbau(wxWindow* parent, CVELKDoc& doc, CDaBa& db)
    : m_Doc(doc), m_Db(db), m_pZeile(std::make_unique<CVelkArtikel>(&doc)) {
  VelkRessourcen().LoadDialog(this, parent, "135");
  // Both dialog runners are replaceable members; these defaults show the real dialogs.
  m_AusDatenbank = [this](CSonderdlg& d) { return ZeigeModal(d, CSonderdlg::kHilfeKontext, nullptr); };
  if (auto* l = dynamic_cast<wxStaticText*>(FindWindow(kWaehrung))) l->SetLabel(W(doc.Waehrung.m_strWert));
  const struct {
    int id;
    long laenge;
  } laengen[] = {{kArtNr, 25}, {kMatch, 15}, {kBez1, 64}, {kBez2, 64}, {kPreis, 8}, {kMenge, 3}};
  // Input lengths in characters; three for the quantity means at most 999 in plain digits.
  for (const auto& l : laengen)
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(l.id))) t->SetMaxLength(l.laenge);
  m_pPrompt = new CPromptMessage(this);
  m_pPrompt->SetMinSize(wxSize(-1, m_pPrompt->SchriftHoehe() + 6));
  if (wxSizer* s = GetSizer()) {
    auto* neu = new wxBoxSizer(wxVERTICAL);
    // The false keeps the template's sizer `s` from being deleted, since it is put into the new
    // one right below, with the hint line under it.
    SetSizer(neu, false);
    neu->Add(s, 0, wxEXPAND);
    neu->Add(m_pPrompt, 0, wxEXPAND | wxALL, 4);
  }
  m_ArtikelDb = [](CDlgArtikel& d) { return d.ShowModal(); };
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebernahme(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnInDatenbank(); }, kIn);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAusDatenbank(); }, kAus);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnArtikelDB(); }, kArtikelDb);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        if (IsModal()) EndModal(wxID_CANCEL);
      },
      wxID_CANCEL);
  Zeigen();
  Fit();
  CentreOnParent();
}

CSonderbau::~CSonderbau() = default;

// Reads edit fields and static labels as UTF-8; an id that is neither gives an empty text, which
// Zahl would take as 0.
std::string CSonderbau::Text(int id) const {
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) return t->GetValue().utf8_string();
  if (auto* s = dynamic_cast<wxStaticText*>(FindWindow(id))) return s->GetLabel().utf8_string();
  return {};
}

// ChangeValue sends no text event, so filling the fields does not look like typing.
void CSonderbau::SetText(int id, const std::string& text) {
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->ChangeValue(W(text));
}

// The text is also kept for PromptText. The callers here use kind 1 for refusals and errors, 0 for
// other messages.
void CSonderbau::Prompt(int art, const std::string& text) {
  m_strPrompt = text;
  if (m_pPrompt != nullptr) m_pPrompt->ShowMessage(art, text);
}

// The fields show less than the line may hold: a price of 12.346 appears as "12,35" and a quantity
// of 2.7 as "2". The next Lesen takes over what is shown.
void CSonderbau::Zeigen() {
  CVelkArtikel& z = *m_pZeile;
  SetText(kArtNr, z.ArtNr.m_strWert);
  SetText(kMatch, z.Match.m_strWert);
  SetText(kBez1, z.Bezeichnung1.m_strWert);
  SetText(kBez2, z.Bezeichnung2.m_strWert);
  SetText(kPreis, Zahltext(z.EP.m_dWert));
  SetText(kMenge, plat::Format("%d", static_cast<int>(z.Menge.m_dWert)));
}

// Moves the fields into the line, texts first and without a check. False therefore does not mean
// an unchanged line: the texts are already new, and the price is too when only the quantity broke
// its limits.
bool CSonderbau::Lesen() {
  CVelkArtikel& z = *m_pZeile;
  z.ArtNr.m_strWert = Text(kArtNr);
  z.Match.m_strWert = Text(kMatch);
  z.Bezeichnung1.m_strWert = Text(kBez1);
  z.Bezeichnung2.m_strWert = Text(kBez2);
  double preis = 0.0, menge = 0.0;
  // The line's own limits: the list price and the quantity.
  const auto pruefe = [this](CWDouble& wert, double zahl, int id) {
    std::string meldung;
    const double alt = wert.m_dWert;
    wert.m_dWert = zahl;
    // CheckLimits looks at the value object itself, so the number has to be stored before the
    // check. A message means refusal, and the old value is put back.
    wert.CheckLimits(meldung);
    if (meldung.empty()) return true;
    wert.m_dWert = alt;
    while (!meldung.empty() && (meldung.back() == '\n' || meldung.back() == '\r')) meldung.pop_back();
    Prompt(1, meldung);
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) {
      t->SetFocus();
      t->SelectAll();
    }
    return false;
  };
  if (!Zahl(Text(kPreis), preis)) {
    Prompt(1, "Der Preis ist keine Zahl.");
    return false;
  }
  if (!Zahl(Text(kMenge), menge)) {
    Prompt(1, "Die Anzahl ist keine Zahl.");
    return false;
  }
  // The || stops at the first refusal, so only one message appears and the focus goes to the field
  // it concerns.
  if (!pruefe(z.EP, preis, kPreis) || !pruefe(z.Menge, menge, kMenge)) return false;
  z.MengeAlt.m_nWert = static_cast<short>(menge);
  // Reached only when both numbers passed, so the line's prices are not set from a refused input.
  velkui::SonderpreiseSetzen(z, preis, m_Doc.InEuro());
  return true;
}

// Lesen runs first because the designation is tested on the line, not on the field.
bool CSonderbau::OnUebernahme() {
  if (!Lesen()) return false;
  if (m_pZeile->Bezeichnung1.m_strWert.empty()) {
    Prompt(1, "Bezeichnung 1 fehlt: ohne sie wird kein Sonderbauteil eingefügt.");
    if (auto* t = FindWindow(kBez1)) t->SetFocus();
    return false;
  }
  // Without a modal loop only the return code is set; the window stays visible.
  if (IsModal())
    EndModal(wxID_OK);
  else
    SetReturnCode(wxID_OK);
  return true;
}

// Stores the line at once and leaves the dialog open; the Cancel handler does not take this back.
void CSonderbau::OnInDatenbank() {
  if (!Lesen()) return;
  const velkui::CSonderSpeicherung e = velkui::SpeichereSonderartikel(m_Db, *m_pZeile, m_Doc.InEuro());
  if (!e.meldung.empty()) Prompt(e.fehler ? 1 : 0, e.meldung);
}

void CSonderbau::OnAusDatenbank() {
  CSonderdlg dlg(this, m_Doc, m_Db);
  // The empty case calls ShowModal directly, not through m_AusDatenbank, because the override then
  // only shows its message.
  if (!dlg.HatArtikel()) {
    dlg.ShowModal();  // tells that there is none
    return;
  }
  if (m_AusDatenbank(dlg) != wxID_OK || dlg.Gewaehlt() == nullptr) return;
  const CVelkArtikel& s = *dlg.Gewaehlt();
  CVelkArtikel& z = *m_pZeile;
  z.ArtNr.m_strWert = s.ArtNr.m_strWert;
  z.IdentNr.m_strWert = s.IdentNr.m_strWert;
  z.Match.m_strWert = s.Match.m_strWert;
  z.Bezeichnung1.m_strWert = s.Bezeichnung1.m_strWert;
  z.Bezeichnung2.m_strWert = s.Bezeichnung2.m_strWert;
  z.Gewicht.m_dWert = s.Gewicht.m_dWert;
  z.ListeDM = s.ListeDM;
  z.ListeEUR = s.ListeEUR;
  // Picks the list price in the tender's currency: with ListeEUR 10.00 and ListeDM 19.56, both
  // price values become 10.00 if InEuro() holds, else 19.56. The quantity is not copied, hence the
  // focus on it below.
  z.EP.m_dWert = z.EPEingabe.m_dWert = m_Doc.InEuro() ? s.ListeEUR : s.ListeDM;
  Zeigen();
  if (auto* t = FindWindow(kMenge)) t->SetFocus();
}

// Copies more than OnAusDatenbank does: quantity, discount, total, diameter and system come from
// the chosen article as well.
void CSonderbau::OnArtikelDB() {
  CDlgArtikel dlg(this, m_Doc, m_Db);
  if (m_ArtikelDb(dlg) != wxID_OK || dlg.Gewaehlt() == nullptr) return;
  const CVelkArtikel& a = *dlg.Gewaehlt();
  CVelkArtikel& z = *m_pZeile;
  z.Bezeichnung1.m_strWert = a.Bezeichnung1.m_strWert;
  z.Bezeichnung2.m_strWert = a.Bezeichnung2.m_strWert;
  z.ArtNr.m_strWert = a.ArtNr.m_strWert;
  z.IdentNr.m_strWert = a.IdentNr.m_strWert;
  z.Match.m_strWert = a.Match.m_strWert;
  z.EP.m_dWert = a.EP.m_dWert;
  z.EPEingabe.m_dWert = a.EPEingabe.m_dWert;
  z.ListeDM = a.ListeDM;
  z.ListeEUR = a.ListeEUR;
  z.Rabatt.m_dWert = a.Rabatt.m_dWert;
  z.GP.m_dWert = a.GP.m_dWert;
  z.Menge.m_dWert = a.Menge.m_dWert;
  z.MengeAlt.m_nWert = a.MengeAlt.m_nWert;
  z.Durchm.m_nWert = a.Durchm.m_nWert;
  z.SysText.m_strWert = a.SysText.m_strWert;
  z.SysNr.m_nWert = a.SysNr.m_nWert;
  z.Gewicht.m_dWert = a.Gewicht.m_dWert;
  // The effective length [m] and the assignment number of the article's dimension "NL".
  velkui::ArtikelwahlLaenge(m_Db, z);
  // Must follow all the copying, or the fields would still show the old line and the next Lesen
  // would write it back.
  Zeigen();
  if (auto* t = FindWindow(kMenge)) t->SetFocus();
}

// Does nothing without a list view, a database or at least one section.
void Sonderbauteile(CVelkGuiProgramm& app) {
  CVELKView* ansicht = app.Liste();
  CVELKDoc& doc = app.Dokument();
  CDaBa* db = doc.Datenbank();
  if (ansicht == nullptr || db == nullptr || doc.Abschnitte.empty()) return;
  // Limits the tab to the last section: with two sections, tab 2 gives index 1.
  const int tab = std::min(ansicht->AktuellerTab(), static_cast<int>(doc.Abschnitte.size()) - 1);
  CSonderbau dlg(app.Hauptfenster(), doc, *db);
  if (ZeigeModal(dlg, CSonderbau::kHilfeKontext, ansicht) != wxID_OK) return;
  CVelkAbschnitt& abschnitt = *doc.Abschnitte[static_cast<std::size_t>(tab)];
  const int index = velkui::SonderzeileEinfuegen(abschnitt, dlg.Zeile());
  // Reached only after OK; a cancel leaves section, totals and the modified flag alone. The new
  // line's index then becomes the grid's current row.
  doc.SetModifiedFlag();
  ansicht->Summen();
  if (CQUARNGrid* gitter = ansicht->Gitter()) gitter->SetCurRow(index);
}
