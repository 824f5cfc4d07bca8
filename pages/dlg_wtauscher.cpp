/*
 * Edits a heat exchanger's values, connector shapes, transition and place, and splits the pipe run
 * around it between the modules before and after. Both pages work on one session: the first writes
 * into the session's working copy and place, and FuelleLage loads lengths, heights and resistance
 * lists of the two neighbours into the second. On saving, the second page is taken over first,
 * which copies its split back into the session and sets lageGelesen. UebernimmLage writes that
 * split into the pipe modules, so it has an effect only after the save.
 */
#include "pages/dlg_wtauscher.h"

#include <wx/choice.h>
#include <wx/treectrl.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

#include "calc/heat_exchanger.h"
#include "calc/installation_structure.h"
#include "calc/module.h"
#include "calc/pipe.h"
#include "document/calc_document.h"
#include "pages/basic_pages.h"
#include "pages/core/exhaust_air_rules.h"
#include "pages/core/page_texts.h"
#include "pages/master_dialog.h"
#include "pages/page_messages.h"
#include "pages/picture_combo.h"
#include "platform/text/text.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace seiten;

namespace {

constexpr int kEintrittForm = 1574;
constexpr int kAustrittForm = 122;
constexpr int kUebergang = 1157;
constexpr int kUebergangWert = 1104;
constexpr int kOrt = 1217;
// One number for removing, adding and appending the tree entry; the three places must agree.
constexpr int kLageSeite = 1;

constexpr pages::Text kTxtImVerbindungsstueck{10764, "Im Verbindungsstück"};
constexpr pages::Text kTxtImSchornstein{10765, "Im senkr. Abschnitt Abgasablage"};
constexpr pages::Text kTxtWinkel{10170, "Winkel "};
constexpr pages::Text kTxtZeta{10171, "Zeta"};
constexpr pages::Text kTxtLage{10599, "Lage Wärmetauscher"};
// The transition kinds with the bitmaps drawn beside them.
constexpr pages::Text kUebergaenge[] = {{10586, "Übergang scharfkantig;@%d"},
                                        {10587, "Übergang konisch;@%d"},
                                        {10588, "manuelle Eingabe;@%d"},
                                        {10589, "nicht berücksichtigen;@%d"}};
// Index i belongs to kUebergaenge[i] and is also the stored m_VerengungModus, so both arrays must
// keep the same order and length.
constexpr int kUebergangBilder[] = {453, 424, 425, 409};

void Zeige(wxWindow& seite, int id, bool sichtbar) {
  if (wxWindow* w = seite.FindWindow(id)) w->Show(sichtbar);
}

void Beschrifte(wxWindow& seite, int id, const pages::Text& text) {
  if (wxWindow* w = seite.FindWindow(id)) w->SetLabel(wxString::FromUTF8(text.Lade()));
}

}  // namespace

// --- the session ---------------------------------------------------------------------------------------

const std::string& CWTauscherSitzung::fnGetTopic() const {
  static const std::string topic = "WTAUSCHER";
  return topic;
}

// The answer of QueryFact is reinterpreted as a CModul pointer, and the cast turns a module that
// is not a pipe into null. The lookup runs anew on each call with the current ort, so callers must
// not keep the pointer across a change of place.
CRohr* CWTauscherSitzung::Vorher() const {
  return dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(doc.QueryFact(57, ort, 0)));
}

CRohr* CWTauscherSitzung::Nachher() const {
  return dynamic_cast<CRohr*>(reinterpret_cast<CModul*>(doc.QueryFact(58, ort, 0)));
}

bool CWTauscherSitzung::UebernimmLage() {
  if (!geteilt || !lageGelesen) return false;
  CRohr* vorher = Vorher();
  CRohr* nachher = Nachher();
  // A run never edited after the heat exchanger starts as a copy of the part before it.
  if (vorher != nullptr && nachher != nullptr && vorher->m_nEingabeStatus == 1 && nachher->m_nEingabeStatus != 1) {
    // The assignment replaces the whole module, so the two values that tie it to its own slot are
    // saved before and put back after.
    const int belegung = nachher->m_nBelegung, position = nachher->m_nPosition;
    *nachher = *vorher;
    nachher->m_nBelegung = belegung;
    nachher->m_nPosition = position;
  }
  bool geaendert = false;
  auto schreibe = [&](CRohr* r, double l, double h, const CZeta& liste) {
    if (r == nullptr) return;
    // A module that already holds these values is skipped, which also leaves its input state as it
    // was.
    if (r->m_L.m_dWert == l && r->m_H.m_dWert == h && r->m_Zeta == liste) return;
    geaendert = true;
    r->m_L.m_dWert = l;
    r->m_H.m_dWert = h;
    r->m_Zeta = liste;
    r->fnWechselEingabe(&r->m_L);
    r->fnWechselEingabe(&r->m_H);
    // State 2 means the plausibility check reported something, 1 that it passed. It runs last
    // because it has to see the new length, height and list together.
    r->m_nEingabeStatus = r->fnPlausi(nullptr, nullptr) != 0 ? 2 : 1;
  };
  schreibe(vorher, l1, h1, liste1);
  schreibe(nachher, l2, h2, liste2);
  return geaendert;
}

// --- the heat-exchanger page -------------------------------------------------------------------------

CDlgWTauscher::CDlgWTauscher(CWTauscherSitzung& sitzung)
    : CZntDialog(kVorlage, &sitzung.kopie, kHilfe), m_Sitzung(sitzung) {
  Felder().m_nHelpContext = kHilfe;
}

// Binds the edits to the working copy, fills the lists, then lets UpdateData(0) show the values.
// The Zeige methods come last because they rebind edits that must already exist.
void CDlgWTauscher::OnInitDialog() {
  HebeGruppenHervor(*this, {1310, 1311, 1312, 1454, 1519});
  CWTauscher& t = m_Sitzung.kopie;
  for (CWString* w : {&t.m_Hersteller, &t.m_Typ, &t.m_Baujahr}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  for (CWDouble* w : {&t.m_TAustrittVoll, &t.m_TAustrittTeil, &t.m_DruckVoll, &t.m_DruckTeil, &t.m_VolumenVoll,
                      &t.m_VolumenTeil, &t.m_EintrittD, &t.m_EintrittB2, &t.m_AustrittD, &t.m_AustrittB2}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  for (int id : {1043, 1044})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->SetReadOnly(true);
  // The transition's zeta is shown in the angle's edit.
  CZeta& z = t.m_Zeta;
  // The typed zeta gets the id of the edit that the angle uses, so ZeigeUebergang can bind either
  // value to that one control.
  z.m_VerengungZeta.m_nID = kUebergangWert;
  CParsedEdit::SubclassWert(&z.m_VerengungWinkel, this);

  auto* uebergang = new CCustComboBox(this, kUebergang);
  // The bitmap number replaces the %d behind the "@": entry 0 becomes "Übergang
  // scharfkantig;@453".
  for (int i = 0; i < 4; ++i) uebergang->AddItem(plat::Format(kUebergaenge[i].Lade().c_str(), kUebergangBilder[i]));
  if (!wxXmlResource::Get()->AttachUnknownControl("bild1157", uebergang, this)) uebergang->Hide();
  // AttachUnknownControl gives the control the XRC id of its placeholder, so the number that
  // ZeigeUebergang looks up with FindWindow has to be set again here.
  uebergang->SetId(kUebergang);
  uebergang->SetMinSize(wxSize(250, -1));
  uebergang->Bind(wxEVT_COMBOBOX, [this, uebergang](wxCommandEvent&) { WaehleUebergang(uebergang->GetCurSel()); });

  for (int id : {kEintrittForm, kAustrittForm})
    if (auto* c = dynamic_cast<wxChoice*>(FindWindow(id)))
      c->Bind(wxEVT_CHOICE, [this, id, c](wxCommandEvent&) {
        if (id == kEintrittForm)
          WaehleEintrittForm(c->GetSelection());
        else
          WaehleAustrittForm(c->GetSelection());
      });

  // The places: in the connecting piece only when there is one.
  if (auto* ort = dynamic_cast<wxChoice*>(FindWindow(kOrt))) {
    ort->Clear();
    // Without a structure the connecting piece is offered as well; only the value -1 takes it out
    // of the list.
    const bool verbindung = t.m_pAufBau == nullptr || t.m_pAufBau->m_AbsVerb.m_nWert != -1;
    // The place number travels as client data because the list index does not always match it:
    // without this entry, index 0 stands for place 2.
    if (verbindung) ort->Append(wxString::FromUTF8(kTxtImVerbindungsstueck.Lade()), reinterpret_cast<void*>(1));
    ort->Append(wxString::FromUTF8(kTxtImSchornstein.Lade()), reinterpret_cast<void*>(2));
    for (unsigned i = 0; i < ort->GetCount(); ++i)
      if (reinterpret_cast<std::intptr_t>(ort->GetClientData(i)) == m_Sitzung.ort)
        ort->SetSelection(static_cast<int>(i));
    ort->Bind(wxEVT_CHOICE, [this, ort](wxCommandEvent&) { WaehleOrt(ort->GetSelection()); });
  }
  UpdateData(0);
  // Without part load the part-load column is shown but takes no input; its values stay.
  if (t.m_bTeillast == 0)
    for (int id : {1036, 1039, 1044})
      if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(false);
  // The init flag keeps the stored zeta and its status untouched and stops ZeigeForm from reading
  // the controls back while the dialog is still being set up.
  ZeigeUebergang(true);
  ZeigeForm(true, true);
  ZeigeForm(false, true);
  // The run is divided once as the page first shows; later only a new place divides it anew, so
  // that what the user moved on the "Lage" page stays.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    if (e.IsShown() && !m_bLageGefuellt) FuelleLage();
    e.Skip();
  });
}

// Shows one connector's shape. A single edit serves either the diameter or the first side, and
// Felder() is left holding just the values this shape uses, so that SaveAndEnd does not validate a
// width the shape lacks.
void CDlgWTauscher::ZeigeForm(bool eintritt, bool init) {
  CWTauscher& t = m_Sitzung.kopie;
  if (!init) UpdateData(1);
  CWShort& form = eintritt ? t.m_EintrittForm : t.m_AustrittForm;
  CWDouble& d = eintritt ? t.m_EintrittD : t.m_AustrittD;
  CWDouble& b1 = eintritt ? t.m_EintrittB1 : t.m_AustrittB1;
  CWDouble& b2 = eintritt ? t.m_EintrittB2 : t.m_AustrittB2;
  const int edit1 = eintritt ? 1047 : 1051;
  const int label1 = eintritt ? 1575 : 1576;
  const int label2 = eintritt ? 1577 : 128;
  const int edit2 = eintritt ? 1048 : 1052;
  const int einheit2 = eintritt ? 1050 : 1054;
  const int f = form.m_nWert;
  // Shapes outside 0 to 3 have no field layout; bindings and labels then stay as they are.
  if (f < 0 || f > 3) return;
  const pages::COeffnungFormFelder felder = pages::OeffnungFormFelder(f);
  CWDouble* erstes = felder.durchmesser ? &d : &b1;
  // The former shape may have registered a different set, so all three go out before the matching
  // ones are added again.
  for (CWDouble* w : {&d, &b1, &b2}) Felder().RemoveWert(w);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(edit1))) e->BindeWert(erstes);
  Felder().AddWert(erstes);
  if (felder.zweiteWeite) Felder().AddWert(&b2);
  Beschrifte(*this, label1, felder.label);
  for (int id : {label2, edit2, einheit2}) Zeige(*this, id, felder.zweiteWeite);
  if (auto* c = dynamic_cast<wxChoice*>(FindWindow(eintritt ? kEintrittForm : kAustrittForm))) c->SetSelection(f);
  Layout();
  // The edit may now be bound to another value, which becomes visible only with this transfer.
  UpdateData(0);
}

void CDlgWTauscher::WaehleEintrittForm(int form) {
  if (form < 0 || form > 3) return;
  // The typed width must be stored while the edit is still bound to the old shape's value; after
  // the change it would land in the wrong one.
  UpdateData(1);
  m_Sitzung.kopie.m_EintrittForm.m_nWert = static_cast<short>(form);
  ZeigeForm(true, false);
}

void CDlgWTauscher::WaehleAustrittForm(int form) {
  if (form < 0 || form > 3) return;
  UpdateData(1);
  m_Sitzung.kopie.m_AustrittForm.m_nWert = static_cast<short>(form);
  ZeigeForm(false, false);
}

// The transition's field: the cone's angle, the zeta typed in, or nothing; a kind that does not
// take a typed zeta leaves the zeta at 0 as not given.
void CDlgWTauscher::ZeigeUebergang(bool init) {
  CZeta& z = m_Sitzung.kopie.m_Zeta;
  const int art = z.m_VerengungModus.m_nWert;
  // Both candidates are taken out first, so that at most the one belonging to the current kind is
  // registered afterwards.
  Felder().RemoveWert(&z.m_VerengungWinkel);
  Felder().RemoveWert(&z.m_VerengungZeta);
  auto* e = dynamic_cast<CParsedEdit*>(FindWindow(kUebergangWert));
  if (art == 1 || art == 2) {
    CWDouble* w = art == 1 ? &z.m_VerengungWinkel : &z.m_VerengungZeta;
    if (e != nullptr) e->BindeWert(w);
    Felder().AddWert(w);
    Beschrifte(*this, 1578, art == 1 ? kTxtWinkel : kTxtZeta);
  }
  // Only a choice by the user may touch the zeta. Changing from kind 2 with a typed 0.35 to kind 1
  // sets it to 0.0 and STATUS_BERECHNET, and the 0.35 is lost.
  if (!init) {
    if (art == 2) {
      z.m_VerengungZeta.m_nStatus = CWerte::STATUS_BENUTZER;
    } else {
      z.m_VerengungZeta.m_dWert = 0.0;
      z.m_VerengungZeta.m_nStatus = CWerte::STATUS_BERECHNET;
    }
  }
  Zeige(*this, 1578, art == 1 || art == 2);
  Zeige(*this, kUebergangWert, art == 1 || art == 2);
  Zeige(*this, 1579, art == 1);
  // A stored kind outside 0 to 3 is displayed as the first entry, without changing the stored
  // value.
  if (auto* c = dynamic_cast<CMyComboBox*>(FindWindow(kUebergang))) c->SetCurSel(art >= 0 && art <= 3 ? art : 0);
  Layout();
  UpdateData(0);
}

void CDlgWTauscher::WaehleUebergang(int art) {
  if (art < 0 || art > 3) return;
  // Reads the edit while it is still bound to the old kind's value, before the new kind rebinds
  // it.
  UpdateData(1);
  m_Sitzung.kopie.m_Zeta.m_VerengungModus.m_nWert = static_cast<short>(art);
  ZeigeUebergang(false);
}

void CDlgWTauscher::WaehleOrt(int index) {
  auto* ort = dynamic_cast<wxChoice*>(FindWindow(kOrt));
  if (ort == nullptr || index < 0 || index >= static_cast<int>(ort->GetCount())) return;
  UpdateData(1);
  ort->SetSelection(index);
  // The new place has to be in the session before FuelleLage runs, because Vorher and Nachher look
  // up the neighbours by it.
  m_Sitzung.ort = static_cast<int>(reinterpret_cast<std::intptr_t>(ort->GetClientData(static_cast<unsigned>(index))));
  FuelleLage();
}

// Searches the owner's pages for the split page that works on this very session. Comparing the
// session's address keeps apart the pages of several heat exchangers in one master dialog. Null
// when the owner is no master dialog or holds no such page.
CDlgWTauscherLage* CDlgWTauscher::Lage() const {
  auto* master = dynamic_cast<CZntMasterDLG*>(Owner());
  if (master == nullptr) return nullptr;
  for (int i = 0; i < master->SeitenAnzahl(); ++i)
    if (auto* l = dynamic_cast<CDlgWTauscherLage*>(master->Seite(i)); l != nullptr && &l->Sitzung() == &m_Sitzung)
      return l;
  return nullptr;
}

// Both places divide a run: the part before and after come from the modules there. A module after
// the heat exchanger that was never edited leaves the run undivided.
void CDlgWTauscher::FuelleLage() {
  // Set ahead of the early return too, so that the show handler does not divide the run again the
  // next time the page appears.
  m_bLageGefuellt = true;
  CRohr* vorher = m_Sitzung.Vorher();
  CRohr* nachher = m_Sitzung.Nachher();
  m_Sitzung.geteilt = true;
  if (nachher != nullptr && nachher->m_nEingabeStatus == 0) {
    // With geteilt off UebernimmLage returns at once, so neither neighbour is written, and the
    // tree entry for the split disappears.
    m_Sitzung.geteilt = false;
    if (Owner() != nullptr) SendeNachricht(Owner(), WM_BAUM_LOESCHEN, kLageSeite, 0);
    return;
  }
  CDlgWTauscherLage* lage = Lage();
  if (lage != nullptr) {
    lage->m_nModus = CDlgSplittRohr::WAERMETAUSCHER;
    lage->m_bSchornstein = vorher != nullptr && vorher->GetModulTyp() != MODUL_VERB;
    lage->m_L1.m_dWert = vorher != nullptr ? vorher->m_L.m_dWert : 0.0;
    lage->m_H1.m_dWert = vorher != nullptr ? vorher->m_H.m_dWert : 0.0;
    if (vorher != nullptr) lage->m_Liste1 = vorher->m_Zeta;
    lage->m_L2.m_dWert = nachher != nullptr ? nachher->m_L.m_dWert : 0.0;
    lage->m_H2.m_dWert = nachher != nullptr ? nachher->m_H.m_dWert : 0.0;
    lage->m_Liste2 = nachher != nullptr ? nachher->m_Zeta : CZeta();
    // The totals are the sums of both parts: 1.5 before and 2.5 after give 4.0. A missing module
    // counts as 0.
    lage->m_dGesamtL = lage->m_L1.m_dWert + lage->m_L2.m_dWert;
    lage->m_dGesamtH = lage->m_H1.m_dWert + lage->m_H2.m_dWert;
    lage->Aktualisiere();
  }
  if (Owner() != nullptr && IsShown()) SendeNachricht(Owner(), WM_BAUM_ERGAENZEN, kLageSeite, 0);
}

// The entry carries the input state of the module after the heat exchanger, or 1 when there is no
// such module.
void CDlgWTauscher::ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) {
  const CRohr* nachher = m_Sitzung.Nachher();
  HaengeSeitenEintragAn(baum, eintrag, kTxtLage.Lade(), kLageSeite, nachher != nullptr ? nachher->m_nEingabeStatus : 1);
}

void CDlgWTauscher::SaveAndEnd() {
  if (!UpdateData(1)) return;
  // The split must reach the session before the dialog closes, as the session is what the
  // take-over reads.
  if (CDlgWTauscherLage* lage = Lage()) lage->Uebernehmen();
  CWTauscher& t = m_Sitzung.kopie;
  int status = Felder().ValidateAll();
  // Faulty resistances spoil an otherwise good result: fields 1 and resistances 2 give 2. Any
  // other field status is kept.
  if (status == 1 && t.m_Zeta.m_nEingabeStatus == 2) status = 2;
  t.m_nEingabeStatus = status;
  // The connectors are calculated only from inputs that passed validation.
  if (status == 1) t.BerechneStutzen();
  CZntDialog::SaveAndEnd();
}

// --- the "Lage" page -------------------------------------------------------------------------------------

CDlgWTauscherLage::CDlgWTauscherLage(CWTauscherSitzung& sitzung) : CDlgSplittRohr(&sitzung), m_Sitzung(sitzung) {
  m_nModus = WAERMETAUSCHER;
}

void CDlgWTauscherLage::Uebernehmen() {
  // The base class finishes its own take-over first, so the session receives the resulting values;
  // lageGelesen at the end releases them for UebernimmLage.
  CDlgSplittRohr::Uebernehmen();
  m_Sitzung.l1 = m_L1.m_dWert;
  m_Sitzung.h1 = m_H1.m_dWert;
  m_Sitzung.l2 = m_L2.m_dWert;
  m_Sitzung.h2 = m_H2.m_dWert;
  m_Sitzung.liste1 = m_Liste1;
  m_Sitzung.liste2 = m_Liste2;
  m_Sitzung.lageGelesen = true;
}
