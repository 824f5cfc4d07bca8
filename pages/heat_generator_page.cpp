/*
 * Runs the input page of one heat generator. The module behind the page holds the values;
 * UpdateData(1) carries the controls into it and UpdateData(0) shows it again, so a handler that
 * changes something stores first, then changes the module, then displays. Flags in the module
 * decide which of several alternative fields are bound at a time. Choosing a manufacturer fills
 * the type list, and choosing a type loads a database record into the module. Tables, clock and
 * some dialogs are reached through a context of callables, while a refusal of the terms is kept in
 * one state shared by the pages of a run.
 */
#include "pages/heat_generator_page.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <ctime>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/tab_texts.h"
#include "foundation/ui_hooks.h"
#include "pages/core/heat_generator_database.h"
#include "pages/core/heat_generator_texts.h"
#include "pages/heat_generator_info_window.h"
#include "pages/heat_generator_order_dialog.h"
#include "pages/heat_generator_terms.h"
#include "pages/module_pages.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace waerme;

namespace {

constexpr int kVorlage = 102;
constexpr int kHilfe = 130;

// Controls of the template beside the values' own.
enum : int {
  IDC_INFO = 1645,
  IDC_SPEICHERN = 1238,
  IDC_SUCHEN = 1239,
  IDC_ANFRAGE = 1757,
  IDC_MASSENSTROM = 1750,
  IDC_BRENNSTOFF = 123,
  IDC_QFORM = 121,
  IDC_LUFT = 1216,
  IDC_TEILLAST = 128,
  IDC_EINSTELLWERT = 1324,
  IDC_MAXUNTERDRUCK = 1772,
};

// The three columns of a group: full load, part load, set value.
struct Spalten {
  CWerte* vl;
  CWerte* tl;
  CWerte* ew;
};

// Takes null as well, so a table pointer can be passed on without a check of its own.
bool Offen(CTabBase* t) { return t != nullptr && t->IsOpen(); }

}  // namespace

// The state is created at the first call and lives until the program ends. A refusal noted by one
// page therefore also holds for pages opened later.
CWaermeSeitenZustand& WaermeSeitenZustand() {
  static CWaermeSeitenZustand zustand;
  return zustand;
}

CWaermeSeitenKontext StandardWaermeKontext() {
  CWaermeSeitenKontext k;
  // The pointer is looked up at each call, not when the context is built. After a refusal the
  // answer is null even if the global table is still there, which puts the page into free input.
  k.tabelle = [] { return WaermeSeitenZustand().tabelleAbgelehnt ? nullptr : theDatenbank.m_pWaerme; };
  k.herstell = [] { return theDatenbank.m_pHerstell; };
  k.oeffneTabelle = [](bool auf) { theDatenbank.OpenWaerme(auf); };
  k.system25 = [](const CWaerme& w) {
    // The cast is unchecked: the fact DQ_DOKUMENT has to be the address of a CZenthorDoc, or zero
    // when there is no document.
    auto* doc = reinterpret_cast<CZenthorDoc*>(const_cast<CWaerme&>(w).Dokument().Fakt(DQ_DOKUMENT));
    if (doc == nullptr) return false;
    // One matching connecting piece is enough; the chimney sections are searched only if no piece
    // matches.
    for (int i = 0; i < doc->m_arrVerb.GetSize(); ++i)
      if (doc->m_arrVerb.Get(i)->GetSystemNr() == kSystemMit120Grad) return true;
    for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i)
      if (doc->m_arrSchorn.Get(i)->GetSystemNr() == kSystemMit120Grad) return true;
    return false;
  };
  k.nutzungsbedingungen = [] {
    CDlgWrzDbInfo dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, NutzungsbedingungenDatei());
    return dialog.Frage() == CDlgWrzDbInfo::AKZEPTIERT;
  };
  k.datenstand = [](const std::string& stand) {
    CDlgWdbBestell dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, stand);
    dialog.ShowModal();
  };
  k.jetzt = [] { return std::time(nullptr); };
  return k;
}

// The module is kept as a plain pointer and is not deleted by the page, so it has to outlive it.
CDlgWaerme::CDlgWaerme(CWaerme* modul, CWaermeSeitenKontext kontext)
    : CZntDialog(kVorlage, modul, kHilfe), m_pModul(modul), m_Kontext(std::move(kontext)) {
  // The table is opened on demand unless the profile keeps it open.
  if (m_Kontext.oeffneTabelle && !WaermeSeitenZustand().tabelleAbgelehnt) {
    m_Kontext.oeffneTabelle(true);
    // Notes that this page has asked for the table. The destructor and the refusal of the terms
    // test the flag, so that one opening is answered by one closing.
    m_bTabelleGeoeffnet = true;
  }
  Felder().AddHighlightId(1310);
  Felder().AddHighlightId(1311);
  Felder().AddHighlightId(1312);
}

CDlgWaerme::~CDlgWaerme() {
  // The type combo closes its list while the page's windows are destroyed, after this object.
  if (m_pTyp != nullptr) {
    // Unbind needs the same method and object that were given to Bind in OnInitDialog; a lambda
    // could not be named again here.
    m_pTyp->Unbind(wxEVT_COMBOBOX_DROPDOWN, &CDlgWaerme::OnTypListe, this);
    m_pTyp->Unbind(wxEVT_COMBOBOX_CLOSEUP, &CDlgWaerme::OnTypListe, this);
  }
  // Records replaced by a store are removed now (the new ones were written before).
  if (m_bErsetzt) {
    // Packing has to come before the table is given back below, because Tabelle() returns an open
    // table or null.
    if (CTabWaerme* t = Tabelle(); t != nullptr && t->Data() != nullptr) {
      wxBusyCursor warten;
      t->Data()->Pack();
    }
  }
  if (m_bTabelleGeoeffnet && m_Kontext.oeffneTabelle) m_Kontext.oeffneTabelle(false);
}

// The single way by which the page reaches its table. Null covers a missing context entry, a
// refusal and a table that is not open, and callers treat these alike as "no database".
CTabWaerme* CDlgWaerme::Tabelle() const {
  CTabWaerme* t = m_Kontext.tabelle ? m_Kontext.tabelle() : nullptr;
  return Offen(t) ? t : nullptr;
}

// An attached installation structure decides the kind; the module's own field counts only without
// one.
int CDlgWaerme::Anlagenart() const {
  return m_pModul->m_pAufBau != nullptr ? m_pModul->m_pAufBau->m_WrzArt.m_nWert : m_pModul->m_nStrukturArt;
}

bool CDlgWaerme::Mehrfach() const { return m_pModul->Dokument().IstMehrfach(); }

waerme::Modi CDlgWaerme::Modi() const {
  // The values are given by position, so their order has to match the members of waerme::Modi:
  // volume flow, qf, o2, overpressure, database.
  return {m_pModul->m_VolFlag, m_pModul->m_QfFlag, m_pModul->m_O2Flag, m_pModul->m_PwuFlag, m_pModul->m_AusDatenbank};
}

// Counterpart of Modi(). OnEingabe() works on a copy and writes it back here only after the switch
// has been accepted, so a rejected switch leaves the module's flags alone.
void CDlgWaerme::SetzeModi(const waerme::Modi& m) {
  m_pModul->m_VolFlag = m.volumen;
  m_pModul->m_QfFlag = m.qf;
  m_pModul->m_O2Flag = m.o2;
  m_pModul->m_PwuFlag = m.ueberdruck;
  m_pModul->m_AusDatenbank = m.datenbank;
}

// m_Brennstoff holds a position in the fuel list, while the database lists are filtered by the
// fuel's number. The result is -1 when the list has no entry at that position.
int CDlgWaerme::Brstnr() const {
  const CBrennstoff* b = BrennstoffListe.Get(m_pModul->m_Brennstoff.m_nWert);
  return b != nullptr ? b->BRSTNR : -1;
}

// May be called again for a value that is bound already: AddWert() is skipped then, and only the
// link to the control is renewed. Releasing takes the value out of Felder() but leaves its content
// in the module.
void CDlgWaerme::Binde(CWerte& wert, bool binden) {
  if (binden) {
    if (!Felder().IstGebunden(&wert)) Felder().AddWert(&wert);
    CParsedEdit::SubclassWert(&wert, this);
  } else {
    Felder().RemoveWert(&wert);
  }
}

void CDlgWaerme::Zeige(int id, bool zeigen) {
  if (wxWindow* w = FindWindow(id)) w->Show(zeigen);
}

void CDlgWaerme::Text(int id, const std::string& text) {
  if (wxWindow* w = FindWindow(id)) w->SetLabel(wxString::FromUTF8(text));
}

void CDlgWaerme::OnInitDialog() {
  CWaerme& w = *m_pModul;
  // While the lock is set UpdateData() returns at once. Without it, an event during the build-up
  // could store controls that are still empty into the module.
  m_bSperre = true;
  // The fields sit in a scrolled area (the page is taller than the master's frame): the area and
  // its group boxes hand the fields' messages on to the page, as the boxes of a plain page do.
  if (wxWindow* inhalt = FindWindow("seiteninhalt")) {
    auto leite = [](wxWindow& von) {
      // Each window passes a message one step up and hands the parent's result back as its own. A
      // field in a group box thus reaches the page in two steps: box to area, area to page.
      von.Bind(QK_EVT_FENSTER_NACHRICHT, [ziel = von.GetParent()](CFensterNachricht& e) {
        e.SetErgebnis(SendeNachricht(ziel, e.Nachricht(), e.WParam(), e.LParam()));
      });
    };
    for (wxWindow* kind : inhalt->GetChildren())
      if (dynamic_cast<wxStaticBox*>(kind) != nullptr) leite(*kind);
    leite(*inhalt);
    if (auto* s = dynamic_cast<wxScrolledWindow*>(inhalt)) {
      s->SetScrollRate(10, 10);
      s->SetMinSize(wxSize(200, 150));  // the master's frame decides the size
      SetMinSize(wxSize(200, 150));
    }
  }
  CWaermeSeitenZustand& zustand = WaermeSeitenZustand();
  // The terms of use: asked once per profile; declined, the table is gone for the run.
  int haftung = plat::GetProfileInt("WRZ", "HAFTUNG", 0);
  // The stored answer is 0 for not asked yet, 1 for accepted and 2 for declined. Without an open
  // table nothing is asked, and the 0 stays for a later run.
  if (haftung == 0 && !zustand.tabelleAbgelehnt && Tabelle() != nullptr && m_Kontext.nutzungsbedingungen) {
    haftung = m_Kontext.nutzungsbedingungen() ? 1 : 2;
    plat::WriteProfileString("WRZ", "Haftung", std::to_string(haftung).c_str());
  }
  if (haftung == 2) {
    // The opening made by the constructor is given back at once, and the cleared flag keeps the
    // destructor from closing a second time.
    if (m_bTabelleGeoeffnet && m_Kontext.oeffneTabelle) m_Kontext.oeffneTabelle(false);
    m_bTabelleGeoeffnet = false;
    zustand.tabelleAbgelehnt = true;
    w.m_AusDatenbank = 0;
  }
  // Without a table list mode cannot work, so a module saved in that mode falls back to free input
  // before the combos are set up from the flag.
  if (Tabelle() == nullptr) w.m_AusDatenbank = 0;

  const bool mehrfach = Mehrfach();
  if (mehrfach) {
    // The caption names occupancy and position (the heading above the page does as well).
    std::string zusatz = pages::kTxtBelegungPosition.Lade();
    // Each pass replaces the first "%d" that is left, so the order of the numbers matters:
    // occupancy 2 and position 3 turn "%d/%d" into "2/3". A number without a placeholder is
    // dropped.
    for (int zahl : {static_cast<int>(w.m_nBelegung), static_cast<int>(w.m_nPosition)})
      if (const std::size_t pos = zusatz.find("%d"); pos != std::string::npos)
        zusatz.replace(pos, 2, std::to_string(zahl));
    SetLabel(wxString::FromUTF8(pages::kTxtFeuerstaette.Lade() + zusatz));
    Zeige(1594, false);
  } else {
    Binde(w.m_Beschreibung, true);
  }
  // The shortfall of the last calculation in overpressure entry.
  const bool defizit = !mehrfach && w.Dokument().IstBerechnet() && w.m_PwuFlag == 1 &&
                       !(w.m_pAufBau != nullptr && w.m_pAufBau->m_Betriebsart.m_nWert != 0);
  if (defizit) {
    const bool ew = w.m_Einstellwert.m_nWert != 0;
    Zeige(1048, true);
    Zeige(1045, true);
    auto setze = [this](int id, double wert) {
      if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) {
        // ChangeValue() sends no text event, so showing the result does not look like an input by
        // the user.
        t->ChangeValue(wxString::FromUTF8(plat::Format("%.1f", wert)));
        t->SetEditable(false);
        t->Show();
      }
    };
    // Index 1 is the shortfall of the set value when one is ticked, otherwise that of full load.
    // Index 2 is read for part load only, and only if part load is ticked.
    if (ew) {
      setze(139, w.GetFoerderdruckDefizit(1));
    } else {
      setze(118, w.GetFoerderdruckDefizit(1));
      if (w.m_Teillast.m_nWert != 0) setze(138, w.GetFoerderdruckDefizit(2));
    }
  }

  // Manufacturer and type: lists with a partner edit for free input.
  m_pHersteller = dynamic_cast<CMyComboBox*>(FindWindow(107));
  m_pTyp = dynamic_cast<CMyComboBox*>(FindWindow(108));
  const int listen = w.m_AusDatenbank != 0 ? 1 : 0;
  if (m_pHersteller) m_pHersteller->SubclassWert(&w.m_Hersteller, this, 2, listen, 10711, 8 | 2 | 16, true);
  if (m_pTyp) m_pTyp->SubclassWert(&w.m_Typ, this, 2, listen, 10713, 8 | 16, true);
  if (Tabelle() == nullptr) {
    if (m_pHersteller) m_pHersteller->SetzeZustand(1);
    if (m_pTyp) m_pTyp->SetzeZustand(1);
  }

  // These values are bound whatever the entry mode is. Pairs that exclude each other, such as
  // output and volume flow, are bound by SchalteEingabefelder(); the two diameters are adjusted
  // again by OnQuerschnittsform() and OnLuftanschluss().
  for (CWerte* v : std::initializer_list<CWerte*>{
           &w.m_Baujahr, &w.m_MVL, &w.m_TwVL, &w.m_MTL, &w.m_TwTL, &w.m_MEW, &w.m_TwEW, &w.m_PfMaxVL, &w.m_PfMaxTL,
           &w.m_LuftVerhaeltnis, &w.m_Teillast, &w.m_Einstellwert, &w.m_MitPfMax, &w.m_Dh, &w.m_DhLuft})
    Binde(*v, true);

  // A new module starts from the presets.
  if (w.m_nEingabeStatus == 0) {
    // A new module keeps its fuel only if the position is valid and a manufacturer is already
    // named. The preset is a list position too and has to be turned into the fuel's number for
    // SetzeBrennstoffNummer().
    if (w.m_Brennstoff.m_nWert < 0 || w.m_Brennstoff.m_nWert >= BrennstoffListe.Anzahl() ||
        w.m_Hersteller.m_strWert.empty()) {
      const int pos = plat::GetProfileInt("WRZ", "Brst", 1);
      if (const CBrennstoff* b = BrennstoffListe.Get(pos)) w.SetzeBrennstoffNummer(b->BRSTNR);
    }
    // Has to come after the fuel preset, whose condition asks whether the manufacturer is still
    // empty.
    if (w.m_Hersteller.m_strWert.empty()) w.m_Hersteller.m_strWert = plat::GetProfileString("WRZ", "Default", "");
  }

  const int art = Anlagenart();
  if (art == ART_OFFENER_KAMIN) {
    if (w.m_nEingabeStatus == 0) w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(3);
    if (auto* c = FindWindow(IDC_TEILLAST)) c->Disable();
    if (auto* c = FindWindow(IDC_EINSTELLWERT)) c->Disable();
    // An open fireplace is described by the width and height of its opening. Output, efficiency,
    // firing capacity and volume flow are released, and their two label rows are reused for the
    // opening; only the CO2 and pressure groups are switched as usual.
    for (CWerte* v :
         std::initializer_list<CWerte*>{&w.m_QnVL, &w.m_QnTL, &w.m_QnEW, &w.m_EtaVL, &w.m_EtaTL, &w.m_EtaEW, &w.m_QfVL,
                                        &w.m_QfTL, &w.m_QfEW, &w.m_VolVL, &w.m_VolTL, &w.m_VolEW})
      Binde(*v, false);
    Binde(w.m_FeuBreite, true);
    Binde(w.m_FeuHoehe, true);
    Text(1036, "Feuerraumöffnung - Bre&ite");
    Text(1037, "- H&öhe");
    Zeige(1035, false);
    Zeige(103, false);
    Zeige(1044, true);
    Zeige(104, true);
    for (int id : {124, 130, 106, 131}) Zeige(id, false);
    SchalteEingabefelder(GRUPPE_CO2);
    SchalteEingabefelder(GRUPPE_DRUCK);
  } else {
    if (art == ART_SONSTIGE) {
      if (auto* c = FindWindow(IDC_EINSTELLWERT)) c->Disable();
      if (w.m_nEingabeStatus == 0) {
        for (CWerte* v : std::initializer_list<CWerte*>{&w.m_CO2VL, &w.m_CO2TL, &w.m_EtaVL, &w.m_EtaTL, &w.m_QfVL,
                                                        &w.m_QfTL, &w.m_PwVL, &w.m_PwTL})
          v->m_nStatus = CWerte::STATUS_BENUTZER;
        // A new module of this kind starts in volume-flow entry. The flag has to be set before
        // SchalteAlleEingabefelder() below reads it to choose the fields.
        w.m_VolFlag = 1;
      }
    }
    SchalteAlleEingabefelder();
  }

  // Needs the fuel settled above, because the list is filtered by the fuel's number.
  FuelleHerstellerListe();
  if (auto* c = dynamic_cast<CMyComboBox*>(FindWindow(IDC_BRENNSTOFF))) {
    c->ResetContent();
    // The entries have to stand in the order of the fuel list: UpdateData() takes the selected
    // index as the fuel's position.
    for (int i = 0; i < BrennstoffListe.Anzahl(); ++i) {
      const CBrennstoff* b = BrennstoffListe.Get(i);
      c->AddString(LoadStringOr(static_cast<unsigned>(b->RESID), "Brennstoff " + std::to_string(b->BRSTNR)));
    }
  }
  if (!plat::GetProfileString("Global", "SprachKZ", "").empty()) {
    if (auto* c = dynamic_cast<CMyComboBox*>(FindWindow(IDC_QFORM))) {
      c->ResetContent();
      // The position is the value stored in m_QForm: 0 round, 1 square, 2 rectangular, 3 oval.
      // OnQuerschnittsform() branches on the same numbers, so the order must not change.
      for (const char* t : {"rund", "quadratisch", "rechteckig", "oval"}) c->AddString(t);
    }
  }
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(130))) e->SetReadOnly(w.m_Einstellwert.m_nWert == 0);
  SchalteTeillastSpalte(w.m_Teillast.m_nWert != 0);

  // Handlers.
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnTeillast(); }, IDC_TEILLAST);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnEinstellwert(); }, IDC_EINSTELLWERT);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnMaxUnterdruck(); }, IDC_MAXUNTERDRUCK);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnQuerschnittsform(); }, IDC_QFORM);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnLuftanschluss(); }, IDC_LUFT);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnBrennstoffart(); }, IDC_BRENNSTOFF);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnHerstellerGewaehlt(); }, 107);
  Bind(
      wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnTypGewaehlt(); }, 108);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnWrzSpeichern(); }, IDC_SPEICHERN);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnHerstellerInfo(); }, IDC_INFO);
  if (m_pTyp != nullptr) {
    m_pInfo = new CDlgWrzInfo(this);
    VerbindeTypListe();
    m_pTyp->Bind(wxEVT_COMBOBOX_DROPDOWN, &CDlgWaerme::OnTypListe, this);
    m_pTyp->Bind(wxEVT_COMBOBOX_CLOSEUP, &CDlgWaerme::OnTypListe, this);
  }
  // The focus arriving in the manufacturer or type combo opens its empty list once; leaving it for
  // another control of the page lets the next arrival open it again.
  Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& e) {
    wxWindow* fokus = wxWindow::FindFocus();
    // The focus may sit in an inner window of the combo, so the search climbs from the focused
    // window through its parents until it meets the combo or runs out.
    auto innerhalb = [fokus](wxWindow* c) {
      for (wxWindow* p = fokus; p != nullptr; p = p->GetParent())
        if (p == c) return true;
      return false;
    };
    for (CMyComboBox* c : {m_pHersteller, m_pTyp}) {
      if (c == nullptr) continue;
      const bool hersteller = c == m_pHersteller;
      if (innerhalb(c))
        OnListenFokus(*c, hersteller);
      else
        (hersteller ? m_HerstellerOeffner : m_TypOeffner).FokusVerloren();
    }
    // Lets the event go on to other handlers of the focus change.
    e.Skip();
  });
  // The message carries the control's id and the address of the value as plain integers, so the
  // sender has to put a CWerte pointer into the second one.
  BindeNachricht(*this, QUARNM_EINGABE, [this](std::uintptr_t id, std::intptr_t wert) -> std::intptr_t {
    return OnEingabe(static_cast<int>(id), reinterpret_cast<CWerte*>(wert));
  });
  BindeNachricht(*this, QUARNM_AUSWAHL, [](std::uintptr_t, std::intptr_t) -> std::intptr_t { return 1; });
  BindeNachricht(*this, QUARNM_VOREINSTELLUNG, [this](std::uintptr_t, std::intptr_t wert) -> std::intptr_t {
    return OnVoreinstellung(reinterpret_cast<CWerte*>(wert));
  });
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t wert) -> std::intptr_t {
    return OnWertPruefen(reinterpret_cast<CWerte*>(wert));
  });

  // The information button only in list mode; the search and e-mail dialogs are still to come.
  Zeige(IDC_INFO, w.m_AusDatenbank != 0);
  if (plat::GetProfileInt("WRZ", "CalcM", 0) != 0) Zeige(IDC_MASSENSTROM, true);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnMassenstrom(); }, IDC_MASSENSTROM);
  if (auto* c = FindWindow(IDC_TEILLAST)) c->SetToolTip("Ausgewählt, Berechnung mit Teillast.");
  if (auto* c = FindWindow(IDC_EINSTELLWERT)) c->SetToolTip("Ausgewählt, Kessel auf Leistung X kW eingestellt.");

  if (art == ART_ABLUFT) {
    // SchalteEingabefelder() leaves the CO2 group alone for an exhaust-air system, so values
    // released here are not bound again by a later switch.
    for (CWerte* v :
         std::initializer_list<CWerte*>{&w.m_CO2VL, &w.m_CO2TL, &w.m_CO2EW, &w.m_O2VL, &w.m_O2TL, &w.m_O2EW})
      Binde(*v, false);
    for (int id : {101, 114, 132, 1038, 1570}) Zeige(id, false);
    AbluftGrenzen();
  }
  if (Tabelle() == nullptr)
    if (auto* b = FindWindow(IDC_SPEICHERN)) b->Disable();

  m_bSperre = false;
  // The module has to be shown before the three handlers run. Each of them begins by storing the
  // controls, and controls not yet filled would overwrite the module's values.
  UpdateData(0);
  OnQuerschnittsform();
  OnLuftanschluss();
  OnMaxUnterdruck();
  if (w.m_nEingabeStatus == CQUARNBase::EINGABE_FEHLER && CheckInputs() == 0) {
    // CheckInputs left the focus on the first faulty field.
  } else if (auto* c = FindWindow(IDC_BRENNSTOFF)) {
    c->SetFocus();
  }
  ZeigeDatenbankStand();
  if (plat::GetProfileInt("WRZ", "HAFTUNG", 0) == 2)
    for (int id : {IDC_INFO, IDC_SPEICHERN, IDC_SUCHEN, IDC_ANFRAGE}) Zeige(id, false);
  BindeProduktDatenbank();
  Neuordnen();
}

// A nonzero `store` moves the controls into the module and returns 0 if the base class reports a
// failure; zero moves the module into the controls. During the lock it does nothing and still
// reports 1.
int CDlgWaerme::UpdateData(int store) {
  if (m_bSperre) return 1;
  CWaerme& w = *m_pModul;
  auto* brennstoff = dynamic_cast<CMyComboBox*>(FindWindow(IDC_BRENNSTOFF));
  auto* qform = dynamic_cast<CMyComboBox*>(FindWindow(IDC_QFORM));
  auto* luft = dynamic_cast<CMyComboBox*>(FindWindow(IDC_LUFT));
  if (store) {
    if (!CZntDialog::UpdateData(1)) return 0;
    // In list mode only a chosen entry changes the text: a name the list lacks (from a document
    // or a preset) stays as it is.
    auto lies = [](CMyComboBox* c, std::string& ziel) {
      // A hidden combo means free input, where the text is taken even if it is empty. A shown
      // combo without a selection leaves the module's name untouched.
      if (c != nullptr && (!c->IsShown() || c->GetCurSel() >= 0)) ziel = plat::Trim(c->GetEingabeText());
    };
    lies(m_pHersteller, w.m_Hersteller.m_strWert);
    lies(m_pTyp, w.m_Typ.m_strWert);
    // Only a real change of fuel resets the mark for a missing fuel. Storing the same selection
    // again, which nearly every handler does, must not clear it.
    if (brennstoff && brennstoff->GetCurSel() >= 0 && brennstoff->GetCurSel() != w.m_Brennstoff.m_nWert) {
      w.m_Brennstoff.m_nWert = static_cast<std::int16_t>(brennstoff->GetCurSel());
      w.m_nBrennstoff = w.m_Brennstoff.m_nWert;
      w.m_nFehlenderBrennstoff = -1;
    }
    if (qform && qform->GetCurSel() >= 0) w.m_QForm.m_nWert = static_cast<std::int16_t>(qform->GetCurSel());
    if (luft && luft->GetCurSel() >= 0) w.m_LuftAnschluss.m_nWert = static_cast<std::int16_t>(luft->GetCurSel());
    return 1;
  }
  CZntDialog::UpdateData(0);  // the module sets its limits anew first
  // Has to follow the base class call, which would otherwise leave its own lower limits for the
  // exhaust-air temperatures.
  AbluftGrenzen();
  for (CMyComboBox* c : {m_pHersteller, m_pTyp}) {
    if (c == nullptr) continue;
    const std::string& text = c == m_pHersteller ? w.m_Hersteller.m_strWert : w.m_Typ.m_strWert;
    c->SetText(text);
    // A name the list does not contain would have no selection to show it, so the selection is
    // cleared first and the name then written as plain text. The comparison is case-sensitive.
    if (c->FindString(wxString::FromUTF8(text), true) == wxNOT_FOUND) {
      c->SetSelection(wxNOT_FOUND);
      c->SetValue(wxString::FromUTF8(text));
    }
  }
  if (brennstoff) brennstoff->SetCurSel(w.m_Brennstoff.m_nWert);
  if (qform) qform->SetCurSel(w.m_QForm.m_nWert);
  if (luft) luft->SetCurSel(w.m_LuftAnschluss.m_nWert);
  return 1;
}

void CDlgWaerme::Neuordnen() {
  // Shown or hidden fields change the scrolled area's height.
  if (auto* inhalt = dynamic_cast<wxScrolledWindow*>(FindWindow("seiteninhalt"))) {
    // The order counts: Layout() places the fields that are now visible, then FitInside() derives
    // the scrollable size from them.
    inhalt->Layout();
    inhalt->FitInside();
  }
  Layout();
}

// Has to be called again after each step that sets the limits anew, such as fnEingabeGrenzen().
// For other kinds of installation it changes nothing.
void CDlgWaerme::AbluftGrenzen() {
  // The air of an exhaust-air system may leave at any temperature above 0 °C.
  if (Anlagenart() != ART_ABLUFT) return;
  m_pModul->m_TwVL.m_dMin = m_pModul->m_TwTL.m_dMin = m_pModul->m_TwEW.m_dMin = 0.0;
}

// Exchanges the bound values of one input row for their alternative according to the mode flags,
// then sets the row's label to match. The module's flags must already hold the new mode, as
// OnEingabe() ensures by calling SetzeModi() first.
void CDlgWaerme::SchalteEingabefelder(int gruppe) {
  CWaerme& w = *m_pModul;
  const waerme::Modi m = Modi();
  const GruppenTexte texte = TexteFuerGruppe(gruppe, m);
  auto binde = [this](const Spalten& an, const Spalten& aus) {
    // The old three values are released before the new ones are bound, since both sets stand for
    // the same row of the page.
    for (CWerte* v : {aus.vl, aus.tl, aus.ew}) Binde(*v, false);
    for (CWerte* v : {an.vl, an.tl, an.ew}) Binde(*v, true);
  };
  const Spalten qn{&w.m_QnVL, &w.m_QnTL, &w.m_QnEW}, vol{&w.m_VolVL, &w.m_VolTL, &w.m_VolEW};
  const Spalten eta{&w.m_EtaVL, &w.m_EtaTL, &w.m_EtaEW}, qf{&w.m_QfVL, &w.m_QfTL, &w.m_QfEW};
  switch (gruppe) {
    case GRUPPE_LEISTUNG:
      // In output entry a second row goes with it: volumen 0 and qf 1 bind output and firing
      // capacity and release volume flow and efficiency. In volume-flow entry the second row is
      // not needed, so both of its alternatives are released.
      if (m.volumen == 0) {
        binde(qn, vol);
        binde(m.qf == 1 ? qf : eta, m.qf == 1 ? eta : qf);
      } else {
        binde(vol, qn);
        for (CWerte* v : {eta.vl, eta.tl, eta.ew, qf.vl, qf.tl, qf.ew}) Binde(*v, false);
      }
      for (int id : {103, 106, 131, 1037, 1042}) Zeige(id, texte.zweiteZeile);
      Text(1036, texte.label);
      break;
    case GRUPPE_WIRKUNGSGRAD:
      if (m.volumen != 0) break;  // the row is hidden in volume-flow entry
      binde(m.qf == 1 ? qf : eta, m.qf == 1 ? eta : qf);
      Text(1037, texte.label);
      break;
    case GRUPPE_CO2: {
      const Spalten co2{&w.m_CO2VL, &w.m_CO2TL, &w.m_CO2EW}, o2{&w.m_O2VL, &w.m_O2TL, &w.m_O2EW};
      if (Anlagenart() == ART_ABLUFT) break;  // neither is shown
      binde(m.o2 == 1 ? o2 : co2, m.o2 == 1 ? co2 : o2);
      Text(1038, texte.label);
      break;
    }
    case GRUPPE_DRUCK: {
      const Spalten pw{&w.m_PwVL, &w.m_PwTL, &w.m_PwEW}, pwu{&w.m_PwuVL, &w.m_PwuTL, &w.m_PwuEW};
      binde(m.ueberdruck == 1 ? pwu : pw, m.ueberdruck == 1 ? pw : pwu);
      Text(1046, texte.label);
      Text(IDC_MAXUNTERDRUCK, texte.zusatz);
      break;
    }
    default: break;
  }
  Neuordnen();
}

void CDlgWaerme::SchalteAlleEingabefelder() {
  for (int g : {GRUPPE_LEISTUNG, GRUPPE_WIRKUNGSGRAD, GRUPPE_CO2, GRUPPE_CO2, GRUPPE_DRUCK}) SchalteEingabefelder(g);
}

void CDlgWaerme::SchalteTeillastSpalte(bool an) {
  CWaerme& w = *m_pModul;
  for (int id : {124, 116, 117, 106, 114, 115, 1072})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(an);
  // The set value can be ticked only together with part load, and only in output entry. An open
  // fireplace and the kind ART_SONSTIGE keep the box as OnInitDialog() left it, disabled.
  if (w.m_VolFlag == 0 && Anlagenart() != ART_OFFENER_KAMIN && Anlagenart() != ART_SONSTIGE)
    if (auto* c = FindWindow(IDC_EINSTELLWERT)) c->Enable(an);
  // Without part load there is no set value either, so the module and the box are cleared
  // together; otherwise the next store would bring the tick back.
  if (!an) {
    w.m_Einstellwert.m_nWert = 0;
    if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(IDC_EINSTELLWERT))) c->SetValue(false);
  }
}

// Finds the quantity by comparing addresses with the module's own members. Fields of the set-value
// column are not listed and give FokusWert::Anderer.
waerme::FokusWert CDlgWaerme::Fokus(CWerte* wert) const {
  const CWaerme& w = *m_pModul;
  auto ist = [wert](std::initializer_list<const CWerte*> werte) {
    for (const CWerte* v : werte)
      if (v == wert) return true;
    return false;
  };
  if (ist({&w.m_QnVL, &w.m_QnTL})) return FokusWert::Nennleistung;
  if (ist({&w.m_VolVL, &w.m_VolTL})) return FokusWert::Volumenstrom;
  if (ist({&w.m_EtaVL, &w.m_EtaTL})) return FokusWert::Wirkungsgrad;
  if (ist({&w.m_QfVL, &w.m_QfTL})) return FokusWert::Feuerungsleistung;
  if (ist({&w.m_CO2VL, &w.m_CO2TL})) return FokusWert::CO2;
  if (ist({&w.m_O2VL, &w.m_O2TL})) return FokusWert::O2;
  if (ist({&w.m_PwVL, &w.m_PwTL})) return FokusWert::Foerderdruck;
  if (ist({&w.m_PwuVL, &w.m_PwuTL})) return FokusWert::Ueberdruck;
  if (ist({&w.m_Hersteller, &w.m_Typ})) return FokusWert::HerstellerTyp;
  // Catches a value object that is not the module's own member but carries the id of one of the
  // two combos.
  if (wert != nullptr && (wert->m_nID == 107 || wert->m_nID == 108)) return FokusWert::HerstellerTyp;
  return FokusWert::Anderer;
}

// Handles a field's request to change its kind of input. EingabeWechsel() alters a copy of the
// flags and names the group concerned; a message or an unchanged mode ends the method with 0
// before the module's flags are touched. Only a completed switch returns 1.
int CDlgWaerme::OnEingabe(int id, CWerte* wert) {
  CWaerme& w = *m_pModul;
  UpdateData(1);
  FokusWert fokus = Fokus(wert);
  if (fokus == FokusWert::Anderer && (id == 107 || id == 108)) fokus = FokusWert::HerstellerTyp;
  const bool eingeschraenkt = Mehrfach() && plat::GetProfileInt("Global", "Tuev", 0) == 1;
  waerme::Modi m = Modi();
  const Wechsel wechsel = EingabeWechsel(fokus, Anlagenart(), eingeschraenkt, Tabelle() != nullptr, m);
  if (wechsel.meldung == 10007) {
    QMessageBox(pages::kTxtKeinVolumenstrom.Lade(), {}, MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (wechsel.meldung == 10008) {
    QMessageBox(pages::kTxtKeinUeberdruck.Lade(), {}, MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (!wechsel.umgeschaltet) return 0;
  if (wechsel.druckTauschen) {
    // The module still has its old flags at this call; the new ones are written by SetzeModi()
    // further down.
    w.fnWechselEingabe(wert);
    for (CWerte* v : {&w.m_PwVL, &w.m_PwTL, &w.m_PwuVL, &w.m_PwuTL}) v->m_nStatus = CWerte::STATUS_BENUTZER;
    // `m` already holds the new mode, so the target is filled from the side just left. Draught and
    // overpressure differ only in sign: an overpressure of 5 becomes a draught of -5, and the
    // other way round.
    if (m.ueberdruck == 0) {
      w.m_PwVL.m_dWert = -w.m_PwuVL.m_dWert;
      w.m_PwTL.m_dWert = -w.m_PwuTL.m_dWert;
    } else {
      w.m_PwuVL.m_dWert = -w.m_PwVL.m_dWert;
      w.m_PwuTL.m_dWert = -w.m_PwTL.m_dWert;
    }
  }
  SetzeModi(m);
  if (wechsel.gruppe == GRUPPE_DATENBANK) {
    SchalteDatenbankModus();
  } else {
    SchalteEingabefelder(wechsel.gruppe);
  }
  UpdateData(0);
  return 1;
}

void CDlgWaerme::SchalteDatenbankModus() {
  const bool liste = m_pModul->m_AusDatenbank != 0;
  // The focused combo has switched itself already; the other one follows.
  for (CMyComboBox* c : {m_pHersteller, m_pTyp}) {
    if (c == nullptr) continue;
    // A visible combo stands for list mode; in free input it is hidden and its partner edit is
    // used instead.
    const bool zeigtListe = c->IsShown();
    if (liste && !zeigtListe) c->ShowAuswahl(0);
    if (!liste && zeigtListe) c->ShowEingabe(0);
  }
  Zeige(IDC_INFO, liste);
  Neuordnen();
}

void CDlgWaerme::OnTeillast() {
  CWaerme& w = *m_pModul;
  UpdateData(1);
  const bool an = w.m_Teillast.m_nWert != 0;
  if (!an) {
    w.m_Einstellwert.m_nWert = 0;
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(130))) e->SetReadOnly(true);
  }
  SchalteTeillastSpalte(an);
  // Part load is estimated only while its leading value, output or volume flow depending on the
  // entry mode, is still 0. With an output of 12 entered for part load nothing is overwritten.
  if (an && ((w.m_VolFlag == 0 && w.m_QnTL.m_dWert == 0.0) || (w.m_VolFlag != 0 && w.m_VolTL.m_dWert == 0.0)))
    w.SchaetzeTeillast();
  w.fnEingabeGrenzen();
  AbluftGrenzen();
  UpdateData(0);
}

void CDlgWaerme::OnEinstellwert() {
  UpdateData(1);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(130))) e->SetReadOnly(m_pModul->m_Einstellwert.m_nWert == 0);
  UpdateData(0);
}

void CDlgWaerme::OnMaxUnterdruck() {
  UpdateData(1);
  const bool an = m_pModul->m_MitPfMax.m_nWert != 0;
  for (int id : {1071, 1072})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->SetReadOnly(!an);
  UpdateData(0);
}

// Binds the dimensions that the form needs: the diameter for round, one side for square, two sides
// for rectangular. The others are released so that no hidden field takes part in input.
void CDlgWaerme::OnQuerschnittsform() {
  CWaerme& w = *m_pModul;
  UpdateData(1);
  switch (w.m_QForm.m_nWert) {
    case 0:
      Text(125, "&Durchmesser (1)");
      for (int id : {126, 127, 122}) Zeige(id, false);
      Binde(w.m_Seite1, false);
      Binde(w.m_Seite2, false);
      Binde(w.m_Dh, true);
      break;
    case 1:
      Text(125, "lichte We&ite");
      for (int id : {126, 127, 122}) Zeige(id, false);
      Binde(w.m_Dh, false);
      Binde(w.m_Seite2, false);
      Binde(w.m_Seite1, true);
      break;
    case 2:
      Text(125, "lichte Weite &1");
      Text(126, "lichte Weite &2");
      for (int id : {126, 127, 122}) Zeige(id, true);
      Binde(w.m_Dh, false);
      Binde(w.m_Seite1, true);
      Binde(w.m_Seite2, true);
      break;
    default: break;  // oval keeps the bindings of the form before
  }
  Neuordnen();
  UpdateData(0);
}

void CDlgWaerme::OnLuftanschluss() {
  CWaerme& w = *m_pModul;
  UpdateData(1);
  // Only the connections 1 and 2 have an air diameter of their own. For other selections its field
  // is hidden and the value released.
  const bool mit = w.m_LuftAnschluss.m_nWert == 1 || w.m_LuftAnschluss.m_nWert == 2;
  for (int id : {136, 1584, 137}) Zeige(id, mit);
  Binde(w.m_DhLuft, mit);
  if (mit) {
    w.fnEingabeGrenzen();
    AbluftGrenzen();
  }
  Neuordnen();
  UpdateData(0);
}

void CDlgWaerme::OnBrennstoffart() {
  CWaerme& w = *m_pModul;
  UpdateData(1);
  if (Anlagenart() == ART_OFFENER_KAMIN) {
    // An open fireplace has no part load here, so a tick is taken back together with its column.
    // Other kinds get their dependent values calculated anew for the chosen fuel.
    if (w.m_Teillast.m_nWert != 0) {
      w.m_Teillast.m_nWert = 0;
      SchalteTeillastSpalte(false);
    }
    if (auto* c = FindWindow(IDC_TEILLAST)) c->Disable();
  } else {
    w.BerechneAbhaengigeWerte();
  }
  UpdateData(0);
  // The new fuel was stored at the start of the method, so Brstnr() now filters the lists by it.
  FuelleHerstellerListe();
}

// Saves the current input as a preset. OnInitDialog() reads "Default" and "Brst" for a new module;
// "Brst" is the position in the fuel list, not the fuel's number.
int CDlgWaerme::OnVoreinstellung(CWerte* wert) {
  CWaerme& w = *m_pModul;
  UpdateData(1);
  if (wert == &w.m_Hersteller) plat::WriteProfileString("WRZ", "Default", w.m_Hersteller.m_strWert.c_str());
  if (wert == &w.m_Brennstoff) plat::WriteProfileString("WRZ", "Brst", std::to_string(w.m_Brennstoff.m_nWert).c_str());
  if (wert == &w.m_QForm)
    plat::WriteProfileString(w.fnGetTopic().c_str(), "QFORM", std::to_string(w.m_QForm.m_nWert).c_str());
  return static_cast<int>(Felder().OnVoreinstellung(wert));
}

int CDlgWaerme::OnWertPruefen(CWerte* wert) {
  CWaerme& w = *m_pModul;
  const int ergebnis = static_cast<int>(Felder().OnWertPruefen(wert));
  // Exactly 120.0 passes; 120.5 in either column leads on to the document search and
  // TemperaturWarnung(). The warning does not change the result, which is that of the field check
  // alone.
  if ((wert == &w.m_TwVL || wert == &w.m_TwTL) && (w.m_TwVL.m_dWert > 120.0 || w.m_TwTL.m_dWert > 120.0)) {
    const bool system25 = m_Kontext.system25 && m_Kontext.system25(w);
    if (TemperaturWarnung(w.m_TwVL.m_dWert, w.m_TwTL.m_dWert, system25)) {
      // The message box takes the focus, so the field that had it is remembered and gets it back.
      wxWindow* fokus = wxWindow::FindFocus();
      QMessageBox(
          "Die maximale Abgastemperatur bei QK-KELDRIX PRO beträgt 120°C!\nWählen Sie bitte ein anderes System, "
          "oder eine andere Feuerstätte.",
          {}, MB_OK | MB_ICONEXCLAMATION);
      if (fokus != nullptr) fokus->SetFocus();
    }
  }
  return ergebnis;
}

void CDlgWaerme::AktualisiereStatus() {
  CWaerme& w = *m_pModul;
  UpdateData(1);
  ZeigeDatenbankStand();
  // The input counts as confirmed only if all bound fields are valid and the separate input behind
  // m_Zeta is not marked faulty.
  int status = Felder().ValidateAll() == 1 ? CQUARNBase::EINGABE_BESTAETIGT : CQUARNBase::EINGABE_FEHLER;
  if (status == CQUARNBase::EINGABE_BESTAETIGT && w.m_Zeta.m_nEingabeStatus == CQUARNBase::EINGABE_FEHLER)
    status = CQUARNBase::EINGABE_FEHLER;
  w.m_nEingabeStatus = status;
  if (status == CQUARNBase::EINGABE_BESTAETIGT) {
    // m_Dh is an input of the calculation as well, so the result is collected in a copy and
    // written back after the call. Area and perimeter are renewed only for confirmed input.
    double dh = w.m_Dh.m_dWert;
    BerechneQuerschnittInnen(w.m_Dh.m_dWert, w.m_Seite1.m_dWert, w.m_Seite2.m_dWert, w.m_QForm.m_nWert,
                             w.m_Flaeche.m_dWert, w.m_Umfang.m_dWert, dh);
    w.m_Dh.m_dWert = dh;
  }
}

// --- database functions -----------------------------------------------------------------------------

void CDlgWaerme::FuelleHerstellerListe() {
  if (m_pHersteller == nullptr) return;
  m_pHersteller->ResetContent();
  CTabHerstell* h = m_Kontext.herstell ? m_Kontext.herstell() : nullptr;
  if (!Offen(h)) return;
  for (const ListenEintrag& e : HerstellerListe(*h, Brstnr())) {
    const int i = m_pHersteller->AddString(e.text);
    // The entry carries its record with it, so a selection leads back to the database without
    // another search by name.
    m_pHersteller->SetItemData(i, e.satz);
  }
  const std::string& name = m_pModul->m_Hersteller.m_strWert;
  const int i = name.empty() ? wxNOT_FOUND : m_pHersteller->FindString(wxString::FromUTF8(name), true);
  // Types are listed only for a manufacturer found in the list, because they belong to its
  // records.
  if (i != wxNOT_FOUND) {
    m_pHersteller->SetCurSel(i);
    FuelleTypListe();
  }
}

void CDlgWaerme::FuelleTypListe() {
  if (m_pTyp == nullptr) return;
  m_pTyp->ResetContent();
  // The remembered record belonged to the old list and would no longer fit a selection in the new
  // one.
  m_nTypDatensatz = 0;
  CTabWaerme* t = Tabelle();
  if (t == nullptr) return;
  for (const ListenEintrag& e : TypListe(*t, m_pModul->m_Hersteller.m_strWert, Brstnr(), Anlagenart())) {
    const int i = m_pTyp->AddString(e.text);
    m_pTyp->SetItemData(i, e.satz);
  }
  const std::string& typ = m_pModul->m_Typ.m_strWert;
  if (!typ.empty()) {
    // A type the list does not have, for instance from a document, stays visible as text instead
    // of being lost.
    const int i = m_pTyp->FindString(wxString::FromUTF8(typ), true);
    if (i != wxNOT_FOUND)
      m_pTyp->SetCurSel(i);
    else
      m_pTyp->SetText(typ);
  }
}

void CDlgWaerme::OnHerstellerGewaehlt() {
  if (m_pHersteller == nullptr || m_pHersteller->GetCurSel() < 0) {
    if (m_pTyp) m_pTyp->ResetContent();
    return;
  }
  UpdateData(1);
  m_pModul->m_Hersteller.m_strWert = m_pHersteller->GetLBText(m_pHersteller->GetCurSel());
  UpdateData(0);
  // The status goes back to that of a new module, since the earlier confirmation applied to
  // another manufacturer.
  m_pModul->m_nEingabeStatus = 0;
  FuelleTypListe();
}

void CDlgWaerme::OnTypGewaehlt() {
  CTabWaerme* t = Tabelle();
  if (m_pTyp == nullptr || m_pTyp->GetCurSel() < 0 || t == nullptr) return;
  // The entry's data is the record number. If the table cannot be moved there, Go() returns
  // nonzero and the module keeps its values.
  m_nTypDatensatz = static_cast<long>(m_pTyp->GetItemData(m_pTyp->GetCurSel()));
  if (t->Go(m_nTypDatensatz) != 0) return;
  m_pModul->LeseDatensatz(*t);
  m_pModul->m_nEingabeStatus = 0;
  UebernehmeAuswahl();
}

void CDlgWaerme::UebernehmeAuswahl() {
  CWaerme& w = *m_pModul;
  // The set-value column still belongs to the generator chosen before, so its numbers are cleared
  // together with its tick.
  for (CWDouble* v : {&w.m_QnEW, &w.m_VolEW, &w.m_QfEW, &w.m_EtaEW, &w.m_O2EW, &w.m_CO2EW, &w.m_MEW, &w.m_TwEW,
                      &w.m_PwEW, &w.m_PwuEW})
    v->m_dWert = 0.0;
  w.m_Einstellwert.m_nWert = 0;
  if (Anlagenart() == ART_FEUERSTAETTE) {
    // The record may have changed part load and the entry modes, so column and rows are matched to
    // the module again.
    SchalteTeillastSpalte(w.m_Teillast.m_nWert != 0);
    SchalteAlleEingabefelder();
  }
  const bool offen = m_pTyp != nullptr && m_pTyp->IsPopupShown();
  if (FrageUeberdruck(plat::GetProfileInt("WRZ", "PwuModus", 0), Mehrfach(), w.IsUnterdruck(), offen)) {
    // Only the answer yes clears the four pressures; otherwise the record's values stay. The focus
    // is put back after the box in both cases.
    wxWindow* fokus = wxWindow::FindFocus();
    const int antwort = QMessageBox(pages::kTxtUeberdruckGewaehlt.Lade(), {}, MB_YESNO | MB_ICONINFORMATION);
    if (antwort == IDYES)
      for (CWDouble* v : {&w.m_PwVL, &w.m_PwTL, &w.m_PwuVL, &w.m_PwuTL}) v->m_dWert = 0.0;
    if (fokus != nullptr) fokus->SetFocus();
  }
  // The record has to reach the controls before the two handlers below run: they store the
  // controls first and would otherwise put the old screen contents over the new values.
  UpdateData(0);
  OnQuerschnittsform();
  OnLuftanschluss();
  AktualisiereKennlinien();
  if (CTabWaerme* t = Tabelle()) m_nDatensatz = t->RecNo();
  w.m_nEingabeStatus = Felder().ValidateAll() == 1 ? CQUARNBase::EINGABE_BESTAETIGT : CQUARNBase::EINGABE_FEHLER;
}

void CDlgWaerme::OnListenFokus(CMyComboBox& combo, bool hersteller) {
  const std::string& text = hersteller ? m_pModul->m_Hersteller.m_strWert : m_pModul->m_Typ.m_strWert;
  ListenOeffner& o = hersteller ? m_HerstellerOeffner : m_TypOeffner;
  // Empty means that neither the module nor the control has a text, so a name typed but not yet
  // stored keeps the list closed.
  const bool leer = text.empty() && combo.GetValue().IsEmpty();
  if (o.FokusErhalten(leer, m_pModul->m_nEingabeStatus, combo.IsPopupShown()) && combo.Anzahl() > 0)
    combo.CallAfter([&combo] {
      if (combo.IsShown() && !combo.IsPopupShown()) combo.Popup();
    });
}

void CDlgWaerme::OnTypListe(wxCommandEvent& e) {
  if (e.GetEventType() == wxEVT_COMBOBOX_DROPDOWN)
    OnTypAufklappen();
  else
    OnTypZuklappen();
  e.Skip();
}

void CDlgWaerme::OnTypAufklappen() {
  CTabWaerme* t = Tabelle();
  if (m_pInfo == nullptr || m_pTyp == nullptr || t == nullptr || m_pTyp->Anzahl() == 0) return;
  // Without a selection the first entry is described. An empty list has returned above, so index 0
  // exists.
  const int i = m_pTyp->GetCurSel() >= 0 ? m_pTyp->GetCurSel() : 0;
  if (m_pInfo->ZeigeDatensatz(*t, static_cast<long>(m_pTyp->GetItemData(i)), *m_pModul)) m_pInfo->ZeigeNeben(*m_pTyp);
}

void CDlgWaerme::OnTypZuklappen() {
  if (m_pInfo != nullptr) m_pInfo->Hide();
}

void CDlgWaerme::OnWrzSpeichern() {
  CWaerme& w = *m_pModul;
  CTabWaerme* t = Tabelle();
  if (t == nullptr) return;
  UpdateData(1);
  int status = Felder().ValidateAll() == 1 ? CQUARNBase::EINGABE_BESTAETIGT : CQUARNBase::EINGABE_FEHLER;
  // The database needs more than a valid page: manufacturer, type and year identify the entry and
  // must not be empty, even if the field checks accept that.
  if (w.m_Zeta.m_nEingabeStatus == CQUARNBase::EINGABE_FEHLER || w.m_Hersteller.m_strWert.empty() ||
      w.m_Typ.m_strWert.empty() || w.m_Baujahr.m_strWert.empty())
    status = CQUARNBase::EINGABE_FEHLER;
  w.m_nEingabeStatus = status;
  if (status != CQUARNBase::EINGABE_BESTAETIGT) {
    QMessageBox(pages::kTxtUnvollstaendig.Lade(), {}, MB_OK | MB_ICONSTOP);
    CheckInputs();
    // An empty error list means that CheckInputs() had no field to point at, so the gap has to be
    // searched here.
    if (Felder().m_Fehler.empty()) {
      // Only manufacturer, type or year is missing: the first empty one gets the focus.
      for (int id : {107, 108, 109}) {
        const std::string& s = id == 107   ? w.m_Hersteller.m_strWert
                               : id == 108 ? w.m_Typ.m_strWert
                                           : w.m_Baujahr.m_strWert;
        if (s.empty()) {
          wxWindow* f = FindWindow(id);
          // In free input the combo is hidden and could not take the focus; its partner edit gets
          // it instead.
          if (id != 109 && f != nullptr && !f->IsShown() && dynamic_cast<CMyComboBox*>(f) != nullptr &&
              dynamic_cast<CMyComboBox*>(f)->PartnerEdit() != nullptr)
            f = dynamic_cast<CMyComboBox*>(f)->PartnerEdit();
          if (f != nullptr) f->SetFocus();
          break;
        }
      }
    }
    return;
  }
  // SpeichereFeuerstaette() puts its questions and notices through these two callbacks. Any answer
  // but yes counts as a refusal.
  SpeicherDialoge d;
  d.ja = [](const std::string& frage) { return QMessageBox(frage, {}, MB_YESNO | MB_ICONQUESTION) == IDYES; };
  d.hinweis = [](const std::string& text) { QMessageBox(text, {}, MB_OK | MB_ICONINFORMATION); };
  SpeicherErgebnis e;
  {
    // The busy cursor lasts as long as this block and ends before the focus is set below.
    wxBusyCursor warten;
    CTabHerstell* h = m_Kontext.herstell ? m_Kontext.herstell() : nullptr;
    e = SpeichereFeuerstaette(w, Brstnr(), *t, Offen(h) ? h : nullptr, m_bNachfragen, d);
  }
  // The mark is only ever set, not taken back by a later store without replacement, because the
  // destructor still has to remove the earlier record.
  if (e.ersetzt) m_bErsetzt = true;
  if (e.ergebnis == Speichern::Gespeichert) m_nDatensatz = e.datensatz;
  if (auto* c = FindWindow(IDC_BRENNSTOFF)) c->SetFocus();
}

void CDlgWaerme::ZeigeDatenbankStand() {
  const std::string stand = plat::GetProfileString("Datenbank", "Stand_W", "2000/06");
  const int aus = plat::GetProfileInt("Datenbank", "Anzeige_W", 0);
  const std::time_t jetzt = m_Kontext.jetzt ? m_Kontext.jetzt() : std::time(nullptr);
  if (!ZeigeDatenStandErinnerung(stand, aus, jetzt)) return;
  // The profile holds the stand as year/month and the dialog wants month/year, so "2000/06" is
  // passed on as "06/2000". LeseDatenStand() must yield a value here, so a stand that cannot be
  // read has to be turned away by the check before.
  if (m_Kontext.datenstand) m_Kontext.datenstand(DatenStandText(*LeseDatenStand(stand)));
}

void RegistriereWaermeSeiten(CSeitenRegister& reg) {
  reg.Registriere(kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    // Returns no page if the data is missing or belongs to another kind of module. Each page gets
    // a context of its own, though the tables and the refusal behind it are shared.
    auto* modul = dynamic_cast<CWaerme*>(daten);
    if (modul == nullptr) return nullptr;
    return std::make_unique<CDlgWaerme>(modul, StandardWaermeKontext());
  });
}
