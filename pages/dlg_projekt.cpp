/*
 * Edits a project's recipient and site addresses with its number, editor and date. OnInitDialog
 * ties the table kFelder to the controls and binds the buttons and messages. The handlers then
 * follow one pattern: UpdateData(1) brings the controls into the project, the project is changed,
 * and UpdateData(0) shows it again. Leaving out the first step would lose what the user has just
 * typed. Places and addresses come from the database tables or, for some installations, from
 * outside libraries.
 */
#include "pages/dlg_projekt.h"

#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/textctrl.h>

#include "document/project.h"
#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "pages/basic_pages.h"
#include "pages/core/basic_texts.h"
#include "pages/core/project_rules.h"
#include "platform/dynlib/dynlib.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "uilib/core/messages.h"
#include "uilib/dlg_adr.h"
#include "uilib/dlg_orte_search.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"
#include "uilib/xrc_dialog.h"

namespace {

constexpr int kBsmText = 1560;
constexpr int kBsmGruppe = 1561;
constexpr int kBsmSuchen = 1443;
// The two results of the address dialog that hand an address over, to the recipient or to the
// site; any other result changes nothing.
constexpr int kUebergabeEmpfaenger = 1058;
constexpr int kUebergabeStandort = 4;
constexpr unsigned kPromptAuswahl = 266;

// Names a project value by member pointer, so that one loop can set up all fields alike.
struct CFeld {
  CWString CProjekt::*wert;
  int id;
  bool edit;  // a parsed edit (the others are combo boxes)
};
// Several of these ids recur as plain numbers below: 1544 and 1545 for the postcodes, 1210 and
// 1220 for the places, 1215 for the editor. They have to be changed together.
constexpr CFeld kFelder[] = {
    {&CProjekt::m_Nummer, 1203, true},   {&CProjekt::m_Bearbeiter, 1215, false}, {&CProjekt::m_Datum, 1205, true},
    {&CProjekt::m_EName1, 1207, true},   {&CProjekt::m_EName2, 1208, true},      {&CProjekt::m_EStrasse, 1209, true},
    {&CProjekt::m_EPlz, 1544, true},     {&CProjekt::m_EOrt, 1210, false},       {&CProjekt::m_EAnsprech, 1211, true},
    {&CProjekt::m_ETelefon, 1212, true}, {&CProjekt::m_EFax, 1213, true},        {&CProjekt::m_EHandy, 1225, true},
    {&CProjekt::m_EEmail, 1558, true},   {&CProjekt::m_SName1, 1217, true},      {&CProjekt::m_SName2, 1218, true},
    {&CProjekt::m_SStrasse, 1219, true}, {&CProjekt::m_SPlz, 1545, true},        {&CProjekt::m_SOrt, 1220, false},
};

bool ZarvKunde() { return plat::GetProfileInt("Global", "ZarvKunde", 0) != 0; }

}  // namespace

CDlgProjektV2::CDlgProjektV2(CQUARNBase* daten)
    : CZntDialog(kVorlage, daten, kHilfe), m_pProjekt(dynamic_cast<CProjekt*>(daten)) {
  m_bNichtSkalieren = true;
  Felder().m_nHelpContext = kHilfe;
}

// A table set on the dialog goes before the program's own. The result can be null, so callers
// check it.
CTabPlzOrt* CDlgProjektV2::Orte() const { return m_pOrte != nullptr ? m_pOrte : theDatenbank.m_pPlzOrt; }
CTabAdresse* CDlgProjektV2::Adressen() const { return m_pAdressen != nullptr ? m_pAdressen : theDatenbank.m_pAdresse; }

void CDlgProjektV2::OnInitDialog() {
  HebeGruppenHervor(*this, {1278, 1279, 1280, kBsmGruppe});
  // Without a project the buttons and messages stay unbound, which is why handlers such as
  // OnStandort can use m_pProjekt without a check.
  if (m_pProjekt == nullptr) return;
  CProjekt& p = *m_pProjekt;
  for (const CFeld& f : kFelder) {
    CWString& w = p.*f.wert;
    const bool plz = f.id == 1544 || f.id == 1545;
    // The status is kept across InitTextWert, so that setting up the page does not alter what is
    // known about the entry.
    const unsigned short status = w.m_nStatus;
    InitTextWert(w, f.id, plz ? kPromptAuswahl : 0,
                 plz ? CWerte::CMD_HILFE | CWerte::CMD_AUSWAHL : static_cast<unsigned>(CWerte::CMD_HILFE));
    w.m_nStatus = status;
    w.m_nHelpID = kHilfe;
    if (f.edit) CParsedEdit::SubclassWert(&w, this);
    Felder().AddWert(&w);
  }
  if (auto* box = dynamic_cast<wxComboBox*>(FindWindow(1215)))
    for (const std::string& name : pages::LiesBearbeiter()) box->Append(wxString::FromUTF8(name));
  int tag = 0, monat = 0, jahr = 0;
  // A date source set by the caller replaces the clock.
  if (m_Heute) {
    m_Heute(tag, monat, jahr);
  } else {
    const wxDateTime jetzt = wxDateTime::Now();
    tag = jetzt.GetDay();
    // wxDateTime counts months from 0, so January arrives as 0 and becomes 1.
    monat = static_cast<int>(jetzt.GetMonth()) + 1;
    jahr = jetzt.GetYear();
  }
  // Only a project never taken over is new: an existing document keeps what it holds, so that
  // looking at its project changes nothing.
  if (p.m_nEingabeStatus == CQUARNBase::EINGABE_NEU) pages::BeginneProjekt(p, tag, monat, jahr);
  if (ZarvKunde())
    if (wxWindow* k = FindWindow(1442)) k->Hide();
  // The district-sweep search is offered only when its library is installed.
  const bool bsm = !plat::FindProgramLibrary("DEZOvarur.dll").empty();
  for (int id : {kBsmGruppe, kBsmText, kBsmSuchen})
    if (wxWindow* w = FindWindow(id)) w->Show(bsm);
  xrc_steuerung::SetzeTips(this, {{1170, pages::kTxtTipDatenbank.deutsch},
                                  {1441, pages::kTxtTipEmpfaengerSpeichern.deutsch},
                                  {1442, pages::kTxtTipStandortSpeichern.deutsch},
                                  {1553, pages::kTxtTipNachStandort.deutsch},
                                  {1554, pages::kTxtTipNachEmpfaenger.deutsch}});
  auto knopf = [this](int id, void (CDlgProjektV2::*f)()) {
    Bind(
        wxEVT_BUTTON, [this, f](wxCommandEvent&) { (this->*f)(); }, id);
  };
  knopf(1553, &CDlgProjektV2::OnStandort);
  knopf(1554, &CDlgProjektV2::OnEmpfaenger);
  knopf(1170, &CDlgProjektV2::OnDatenbank);
  knopf(1441, &CDlgProjektV2::OnKundeInDatenbank);
  knopf(1442, &CDlgProjektV2::OnStandortInDatenbank);
  knopf(kBsmSuchen, &CDlgProjektV2::OnBsmSuchen);
  // The message carries the address of the checked value, and comparing it tells which postcode
  // was edited. The two postcodes are handled here and answered with 1; other values go to the
  // usual field check.
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    auto* wert = reinterpret_cast<CWerte*>(l);
    if (wert == &m_pProjekt->m_EPlz || wert == &m_pProjekt->m_SPlz) {
      PlzGeaendert(wert == &m_pProjekt->m_EPlz);
      return 1;
    }
    return Felder().OnWertPruefen(wert);
  });
  BindeNachricht(*this, QUARNM_AUSWAHL, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    auto* wert = reinterpret_cast<CWerte*>(l);
    // Only the postcodes have a selection of their own; 0 reports the message as not handled.
    if (wert != &m_pProjekt->m_EPlz && wert != &m_pProjekt->m_SPlz) return 0;
    OrtSuche(wert == &m_pProjekt->m_EPlz);
    return 1;
  });
  // The place combos offer the places of the postcodes already entered.
  for (bool empfaenger : {true, false}) {
    const std::string& plz = empfaenger ? p.m_EPlz.m_strWert : p.m_SPlz.m_strWert;
    if (auto* box = dynamic_cast<wxComboBox*>(FindWindow(empfaenger ? 1210 : 1220));
        box != nullptr && Orte() != nullptr)
      for (const std::string& ort : pages::OrteZurPlz(*Orte(), plz)) box->Append(wxString::FromUTF8(ort));
  }
  Layout();
}

int CDlgProjektV2::UpdateData(int store) {
  const int ergebnis = CZntDialog::UpdateData(store);
  // The sweep's text is a plain string and not one of the bound fields, so it is carried by hand
  // in both directions. The result stays that of the base class.
  if (m_pProjekt != nullptr)
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kBsmText))) {
      if (store)
        m_pProjekt->m_strBezirksschornsteinfeger = t->GetValue().utf8_string();
      else
        t->ChangeValue(wxString::FromUTF8(m_pProjekt->m_strBezirksschornsteinfeger));
    }
  return ergebnis;
}

void CDlgProjektV2::Uebernehmen() {
  if (m_pProjekt == nullptr) return;
  // The controls are read first, because the heights below are looked up by the postcode and place
  // just entered. Without the table of places the earlier heights remain.
  UpdateData(1);
  CProjekt& p = *m_pProjekt;
  if (CTabPlzOrt* orte = Orte()) {
    p.m_dHoeheEmpfaenger = pages::HoeheZurPlz(*orte, p.m_EPlz.m_strWert, p.m_EOrt.m_strWert);
    p.m_dHoeheStandort = pages::HoeheZurPlz(*orte, p.m_SPlz.m_strWert, p.m_SOrt.m_strWert);
  }
  pages::MerkeBearbeiter(p.m_Bearbeiter.m_strWert);
}

void CDlgProjektV2::PlzGeaendert(bool empfaenger) {
  UpdateData(1);
  CProjekt& p = *m_pProjekt;
  const std::string& plz = empfaenger ? p.m_EPlz.m_strWert : p.m_SPlz.m_strWert;
  // A reference into the project, so the place proposed further down is stored at once and shown
  // by UpdateData(0).
  std::string& ort = empfaenger ? p.m_EOrt.m_strWert : p.m_SOrt.m_strWert;
  auto* box = dynamic_cast<wxComboBox*>(FindWindow(empfaenger ? 1210 : 1220));
  const std::vector<std::string> orte =
      Orte() != nullptr ? pages::OrteZurPlz(*Orte(), plz) : std::vector<std::string>{};
  if (box != nullptr) {
    // The typed place is already in the project by now, so rebuilding the list does not lose it.
    box->Clear();
    for (const std::string& o : orte) box->Append(wxString::FromUTF8(o));
  }
  // Only an empty place is filled, with the first match; one the user entered stays even if it
  // does not belong to the new postcode.
  if (ort.empty() && !orte.empty()) ort = orte.front();
  UpdateData(0);
  if (box != nullptr && !orte.empty() && ort == orte.front()) box->SetSelection(0);
}

bool CDlgProjektV2::OrtSuche(bool empfaenger) {
  CTabPlzOrt* orte = Orte();
  if (m_pProjekt == nullptr || orte == nullptr) return false;
  // A search set by the caller replaces the dialog. Both answer a record number, with 0 for
  // cancelled.
  const long satz = m_Ortsuche ? m_Ortsuche(*orte) : [&] {
    CDlgOrteSearch suche(this, *orte, COrteSuche::kNachPlz);
    return suche.ShowModal() == wxID_OK ? suche.Gewaehlt() : 0L;
  }();
  // Records count from 1 and Go answers 0 on success; on anything else the project stays
  // untouched.
  if (satz < 1 || orte->Go(satz) != 0) return false;
  // Other pending entries are saved before the place and postcode change. The height is not looked
  // up here but in Uebernehmen.
  UpdateData(1);
  (empfaenger ? m_pProjekt->m_EOrt : m_pProjekt->m_SOrt).m_strWert = plat::TrimRight(orte->m_ORT.Text());
  (empfaenger ? m_pProjekt->m_EPlz : m_pProjekt->m_SPlz).m_strWert = plat::TrimRight(orte->m_PLZ.Text());
  UpdateData(0);
  return true;
}

void CDlgProjektV2::OnStandort() {
  // Brings the typed recipient into the project first; otherwise the site would get its former
  // state.
  UpdateData(1);
  pages::KopiereNachStandort(*m_pProjekt);
  UpdateData(0);
}

void CDlgProjektV2::OnEmpfaenger() {
  UpdateData(1);
  pages::KopiereNachEmpfaenger(*m_pProjekt);
  UpdateData(0);
}

void CDlgProjektV2::OnDatenbank() {
  if (m_pProjekt == nullptr) return;
  CProjekt& p = *m_pProjekt;
  CTabPlzOrt* orte = Orte();
  auto hoehe = [orte](const std::string& plz, const std::string& ort) {
    // Without the table of places the height is given as -99.
    return orte != nullptr ? pages::HoeheZurPlz(*orte, plz, ort) : -99.0;
  };
  if (ZarvKunde()) {
    // The outside address library is taken from the program folder only.
    plat::DynLib lib;
    // Stays empty both when the library cannot be opened and when it delivers no address, so both
    // cases end in the same message.
    std::optional<pages::CAdressZiel> ziel;
    UpdateData(1);
    if (lib.Open("_Zarv.dll")) ziel = pages::HoleAdresse(lib, p);
    if (!ziel) {
      QMessageBox(pages::kTxtAdressbibliothekFehlt.Lade(), {}, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    // Only the side that received the address gets a new height.
    if (*ziel == pages::CAdressZiel::Empfaenger) p.m_dHoeheEmpfaenger = hoehe(p.m_EPlz.m_strWert, p.m_EOrt.m_strWert);
    if (*ziel == pages::CAdressZiel::Standort) p.m_dHoeheStandort = hoehe(p.m_SPlz.m_strWert, p.m_SOrt.m_strWert);
    UpdateData(0);
    return;
  }
  CTabAdresse* tab = Adressen();
  // Checked before the dialog is built, since that takes the table by reference.
  if (tab == nullptr) {
    QMessageBox(pages::kTxtAdressdatenbankFehler.Lade(), {}, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const int ergebnis = m_AdressDialog ? m_AdressDialog(*tab) : [&] {
    CDlgAdrV2 dlg(this, *tab, orte);
    return dlg.ShowModal();
  }();
  if (ergebnis != kUebergabeEmpfaenger && ergebnis != kUebergabeStandort) return;
  // The dialog left the table on the chosen record, whose columns are read below. Pending entries
  // are saved first, so that only the address fields change.
  UpdateData(1);
  auto text = [](const CCharCol& c) { return plat::TrimRight(c.Text()); };
  if (ergebnis == kUebergabeEmpfaenger) {
    p.m_EName1.m_strWert = text(tab->m_NAME1);
    p.m_EName2.m_strWert = text(tab->m_NAME2);
    p.m_EStrasse.m_strWert = text(tab->m_STRASSE);
    p.m_EPlz.m_strWert = text(tab->m_PLZ);
    p.m_EOrt.m_strWert = text(tab->m_ORT);
    p.m_ETelefon.m_strWert = text(tab->m_TELEFON);
    p.m_EFax.m_strWert = text(tab->m_TELEFAX);
    p.m_EEmail.m_strWert = text(tab->m_EMAIL);
    p.m_EWeb.m_strWert = text(tab->m_URL);
    // Taken as memo text and, unlike the columns around it, not trimmed.
    p.m_Rabatt.m_strWert = tab->m_DUMMY.MemoText();
    p.m_EHandy.m_strWert = text(tab->m_HANDY);
    p.m_EAnsprech.m_strWert = text(tab->m_ANSPRECH);
    // Comes after the assignments, because the lookup uses the new postcode and place.
    p.m_dHoeheEmpfaenger = hoehe(p.m_EPlz.m_strWert, p.m_EOrt.m_strWert);
  } else {
    // The site takes only names, street, postcode and place; contact details go to the recipient
    // alone.
    p.m_SName1.m_strWert = text(tab->m_NAME1);
    p.m_SName2.m_strWert = text(tab->m_NAME2);
    p.m_SStrasse.m_strWert = text(tab->m_STRASSE);
    p.m_SPlz.m_strWert = text(tab->m_PLZ);
    p.m_SOrt.m_strWert = text(tab->m_ORT);
    p.m_dHoeheStandort = hoehe(p.m_SPlz.m_strWert, p.m_SOrt.m_strWert);
  }
  UpdateData(0);
}

void CDlgProjektV2::Speichere(bool empfaenger) {
  UpdateData(1);
  // Only the recipient can go to the outside library. The site's address takes the path through
  // the database, and for these installations its button is hidden.
  if (empfaenger && ZarvKunde()) {
    plat::DynLib lib;
    // The address is handed over only once the library is open; failing at either step gives the
    // same message.
    if (!lib.Open("_Zarv.dll") || !pages::GebeAdresse(lib, *m_pProjekt))
      QMessageBox(pages::kTxtAdressbibliothekFehlt.Lade(), {}, MB_OK | MB_ICONEXCLAMATION);
    UpdateData(0);
    return;
  }
  // A database that reported an error is not written to.
  if (theDatenbank.m_bFehler != 0) {
    QMessageBox(pages::kTxtAdressdatenbankFehler.Lade(), {}, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CTabAdresse* tab = Adressen();
  const pages::CNeueAdresse a =
      empfaenger ? pages::EmpfaengerAdresse(*m_pProjekt) : pages::StandortAdresse(*m_pProjekt);
  // A missing table and a failed write are reported alike.
  if (tab == nullptr || !pages::SpeichereAdresse(*tab, a))
    QMessageBox(pages::kTxtAdressdatenbankNichtAktualisiert.Lade(), {}, MB_OK | MB_ICONEXCLAMATION);
}

void CDlgProjektV2::OnKundeInDatenbank() { Speichere(true); }
void CDlgProjektV2::OnStandortInDatenbank() { Speichere(false); }

void CDlgProjektV2::OnBsmSuchen() {
  UpdateData(1);
  plat::DynLib lib;
  // Ends silently without the library; the search button is shown only if it was found when the
  // page opened.
  if (!lib.Open("DEZOvarur.dll")) return;
  // A search without result leaves the text entered so far.
  if (std::optional<std::string> text = pages::SucheBezirksschornsteinfeger(lib, *m_pProjekt))
    m_pProjekt->m_strBezirksschornsteinfeger = *text;
  UpdateData(0);
}
