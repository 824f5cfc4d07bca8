/*
 * Connects the controls of the geometry page to the values of one pipe section and rebinds them
 * whenever shape, surface unit or shaft input changes. The command handlers share one cycle:
 * UpdateData(1) brings typed text into the section, the section's values change, the matching
 * Zeige method adapts the fields, and UpdateData(0) shows the result. That order matters, because
 * an edit can stand for different values in turn, and text stored after a rebinding would land in
 * the wrong one. The derived page adds the offset: its mode and its ticked quantities live in the
 * section, and computing it writes length, height and a knee among the section's resistances.
 */
#include "pages/geometry_page.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/cross_sections.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "foundation/ui_hooks.h"
#include "pages/core/construction_texts.h"
#include "pages/core/geometry_rules.h"
#include "pages/master_dialog.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr int kHilfe = 167;
constexpr int kRohrForm = 1073;
constexpr int kSchachtForm = 1074;
constexpr int kSchachteingabe = 1743;
constexpr int kErmitteln = 1614;
constexpr int kHinweis = 1744;
constexpr int kModus = 1693;    // + mode
constexpr int kGegeben = 1507;  // + quantity
// The shaft group: frame, labels, shape, edits, spin and unit labels.
constexpr int kSchachtGruppe[] = {1311, 1654, 1074, 1081, 1051, 2202, 1184, 1082, 1046, 1253};

// The position in the list is the shape number stored in the section, so the order must stay as it
// is: 0 round, 1 square, 2 rectangular, 3 oval.
const char* const kFormen[] = {"rund", "quadratisch", "rechteckig", "oval"};

}  // namespace

// Returned by reference so that a caller can register the dialog by assignment. The static is
// built on the first call, which makes registration independent of the order in which globals are
// initialised.
std::function<bool(wxWindow*, CInnenAuswahl&)>& CDlgGeomet::InnenAuswahl() {
  static std::function<bool(wxWindow*, CInnenAuswahl&)> auswahl;
  return auswahl;
}

// The page keeps the bare pointer and dereferences it without a check, so the section must not be
// null and must outlive the page.
CDlgGeomet::CDlgGeomet(int vorlage, CRohr* rohr) : CZntDialog(vorlage, rohr, kHilfe), m_pRohr(rohr) {
  for (int id : {1310, 1311, 1312, 1454}) Felder().AddHighlightId(id);
}

void CDlgGeomet::OnInitDialog() {
  CRohr& r = Rohr();
  m_bInit = true;
  // The lengths and the cross-section: of a connecting piece, of a chimney section, and of a
  // chimney section with its offset.
  BindeBild(1641, [this] { return TemplateId() == 506 ? 52L : Rohr().m_bVerb != 0 ? 51L : 50L; });
  BindeBild(1642, [this] { return TemplateId() != 506 && Rohr().m_bVerb != 0 ? 54L : 53L; });
  // Registers a value once its edit is attached, and skips one that Felder() already reports as
  // bound, so that it is not entered twice.
  const auto binde = [this](CWerte& w) {
    if (CParsedEdit::SubclassWert(&w, this) && !Felder().IstGebunden(&w)) Felder().AddWert(&w);
  };
  binde(r.m_L);
  binde(r.m_H);
  const bool schorn = r.m_bVerb == 0;
  if (schorn) {
    binde(r.m_Aufbauhoehe);
  } else {
    for (int id : {1038, 1652, 1085})
      if (wxWindow* w = FindWindow(id)) w->Hide();
  }
  // The length above the shaft belongs to the uppermost chimney section.
  const bool oberster =
      schorn && r.m_nBelegung == static_cast<int>(r.QueryDocumentFact(DQ_MAX_BELEGUNG)) && r.m_nBelegung > 0;
  // A section with occupancy number 0 does not count as uppermost, even when the document's
  // highest number is 0 as well. With a highest number of 3, the field stays for a chimney section
  // numbered 3 and is hidden for 1 and 2.
  if (oberster)
    binde(r.m_LS);
  else
    for (int id : {1047, 1291, 1203})
      if (wxWindow* w = FindWindow(id)) w->Hide();
  // A new section takes the unit of the surface shares the user chose last.
  if (r.m_nEingabeStatus == 0) r.m_bZonenLaengen = plat::GetProfileInt("MantelFl", "Einheit", 0) != 0 ? 1 : 0;
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1716))) e->SetReadOnly(true);
  for (int id : {kRohrForm, kSchachtForm}) {
    auto* c = dynamic_cast<wxChoice*>(FindWindow(id));
    if (c == nullptr) continue;
    c->Clear();
    for (const char* f : kFormen) c->Append(wxString::FromUTF8(f));
    // wxChoice sends this event for a choice by the user but not for SetSelection, so filling the
    // list in UpdateData does not run WaehleForm again.
    c->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent& e) { WaehleForm(id == kSchachtForm, e.GetSelection()); });
    c->Bind(wxEVT_CHAR_HOOK, [this, id](wxKeyEvent& e) { OnTaste(e, id); });
  }
  for (int id : {1043, 1045, 4712, 1039, 1051})
    if (wxWindow* w = FindWindow(id)) w->Bind(wxEVT_CHAR_HOOK, [this, id](wxKeyEvent& e) { OnTaste(e, id); });
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1039)))
    e->AttachSpin(dynamic_cast<wxSpinButton*>(FindWindow(2201)));
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1051)))
    e->AttachSpin(dynamic_cast<wxSpinButton*>(FindWindow(2202)));
  // The message carries the bound value, not the window; Spin tells pipe and shaft apart by that
  // value's m_nID. A null value or another id answers 0.
  BindeNachricht(*this, QUARNM_SPIN, [this](std::uintptr_t code, std::intptr_t l) -> std::intptr_t {
    auto* w = reinterpret_cast<CWerte*>(l);
    return w != nullptr ? Spin(w->m_nID, static_cast<int>(code)) : 0;
  });
  BindeNachricht(*this, QUARNM_AUSWAHL, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    if (auto* w = reinterpret_cast<CWerte*>(l)) Auswahl(w->m_nID);
    return 1;
  });
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kSchachteingabe)))
    c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SchalteSchachteingabe(); });
  ZeigeMantelflaechen();
  ZeigeRohrForm();
  // Has to run while m_bInit is still set: a new section then takes the suggested shape silently,
  // whereas later the same check opens a question.
  PruefeFormZumSystem();
  ZeigeSchachtgruppe();
  m_bInit = false;
  Layout();
}

// Shows the section's shapes and shaft switch in lists and check box. There is no counterpart for
// storing, because WaehleForm and SchalteSchachteingabe write those values as soon as the user
// changes them.
int CDlgGeomet::UpdateData(int store) {
  if (!store) {
    if (auto* c = dynamic_cast<wxChoice*>(FindWindow(kRohrForm))) c->SetSelection(Rohr().m_QForm.m_nWert);
    if (auto* c = dynamic_cast<wxChoice*>(FindWindow(kSchachtForm))) c->SetSelection(Rohr().m_MantelQForm.m_nWert);
    if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kSchachteingabe))) c->SetValue(Rohr().m_bMantelFix != 0);
  }
  return CZntDialog::UpdateData(store);
}

// One edit serves both the diameter and side a, and the layout of the shape decides which of the
// two it is bound to. Text still in the edits is overwritten at the end, so a caller must store it
// first.
void CDlgGeomet::ZeigeForm(bool schacht) {
  CRohr& r = Rohr();
  const int form = schacht ? r.m_MantelQForm.m_nWert : r.m_QForm.m_nWert;
  const pages::FormLayout l = pages::LayoutDerForm(form);
  const int label1 = schacht ? 1081 : 1078, label2 = schacht ? 1082 : 1079;
  const int edit1 = schacht ? 1051 : 1039, edit2 = schacht ? 1046 : 1186;
  const int einheit2 = schacht ? 1253 : 1190, spin = schacht ? 2202 : 2201;
  if (wxWindow* w = FindWindow(label1)) w->SetLabel(wxString::FromUTF8(l.label1));
  if (wxWindow* w = FindWindow(label2)) {
    w->SetLabel(wxString::FromUTF8(l.label2));
    w->Show(l.zweiteZeile);
  }
  for (int id : {edit2, einheit2})
    if (wxWindow* w = FindWindow(id)) w->Show(l.zweiteZeile);
  if (wxWindow* w = FindWindow(spin)) w->Show(l.spin);
  CWDouble& d = schacht ? r.m_MantelDh : r.m_Dh;
  CWDouble& a = schacht ? r.m_MantelA1 : r.m_a;
  CWDouble& b = schacht ? r.m_MantelB : r.m_b;
  // All three values are taken out before the fitting ones go back in; otherwise the value of the
  // previous shape would stay registered for an edit that now shows another one.
  for (CWDouble* w : {&d, &a, &b}) Felder().RemoveWert(w);
  CWDouble& erste = l.wert == pages::FormWert::Durchmesser ? d : a;
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(edit1))) {
    e->BindeWert(&erste);
    Felder().AddWert(&erste);
  }
  if (l.zweiteZeile)
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(edit2))) {
      e->BindeWert(&b);
      Felder().AddWert(&b);
    }
  // Calls the base version to refresh the bound fields without touching the selection in the
  // lists.
  CZntDialog::UpdateData(0);
  Layout();
}

void CDlgGeomet::ZeigeRohrForm() { ZeigeForm(false); }
void CDlgGeomet::ZeigeSchachtForm() { ZeigeForm(true); }

void CDlgGeomet::WaehleForm(bool schacht, int form) {
  // Also catches the -1 that wxChoice reports when nothing is selected.
  if (form < 0 || form > 3) return;
  // Must come before the new shape is set: the typed text still belongs to the value bound under
  // the old shape.
  UpdateData(1);
  (schacht ? Rohr().m_MantelQForm : Rohr().m_QForm).m_nWert = static_cast<std::int16_t>(form);
  if (schacht) {
    ZeigeSchachtForm();
  } else {
    // Tells the section which size now counts as entered: m_Dh for round, m_a for shapes 1 to 3.
    // The shaft branch makes no such call.
    Rohr().fnWechselEingabe(form == 0 ? &Rohr().m_Dh : &Rohr().m_a);
    ZeigeRohrForm();
    PruefeFormZumSystem();
  }
  // Comes after the shape check, so that the list shows the suggested shape if the user accepted
  // it there.
  UpdateData(0);
}

// Collects which of the four shapes have rows in the table for the section's system and asks the
// rule for a replacement. A negative answer means the present shape stays; without a system or a
// table there is nothing to compare.
void CDlgGeomet::PruefeFormZumSystem() {
  CRohr& r = Rohr();
  const int system = r.GetSystemNr();
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  if (system <= 0 || tab == nullptr) return;
  std::array<bool, 4> vorhanden{};
  for (int f = 0; f < 4; ++f) vorhanden[static_cast<std::size_t>(f)] = !tab->ZeilenMitForm(system, f).empty();
  const int vorschlag = pages::VorgeschlageneForm(r.m_QForm.m_nWert, vorhanden);
  if (vorschlag < 0) return;
  if (m_bInit) {
    // A new section takes the system's shape without asking; a stored one keeps its own.
    if (r.m_nEingabeStatus != 0) return;
    r.m_QForm.m_nWert = static_cast<std::int16_t>(vorschlag);
    ZeigeRohrForm();
    return;
  }
  // The question takes the focus away, so it is remembered here and given back, provided the
  // window belongs to this page.
  wxWindow* fokus = wxWindow::FindFocus();
  if (QMessageBox(pages::kTxtFormPasstNicht.Lade(), {}, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    r.m_QForm.m_nWert = static_cast<std::int16_t>(vorschlag);
    r.fnWechselEingabe(vorschlag == 0 ? &r.m_Dh : &r.m_a);
    ZeigeRohrForm();
  }
  if (fokus != nullptr && IsDescendant(fokus)) fokus->SetFocus();
}

// Each surface share exists as a percentage and as a length. Both are unregistered first, so that
// just the one in the chosen unit is bound to the edit and read back from it.
void CDlgGeomet::ZeigeMantelflaechen() {
  CRohr& r = Rohr();
  const bool laengen = r.m_bZonenLaengen != 0;
  CWDouble* prozent[] = {&r.m_fF, &r.m_fK, &r.m_fW, &r.m_f4};
  CWDouble* meter[] = {&r.m_LF, &r.m_LK, &r.m_LW, &r.m_L4};
  for (std::size_t i = 0; i < 4; ++i) {
    Felder().RemoveWert(prozent[i]);
    Felder().RemoveWert(meter[i]);
    CWDouble* w = laengen ? meter[i] : prozent[i];
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(w->m_nID))) {
      e->BindeWert(w);
      Felder().AddWert(w);
    }
  }
  if (wxWindow* l = FindWindow(1080)) l->SetLabel(wxString::FromUTF8(pages::MantelflaechenLabel(laengen)));
  CZntDialog::UpdateData(0);
}

void CDlgGeomet::SchalteMantelflaechen() {
  CRohr& r = Rohr();
  // Stores into the set still on display; after the unit has been switched, the text would be
  // taken for the other one.
  UpdateData(1);
  // This is the new unit, not the present one. If the flag is 0, the page shows percentages:
  // laengen becomes true, flag and profile become 1, and the three percentages are handed to the
  // section as the entered values.
  const bool laengen = r.m_bZonenLaengen == 0;
  r.m_bZonenLaengen = laengen ? 1 : 0;
  plat::WriteProfileInt("MantelFl", "Einheit", laengen ? 1 : 0);
  // The section converts the set that was shown into the other.
  const std::array<CWDouble*, 3> anteile{&r.m_fF, &r.m_fK, &r.m_fW};
  const std::array<CWDouble*, 3> laengenWerte{&r.m_LF, &r.m_LK, &r.m_LW};
  for (CWDouble* w : laengen ? anteile : laengenWerte) r.fnWechselEingabe(w);
  ZeigeMantelflaechen();
}

void CDlgGeomet::Voreinstellung(bool schacht) {
  UpdateData(1);
  CRohr& r = Rohr();
  plat::WriteProfileInt(r.fnGetTopic(), schacht ? "QFORM_S" : "QFORM",
                        schacht ? r.m_MantelQForm.m_nWert : r.m_QForm.m_nWert);
}

// Steps the pipe or the shaft to a neighbouring cross-section and returns 1, or 0 for an id it
// does not handle. The typed size is stored first, so the search starts from what the user sees.
int CDlgGeomet::Spin(int id, int code) {
  CRohr& r = Rohr();
  UpdateData(1);
  if (id == 1039) {
    // With a system jacket the section picks its next cross-section itself. Otherwise the search
    // gets the addresses of the sizes, in the order diameter, b, a.
    if (r.HatSystemMantel())
      r.NaechsterQuerschnitt(code);
    else
      r.SucheQuerschnitt(code, r.m_QForm.m_nWert, &r.m_Dh.m_dWert, &r.m_b.m_dWert, &r.m_a.m_dWert, false);
    r.fnWechselEingabe(r.m_QForm.m_nWert == 0 ? &r.m_Dh : &r.m_a);
  } else if (id == 1051) {
    r.SucheQuerschnitt(code, r.m_MantelQForm.m_nWert, &r.m_MantelDh.m_dWert, &r.m_MantelB.m_dWert,
                       &r.m_MantelA1.m_dWert, true);
  } else {
    return 0;
  }
  UpdateData(0);
  return 1;
}

void CDlgGeomet::Auswahl(int id) {
  if ((id != 1039 && id != 1051) || !InnenAuswahl()) return;
  CRohr& r = Rohr();
  UpdateData(1);
  const bool schacht = id == 1051;
  CInnenAuswahl q;
  q.form = schacht ? r.m_MantelQForm.m_nWert : r.m_QForm.m_nWert;
  // A negative system number becomes 0, which offers the dimensions of all systems.
  q.system = std::max(0, schacht ? r.GetSystemNr2() : r.GetSystemNr());
  q.schacht = schacht;
  // On cancel the section keeps its sizes; the text typed before is already stored.
  if (!InnenAuswahl()(this, q)) return;
  CWDouble& d = schacht ? r.m_MantelDh : r.m_Dh;
  CWDouble& a = schacht ? r.m_MantelA1 : r.m_a;
  CWDouble& b = schacht ? r.m_MantelB : r.m_b;
  // Takes over just the sizes the answered shape uses: 0 writes the diameter, 1 writes side a, 2
  // and 3 write a and b. For a square of 0.2 m, a becomes 0.2 while b and the diameter keep their
  // old values.
  if (q.form == 0) {
    d.m_dWert = q.d;
  } else {
    a.m_dWert = q.a;
    if (q.form >= 2) b.m_dWert = q.b;
  }
  if (q.tabelleGeaendert) CRohr::LeseStandardInnenmasse();
  if (!schacht) r.fnWechselEingabe(q.form == 0 ? &r.m_Dh : &r.m_a);
  UpdateData(0);
}

void CDlgGeomet::SchalteSchachteingabe() {
  // Stores while the shaft edits are still bound, because ZeigeSchachtgruppe may unregister them.
  UpdateData(1);
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kSchachteingabe))) Rohr().m_bMantelFix = c->GetValue() ? 1 : 0;
  ZeigeSchachtgruppe();
}

// With a system jacket the check box appears and decides alone whether the group shows. Without
// one the group shows unless GetArt() is 0. So a jacket with m_bMantelFix 0 hides it whatever the
// kind, and kind 3 without a jacket shows it.
void CDlgGeomet::ZeigeSchachtgruppe() {
  CRohr& r = Rohr();
  const bool mantel = r.HatSystemMantel();
  if (wxWindow* c = FindWindow(kSchachteingabe)) c->Show(mantel);
  bool zeigen = true;
  if (mantel && r.m_bMantelFix == 0) zeigen = false;
  if (!mantel && r.GetArt() == 0) zeigen = false;
  for (int id : kSchachtGruppe)
    if (wxWindow* w = FindWindow(id)) w->Show(zeigen);
  CWDouble* werte[] = {&r.m_MantelDh, &r.m_MantelA1, &r.m_MantelB};
  // Must follow the loop above: that loop shows the whole group, and ZeigeSchachtForm then hides
  // the second line and the spin button again where the shape has none.
  if (zeigen) {
    ZeigeSchachtForm();
  } else {
    // Hidden shaft values are unregistered, so they no longer take part when the page stores its
    // fields.
    for (CWDouble* w : werte) Felder().RemoveWert(w);
  }
  Layout();
}

// A key handled here ends here. Any other must be skipped, since a char hook that does not skip
// swallows the key and the control would never receive it.
void CDlgGeomet::OnTaste(wxKeyEvent& e, int id) {
  const bool ohne = !e.HasAnyModifiers();
  if (ohne && e.GetKeyCode() == WXK_F6 && (id == 1043 || id == 1045 || id == 4712)) {
    SchalteMantelflaechen();
    return;
  }
  if (ohne && e.GetKeyCode() == WXK_F2 && (id == kRohrForm || id == kSchachtForm)) {
    Voreinstellung(id == kSchachtForm);
    return;
  }
  e.Skip();
}

// --- the chimney section's page with the offset -----------------------------------------------------

CDlgGeomet_V::CDlgGeomet_V(CRohr* rohr) : CDlgGeomet(506, rohr) { Felder().AddHighlightId(1480); }

void CDlgGeomet_V::OnInitDialog() {
  CDlgGeomet::OnInitDialog();
  CRohr& r = Rohr();
  // m_nNeigung holds two things: entries 0 to 3 flag the given quantities, entry 4 is the offset
  // mode. The clamp keeps a stored number outside 0 to 2 from leaving all radio buttons unset.
  m_nModus = std::clamp(static_cast<int>(r.m_nNeigung[4]), 0, 2);
  for (CWDouble& w : r.m_Neigung)
    if (CParsedEdit::SubclassWert(&w, this) && !Felder().IstGebunden(&w)) Felder().AddWert(&w);
  for (int m = 0; m < 3; ++m)
    if (auto* b = dynamic_cast<wxRadioButton*>(FindWindow(kModus + m))) {
      b->SetValue(m == m_nModus);
      b->Bind(wxEVT_RADIOBUTTON, [this, m](wxCommandEvent&) { WaehleVersatzArt(m); });
    }
  for (int i = 0; i < 4; ++i)
    if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kGegeben + i))) {
      c->SetValue(r.m_nNeigung[i] != 0);
      c->Bind(wxEVT_CHECKBOX, [this, i](wxCommandEvent&) { SchalteGroesse(i); });
    }
  if (wxWindow* b = FindWindow(kErmitteln)) b->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Ermitteln(); });
  if (wxWindow* b = FindWindow(kHinweis))
    b->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
      QMessageBox(pages::kTxtVersatzHinweis.Lade(), {}, MB_OK);
      if (wxWindow* h = FindWindow(1037)) h->SetFocus();
    });
  // Passes the check on to the fields and returns their answer, but refreshes the page in between,
  // because the checked value may be the length or the height on which the hint button depends.
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    const std::intptr_t antwort = Felder().OnWertPruefen(reinterpret_cast<CWerte*>(l));
    ZeigeVersatz();
    return antwort;
  });
  ZeigeVersatz();
  UpdateData(0);
}

// Compares exactly, without tolerance, so even a tiny difference shows the button.
bool CDlgGeomet_V::HinweisSichtbar() const { return Rohr().m_L.m_dWert != Rohr().m_H.m_dWert; }

// Derives the state of the offset controls from mode and flags. In mode 1 with flags 1, 0, 1, 0
// the edits 1218 and 1220 are open, 1219 and 1221 are closed and 1036 is read-only; mode 2 locks
// 1037 instead, and mode 0 disables the quantities and the button.
void CDlgGeomet_V::ZeigeVersatz() {
  CRohr& r = Rohr();
  const bool aktiv = m_nModus != 0;
  for (int i = 0; i < 4; ++i) {
    if (wxWindow* c = FindWindow(kGegeben + i)) c->Enable(aktiv);
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1218 + i))) e->EnableField(aktiv && r.m_nNeigung[i] != 0);
  }
  if (wxWindow* b = FindWindow(kErmitteln)) b->Enable(aktiv);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1036))) e->SetReadOnly(m_nModus == 1);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1037))) e->SetReadOnly(m_nModus == 2);
  if (wxWindow* h = FindWindow(kHinweis)) h->Show(HinweisSichtbar());
  Layout();
}

void CDlgGeomet_V::WaehleVersatzArt(int modus) {
  CRohr& r = Rohr();
  UpdateData(1);
  const int alt = m_nModus;
  m_nModus = std::clamp(modus, 0, 2);
  r.m_nNeigung[4] = m_nModus;
  // Switching the offset off removes its knee, lets the rule adjust length and height for the old
  // mode, and marks the height as a suggestion again. A change between modes 1 and 2 leaves knee,
  // length and height alone until the next Ermitteln.
  if (m_nModus == 0 && alt != 0) {
    EntferneVersatzKnick();
    pages::WechsleVersatzModus(alt, 0, r.m_L.m_dWert, r.m_H.m_dWert);
    r.m_H.m_nStatus = CWerte::STATUS_VORSCHLAG;
    if (wxWindow* f = FindWindow(kRohrForm)) f->SetFocus();
  }
  // Sets the buttons from the clamped mode, so that they also agree when the method is called
  // directly rather than by a click.
  for (int m = 0; m < 3; ++m)
    if (auto* b = dynamic_cast<wxRadioButton*>(FindWindow(kModus + m))) b->SetValue(m == m_nModus);
  ZeigeVersatz();
  UpdateData(0);
}

void CDlgGeomet_V::SchalteGroesse(int index) {
  if (index < 0 || index > 3) return;
  CRohr& r = Rohr();
  UpdateData(1);
  auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kGegeben + index));
  // Without the check box the stored flag is simply toggled.
  const bool an = c != nullptr ? c->GetValue() : r.m_nNeigung[index] == 0;
  r.m_nNeigung[index] = an ? 1 : 0;
  // Reset on ticking and on unticking, so that a value computed earlier is not taken for a given
  // one. It has to follow UpdateData(1), which would otherwise put the old text back.
  r.m_Neigung[index].m_dWert = 0.0;
  ZeigeVersatz();
  UpdateData(0);
  if (an)
    if (wxWindow* e = FindWindow(1218 + index)) e->SetFocus();
}

// Computes on a copy of the inputs and writes back according to the result. A wrong number of
// quantities gives a message and an unusable pair gives none; both leave the section as it is. A
// contradiction shows the returned quantities but keeps length, height and knee. Nothing is
// computed if storing the fields fails.
void CDlgGeomet_V::Ermitteln() {
  CRohr& r = Rohr();
  if (!UpdateData(1)) return;
  pages::VersatzEingabe e;
  e.modus = m_nModus;
  for (std::size_t i = 0; i < 4; ++i) {
    e.gegeben[i] = r.m_nNeigung[i] != 0;
    e.werte[i] = r.m_Neigung[i].m_dWert;
  }
  e.laenge = r.m_L.m_dWert;
  e.hoehe = r.m_H.m_dWert;
  const pages::VersatzAusgabe a = pages::BerechneVersatz(e);
  switch (a.ergebnis) {
    case pages::VersatzErgebnis::Anzahl: QMessageBox(pages::kTxtVersatzAnzahl.Lade(), {}, MB_OK); return;
    case pages::VersatzErgebnis::KeinPaar: return;
    case pages::VersatzErgebnis::Widerspruch:
      for (std::size_t i = 0; i < 4; ++i) r.m_Neigung[i].m_dWert = a.werte[i];
      UpdateData(0);
      QMessageBox(pages::kTxtVersatzWiderspruch.Lade(), {}, MB_OK);
      return;
    case pages::VersatzErgebnis::Berechnet: break;
  }
  for (std::size_t i = 0; i < 4; ++i) r.m_Neigung[i].m_dWert = a.werte[i];
  r.m_L.m_dWert = a.laenge;
  r.m_H.m_dWert = a.hoehe;
  // Marks the height as entered by the user; WaehleVersatzArt turns this back into a suggestion
  // when the offset is switched off.
  r.m_H.m_nStatus = CWerte::STATUS_BENUTZER;
  SetzeVersatzKnick(a.werte[pages::kAlpha]);
  ZeigeVersatz();
  UpdateData(0);
  // The resistance pages show the new bends.
  if (Owner() != nullptr) {
    SendeNachricht(Owner(), seiten::WM_ZETA_SEITEN, 0, seiten::IDD_ZETA);
    SendeNachricht(Owner(), seiten::WM_ZETA_SEITEN, 0, seiten::IDD_ZETA_EINTRITT);
  }
  if (wxWindow* f = FindWindow(kRohrForm)) f->SetFocus();
}

namespace {

// The first knee among the user's entries from `start` on, -1 when there is none.
int ErsterKnick(const CZeta& z, int start) {
  // Types 1 and 2 count as knees. With knees at positions 0 and 3, a start of 0 gives 0 and a
  // start of 1 gives 3.
  for (int i = start; i < CZeta::ANZ_FREI; ++i)
    if (z.m_Eintrag[i].m_nTyp == 1 || z.m_Eintrag[i].m_nTyp == 2) return i;
  return -1;
}

}  // namespace

void CDlgGeomet_V::SetzeVersatzKnick(double alpha) {
  CRohr& r = Rohr();
  const int betrieb = r.m_pAufBau != nullptr ? r.m_pAufBau->m_Betriebsart.m_nWert : 0;
  const int nass = r.m_pAufBau != nullptr && r.m_pAufBau->IstNassbetrieb() ? 1 : 0;
  // The name of the fitting comes from the profile, under a key made of operating mode and wet
  // flag: mode 1 without wet operation reads "VersatzKnick10". Without m_pAufBau both digits are
  // 0.
  const std::string bez = plat::GetProfileString(r.fnGetTopic(), plat::Format("VersatzKnick%d%d", betrieb, nass), "");
  const int maske = betrieb != 0 ? 25 : 26;
  // Sections of kind 3 have a second resistance list, m_ZetaLuft, which gets the same knee; for
  // other kinds the null entry is skipped.
  for (CZeta* z : {&r.m_Zeta, r.GetArt() == 3 ? &r.m_ZetaLuft : nullptr}) {
    if (z == nullptr) continue;
    const int i = ErsterKnick(*z, 0);
    if (i < 0) {
      z->AddAusZetaTabelle(2, alpha, 0, maske, 2, std::max(0, r.GetSystemNr()), r.m_Dh.m_dWert, bez);
    } else {
      CEinzelWiderstand& e = z->m_Eintrag[i];
      e.m_Winkel.m_dWert = alpha;
      // An angle of 0 keeps the entry in the list but with a count of 0.
      if (alpha == 0.0) e.m_Anzahl.m_nWert = 0;
      // Follows the changes to angle and count, so that the entry is recalculated from the new
      // values.
      z->BerechneZeta(i);
    }
  }
}

void CDlgGeomet_V::EntferneVersatzKnick() {
  CRohr& r = Rohr();
  // A knee at the first position is the connection's or the user's own bend; the offset's comes
  // after it.
  const int start = 1;
  for (CZeta* z : {&r.m_Zeta, r.GetArt() == 3 ? &r.m_ZetaLuft : nullptr}) {
    if (z == nullptr) continue;
    // At most one knee is deleted per list. With knees at positions 0 and 2 the one at 2 goes;
    // with a single knee at 0 nothing is deleted.
    const int i = ErsterKnick(*z, start);
    if (i >= 0) z->LoescheEintrag(i);
  }
}
