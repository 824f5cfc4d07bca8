/*
 * Edits the occupancy of an air-flue system in place and runs the command that takes one over. The
 * dialog has one notebook page per heat generator, and m_nTab names the page whose inputs may
 * still be pending. SeiteHolen moves these into the record before a tab change and before the
 * accept, so the pages not shown have nothing left to take. The vertical part's system and
 * diameter go into the occupancy as soon as they are chosen, the two heights at the accept.
 * OnLasUebernahme starts the take-over and refreshes the list view after a conversion.
 */
#include "tender/ui/dlg_las_beleg.h"

#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdlib>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/chimney_creation.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/dlg_page_wrz.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"
#include "uilib/file_dialog.h"

namespace {

constexpr int kTabs = 1048, kGesamtHoehe = 1023, kHoeheOben = 1036, kSystem = 1013, kDurchm = 1005;
constexpr unsigned kFrageVerbindung = 30888, kEingabefehler = 30946;
constexpr double kHoeheMin = 0.1, kHoeheMax = 100.0;  // [m]

// Product texts that are accessories, never the vertical part of an air-flue system.
constexpr const char* kKeineSenkrechte[] = {" QK-TORVEL", " QK-MIRELO", "QVM Zubehör"};

// No value for empty text, trailing characters or a non-finite number: "12,5" gives 12.5, "12,5m"
// stops at the m and is refused.
std::optional<double> Zahl(const std::string& text) {
  std::string t = plat::Trim(text);
  for (char& c : t)
    if (c == ',') c = '.';
  char* ende = nullptr;
  const double wert = std::strtod(t.c_str(), &ende);
  if (t.empty() || ende == nullptr || *ende != '\0' || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

std::string Dezimal(double x) {
  std::string t = plat::FormatFixed(x, 2);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

}  // namespace

CDlgLASBeleg::CDlgLASBeleg(wxWindow* parent, velkui::CLasBelegung& belegung, const CSystemVector* systeme)
    : m_Belegung(belegung), m_pSysteme(systeme) {
  VelkRessourcen().LoadDialog(this, parent, "1041");
  m_pTabs = dynamic_cast<wxNotebook*>(Eigenes(kTabs));
  const int n = m_Belegung.Belegungen();
  if (m_pTabs != nullptr)
    for (int i = 0; i < n; ++i) {
      // The notebook owns the page; m_Seiten just points to it. The page keeps the address of its
      // record, so Waermeerzeuger must not be reallocated while the dialog lives. The last record
      // is flagged, which hides its distance fields.
      auto* seite = new CDlgPageWrz(m_pTabs, m_Belegung.Waermeerzeuger[static_cast<std::size_t>(i)], i + 1 == n);
      m_Seiten.push_back(seite);
      m_pTabs->AddPage(seite, plat::Format("WRZ %d", i + 1));
    }
  // The system list without the accessory products; the diameters of the last system listed.
  velkui::CComboHelper h;
  if (m_pSysteme != nullptr)
    for (const CSystem& s : *m_pSysteme) {
      const std::string text = s.Text(0);
      bool zubehoer = false;
      // Compared as a whole, including the leading blank of the first two texts.
      for (const char* k : kKeineSenkrechte) zubehoer = zubehoer || text == k;
      if (zubehoer) continue;
      m_Systeme.eintraege.push_back(text);
      h.Attach(&m_Durchmesser);
      h.FillFromString(s.m_Durchm.Text(), '|', true, false);
    }
  h.Attach(&m_Systeme);
  h.SelectText(m_Belegung.SystemText);
  h.Attach(&m_Durchmesser);
  m_Durchmesser.auswahl = -1;
  h.SelectValue(m_Belegung.Durchm);
  ZeigeListen();
  for (auto [id, wert] : {std::pair{kGesamtHoehe, m_Belegung.GesamtHoehe}, std::pair{kHoeheOben, m_Belegung.HoeheOben}})
    if (auto* t = dynamic_cast<wxTextCtrl*>(Eigenes(id))) t->ChangeValue(wxString::FromUTF8(Dezimal(wert)));
  if (auto* c = dynamic_cast<wxChoice*>(Eigenes(kSystem)))
    c->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { WaehleSystem(e.GetSelection()); });
  if (auto* c = dynamic_cast<wxChoice*>(Eigenes(kDurchm)))
    c->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { WaehleDurchmesser(e.GetSelection()); });
  // Bound after the pages are in, so that adding them does not run the handler.
  if (m_pTabs != nullptr) m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CDlgLASBeleg::OnTabWechselt, this);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Uebernehmen(); }, wxID_OK);
  Layout();
  Fit();
  Centre();
}

// Looks at direct children alone, since ids occur twice: 1013 is the system list here and a text
// field on the pages, 1023 the total height here and a label there. FindWindow searches the pages
// as well and could return theirs.
wxWindow* CDlgLASBeleg::Eigenes(int id) const {
  for (wxWindow* w : GetChildren())
    if (w->GetId() == id) return w;
  return nullptr;
}

CDlgPageWrz* CDlgLASBeleg::Seite(int tab) const {
  return tab >= 0 && tab < static_cast<int>(m_Seiten.size()) ? m_Seiten[static_cast<std::size_t>(tab)] : nullptr;
}

void CDlgLASBeleg::ZeigeListen() {
  for (auto [id, liste] : {std::pair{kSystem, &m_Systeme}, std::pair{kDurchm, &m_Durchmesser}}) {
    auto* c = dynamic_cast<wxChoice*>(Eigenes(id));
    if (c == nullptr) continue;
    c->Clear();
    for (const std::string& t : liste->eintraege) c->Append(wxString::FromUTF8(t));
    c->SetSelection(liste->auswahl >= 0 && liste->auswahl < static_cast<int>(c->GetCount()) ? liste->auswahl
                                                                                            : wxNOT_FOUND);
  }
}

void CDlgLASBeleg::WaehleSystem(int index) {
  m_Systeme.auswahl = index >= 0 && index < static_cast<int>(m_Systeme.eintraege.size()) ? index : -1;
  velkui::CComboHelper h;
  h.Attach(&m_Systeme);
  m_Belegung.SystemText = h.GetSelText();
  // The number follows from the text, and the diameters from the number; -1 when there are no
  // systems.
  m_Belegung.SystemNr = m_pSysteme != nullptr ? m_pSysteme->FindSysNr(m_Belegung.SystemText) : -1;
  std::string durchmesser;
  if (m_pSysteme != nullptr)
    for (const CSystem& s : *m_pSysteme)
      if (s.m_SysNr == m_Belegung.SystemNr) {
        durchmesser = s.m_Durchm.Text();
        break;
      }
  h.Attach(&m_Durchmesser);
  h.FillFromString(durchmesser, '|', true, false);
  m_Durchmesser.auswahl = -1;
  // The diameter held so far is looked up in the new system's list.
  h.SelectValue(m_Belegung.Durchm);
  ZeigeListen();
}

void CDlgLASBeleg::WaehleDurchmesser(int index) {
  m_Durchmesser.auswahl = index >= 0 && index < static_cast<int>(m_Durchmesser.eintraege.size()) ? index : -1;
  velkui::CComboHelper h;
  h.Attach(&m_Durchmesser);
  // The number is read from the entry's text; a negative result is raised to 0.
  m_Belegung.Durchm = std::max(0, velkui::FuehrendeZahl(h.GetSelText()));
}

bool CDlgLASBeleg::SeiteHolen() {
  CDlgPageWrz* seite = Seite(m_nTab);
  if (seite == nullptr) return true;
  // Holen stores the valid fields even when another one fails; the record keeps its Geaendert
  // mark, so the question below still comes once the field is corrected.
  if (const auto fehler = seite->Holen()) {
    QMessageBox(fehler->text, LoadString(kEingabefehler), MB_OK | MB_ICONSTOP);
    if (wxWindow* w = seite->FindWindow(fehler->feld)) w->SetFocus();
    return false;
  }
  velkui::CLasWrzDaten& r = seite->Record();
  // Asked when the record was changed and another one exists to receive the connector; the tests
  // come first, so no box appears otherwise.
  if (r.Geaendert != 0 && m_Belegung.Belegungen() > 1 &&
      QMessageBox(LoadString(kFrageVerbindung), "LAS", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    m_Belegung.UebernehmeVerbindung(r.Index);
    // The other pages show what they received.
    for (std::size_t i = 0; i < m_Seiten.size(); ++i)
      if (static_cast<int>(i) != m_nTab)
        m_Seiten[i]->Aktualisieren(m_Belegung.Waermeerzeuger[i], i + 1 == m_Seiten.size());
  }
  // Cleared after No as well, so the same change is not asked about twice.
  r.Geaendert = 0;
  return true;
}

bool CDlgLASBeleg::WechsleZu(int tab) {
  if (tab == m_nTab || Seite(tab) == nullptr) return true;
  // Runs while m_nTab still names the page being left.
  if (!SeiteHolen()) return false;
  m_nTab = tab;
  m_bWechselt = true;
  // SetSelection sends the page-changing event at once; m_bWechselt makes OnTabWechselt let it
  // pass.
  if (m_pTabs != nullptr && m_pTabs->GetSelection() != tab) m_pTabs->SetSelection(tab);
  m_bWechselt = false;
  CDlgPageWrz* seite = Seite(tab);
  seite->Aktualisieren(m_Belegung.Waermeerzeuger[static_cast<std::size_t>(tab)], tab + 1 == m_Belegung.Belegungen());
  return true;
}

void CDlgLASBeleg::OnTabWechselt(wxBookCtrlEvent& e) {
  if (m_bWechselt) return;
  if (!WechsleZu(e.GetSelection())) e.Veto();
}

bool CDlgLASBeleg::Uebernehmen() {
  if (!SeiteHolen()) return false;
  for (auto [id, wert] :
       {std::pair{kGesamtHoehe, &m_Belegung.GesamtHoehe}, std::pair{kHoeheOben, &m_Belegung.HoeheOben}}) {
    auto* t = dynamic_cast<wxTextCtrl*>(Eigenes(id));
    if (t == nullptr) continue;
    const auto z = Zahl(t->GetValue().utf8_string());
    // The limits themselves are allowed: "0,10" passes, "0,05" brings the error box.
    if (!z || *z < kHoeheMin || *z > kHoeheMax) {
      QMessageBox(velkui::LaengenGrenzen(kHoeheMin, kHoeheMax), LoadString(kEingabefehler), MB_OK | MB_ICONSTOP);
      t->SetFocus();
      t->SelectAll();
      return false;
    }
    *wert = *z;
  }
  SetReturnCode(wxID_OK);
  if (IsModal()) EndModal(wxID_OK);
  return true;
}

bool LasBelegDialog(CVelkGuiProgramm& app, velkui::CLasBelegung& belegung) {
  CVELKDoc& doc = app.Dokument();
  // Loaded on first need and kept in the document for later calls.
  if (doc.Systeme.empty())
    if (CDaBa* db = doc.Datenbank()) db->LoadSysteme(doc.Systeme, true);
  CDlgLASBeleg dialog(app.Hauptfenster(), belegung, &doc.Systeme);
  return dialog.ShowModal() == wxID_OK;
}

void OnLasUebernahme(CVelkGuiProgramm& app) {
  velk::Uebernahme ergebnis = app.OnDdeLas();
  if (ergebnis == velk::Uebernahme::Nichts) {
    CDateiWahl wahl;
    wahl.filter = "Luft-Abgas-Berechnung (*.*)|*.*||";
    wahl.ordner = app.DatenOrdner();
    // Without a chosen file the result stays Nichts, and the list view is left alone.
    if (const std::optional<std::string> datei = WaehleDatei(app.Hauptfenster(), wahl)) ergebnis = app.OnDdeLas(*datei);
  }
  if (ergebnis == velk::Uebernahme::Konvertiert)
    if (CVELKView* l = app.Liste()) {
      l->ShowAbschnitte(0);
      l->Summen();
      l->ZeigeProjekt();
    }
}

void RegistriereLasUebernahme(CVelkGuiProgramm& app) {
  if (CVelkMainFrame* f = app.Hauptfenster()) f->Registriere(velk::ID_DDE_LAS, [&app] { OnLasUebernahme(app); });
}
