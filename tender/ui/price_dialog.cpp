#include "tender/ui/price_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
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
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/quarn_list_ctrl.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"

namespace {

constexpr int kSpeichern = 3, kBearbeiten = 1186, kNeu = 1188, kNummer = 1001, kMatch = 1007, kSystemModus = 1111,
              kSuchLabel = 1170, kSuche = 1012, kSystemLabel = 1173, kSystem = 1154, kDurchmLabel = 1174,
              kDurchm = 1155, kPreis = 1011;

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

template <class T>
T* Ctrl(const wxWindow* w, int id) {
  return dynamic_cast<T*>(w->FindWindow(id));
}

std::string Preistext(double p) {
  std::string s = plat::Format("%.2f", p);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

CDlgPreis::CDlgPreis(wxWindow* parent, CVELKDoc& doc, CDaBa& db) : m_Doc(doc), m_Db(db) {
  VelkRessourcen().LoadDialog(this, parent, "1088");
  m_Bearbeiten = [](CDlgDbBearbeiten& editor) { return editor.ShowModal(); };
  m_pListe = new CQUARNListCtrl(this, 1169);
  m_pListe->SetMinSize(wxSize(640, 260));
  m_pListe->AppendColumn("Artikelnummer", wxLIST_FORMAT_LEFT, 150);
  m_pListe->AppendColumn("Match", wxLIST_FORMAT_LEFT, 110);
  m_pListe->AppendColumn("Artikelbezeichnung", wxLIST_FORMAT_LEFT, 250);
  m_pListe->AppendColumn("Durchmesser", wxLIST_FORMAT_RIGHT, 50);
  m_pListe->AppendColumn("Einzelpreis", wxLIST_FORMAT_RIGHT, 70);
  m_pListe->SetZellenText([this](long zeile, long spalte) -> std::string {
    if (zeile < 0 || zeile >= static_cast<long>(m_Zeilen.size())) return {};
    const CVelkArtikel& a = *m_Zeilen[static_cast<std::size_t>(zeile)];
    switch (spalte) {
      case 0: return a.ArtNr.m_strWert;
      case 1: return a.Match.m_strWert;
      case 2: return a.Bezeichnung1.m_strWert;
      case 3: return std::to_string(a.Durchm.m_nWert);
      case 4: return Preistext(a.EP.m_dWert);
      default: return {};
    }
  });
  VelkRessourcen().AttachUnknownControl("1169", m_pListe, this);
  if (m_Doc.Systeme.empty()) m_Db.LoadSysteme(m_Doc.Systeme, true);
  if (auto* c = Ctrl<wxChoice>(this, kSystem)) {
    c->Append(W(LoadString(15)));
    for (const CSystem& s : m_Doc.Systeme) c->Append(W(s.Text(0)));
  }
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
      wxEVT_TEXT, [this](wxCommandEvent&) { OnPreisGeaendert(); }, kPreis);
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
  m_pListe->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { OnZeileGewaehlt(e.GetIndex()); });
  Zeige();
  if (auto* t = FindWindow(kSuche)) t->SetFocus();
  Layout();
  Fit();
  CentreOnParent();
}

CDlgPreis::~CDlgPreis() = default;

bool CDlgPreis::KnoepfeAktiv() const {
  auto* b = FindWindow(kSpeichern);
  return b != nullptr && b->IsEnabled();
}

void CDlgPreis::Zeige() {
  m_pListe->SetZeilen(static_cast<long>(m_Zeilen.size()));
  const bool da = !m_Zeilen.empty();
  for (int id : {kSpeichern, kBearbeiten})
    if (auto* b = FindWindow(id)) b->Enable(da);
  m_nZeile = -1;
  if (da) m_pListe->MarkiereZeile(0);
  OnZeileGewaehlt(da ? 0 : -1);
}

void CDlgPreis::Suche() {
  wxBusyCursor warten;
  if (m_nModus == velkui::kPreisNachNummer || m_nModus == velkui::kPreisNachMatch) {
    const std::string text = Ctrl<wxTextCtrl>(this, kSuche)->GetValue().utf8_string();
    if (text.empty()) return;
    m_Zeilen = velkui::PreisSucheText(m_Db, m_Doc, text, m_nModus);
  } else {
    auto* s = Ctrl<wxChoice>(this, kSystem);
    auto* d = Ctrl<wxChoice>(this, kDurchm);
    const std::string system = s->GetSelection() >= 0 ? s->GetStringSelection().utf8_string() : "";
    const std::string durchm = d->GetSelection() >= 0 ? d->GetStringSelection().utf8_string() : "";
    if (system.empty() && durchm.empty()) return;
    m_Zeilen = velkui::PreisSucheSystem(m_Db, m_Doc, m_Doc.Systeme, system, durchm);
  }
  Zeige();
  if (m_Zeilen.empty()) QMessageBox(LoadString(61453), "Preispflege", MB_OK | MB_ICONINFORMATION);
}

void CDlgPreis::OnArtikelnummer() {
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
  m_nModus = 2;
  for (int id : {kSystem, kDurchm, kSystemLabel, kDurchmLabel}) FindWindow(id)->Show();
  for (int id : {kSuche, kSuchLabel}) FindWindow(id)->Hide();
  Layout();
  FindWindow(kSystem)->SetFocus();
}

void CDlgPreis::OnChangeSuche() {
  if (m_nModus != 2) Suche();
}

void CDlgPreis::OnSystemGewaehlt() {
  auto* s = Ctrl<wxChoice>(this, kSystem);
  auto* d = Ctrl<wxChoice>(this, kDurchm);
  if (s->GetSelection() < 0) return;
  const std::string vorher = d->GetSelection() >= 0 ? d->GetStringSelection().utf8_string() : "";
  d->Clear();
  for (const auto& t : velkui::DurchmesserListe(m_Db, m_Doc.Systeme, s->GetStringSelection().utf8_string()))
    d->Append(W(t));
  if (!vorher.empty()) d->SetStringSelection(W(vorher));
  if (d->GetSelection() >= 0) Suche();
}

void CDlgPreis::OnDurchmesserGewaehlt() {
  Suche();
  if (!m_Zeilen.empty()) m_pListe->SetFocus();
}

void CDlgPreis::OnZeileGewaehlt(long zeile) {
  m_nZeile = zeile >= 0 && zeile < static_cast<long>(m_Zeilen.size()) ? zeile : -1;
  if (auto* t = Ctrl<wxTextCtrl>(this, kPreis)) {
    t->ChangeValue(m_nZeile >= 0 ? W(Preistext(m_Zeilen[static_cast<std::size_t>(m_nZeile)]->EP.m_dWert)) : "");
    t->Enable(m_nZeile >= 0);
  }
}

void CDlgPreis::OnPreisGeaendert() {
  if (m_nZeile < 0) return;
  std::string text = Ctrl<wxTextCtrl>(this, kPreis)->GetValue().utf8_string();
  for (char& c : text)
    if (c == ',') c = '.';
  char* ende = nullptr;
  const double p = std::strtod(text.c_str(), &ende);
  // A price the line takes: a number within the line's limits; anything else stays in the field
  // until it is one.
  if (text.empty() || ende == nullptr || *ende != '\0' || !std::isfinite(p) || p < 0.0 || p > 99999.99) return;
  CVelkArtikel& a = *m_Zeilen[static_cast<std::size_t>(m_nZeile)];
  a.EP.m_dWert = p;
  a.EPEingabe.m_dWert = p;
  m_pListe->RefreshItem(m_nZeile);
}

void CDlgPreis::OnSpeichern() {
  if (m_Zeilen.empty()) return;
  if (QMessageBox("Damit werden die Preise in der Artikeldatenbank überschrieben!\nFortfahren?", "Preispflege",
                  MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  velkui::CPreisSpeicherung e;
  {
    wxBusyCursor warten;
    e = velkui::SpeicherePreise(m_Db, m_Zeilen, m_Doc.InEuro());
  }
  if (!e.meldung.empty())
    QMessageBox(e.meldung, "Preispflege", MB_OK | (e.ok ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}

void CDlgPreis::EditorLaufen(CDlgDbBearbeiten& editor) {
  if (m_Bearbeiten(editor) == wxID_OK) Suche();
}

void CDlgPreis::OnBearbeiten() {
  if (m_nZeile < 0) return;
  const CVelkArtikel& a = *m_Zeilen[static_cast<std::size_t>(m_nZeile)];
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

void CDlgPreis::OnNeu() {
  velkui::CArtikelSatz satz;
  satz.neu = true;
  CDlgDbBearbeiten editor(this, m_Db, m_Doc.Systeme, m_Doc.InEuro(), satz);
  EditorLaufen(editor);
}

void Preispflege(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CDaBa* db = doc.Datenbank();
  if (db == nullptr) return;
  CDlgPreis dlg(app.Hauptfenster(), doc, *db);
  ZeigeModal(dlg, 0, app.Liste());
}
