/*
 * Edits the project data of a tender on a private copy and hands it to the document after OK. The
 * constructor copies the record, fills in defaults and shows it; Austausch moves the values
 * between copy and controls by the table kFelder. Handlers that change the copy first take the
 * fields, so typing is not lost, then change the copy and show it again. They also renew
 * m_PlzVorher, the last handled postcodes, so that a filled-in postcode does not start a place
 * lookup of its own. Projektdaten runs the dialog and writes the result back.
 */
#include "tender/ui/project_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "foundation/strings.h"
#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "foundation/table_columns.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "tender/articledb/tender_database.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/project_data.h"
#include "tender/ui/list_view.h"
#include "tender/ui/velk_resources.h"
#include "uilib/dlg_adr.h"
#include "uilib/dlg_orte_search.h"

namespace {

constexpr int kBearbeiter = 1145, kProjektNr = 1001, kDatum = 1002;
constexpr int kEPlz = 1006, kEOrt = 1210, kSPlz = 1016, kSOrt = 1220;
constexpr int kDatenbank = 1170, kInDbE = 1441, kInDbS = 1442, kRunter = 1553, kHoch = 1554;
constexpr int kKehrGruppe = 1050, kKehrLabel1 = 1051, kKehrLabel2 = 1052, kKehrLabel3 = 1053, kKehrUebersicht = 1555;
constexpr int kSchluessel[3] = {1221, 1222, 1223};
constexpr unsigned kAdressenNichtOffen = 61635, kAdresseNichtAngehaengt = 61636;

// Pairs a control id with a pointer to the record's member, so that one loop can serve both
// directions. A new field of the same kind needs a table entry and a control in the template.
struct Feld {
  int id;
  CWString velk::CProjekt::*wert;
};
// The fields and the members they show (the places are combo boxes).
constexpr Feld kFelder[] = {
    {kBearbeiter, &velk::CProjekt::Bearbeiter},
    {kProjektNr, &velk::CProjekt::ProjektNr},
    {kDatum, &velk::CProjekt::Datum},
    {1003, &velk::CProjekt::EName1},
    {1004, &velk::CProjekt::EName2},
    {1005, &velk::CProjekt::EStrasse},
    {kEPlz, &velk::CProjekt::EPlz},
    {kEOrt, &velk::CProjekt::EOrt},
    {1007, &velk::CProjekt::ETel},
    {1008, &velk::CProjekt::EFax},
    {1009, &velk::CProjekt::EHandy},
    {1010, &velk::CProjekt::EEmail},
    {1011, &velk::CProjekt::EAnsprech},
    {1013, &velk::CProjekt::SName1},
    {1014, &velk::CProjekt::SName2},
    {1015, &velk::CProjekt::SStrasse},
    {kSPlz, &velk::CProjekt::SPlz},
    {kSOrt, &velk::CProjekt::SOrt},
    {1017, &velk::CProjekt::STel},
    {1018, &velk::CProjekt::SFax},
    {1019, &velk::CProjekt::SHandy},
    {1020, &velk::CProjekt::SEmail},
    {1021, &velk::CProjekt::SAnsprech},
};

}  // namespace

CDlgProjektV3::CDlgProjektV3(wxWindow* parent, const velk::CProjekt& projekt, CVELKDatenbank* db) : m_pDb(db) {
  // Runs only when the button is pressed, long after the template is loaded. Without a database
  // the dialog gets no place table.
  m_AdressDialog = [this](CTabAdresse& tab) {
    CDlgAdrV2 dlg(this, tab, m_pDb != nullptr ? m_pDb->m_pPlzOrt : nullptr);
    return dlg.ShowModal();
  };
  // Turns a cancel into 0, which OnOrtsuche takes as no choice.
  m_Ortsuche = [this](CTabPlzOrt& tab) {
    CDlgOrteSearch dlg(this, tab);
    return dlg.ShowModal() == wxID_OK ? dlg.Gewaehlt() : 0L;
  };
  // The window comes into being here; before this, FindWindow has no controls to find, so filling
  // and binding must follow.
  VelkRessourcen().LoadDialog(this, parent, "1545");
  m_Projekt.CopyFrom(projekt);
  // The site's further fields, which the record's copy leaves out.
  for (auto m : {&velk::CProjekt::STel, &velk::CProjekt::SFax, &velk::CProjekt::SHandy, &velk::CProjekt::SAnsprech,
                 &velk::CProjekt::SKdNr, &velk::CProjekt::SAnrede, &velk::CProjekt::SMatchcode})
    (m_Projekt.*m).m_strWert = (projekt.*m).m_strWert;
  // The list is kept because OnOK passes it on together with the name then chosen.
  m_Bearbeiter = velk::LiesBearbeiterListe();
  if (auto* combo = dynamic_cast<wxComboBox*>(FindWindow(kBearbeiter)))
    for (const auto& b : m_Bearbeiter) combo->Append(wxString::FromUTF8(b));
  // Before the first Austausch, so that the filled-in values reach the fields.
  velk::ProjektVorbelegen(m_Projekt, velk::HeutigesDatum());
  Austausch(false);
  // The loaded postcodes are the starting point for OnPlz: passing through an unchanged postcode
  // starts no lookup.
  m_PlzVorher[0] = m_Projekt.EPlz.m_strWert;
  m_PlzVorher[1] = m_Projekt.SPlz.m_strWert;

  // The flag is copied into the lambda by an init capture, because a structured binding cannot be
  // captured directly before C++20.
  for (auto [plz, empfaenger] : {std::pair{kEPlz, true}, std::pair{kSPlz, false}}) {
    if (wxWindow* w = FindWindow(plz))
      w->Bind(wxEVT_KILL_FOCUS, [this, e = empfaenger](wxFocusEvent& ev) {
        // Focus events have to be passed on, or the native control may not finish its own
        // handling.
        ev.Skip();
        OnPlz(e);
      });
  }
  // F4 on a postcode or place opens the place search.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
    // The character hook sees the key before the focused control does. F4 on one of the four
    // fields is used up here; other keys, and F4 elsewhere, are passed on.
    const wxWindow* fokus = FindFocus();
    const int id = fokus != nullptr ? fokus->GetId() : 0;
    if (ev.GetKeyCode() == WXK_F4 && (id == kEPlz || id == kEOrt || id == kSPlz || id == kSOrt)) {
      OnOrtsuche(id == kEPlz || id == kEOrt);
      return;
    }
    ev.Skip();
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnDatenbank(); }, kDatenbank);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnInDatenbank(true); }, kInDbE);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnInDatenbank(false); }, kInDbS);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnPfeilRunter(); }, kRunter);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnPfeilHoch(); }, kHoch);
  // The event is not skipped, so wxDialog's own OK handling does not run as well; OnOK ends the
  // dialog itself.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnKehrUebersicht(); }, kKehrUebersicht);
  // Leaving one key field is enough; the handler reads all three keys.
  for (const int id : kSchluessel)
    if (wxWindow* w = FindWindow(id))
      w->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
        ev.Skip();
        OnSuchschluessel();
      });
  // Without a database the three address buttons are disabled; the fields and the copies between
  // the blocks go on working.
  const bool mitAdressen = m_pDb != nullptr;
  for (int id : {kDatenbank, kInDbE, kInDbS})
    if (wxWindow* w = FindWindow(id)) w->Enable(mitAdressen);
  Fit();
  Centre();
}

// A control that is absent or neither text nor combo box reads as empty. Austausch(true) would
// then empty the matching member, so the template must hold a control for each entry of kFelder.
std::string CDlgProjektV3::Text(int id) const {
  const wxWindow* w = FindWindow(id);
  if (const auto* t = dynamic_cast<const wxTextCtrl*>(w)) return t->GetValue().utf8_string();
  if (const auto* c = dynamic_cast<const wxComboBox*>(w)) return c->GetValue().utf8_string();
  return {};
}

// ChangeValue sets a text field without sending a text event, unlike wxTextCtrl::SetValue.
void CDlgProjektV3::SetText(int id, const std::string& text) {
  wxWindow* w = FindWindow(id);
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) t->ChangeValue(wxString::FromUTF8(text));
  if (auto* c = dynamic_cast<wxComboBox*>(w)) c->SetValue(wxString::FromUTF8(text));
}

void CDlgProjektV3::Austausch(bool holen) {
  for (const Feld& f : kFelder) {
    if (holen)
      (m_Projekt.*f.wert).m_strWert = Text(f.id);
    else
      SetText(f.id, (m_Projekt.*f.wert).m_strWert);
  }
}

// Takes the fields at each call. The reference points into the dialog and is valid only while the
// dialog lives.
const velk::CProjekt& CDlgProjektV3::Projekt() {
  Austausch(true);
  return m_Projekt;
}

void CDlgProjektV3::OnPlz(bool empfaenger) {
  const int plzId = empfaenger ? kEPlz : kSPlz;
  const std::string plz = plat::Trim(Text(plzId));
  // Index 0 belongs to the recipient, index 1 to the site; the other handlers keep to the same
  // order.
  std::string& vorher = m_PlzVorher[empfaenger ? 0 : 1];
  if (plz == vorher) return;
  // Stored before the tests below, so that a given text is handled once, even when it is empty or
  // there is no place table. With "30159" stored, leaving the field with "30159 " does nothing,
  // because the text is trimmed first.
  vorher = plz;
  if (plz.empty() || m_pDb == nullptr || m_pDb->m_pPlzOrt == nullptr) return;
  // Brings the typed place into the copy, from which it is put back after the list has been
  // cleared.
  Austausch(true);
  CTabStringList orte;
  std::string ort;  // a new postcode: its first place becomes the place
  m_pDb->m_pPlzOrt->FillComboBox(plz, ort, orte);
  auto* combo = dynamic_cast<wxComboBox*>(FindWindow(empfaenger ? kEOrt : kSOrt));
  if (combo == nullptr) return;
  // Clear empties the text of the combo box along with its list, so the place has to be set again
  // below.
  combo->Clear();
  for (int i = 0; i < orte.GetCount(); ++i) combo->Append(wxString::FromUTF8(orte.GetText(i)));
  // When no first place came back, the place typed before stays. Only the place field is written,
  // not the whole form.
  if (!ort.empty()) (empfaenger ? m_Projekt.EOrt : m_Projekt.SOrt).m_strWert = ort;
  SetText(empfaenger ? kEOrt : kSOrt, (empfaenger ? m_Projekt.EOrt : m_Projekt.SOrt).m_strWert);
}

void CDlgProjektV3::OnOrtsuche(bool empfaenger) {
  if (m_pDb == nullptr || m_pDb->m_pPlzOrt == nullptr) return;
  CTabPlzOrt& orte = *m_pDb->m_pPlzOrt;
  // The final Austausch(false) overwrites all fields in the table, so what was typed has to be in
  // the copy before that.
  Austausch(true);
  const long satz = m_Ortsuche(orte);
  // Zero or less means nothing was chosen, and a nonzero result of Go means the record could not
  // be reached; the project then stays as it was.
  if (satz <= 0 || orte.Go(satz) != 0) return;
  (empfaenger ? m_Projekt.EOrt : m_Projekt.SOrt).m_strWert = plat::Trim(FieldToString(orte.m_ORT));
  (empfaenger ? m_Projekt.EPlz : m_Projekt.SPlz).m_strWert = plat::Trim(FieldToString(orte.m_PLZ));
  // Otherwise leaving the postcode would look it up again and replace the chosen place with the
  // first one of that postcode.
  m_PlzVorher[empfaenger ? 0 : 1] = (empfaenger ? m_Projekt.EPlz : m_Projekt.SPlz).m_strWert;
  Austausch(false);
}

void CDlgProjektV3::OnDatenbank() {
  if (m_pDb == nullptr) return;
  if (!m_pDb->OpenAdresse(true) || m_pDb->m_pAdresse == nullptr) {
    QMessageBox(LoadString(kAdressenNichtOffen), "VELK", MB_OK | MB_ICONWARNING);
    return;
  }
  Austausch(true);
  CTabAdresse& tab = *m_pDb->m_pAdresse;
  const int ergebnis = m_AdressDialog(tab);
  // 1058 takes the address for the recipient and 4 for the site. Any other result, or a table
  // standing at its end without a record, changes nothing.
  if ((ergebnis != 1058 && ergebnis != 4) || tab.Eof()) return;
  velk::AdresseUebernehmen(tab, m_Projekt, ergebnis == 1058);
  // Either block may have received the address, so both stored postcodes are renewed.
  m_PlzVorher[0] = m_Projekt.EPlz.m_strWert;
  m_PlzVorher[1] = m_Projekt.SPlz.m_strWert;
  Austausch(false);
}

void CDlgProjektV3::OnInDatenbank(bool empfaenger) {
  Austausch(true);
  CTabAdresse* tab = nullptr;
  // The table stays null without a database or when opening fails. Messages depend only on the
  // result of AdresseAnhaengen, and the fields are not written back.
  if (m_pDb != nullptr && m_pDb->OpenAdresse(true)) tab = m_pDb->m_pAdresse;
  switch (velk::AdresseAnhaengen(tab, m_Projekt, empfaenger)) {
    case velk::AdressSpeichern::Gespeichert: break;
    case velk::AdressSpeichern::NichtOffen:
      QMessageBox(LoadString(kAdressenNichtOffen), "VELK", MB_OK | MB_ICONWARNING);
      break;
    case velk::AdressSpeichern::NichtAngehaengt:
      QMessageBox(LoadString(kAdresseNichtAngehaengt), "VELK", MB_OK | MB_ICONWARNING);
      break;
  }
}

void CDlgProjektV3::OnPfeilRunter() {
  Austausch(true);
  velk::EmpfaengerZuStandort(m_Projekt);
  // Only the site has changed, so only its stored postcode is renewed; OnPfeilHoch does the same
  // for the recipient.
  m_PlzVorher[1] = m_Projekt.SPlz.m_strWert;
  Austausch(false);
}

void CDlgProjektV3::OnPfeilHoch() {
  Austausch(true);
  velk::StandortZuEmpfaenger(m_Projekt);
  m_PlzVorher[0] = m_Projekt.EPlz.m_strWert;
  Austausch(false);
}

void CDlgProjektV3::OnOK() {
  Austausch(true);
  // Runs on OK only, so a cancelled dialog leaves the stored list of names as it was.
  velk::SchreibeBearbeiter(m_Bearbeiter, m_Projekt.Bearbeiter.m_strWert);
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}

// Has to be called after the constructor, since it works on loaded controls. Until then
// m_bKehrbezirk keeps the search keys and the overview button without effect.
void CDlgProjektV3::SetzeKehrbezirk(const velkui::CKehrbezirk& lib) {
  m_Kehrbezirk = lib;
  m_bKehrbezirk = true;
  const velkui::CKehrSuche suche = velkui::KehrSuche(lib);
  wxWindow* gruppe = FindWindow(kKehrGruppe);
  if (gruppe != nullptr && gruppe->GetParent() != nullptr && gruppe->GetParent() != this)
    gruppe->GetParent()->Show();  // the panel that holds the group
  if (!suche.label1.empty())
    if (wxWindow* l = FindWindow(kKehrLabel1)) l->SetLabel(wxString::FromUTF8(suche.label1));
  if (!suche.label2.empty())
    if (wxWindow* l = FindWindow(kKehrLabel2)) l->SetLabel(wxString::FromUTF8(suche.label2));
  // The third key and its label appear together, and only for a library that searches by three
  // keys.
  for (const int id : {kKehrLabel3, kSchluessel[2]})
    if (wxWindow* w = FindWindow(id)) w->Show(suche.dreiSchluessel);
  // Showing or hiding controls changes the needed size, so the dialog is laid out, fitted and then
  // centred again at its new size.
  Layout();
  Fit();
  Centre();
}

void CDlgProjektV3::OnSuchschluessel() {
  if (!m_bKehrbezirk) return;
  std::string s[3];
  bool geaendert = false;
  // The loop runs through all three keys even after a difference is found, so that each stored key
  // is up to date. After a search for "12", "3", "", leaving a field unchanged searches no more.
  for (int i = 0; i < 3; ++i) {
    s[i] = Text(kSchluessel[i]);
    geaendert = geaendert || s[i] != m_SchluesselVorher[i];
    m_SchluesselVorher[i] = s[i];
  }
  if (!geaendert) return;
  const auto gefunden = velkui::KehrGetAdresse(m_Kehrbezirk, s[0], s[1], s[2]);
  // No match leaves the project alone, and the same keys are not searched again until one of them
  // changes.
  if (!gefunden) return;
  Austausch(true);
  velkui::KehrAdresseUebernehmen(gefunden->adresse, m_Projekt);
  m_PlzVorher[0] = m_Projekt.EPlz.m_strWert;
  m_PlzVorher[1] = m_Projekt.SPlz.m_strWert;
  Austausch(false);
}

void CDlgProjektV3::OnKehrUebersicht() {
  if (!m_bKehrbezirk) return;
  const auto gewaehlt = velkui::KehrGetAdresseDlg(m_Kehrbezirk);
  // Closing the library's dialog without a choice leaves both copy and fields untouched.
  if (!gewaehlt) return;
  Austausch(true);
  velkui::KehrAdresseUebernehmen(*gewaehlt, m_Projekt);
  m_PlzVorher[0] = m_Projekt.EPlz.m_strWert;
  m_PlzVorher[1] = m_Projekt.SPlz.m_strWert;
  Austausch(false);
}

bool Projektdaten(wxWindow* parent, CVELKDoc& doc, CVELKDatenbank* db, CVELKView* ansicht,
                  const velkui::CKehrbezirk* kehrbezirk) {
  CDlgProjektV3 dlg(parent, doc.Projekt, db);
  if (kehrbezirk != nullptr) dlg.SetzeKehrbezirk(*kehrbezirk);
  // After a cancel the document is unchanged; only the view, if there is one, shows the project
  // again.
  if (ZeigeModal(dlg, CDlgProjektV3::kHilfeKontext, ansicht) != wxID_OK) {
    if (ansicht != nullptr) ansicht->ZeigeProjekt();
    return false;
  }
  // Refers to the dialog's own copy, which lives until the end of this function, so the values can
  // be read after the dialog has closed.
  const velk::CProjekt& neu = dlg.Projekt();
  doc.OnProjektdaten(neu);
  // The site's telephone, fax, mobile, contact, salutation, customer number and match code are
  // edited here as well: they must not be lost with the record's copy.
  for (auto m : {&velk::CProjekt::STel, &velk::CProjekt::SFax, &velk::CProjekt::SHandy, &velk::CProjekt::SAnsprech,
                 &velk::CProjekt::SKdNr, &velk::CProjekt::SAnrede, &velk::CProjekt::SMatchcode})
    (doc.Projekt.*m).m_strWert = (neu.*m).m_strWert;
  return true;
}
