/*
 * Keeps a heat generator's firing values and its characteristic curves in step, in both
 * directions. Changes of kind, fuel, columns or values lead to SetzeKennlinienModus, which derives
 * the curves from the values, frees them for entry, or takes edited curves back into the values.
 * The curve page is joined later by VerbindeKennlinien and reports back through OnPartnerMeldung;
 * until then m_pKennlinien is null and the page works alone. The flags m_bSperre, m_bOeffnen and
 * m_bInModus keep opening and repeated notifications from altering data.
 */
#include "pages/heat_generator_multi_page.h"

#include <wx/choice.h>
#include <wx/sizer.h>

#include <cmath>

#include "calc/heat_generator.h"
#include "document/calc_document.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_texts.h"
#include "pages/appliance_curves_page.h"
#include "pages/core/appliance_kinds.h"
#include "pages/core/heat_generator_rules.h"
#include "pages/core/heat_generator_swap.h"
#include "pages/heat_generator_swap_dialog.h"
#include "platform/profile/profile.h"
#include "shell/core/stove_draught_launch.h"
#include "uilib/combo_box.h"
#include "uilib/parsed_edit.h"

namespace {

constexpr int kArt = 1215;
constexpr int kTausch = 1240;
constexpr int kOfen = 1583;
constexpr int kInfo = 1645;
constexpr int kBrennstoff = 123;
constexpr int kTeillast = 128;
constexpr int kEinstellwert = 1324;

// Rounds to the nearest multiple of `schritt`: 187.46 with 0.1 becomes 1874.6 steps, then 1875,
// then 187.5.
double Runde(double wert, double schritt) { return std::round(wert / schritt) * schritt; }

// The profile switch that keeps draughts in overpressure entry as curve parameters.
bool PwuModus() { return plat::GetProfileInt("WRZ", "PwuModus", 0) != 0; }

}  // namespace

CDlgWaermeM::CDlgWaermeM(CWaerme* modul, CWaermeSeitenKontext kontext) : CDlgWaerme(modul, std::move(kontext)) {}

int CDlgWaermeM::AktuellerModus() const {
  return const_cast<CDlgWaermeM*>(this)->Modul().m_FreieKennlinie.m_nWert == 1 ? KURVEN_FREI : KURVEN_NORM;
}

void CDlgWaermeM::OnInitDialog() {
  CWaerme& w = Modul();
  // The full-load flue-gas temperature offers its proposal (F3) and says so in the prompt line.
  w.m_TwVL.m_nPromptID = 75;
  w.m_TwVL.m_nFlags |= CWerte::CMD_VORSCHLAG;
  CDlgWaerme::OnInitDialog();
  // While this is set, UpdateData leaves the kind alone. The new list is still empty, and storing
  // from it would write kind 0 over the stored one.
  m_bSperre = true;
  // The appliance kind takes the description's place.
  if (wxWindow* beschreibung = FindWindow(1594)) {
    m_pArt = new wxChoice(beschreibung->GetParent(), kArt);
    m_pArt->SetMinSize(beschreibung->GetMinSize());
    if (wxSizer* sizer = beschreibung->GetContainingSizer()) {
      sizer->Replace(beschreibung, m_pArt);
      // The description is hidden, not destroyed: it stays a child window and also serves as the
      // anchor for the tab order below.
      beschreibung->Hide();
    }
    m_pArt->MoveAfterInTabOrder(beschreibung);
    m_pArt->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnFeuerstaettenArt(); });
  }
  if (wxWindow* l = FindWindow("1310_4")) l->SetLabel(wxString::FromUTF8("Art der Feuerstätte"));
  if (w.m_nEingabeStatus == CQUARNBase::EINGABE_NEU) {
    if (Anlagenart() == waerme::ART_ABLUFT) {
      w.m_Kennlinie.SetWerteStatus(CWerte::STATUS_BENUTZER);
      w.m_Kennlinie.m_Art.m_nWert = -1;
    }
    w.m_Kennlinie.SetVorgaben();
  }
  if (wxWindow* b = FindWindow(kTausch)) {
    b->SetToolTip(wxString::FromUTF8(LoadStringOr(10772, "Feuerstätten tauschen, Werte kopieren.")));
    b->Enable();
    b->Show();
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnWrzTausch(); }, kTausch);
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnStoveProgram(); }, kOfen);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnAktualisieren(); }, ID_AKTUALISIEREN);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAktualisieren(); }, ID_AKTUALISIEREN);
  // Lifted before the list is filled, so that the UpdateData(0) inside can select the kind.
  m_bSperre = false;
  m_bOeffnen = true;
  FuelleArtListe();
  m_bOeffnen = false;
  UpdateData(0);
  Layout();
}

void CDlgWaermeM::VerbindeKennlinien(CDlgWrzKennlinien* seite) {
  m_pKennlinien = seite;
  if (seite == nullptr) return;
  seite->SetzePartner(this, &Modul());
  m_bSperre = true;
  // With this flag a stored heat generator takes the early exit in SetzeKennlinienWerte, so
  // joining the curve page changes neither its kind nor its curves.
  m_bOeffnen = true;
  FuelleArtListe();
  m_bOeffnen = false;
  if (Modul().m_nEingabeStatus == CQUARNBase::EINGABE_NEU) {
    SetzeKennlinienModus(AktuellerModus());
  } else {
    // A stored heat generator: its curves are shown in their mode as stored.
    ZeigeKurven();
    SchalteTemperaturFelder(AktuellerModus() == KURVEN_NORM);
  }
  m_bSperre = false;
  UpdateData(0);
}

int CDlgWaermeM::UpdateData(int store) {
  const int ergebnis = CDlgWaerme::UpdateData(store);
  if (m_bSperre || m_pArt == nullptr) return ergebnis;
  CWaerme& w = Modul();
  if (store) {
    const int i = m_pArt->GetSelection();
    // No selection is stored as kind 0.
    w.m_Kategorie.m_nWert = static_cast<std::int16_t>(i < 0 ? 0 : i);
  } else {
    const int i = w.m_Kategorie.m_nWert;
    // A kind outside the current list shows no selection: with four entries, kind 5 gives
    // wxNOT_FOUND. Loading leaves the stored number as it is.
    m_pArt->SetSelection(i >= 0 && i < static_cast<int>(m_pArt->GetCount()) ? i : wxNOT_FOUND);
  }
  return ergebnis;
}

// The kind is stored as a position in this list, and the list depends on the fuel. A refill
// therefore ends in SetzeKennlinienWerte, which settles the kind and the curves for the new list.
void CDlgWaermeM::FuelleArtListe() {
  if (m_pArt == nullptr) return;
  m_pArt->Clear();
  for (const waerme::ArtEintrag& e : waerme::ArtListe(Brstnr()))
    m_pArt->Append(wxString::FromUTF8(LoadStringOr(e.id, e.name)));
  SetzeKennlinienWerte();
}

void CDlgWaermeM::SetzeKennlinienWerte() {
  CWaerme& w = Modul();
  if (m_bOeffnen && w.m_nEingabeStatus != CQUARNBase::EINGABE_NEU) {
    // A stored heat generator opens with its stored kind and curves: looking at it changes
    // nothing, so the take-over finds the module as it was. The curves follow the values again
    // once the user changes the kind, the fuel or a value.
    m_nVorherigeArt = w.m_Kategorie.m_nWert;
    ZeigeKurven();
    UpdateData(0);
    return;
  }
  // Back to the derived curves first, unless the kind is "unbekannt".
  if (m_pKennlinien != nullptr) m_pKennlinien->SetzeNormModus(true);
  const int code = Brstnr();
  // Gives both the curve kind and the list position for this fuel, depending on whether the entry
  // is new. Both are written back before the key is packed from the position.
  const waerme::ArtFuellung f = waerme::KurvenArtBeiFuellung(code, w.m_nEingabeStatus == CQUARNBase::EINGABE_NEU,
                                                             w.m_Kennlinie.m_Art.m_nWert, w.m_Kategorie.m_nWert);
  w.m_Kennlinie.m_Art.m_nWert = static_cast<std::int16_t>(f.kurvenArt);
  w.m_Kategorie.m_nWert = static_cast<std::int16_t>(f.artIndex);
  // A negative fuel number goes into the key as 0.
  w.m_Kennlinie.m_nSchluessel = waerme::PackeArt(f.artIndex, code < 0 ? 0 : code);
  // Freely entered curves are left as the user made them.
  if (w.m_FreieKennlinie.m_nWert == 0) KurvenFolgen();
  m_nVorherigeArt = w.m_Kategorie.m_nWert;
  UpdateData(0);
}

// Parameters 0 to 2 are the draughts and 3 to 5 the temperatures, each in the order full load,
// part load, set value. GetKurvenWert takes the same numbers in SetzeKennlinienModus, so both
// places have to change together.
void CDlgWaermeM::KurvenFolgen() {
  CWaerme& w = Modul();
  CWRZKennlinie& k = w.m_Kennlinie;
  k.fnWechselEingabe(&k.m_Art);
  k.SetParameter(3, w.m_TwVL.m_dWert);
  k.SetParameter(5, w.m_TwEW.m_dWert);
  k.SetParameter(4, w.m_TwTL.m_dWert);
  // With m_PwuFlag set, the draughts enter the curves as 0 unless the profile switch is on. The
  // switch is read on each call, so a changed profile counts from the next derivation.
  const bool ohneZug = w.m_PwuFlag == 1 && !PwuModus();
  k.SetParameter(0, ohneZug ? 0.0 : w.m_PwVL.m_dWert);
  k.SetParameter(1, ohneZug ? 0.0 : w.m_PwTL.m_dWert);
  k.SetParameter(2, ohneZug ? 0.0 : w.m_PwEW.m_dWert);
  ZeigeKurven();
}

// Only displays: the curve page gets the curves, their mode and the state of the two optional
// columns, and the module is not changed.
void CDlgWaermeM::ZeigeKurven() {
  if (m_pKennlinien == nullptr) return;
  const CWaerme& w = Modul();
  m_pKennlinien->Anzeigen(
      w.m_Kennlinie, w.m_FreieKennlinie.m_nWert == 1 ? CDlgWrzKennlinien::MODUS_FREI : CDlgWrzKennlinien::MODUS_NORM,
      w.m_Teillast.m_nWert != 0, w.m_Einstellwert.m_nWert != 0);
}

void CDlgWaermeM::OnFeuerstaettenArt() {
  CWaerme& w = Modul();
  // Stores the fields first, because the curves below are derived from the module and not from the
  // controls.
  UpdateData(1);
  const int code = Brstnr();
  int art = m_pArt != nullptr ? m_pArt->GetSelection() : w.m_Kategorie.m_nWert;
  if (art < 0) art = 0;
  w.m_Kategorie.m_nWert = static_cast<std::int16_t>(art);
  w.m_Kennlinie.m_nSchluessel = waerme::PackeArt(art, code < 0 ? 0 : code);
  // Kept before it is overwritten: the branch below needs the former kind to tell whether
  // "unbekannt" is being left.
  const int vorher = m_nVorherigeArt;
  m_nVorherigeArt = art;
  // An unknown kind has no curves to derive, so the mode changes to free entry. With a curve page
  // the change goes through that page, otherwise directly to SetzeKennlinienModus.
  if (waerme::IstUnbekannt(code, art)) {
    if (m_pKennlinien != nullptr && !m_bInModus)
      m_pKennlinien->SetzeNormModus(false);
    else if (m_pKennlinien == nullptr)
      SetzeKennlinienModus(KURVEN_FREI);
  } else {
    // Only leaving an unknown kind switches back to derived curves; -1 means that no kind was
    // recorded yet. Between two known kinds just the curve kind and the parameters change.
    if (vorher >= 0 && waerme::IstUnbekannt(code, vorher) && !m_bInModus) {
      if (m_pKennlinien != nullptr)
        m_pKennlinien->SetzeNormModus(true);
      else
        SetzeKennlinienModus(KURVEN_NORM);
    }
    w.m_Kennlinie.m_Art.m_nWert =
        static_cast<std::int16_t>(waerme::KurvenArtBeiWahl(code, art, w.m_Kennlinie.m_Art.m_nWert));
    if (w.m_FreieKennlinie.m_nWert == 0) KurvenFolgen();
  }
  UpdateData(0);
}

// Read-only while the curves are entered freely, since the curves do not follow these fields then.
void CDlgWaermeM::SchalteTemperaturFelder(bool editierbar) {
  for (int id : {112, 113, 116, 117})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->SetReadOnly(!editierbar);
}

// The one place where the mode changes. KURVEN_NORM derives the curves from the values,
// KURVEN_FREI opens them for entry, and any other number is treated as edited curves whose values
// go back into the fields.
void CDlgWaermeM::SetzeKennlinienModus(int modus) {
  CWaerme& w = Modul();
  CWRZKennlinie& k = w.m_Kennlinie;
  UpdateData(1);
  if (modus == KURVEN_NORM) {
    k.SetWerteStatus(1);
    k.SetVorgaben();
    // Has to be 0 before OnFeuerstaettenArt runs, which calls KurvenFolgen only for derived
    // curves.
    w.m_FreieKennlinie.m_nWert = 0;
    // Derives kind and parameters from the page; the notification that led here must not lead
    // here again.
    const bool vorher = m_bInModus;
    m_bInModus = true;
    OnFeuerstaettenArt();
    // Restored rather than cleared, so that a nested call does not lift the guard of the outer
    // one.
    m_bInModus = vorher;
    ZeigeKurven();
    SchalteTemperaturFelder(true);
  } else if (modus == KURVEN_FREI) {
    k.m_Art.m_nWert = -1;
    k.fnWechselEingabe(&k.m_Art);
    k.SetWerteStatus(CWerte::STATUS_BENUTZER);
    // From here on KurvenFolgen is no longer called for changes of the kind, so the entered curves
    // are not overwritten.
    w.m_FreieKennlinie.m_nWert = 1;
    ZeigeKurven();
    SchalteTemperaturFelder(false);
  } else {
    // The curves were edited on the curve page (they are the working copy's): the firing values
    // become the curves' values at ratio 1.
    if (m_pKennlinien != nullptr) {
      // Fetches what is still in the curve page's fields before the curves are read.
      m_pKennlinien->UpdateData(1);
      // Copied only when the page works on a curve object of its own; if it shares the module's
      // object, the values are already there.
      if (&m_pKennlinien->Kurven() != &k) k = m_pKennlinien->Kurven();
    }
    // The user status keeps the value: OnBrennstoffart renews full-load and part-load temperatures
    // only while they are proposals.
    auto setze = [](CWDouble& wert, double v) {
      wert.m_dWert = v;
      wert.m_nStatus = CWerte::STATUS_BENUTZER;
    };
    // Temperatures are rounded to 0.1 and draughts to 0.01, so 12.346 becomes 12.35.
    setze(w.m_TwVL, Runde(k.GetKurvenWert(3, 1, 1), 0.1));
    setze(w.m_PwVL, Runde(k.GetKurvenWert(0, 1, 1), 0.01));
    // The part-load and set-value fields are written only while their columns are on.
    if (w.m_Teillast.m_nWert != 0) {
      setze(w.m_TwTL, Runde(k.GetKurvenWert(4, 1, 1), 0.1));
      setze(w.m_PwTL, Runde(k.GetKurvenWert(1, 1, 1), 0.01));
    }
    if (w.m_Einstellwert.m_nWert != 0) {
      setze(w.m_TwEW, Runde(k.GetKurvenWert(5, 1, 1), 0.1));
      setze(w.m_PwEW, Runde(k.GetKurvenWert(2, 1, 1), 0.01));
    }
    UpdateData(0);
  }
}

void CDlgWaermeM::OnPartnerMeldung(int code, wxWindow* absender) {
  // The null check matters: before the curve page is joined, a missing sender would equal the null
  // m_pKennlinien.
  if (absender != nullptr && absender == static_cast<wxWindow*>(m_pKennlinien)) SetzeKennlinienModus(code);
}

void CDlgWaermeM::AktualisiereKennlinien() {
  CWaerme& w = Modul();
  // Marks even a stored module as new, so that the kind and the curve kind are chosen afresh from
  // position 0.
  w.m_nEingabeStatus = CQUARNBase::EINGABE_NEU;
  w.m_Kategorie.m_nWert = 0;
  FuelleArtListe();
  if (w.m_FreieKennlinie.m_nWert == 0) {
    w.m_Kennlinie.SetParameter(0, w.m_PwVL.m_dWert);
    w.m_Kennlinie.SetParameter(3, w.m_TwVL.m_dWert);
    if (w.m_Teillast.m_nWert != 0) {
      w.m_Kennlinie.SetParameter(1, w.m_PwTL.m_dWert);
      w.m_Kennlinie.SetParameter(4, w.m_TwTL.m_dWert);
    }
  }
  UpdateData(0);
}

void CDlgWaermeM::UebernehmeAuswahl() {
  CDlgWaerme::UebernehmeAuswahl();
  SetzeKennlinienModus(AktuellerModus());
}

void CDlgWaermeM::OnTeillast() {
  CDlgWaerme::OnTeillast();
  // Applying the current mode again passes the new state of the part-load column on to the curve
  // page.
  SetzeKennlinienModus(AktuellerModus());
}

void CDlgWaermeM::OnEinstellwert() {
  CDlgWaerme::OnEinstellwert();
  SetzeKennlinienModus(AktuellerModus());
}

void CDlgWaermeM::OnBrennstoffart() {
  CWaerme& w = Modul();
  CDlgWaerme::OnBrennstoffart();
  // The old position may mean another kind in the new fuel's list, so the module is treated as new
  // when the kind is settled.
  w.m_nEingabeStatus = CQUARNBase::EINGABE_NEU;
  FuelleArtListe();
  if (m_pArt == nullptr || m_pArt->GetCount() == 0) return;
  SetzeKennlinienModus(AktuellerModus());
  // Only temperatures that are still proposals follow the new fuel; values typed by the user stay.
  if (w.m_TwVL.m_nStatus == CWerte::STATUS_VORSCHLAG) w.fnGetVorschlag(&w.m_TwVL);
  if (w.m_Teillast.m_nWert != 0 && w.m_TwTL.m_nStatus == CWerte::STATUS_VORSCHLAG) w.fnGetVorschlag(&w.m_TwTL);
  UpdateData(0);
}

int CDlgWaermeM::OnWertPruefen(CWerte* wert) {
  const int ergebnis = CDlgWaerme::OnWertPruefen(wert);
  if (wert != nullptr && Anlagenart() != waerme::ART_ABLUFT) {
    // Checking one of these fields returns the curves to derived mode, ending free entry, whatever
    // the base class's check returned.
    switch (wert->m_nID) {
      case 112:
      case 116:
      case 113:
      case 117:
      case 130: SetzeKennlinienModus(KURVEN_NORM); break;
      default: break;
    }
  }
  return ergebnis;
}

void CDlgWaermeM::AktualisiereStatus() {
  CDlgWaerme::AktualisiereStatus();
  if (m_pKennlinien == nullptr) return;
  CWaerme& w = Modul();
  // The page's fields go into its curves first, so that the status and the copy below refer to
  // what is displayed.
  m_pKennlinien->UpdateData(1);
  const int status =
      m_pKennlinien->Felder().ValidateAll() == 1 ? CQUARNBase::EINGABE_BESTAETIGT : CQUARNBase::EINGABE_FEHLER;
  m_pKennlinien->Kurven().m_nEingabeStatus = status;
  if (&m_pKennlinien->Kurven() != &w.m_Kennlinie) w.m_Kennlinie = m_pKennlinien->Kurven();
  w.m_Kennlinie.m_nEingabeStatus = status;
  // An error in the curves makes the whole heat generator faulty, while valid curves leave the
  // base class's status untouched.
  if (status == CQUARNBase::EINGABE_FEHLER) w.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
}

void CDlgWaermeM::OnAktualisieren() {
  CWaerme& w = Modul();
  // The module is the source here, not the fields. UpdateData(0) has to come before
  // AktualisiereKennlinien, because a change of mode stores the fields and would write their old
  // contents over the module.
  SchalteTeillastSpalte(w.m_Teillast.m_nWert != 0);
  SchalteAlleEingabefelder();
  UpdateData(0);
  OnQuerschnittsform();
  AktualisiereKennlinien();
}

void CDlgWaermeM::OnWrzTausch() {
  // Stores the page first, so that the dialog works with the current entries. Cancelling the
  // dialog takes over nothing more.
  UpdateData(1);
  auto* doc = dynamic_cast<CZenthorDoc*>(&Modul().Dokument());
  if (doc == nullptr) return;
  CDlgWrzWahl dlg(this, *doc, Modul());
  if (dlg.ShowModal() != wxID_OK || dlg.Ergebnis() == nullptr) return;
  UebernehmeTausch(*dlg.Ergebnis());
}

// Writes the other heat generator's data into the working copy and then reloads the page and the
// curves from it.
void CDlgWaermeM::UebernehmeTausch(const CWaerme& quelle) {
  waerme::UebernehmeDaten(Modul(), quelle);
  OnAktualisieren();
  if (wxWindow* b = FindWindow(kBrennstoff)) b->SetFocus();
}

bool CDlgWaermeM::OnStoveProgram() {
  CWaerme& w = Modul();
  UpdateData(1);
  CHagosStart start;
  start.m_nZahl1 = w.m_nBelegung;
  start.m_nZahl2 = w.m_nPosition;
  start.m_strCode = w.m_TransferKey;
  start.m_strAustausch = w.m_TransferText;
  // The choice starts at 1: a stored 0 is passed as 1, a stored 3 as 3.
  start.m_nAktuell = w.m_TransferNr > 0 ? w.m_TransferNr : 1;
  if (auto* doc = dynamic_cast<CZenthorDoc*>(&w.Dokument())) doc->SchreibeAllgemeineProjektdatei();
  bool ok = false;
  // A runner set in m_OfenLauf replaces the built-in exchange, and its return value then decides
  // whether results are read.
  if (m_OfenLauf) {
    ok = m_OfenLauf(start);
  } else {
    start.m_nWahl = 0;
    start.VollerAustausch();
    ok = start.m_nErgebnis == CHagosStart::LAUF_OK;
  }
  return ImportiereOfen(start, ok);
}

bool CDlgWaermeM::ImportiereOfen(CHagosStart& start, bool laufOk) {
  if (!laufOk) return false;
  CWaerme& w = Modul();
  // The exchange data is kept before the result is read, so it survives even when the result
  // belongs to another key. That case still counts as a successful run.
  w.m_TransferKey = start.m_strCode;
  w.m_TransferText = start.m_strAustausch;
  w.m_TransferNr = start.m_nAktuell;
  CHagosErgebnis e;
  // A result file of another stove (another key) is not taken.
  if (!start.LiesErgebnis(e)) return true;
  UebernehmeOfenDaten(w, e, BrennstoffListe.Find(e.brennstoff));
  for (CMyComboBox* c : {Hersteller(), Typ()})
    if (c != nullptr && c->IsShown()) c->ShowEingabe(0);
  if (wxWindow* b = FindWindow(kInfo)) b->Hide();
  w.m_Teillast.m_nWert = 0;
  w.m_Kategorie.m_nWert = 0;
  w.m_FreieKennlinie.m_nWert = 0;
  w.m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  SchalteTeillastSpalte(false);
  // Shows the imported values before OnBrennstoffart, which stores the fields again and would
  // otherwise bring the old ones back.
  UpdateData(0);
  OnBrennstoffart();
  OnQuerschnittsform();
  return true;
}

void UebernehmeOfenDaten(CWaerme& w, const CHagosErgebnis& e, int brennstoffIndex) {
  w.m_Hersteller.m_strWert = e.hersteller;
  w.m_Typ.m_strWert = e.typ;
  w.m_Beschreibung.m_strWert = e.art;
  w.m_AusDatenbank = 0;  // typed, not from the list
  if (brennstoffIndex >= 0) w.SetzeBrennstoffNummer(e.brennstoff);
  w.m_QnVL.m_dWert = e.qn;
  // Imported values count as user entries, so a later change of fuel does not replace the
  // temperature with a proposal.
  auto setze = [](CWDouble& wert, double v) {
    wert.m_dWert = v;
    wert.m_nStatus = CWerte::STATUS_BENUTZER;
  };
  setze(w.m_EtaVL, e.eta);
  setze(w.m_QfVL, e.qf);
  setze(w.m_TwVL, e.tw);
  setze(w.m_CO2VL, e.co2);
  setze(w.m_MVL, e.m);
  // A negative draught is taken as 0. m_PwuVL gets the same amount with the opposite sign: 12
  // gives -12, and -3 gives 0.
  setze(w.m_PwVL, std::max(0.0, e.pw));
  w.m_PwuFlag = 0;
  w.m_PwuVL.m_dWert = -w.m_PwVL.m_dWert;
  w.m_Dh.m_dWert = e.dhw;
  w.m_QForm.m_nWert = 0;
  // Without a shape in the result, shape 0 and the diameter from e.dhw stay.
  if (!e.qForm) return;
  w.m_QForm.m_nWert = static_cast<std::int16_t>(*e.qForm);
  // Shape 2 has two sides, and a missing second one becomes 0. Every other shape uses lw1 both as
  // the diameter and as the first side, replacing e.dhw.
  if (*e.qForm == 2) {
    w.m_Seite1.m_dWert = e.lw1;
    w.m_Seite2.m_dWert = e.lw2.value_or(0.0);
  } else {
    w.m_Dh.m_dWert = e.lw1;
    w.m_Seite1.m_dWert = e.lw1;
  }
}
