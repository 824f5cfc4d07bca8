/*
 * Searches the article database, shows the hits as grid rows with an editable price and writes the
 * prices back. Depending on m_nModus, Suche looks by typed text or by system and diameter,
 * replaces m_Zeilen and lets Zeige rebuild the grid and the buttons. The grid only points to the
 * lines in m_Zeilen, so it has to be emptied before that list is replaced or destroyed. A record
 * stored in the editor leads back to Suche, so the grid is filled again from the database.
 */
#include "tender/ui/price_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/tender_document.h"
#include "tender/ui/article_record_dialog.h"
#include "tender/ui/core/quick_selection.h"
#include "tender/ui/grid_heads.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/price_row.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"

namespace {

constexpr int kSpeichern = 3, kBearbeiten = 1186, kNeu = 1188, kNummer = 1001, kMatch = 1007, kSystemModus = 1111,
              kSuchLabel = 1170, kSuche = 1012, kSystemLabel = 1173, kSystem = 1154, kDurchmLabel = 1174,
              kDurchm = 1155;
constexpr int kSichtbareZeilen = 12;

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// Null when the id is missing or belongs to a control of another class.
template <class T>
T* Ctrl(const wxWindow* w, int id) {
  return dynamic_cast<T*>(w->FindWindow(id));
}

}  // namespace

CDlgPreis::CDlgPreis(wxWindow* parent, CVELKDoc& doc, CDaBa& db) : m_Doc(doc), m_Db(db) {
  VelkRessourcen().LoadDialog(this, parent, "1088");
  m_Bearbeiten = [](CDlgDbBearbeiten& editor) { return editor.ShowModal(); };
  // The grid in place of the list, with the row editor and its headings.
  m_pGitter = new CQUARNGrid(this, 1169);
  m_pEditor = new CDlgPreisArtikel(m_pGitter);
  m_pGitter->SetRowDialog(m_pEditor);
  // The height is that of twelve rows plus 4: an editor with a client height of 20 gives 20 * 12 +
  // 4 = 244 pixels.
  m_pGitter->SetMinSize(
      wxSize(m_pEditor->GetSize().GetWidth() + 24, m_pEditor->GetClientSize().GetHeight() * kSichtbareZeilen + 4));
  VelkRessourcen().AttachUnknownControl("1169", m_pGitter, this);
  m_pKoepfe = new wxPanel(this, wxID_ANY);
  m_pKoepfe->SetMinSize(wxSize(-1, 34));
  VelkRessourcen().AttachUnknownControl("koepfe1169", m_pKoepfe, this);
  SetzeKoepfe(*m_pKoepfe, *m_pGitter,
              {{1022, "Artikelnummer"},
               {1007, "Match"},
               {1008, "Artikelbezeichnung"},
               {1155, "Durch-\nmesser"},
               {1011, "Einzel-\npreis"}});
  // The systems are read only when the document has none yet, and they stay in the document, where
  // the searches and the record editor use the same list.
  if (m_Doc.Systeme.empty()) m_Db.LoadSysteme(m_Doc.Systeme, true);
  if (auto* c = Ctrl<wxChoice>(this, kSystem)) {
    c->Append(W(LoadString(15)));
    for (const CSystem& s : m_Doc.Systeme) c->Append(W(s.Text(0)));
  }
  // Agrees with the initial m_nModus; SetValue sends no event, so no search starts here.
  if (auto* r = Ctrl<wxRadioButton>(this, kNummer)) r->SetValue(true);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnArtikelnummer(); }, kNummer);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMatchcode(); }, kMatch);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSystemDurchmesser(); }, kSystemModus);
  Bind(
      wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeSuche(); }, kSuche);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnSystemGewaehlt(); }, kSystem);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnDurchmesserGewaehlt(); }, kDurchm);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnSpeichern(); }, kSpeichern);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnBearbeiten(); }, kBearbeiten);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnNeu(); }, kNeu);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CANCEL);
  // With no lines yet this disables saving and editing and hides the grid.
  Zeige();
  if (auto* t = FindWindow(kSuche)) t->SetFocus();
  // The size holds the grid, which stays hidden until a search finds lines.
  Layout();
  Fit();
  m_pGitter->Hide();
  Layout();
  CentreOnParent();
}

// The members, m_Zeilen among them, are destroyed before the base class deletes the child windows,
// so without this step the grid would outlive the lines it points to.
CDlgPreis::~CDlgPreis() {
  // The grid holds the lines without owning them: it forgets them before they go.
  m_pGitter->RemoveAllRows();
}

// Looking at the save button is enough, since Zeige switches it together with the edit button.
bool CDlgPreis::KnoepfeAktiv() const {
  auto* b = FindWindow(kSpeichern);
  return b != nullptr && b->IsEnabled();
}

void CDlgPreis::Zeige() {
  m_pGitter->RemoveAllRows();
  for (auto& z : m_Zeilen) m_pGitter->AddRow(z.get());
  const bool da = !m_Zeilen.empty();
  for (int id : {kSpeichern, kBearbeiten})
    if (auto* b = FindWindow(id)) b->Enable(da);
  m_pGitter->Show(da);
  // Row 0 exists only when something was found.
  if (da) m_pGitter->SetCurRow(0);
  Layout();
}

void CDlgPreis::Suche() {
  wxBusyCursor warten;
  if (m_nModus == velkui::kPreisNachNummer || m_nModus == velkui::kPreisNachMatch) {
    const std::string text = Ctrl<wxTextCtrl>(this, kSuche)->GetValue().utf8_string();
    // An emptied search field keeps the last result on show instead of listing the whole
    // catalogue.
    if (text.empty()) return;
    // The grid lets go of the old lines first; the assignment below ends their life.
    m_pGitter->RemoveAllRows();
    m_Zeilen = velkui::PreisSucheText(m_Db, m_Doc, text, m_nModus);
  } else {
    auto* s = Ctrl<wxChoice>(this, kSystem);
    auto* d = Ctrl<wxChoice>(this, kDurchm);
    const std::string system = s->GetSelection() >= 0 ? s->GetStringSelection().utf8_string() : "";
    const std::string durchm = d->GetSelection() >= 0 ? d->GetStringSelection().utf8_string() : "";
    // One of the two is enough for a search; the one not chosen is passed as an empty text.
    if (system.empty() && durchm.empty()) return;
    m_pGitter->RemoveAllRows();
    m_Zeilen = velkui::PreisSucheSystem(m_Db, m_Doc, m_Doc.Systeme, system, durchm);
  }
  Zeige();
  // The text search runs at each change of the field, so this message comes as soon as the typed
  // beginning matches nothing.
  if (m_Zeilen.empty()) QMessageBox(LoadString(61453), "Preispflege", MB_OK | MB_ICONINFORMATION);
}

void CDlgPreis::OnArtikelnummer() {
  // Set before Suche, which reads the mode. A text already typed is searched again at once, now as
  // an article number.
  m_nModus = velkui::kPreisNachNummer;
  if (auto* l = Ctrl<wxStaticText>(this, kSuchLabel)) l->SetLabel(W("&Artikelnummer"));
  for (int id : {kSystem, kDurchm, kSystemLabel, kDurchmLabel}) FindWindow(id)->Hide();
  for (int id : {kSuche, kSuchLabel}) FindWindow(id)->Show();
  Layout();
  Suche();
}

void CDlgPreis::OnMatchcode() {
  m_nModus = velkui::kPreisNachMatch;
  if (auto* l = Ctrl<wxStaticText>(this, kSuchLabel)) l->SetLabel(W("&Matchcode"));
  for (int id : {kSystem, kDurchm, kSystemLabel, kDurchmLabel}) FindWindow(id)->Hide();
  for (int id : {kSuche, kSuchLabel}) FindWindow(id)->Show();
  Layout();
  Suche();
}

void CDlgPreis::OnSystemDurchmesser() {
  // Suche takes any mode other than the two text modes as the system search, and OnChangeSuche
  // compares with this 2. No search starts here, so the former lines stay until a choice is made.
  m_nModus = 2;
  for (int id : {kSystem, kDurchm, kSystemLabel, kDurchmLabel}) FindWindow(id)->Show();
  for (int id : {kSuche, kSuchLabel}) FindWindow(id)->Hide();
  Layout();
  FindWindow(kSystem)->SetFocus();
}

void CDlgPreis::OnChangeSuche() {
  // Without the test, a change of the text in system mode would start the system search.
  if (m_nModus != 2) Suche();
}

void CDlgPreis::OnSystemGewaehlt() {
  auto* s = Ctrl<wxChoice>(this, kSystem);
  auto* d = Ctrl<wxChoice>(this, kDurchm);
  if (s->GetSelection() < 0) return;
  // The diameters depend on the system, so the list is rebuilt and the former choice must be
  // remembered across Clear.
  const std::string vorher = d->GetSelection() >= 0 ? d->GetStringSelection().utf8_string() : "";
  d->Clear();
  for (const auto& t : velkui::DurchmesserListe(m_Db, m_Doc.Systeme, s->GetStringSelection().utf8_string()))
    d->Append(W(t));
  // If "50" was chosen and the new list has it too, it is selected again and the search runs at
  // once. If not, nothing is selected and the search waits for a diameter. The selection sends no
  // event, hence the direct call of Suche.
  if (!vorher.empty()) d->SetStringSelection(W(vorher));
  if (d->GetSelection() >= 0) Suche();
}

void CDlgPreis::OnDurchmesserGewaehlt() {
  Suche();
  // Only a result brings the grid into view, so only then can it take the focus for typing prices.
  if (!m_Zeilen.empty()) m_pGitter->SetFocus();
}

void CDlgPreis::OnSpeichern() {
  if (m_Zeilen.empty()) return;
  // The price typed in the current row goes into its line first; a refused one stops here.
  if (!m_pGitter->UpdateRow(true)) return;
  if (QMessageBox("Damit werden die Preise in der Artikeldatenbank überschrieben!\nFortfahren?", "Preispflege",
                  MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  velkui::CPreisSpeicherung e;
  {
    // The block ends the busy cursor before the message box appears.
    wxBusyCursor warten;
    e = velkui::SpeicherePreise(m_Db, m_Zeilen, m_Doc.InEuro());
  }
  // An empty message means there is nothing to report; otherwise e.ok picks the icon.
  if (!e.meldung.empty())
    QMessageBox(e.meldung, "Preispflege", MB_OK | (e.ok ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}

void CDlgPreis::EditorLaufen(CDlgDbBearbeiten& editor) {
  if (m_Bearbeiten(editor) == wxID_OK) Suche();
}

void CDlgPreis::OnBearbeiten() {
  const int zeile = m_pGitter->GetCurRow();
  if (zeile < 0 || zeile >= static_cast<int>(m_Zeilen.size())) return;
  // A price still being typed must be in the line before satz.preis is read from it.
  m_pGitter->UpdateRow(true);
  const CVelkArtikel& a = *m_Zeilen[static_cast<std::size_t>(zeile)];
  // The editor gets a copy of the values: after OK, EditorLaufen searches again and replaces
  // m_Zeilen, so the line behind "a" must not be used after that call.
  velkui::CArtikelSatz satz;
  satz.artNr = satz.vorherArtNr = a.ArtNr.m_strWert;
  satz.match = a.Match.m_strWert;
  satz.bez1 = a.Bezeichnung1.m_strWert;
  satz.bez2 = a.Bezeichnung2.m_strWert;
  satz.preis = a.EP.m_dWert;
  satz.sort = a.Sort.m_strWert;
  satz.artGr = a.ArtGr.m_nWert;
  satz.sysNr = a.SysNr.m_nWert;
  satz.durchm = a.Durchm.m_nWert;
  CDlgDbBearbeiten editor(this, m_Db, m_Doc.Systeme, m_Doc.InEuro(), satz);
  EditorLaufen(editor);
}

// After storing, the search repeats with the criteria still set, so the new article appears only
// if it matches them; with an empty search field the list stays as it is.
void CDlgPreis::OnNeu() {
  velkui::CArtikelSatz satz;
  satz.neu = true;
  CDlgDbBearbeiten editor(this, m_Db, m_Doc.Systeme, m_Doc.InEuro(), satz);
  EditorLaufen(editor);
}

void Preispflege(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CDaBa* db = doc.Datenbank();
  // Without an open database there is nothing to maintain, and the dialog does not appear.
  if (db == nullptr) return;
  CDlgPreis dlg(app.Hauptfenster(), doc, *db);
  ZeigeModal(dlg, 0, app.Liste());
}
