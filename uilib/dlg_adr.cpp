/*
 * Runs the address form, in a short and an extended version, on the records of the address table.
 * Lade copies the current record into m_Geladen and the controls, and Gezeigt reads the controls
 * back; AdresseVorUebergabe gets both states before the form browses, searches, starts a new
 * record or hands an address over. Place lookups change only the form, so their result reaches the
 * table with a later store. The dialogs for searching and listing sit behind the callables
 * m_Suche, m_Ortsuche and m_Liste, which are tested before use.
 */
#include "uilib/dlg_adr.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "uilib/core/messages.h"
#include "uilib/core/record_browsing.h"
#include "uilib/dlg_adr_suche.h"
#include "uilib/dlg_adr_suche_v2.h"
#include "uilib/dlg_orte.h"
#include "uilib/dlg_orte_search.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace xrc_steuerung;

namespace {
// One field of the address book: control id, the text it shows and its length limit (0: none).
struct AdrFeld {
  int id;
  std::string CAdressFelder::*text;
  unsigned long grenze;
};
// The fields of both versions first, then those of the second; the place is the fifth.
const AdrFeld kAdrFelder[] = {
    {1042, &CAdressFelder::name1, 50},      {1043, &CAdressFelder::name2, 50},   {1044, &CAdressFelder::strasse, 50},
    {1045, &CAdressFelder::plz, 5},         {1046, &CAdressFelder::ort, 50},     {1047, &CAdressFelder::land, 50},
    {1048, &CAdressFelder::telefon, 20},    {1049, &CAdressFelder::telefax, 20}, {1050, &CAdressFelder::ansprech, 50},
    {1051, &CAdressFelder::bemerkung, 250}, {1061, &CAdressFelder::match, 10},   {1063, &CAdressFelder::handy, 15},
    {1059, &CAdressFelder::email, 0},       {1060, &CAdressFelder::url, 0}};
// These constants are positions in kAdrFelder and must follow any change of its order: the short
// version uses the first ten entries, and the place and the remark are found by index.
constexpr std::size_t kAdrFelderV1 = 10;
constexpr std::size_t kAdrOrt = 4;
constexpr std::size_t kAdrBemerkung = 9;
constexpr int kAdrOrtCombo = 1543;
}  // namespace

CDlgAdr::CDlgAdr(wxWindow* parent, CTabAdresse& tab, CTabPlzOrt* orte, bool erweitert)
    : CQuarnXrcDialog(erweitert ? 387 : 176, parent, 1, 80), m_Tab(tab), m_pOrte(orte), m_bErweitert(erweitert) {
  // Without the loaded window there are no controls to connect, so fields, handlers and the first
  // record are left out.
  if (!Geladen()) return;
  if (!m_Tab.IsOpen()) QMessageBox(LoadString(193), {}, MB_OK | MB_ICONEXCLAMATION);
  if (erweitert)
    SetzeTips(this, {{1539, "Liste aller erfassten Adressen."},
                     {1538, "Liste alle erfasster Orte."},
                     {1058, "Adresse nach Empfänger übernehmen."},
                     {4, "Adresse nach Standort übernehmen."},
                     {1052, "Neuer Datensatz anlegen, Maske löschen."},
                     {1057, "Adresse speichern."},
                     {1053, "Aktuelle Adresse löschen."},
                     {1056, "Adresse suchen."},
                     {1054, "Vorherige Adresse bearbeiten."},
                     {1055, "Nachfolgende Adresse bearbeiten."},
                     {wxID_HELP, "Hilfe über die Eingabemaske."},
                     {wxID_CANCEL, "Eingabemaske verlassen, ohne Änderungen zu übernehmen."}});
  const std::size_t anzahl = AnzahlFelder();
  for (std::size_t i = 0; i < anzahl; ++i) {
    const AdrFeld& f = kAdrFelder[i];
    // The second version shows the place in its combo box; the edit stays hidden.
    const int id = erweitert && i == kAdrOrt ? kAdrOrtCombo : f.id;
    // Tests the id from the table and not the local `id`, which for the place may already be that
    // of the combo box.
    const bool auswahl = erweitert && (f.id == 1045 || f.id == 1046 || f.id == 1061);
    InitTextWert(m_Werte[i], id, auswahl ? (f.id == 1061 ? 19010 : 19009) : 0,
                 CWerte::CMD_HILFE | (auswahl ? CWerte::CMD_AUSWAHL : 0));
    // The address of the array element is handed on here and again in the posted F4 message, so
    // the elements of m_Werte must keep their place while the dialog lives.
    CParsedEdit::SubclassWert(&m_Werte[i], this);
    // The remark is a memo: exchanged whole by UpdateData, past the base's field length.
    if (i != kAdrBemerkung) AddWert(&m_Werte[i]);
    if (auto* e = Fenster<wxTextCtrl>(this, id); e && e->IsSingleLine() && f.grenze > 0) e->SetMaxLength(f.grenze);
  }
  if (erweitert)
    if (wxWindow* ort = FindWindow(1046)) ort->Hide();
  Knopf(1052, &CDlgAdr::OnNeu);
  Knopf(1053, &CDlgAdr::OnLoeschen);
  Knopf(1057, &CDlgAdr::OnSpeichern);
  Knopf(1056, &CDlgAdr::OnSuche);
  Knopf(1054, &CDlgAdr::OnZurueck);
  Knopf(1055, &CDlgAdr::OnVor);
  Knopf(1539, &CDlgAdr::OnListe);
  Knopf(1538, &CDlgAdr::OnOrte);
  // Both handover buttons end the dialog with their own id, which tells the caller which of the
  // two was pressed.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebergabe(1058); }, 1058);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebergabe(4); }, 4);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnOrt(); }, kAdrOrtCombo);
  // The fields report Page Up and Page Down, which browse like "&<" and "&>".
  BindeNachricht(*this, QUARNM_TASTE, [this](std::uintptr_t taste, std::intptr_t) -> std::intptr_t {
    if (taste == WXK_PAGEUP) OnTaste(true);
    if (taste == WXK_PAGEDOWN) OnTaste(false);
    return 1;
  });
  BindeNachricht(*this, QUARNM_AUSWAHL, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    return OnAuswahl(reinterpret_cast<CWerte*>(l));
  });
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    return OnWertGeaendert(reinterpret_cast<CWerte*>(l));
  });
  // The place combo box is no field control: F4 in it is passed on as the fields pass it.
  if (wxWindow* combo = FindWindow(kAdrOrtCombo))
    combo->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& e) {
      if (e.GetKeyCode() == WXK_F4)
        PosteNachricht(this, QUARNM_AUSWAHL, 0, reinterpret_cast<std::intptr_t>(&m_Werte[kAdrOrt]));
      // Leaves the key to the combo box's own handling as well.
      e.Skip();
    });
  // Cancelling gives -1 here, but 0 in the two callables below; OnSuche tests for exactly -1,
  // while the users of the others test for a number above 0.
  m_Suche = [this](CTabAdresse& t) {
    CDlgAdrSuche suche(this, t);
    return suche.ShowModal() == wxID_OK ? suche.Ergebnis() : -1L;
  };
  m_Ortsuche = [this](CTabPlzOrt& t, int sortierung) {
    CDlgOrteSearch suche(this, t, sortierung);
    return suche.ShowModal() == wxID_OK ? suche.Gewaehlt() : 0L;
  };
  m_Liste = [this](CTabAdresse& t) {
    CDlgAdrSucheV2 liste(this, t);
    return liste.ShowModal() == wxID_OK ? liste.Gewaehlt() : 0L;
  };
  if (m_Tab.RecCount() > 0) m_Tab.Top();
  Lade();
  Fit();
}

// Looks for the id of the control in use, so in the extended version the place is found under 1543
// and not under 1046.
CWString* CDlgAdr::Wert(int id) {
  for (CWString& w : m_Werte)
    if (w.m_nID == id) return &w;
  return nullptr;
}

std::size_t CDlgAdr::AnzahlFelder() const { return m_bErweitert ? std::size(kAdrFelder) : kAdrFelderV1; }

// The remark was not added to the base's values, so it is exchanged here in the same direction.
// ChangeValue sets the text without sending a text event, which SetValue would do.
int CDlgAdr::UpdateData(int store) {
  const int ergebnis = CQuarnXrcDialog::UpdateData(store);
  if (auto* memo = Fenster<wxTextCtrl>(this, 1051)) {
    if (store)
      m_Werte[kAdrBemerkung].m_strWert = U(memo->GetValue());
    else
      memo->ChangeValue(W(m_Werte[kAdrBemerkung].m_strWert));
  }
  return ergebnis;
}

CAdressFelder CDlgAdr::Gezeigt() {
  UpdateData(1);
  // Starting from the loaded record keeps the fields that the short version does not show; an
  // empty start would hand them on as blank.
  CAdressFelder f = m_Geladen;
  for (std::size_t i = 0; i < AnzahlFelder(); ++i) f.*kAdrFelder[i].text = m_Werte[i].m_strWert;
  return f;
}

void CDlgAdr::Zeige(const CAdressFelder& f) {
  for (std::size_t i = 0; i < AnzahlFelder(); ++i) m_Werte[i].m_strWert = f.*kAdrFelder[i].text;
  UpdateData(0);
}

void CDlgAdr::Lade() {
  // Behind the end there is no record to read, so the form becomes empty, and so does the state
  // later edits are compared with.
  m_Geladen = m_Tab.Eof() ? CAdressFelder{} : LiesAdresse(m_Tab);
  Zeige(m_Geladen);
}

// The state of the button serves as the flag: OnNeu disables it once a new record exists and
// OnSpeichern enables it again.
bool CDlgAdr::NeuAktiv() const {
  const wxWindow* neu = FindWindow(1052);
  return neu && neu->IsEnabled();
}

void CDlgAdr::OnTaste(bool zurueck) {
  if (zurueck)
    OnZurueck();
  else
    OnVor();
}

// Takes over the controls and moves the focus to the next one; the dialog stays open.
void CDlgAdr::SaveAndEnd() {
  UpdateData(1);
  if (wxWindow* fokus = FindFocus()) fokus->Navigate(wxNavigationKeyEvent::IsForward);
}

// Answers 1 when the field has a choice, even if the place table is missing, and 0 otherwise. The
// match code opens the address list, the postcode searches places by postcode and the combo box by
// name.
int CDlgAdr::OnAuswahl(CWerte* wert) {
  if (!m_bErweitert || !wert) return 0;
  if (wert->m_nID == 1061) {
    OnListe();
    return 1;
  }
  const bool ort = wert->m_nID == kAdrOrtCombo;
  if (!ort && wert->m_nID != 1045) return 0;
  if (!m_pOrte || !m_Ortsuche) return 1;
  // The form is read before the search, so whatever was typed in the other fields survives; only
  // place, postcode and country are replaced.
  CAdressFelder f = Gezeigt();
  const long satz = m_Ortsuche(*m_pOrte, ort ? COrteSuche::kNachNamen : COrteSuche::kNachPlz);
  if (satz > 0 && m_pOrte->Go(satz) == 0) {
    f.ort = plat::TrimRight(m_pOrte->m_ORT.Text());
    f.plz = plat::TrimRight(m_pOrte->m_PLZ.Text());
    f.land = plat::TrimRight(m_pOrte->m_LAND.Text());
    Zeige(f);
  }
  return 1;
}

int CDlgAdr::OnWertGeaendert(CWerte* wert) {
  if (wert && wert->m_nID == 1045) OnPlz();
  return 1;
}

// With no current record there is nothing to store and leaving is allowed. Otherwise a false
// answer makes the caller stop before it moves the table, so the form and its record stay
// together.
bool CDlgAdr::Verlassen() {
  return m_Tab.Eof() || AdresseVorUebergabe(m_Tab, Gezeigt(), m_Geladen, m_bErweitert, 19007);
}

void CDlgAdr::OnNeu() {
  if (!Verlassen()) return;
  if (!NeueAdresse(m_Tab)) {
    QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Lade();
  // Stays disabled until OnSpeichern has run.
  if (wxWindow* neu = FindWindow(1052)) neu->Disable();
}

void CDlgAdr::OnLoeschen() {
  // Verlassen is not asked here: edits to a record about to be deleted need no storing, and Lade
  // replaces them with the record that is current afterwards.
  LoescheAdresse(m_Tab);
  Lade();
}

void CDlgAdr::OnSpeichern() {
  if (!SchreibeAdresse(m_Tab, Gezeigt(), m_bErweitert)) QMessageBox(LoadString(187), {}, MB_OK | MB_ICONEXCLAMATION);
  // Reading the record back shows what the table holds and makes it the new state for comparing
  // later edits.
  Lade();
  if (wxWindow* neu = FindWindow(1052)) neu->Enable();
}

void CDlgAdr::OnSuche() {
  if (!Verlassen()) return;
  // A missing search counts as a cancelled one.
  const long satz = m_Suche ? m_Suche(m_Tab) : -1;
  if (satz == -1) return;
  m_Tab.Go(satz);
  if (wxWindow* name = FindWindow(1042)) name->SetFocus();
  Lade();
}

void CDlgAdr::OnZurueck() {
  if (!Verlassen()) return;
  // The edits must be settled before the table moves, because Gezeigt belongs to the record being
  // left. At either end Melde gets the number of the text for the user, after a move it gets 0.
  Melde(BlaetternText(BlaettereZurueck(m_Tab)));
  Lade();
}

void CDlgAdr::OnVor() {
  if (!Verlassen()) return;
  Melde(BlaetternText(BlaettereVor(m_Tab)));
  Lade();
}

void CDlgAdr::OnUebergabe(int code) {
  // Same check as in Verlassen, but without passing a text number. A refusal keeps the dialog
  // open; with no current record it ends at once.
  if (!m_Tab.Eof() && !AdresseVorUebergabe(m_Tab, Gezeigt(), m_Geladen, m_bErweitert)) return;
  Beende(code);
}

void CDlgAdr::OnPlz() {
  if (!m_bErweitert || !m_pOrte) return;
  CAdressFelder f = Gezeigt();
  CTabStringList liste;
  // Gets the form's texts together with the list that then fills the combo box.
  PlzEingegeben(*m_pOrte, f, liste);
  if (auto* combo = Fenster<wxComboBox>(this, kAdrOrtCombo)) {
    combo->Clear();
    for (const auto& t : liste.Texts()) combo->Append(W(t));
  }
  // Comes last, so that the place is set after the combo box was cleared and refilled.
  Zeige(f);
}

void CDlgAdr::OnOrt() {
  if (!m_bErweitert || !m_pOrte) return;
  CAdressFelder f = Gezeigt();
  // The form is redrawn only when the lookup succeeded; otherwise it stays as typed.
  if (OrtGewaehlt(*m_pOrte, f)) Zeige(f);
}

void CDlgAdr::OnListe() {
  if (m_Tab.RecCount() <= 0 || !m_Liste) return;
  if (!Verlassen()) return;
  // The list works on the same table and may move it, so the record is remembered and restored
  // when nothing was chosen.
  const long bisher = m_Tab.RecNo();
  const long gewaehlt = m_Liste(m_Tab);
  m_Tab.Go(gewaehlt > 0 ? gewaehlt : bisher);
  Lade();
}

void CDlgAdr::OnOrte() {
  if (!m_pOrte) return;
  CDlgOrte ortDlg(this, *m_pOrte);
  if (ortDlg.ShowModal() != wxID_OK) return;
  // Read only after the place dialog was confirmed; the other fields keep what the user typed, and
  // nothing is written to the address table yet.
  CAdressFelder f = Gezeigt();
  f.ort = ortDlg.Ergebnis().ort;
  f.plz = ortDlg.Ergebnis().plz;
  f.land = ortDlg.Ergebnis().land;
  Zeige(f);
}
