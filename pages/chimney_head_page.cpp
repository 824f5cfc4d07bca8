/*
 * Runs the page on which a chimney head's insulation is entered, either as a resistance and a
 * thickness or as a build-up of up to three layers. OnInitDialog ties the controls to the values
 * of the CSKopf object and fills the lists. After that a command usually stores the fields with
 * UpdateData(1), changes the object, sets which fields are shown and enabled, and loads them again
 * with UpdateData(0). Without the first step, the reload would overwrite input still waiting in a
 * field. A row appears either as a list or as a free text field, and Frei decides which.
 */
#include "pages/chimney_head_page.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "calc/chimney_top.h"
#include "pages/core/construction_tables.h"
#include "pages/core/construction_texts.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr int kHilfe = 184;
// The order counts: the index of a button is passed to WaehleArt and stored as the kind, so index
// 2 stands for the value 2 of m_wDaemmArt.
constexpr int kArten[] = {4711, 1091, 1092, 1097};
constexpr int kSchichten = 1664;
constexpr int kBezeichnung = 1083;  // + row
constexpr int kDicke = 1088;        // + row
constexpr int kLeitwert = 1093;     // + row
constexpr int kSymbol = 1243;       // + row
constexpr int kFrei = 1783;         // + row: the free-input edit of a row's designation
// The id ranges leave room for exactly three rows: thicknesses use 1088 to 1090 and the radio
// buttons begin at 1091, thermal values use 1093 to 1095 and 1096 is another field. A fourth row
// would address those controls.
constexpr int kZeilen = 3;

}  // namespace

CDlgSKopf::CDlgSKopf(CSKopf* kopf) : CZntDialog(156, kopf, kHilfe), m_pKopf(kopf) {
  for (int id : {1280, 1281, 1282}) Felder().AddHighlightId(id);
}

CMyComboBox* CDlgSKopf::Kombi(int zeile) const { return dynamic_cast<CMyComboBox*>(FindWindow(kBezeichnung + zeile)); }
wxTextCtrl* CDlgSKopf::FreiEdit(int zeile) const { return dynamic_cast<wxTextCtrl*>(FindWindow(kFrei + zeile)); }

// A row is free for one of two reasons: its stored designation was not found in the list (m_Fremd,
// known to this page only), or the flag kept in the layer itself is 0.
bool CDlgSKopf::Frei(int zeile) const {
  const SCHICHT& s = m_pKopf->m_Wdw.m_Schichten[static_cast<std::size_t>(zeile)];
  return m_Fremd[static_cast<std::size_t>(zeile)] || s.m_bTemperatur == 0;
}

void CDlgSKopf::OnInitDialog() {
  CSKopf& k = *m_pKopf;
  // While this is set, SchalteSchichten neither stores nor reloads the fields, so setting up the
  // page does not write half-prepared controls into the object.
  m_bInit = true;
  // The sketch of the insulation in the open, and of the insulation in the open and the loft.
  BindeBild(1641, [this] {
    const int art = m_pKopf->m_wDaemmArt.m_nWert;
    return art == CSKopf::DAEMM_FREI ? 70L : art == CSKopf::DAEMM_FREI_KALT ? 71L : 0L;
  });
  m_Material = pages::LiesMaterialien();
  Felder().AddWert(&k.m_wDaemmArt);
  for (int i = 0; i < 4; ++i)
    if (wxWindow* r = FindWindow(kArten[i])) r->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { WaehleArt(i); });
  for (CWerte* w : std::initializer_list<CWerte*>{&k.m_wDaemmWiderstand, &k.m_wDaemmDicke, &k.m_wAnrechenbar})
    if (CParsedEdit::SubclassWert(w, this)) Felder().AddWert(w);
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kSchichten)))
    c->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { SchalteSchichten(e.IsChecked()); });
  for (int i = 0; i < kZeilen; ++i) {
    SCHICHT& s = k.m_Wdw.m_Schichten[static_cast<std::size_t>(i)];
    if (CParsedEdit::SubclassWert(&s.m_Dicke, this)) Felder().AddWert(&s.m_Dicke);
    CMyComboBox* kombi = Kombi(i);
    if (kombi == nullptr) continue;
    kombi->ResetContent();
    kombi->SetItemData(kombi->AddString("-"), 0);
    // Materials carry their number negated as item data, and 0 is left for the dash. Material 12
    // is stored as -12, and WaehleSchicht turns it back into 12 for SetSchicht.
    for (const pages::MaterialSatz& m : m_Material)
      kombi->SetItemData(kombi->AddString(m.bez), -static_cast<long>(m.matnr));
    std::vector<pages::ListenEintrag> liste;
    for (int j = 0; j < kombi->Anzahl(); ++j)
      liste.push_back({kombi->GetLBText(j), static_cast<long>(kombi->GetItemData(j))});
    int wahl = pages::EintragEinerSchicht(liste, {}, 0, s.m_Bezeichnung.m_strWert);
    // A layer without a designation stands on the dash at index 0 and is not treated as foreign,
    // whatever the search returned.
    if (s.m_Bezeichnung.m_strWert.empty()) wahl = 0;
    if (wahl >= 0)
      kombi->SetCurSel(wahl);
    else
      m_Fremd[static_cast<std::size_t>(i)] = true;  // kept as it is, shown as free input
    kombi->Bind(wxEVT_COMBOBOX, [this, i](wxCommandEvent& e) { WaehleSchicht(i, e.GetSelection()); });
    kombi->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& e) { OnTaste(e, i, false); });
    if (wxTextCtrl* f = FreiEdit(i)) f->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& e) { OnTaste(e, i, false); });
    if (wxWindow* l = FindWindow(kLeitwert + i))
      l->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& e) { OnTaste(e, i, true); });
    // Comes after the selection and m_Fremd are settled, because both decide whether the row shows
    // its list and whether its fields are active.
    ZeigeZeile(i);
    ZeigeLeitwert(i);
  }
  // The legend of the two symbols in a smaller face.
  for (int id : {1248, 1649})
    if (wxWindow* w = FindWindow(id)) {
      wxFont f = w->GetFont();
      f.SetFractionalPointSize(f.GetFractionalPointSize() * 0.85);
      w->SetFont(f);
    }
  // No presets on this page.
  BindeNachricht(*this, QUARNM_VOREINSTELLUNG, [](std::uintptr_t, std::intptr_t) -> std::intptr_t { return 0; });
  BindeNachricht(*this, QUARNM_FELDVERLASSEN, [this](std::uintptr_t id, std::intptr_t ziel) -> std::intptr_t {
    return FeldVerlassen(static_cast<int>(id), reinterpret_cast<wxWindow*>(ziel));
  });
  const int art = k.m_wDaemmArt.m_nWert;
  Daemmung(art == CSKopf::DAEMM_FREI || art == CSKopf::DAEMM_FREI_KALT);
  m_bInit = false;
  Layout();
}

// The free designations are not among the values registered with Felder(), so they are copied here
// before the base class stores the rest. Only a visible and edited field is copied. DiscardEdits
// then clears the mark, so a later store does not write the same text again over a designation set
// in the meantime.
int CDlgSKopf::UpdateData(int store) {
  if (store) {
    for (int i = 0; i < kZeilen; ++i) {
      wxTextCtrl* f = FreiEdit(i);
      if (f == nullptr || !f->IsShown() || !f->IsModified()) continue;
      SCHICHT& s = m_pKopf->m_Wdw.m_Schichten[static_cast<std::size_t>(i)];
      s.m_Bezeichnung.m_strWert = f->GetValue().utf8_string();
      f->DiscardEdits();
    }
  }
  const int ok = CZntDialog::UpdateData(store);
  if (!store)
    if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(kSchichten))) c->SetValue(m_pKopf->m_bSchichten != 0);
  return ok;
}

// Switching on hands over to SchalteSchichten, because the rows also depend on the check box.
// Switching off disables the row controls directly and leaves m_bSchichten as it is, so the
// build-up returns when an insulated kind is chosen again.
void CDlgSKopf::Daemmung(bool an) {
  for (int id : {1105, 1102, 1096})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(an);
  if (wxWindow* c = FindWindow(kSchichten)) c->Enable(an);
  if (an) {
    SchalteSchichten(m_pKopf->m_bSchichten != 0);
    return;
  }
  for (int i = 0; i < kZeilen; ++i)
    for (int id : {kBezeichnung + i, kFrei + i, kLeitwert + i, kDicke + i})
      if (wxWindow* w = FindWindow(id)) w->Enable(false);
  Refresh();
}

void CDlgSKopf::WaehleArt(int art) {
  if (art < 0 || art > 3) return;
  // Input is stored before the kind changes; the zeros set below for a clad head would otherwise
  // be overwritten by what the fields still held.
  UpdateData(1);
  CSKopf& k = *m_pKopf;
  k.m_wDaemmArt.m_nWert = static_cast<std::int16_t>(art);
  if (art == CSKopf::DAEMM_VERKLEIDUNG) {
    // A clad head has no insulation of its own.
    k.m_wDaemmWiderstand.m_dWert = 0.0;
    k.m_wAnrechenbar.m_dWert = 0.0;
    k.m_wDaemmDicke.m_dWert = 0.0;
  }
  // The buttons show the kind before the insulation's fields store again.
  UpdateData(0);
  if (wxWindow* bild = FindWindow(1641)) bild->Refresh();
  Daemmung(art == CSKopf::DAEMM_FREI || art == CSKopf::DAEMM_FREI_KALT);
  UpdateData(0);
}

// With layers on, the resistance and thickness fields 1105 and 1102 become read-only; with layers
// off they can be typed in again and the rows are disabled. The rows keep their contents, as only
// the switch changes.
void CDlgSKopf::SchalteSchichten(bool an) {
  if (!m_bInit) UpdateData(1);
  m_pKopf->m_bSchichten = an ? 1 : 0;
  for (int i = 0; i < kZeilen; ++i) {
    ZeigeZeile(i);
    for (int id : {kBezeichnung + i, kFrei + i})
      if (wxWindow* w = FindWindow(id)) w->Enable(an);
    if (!an)
      for (int id : {kLeitwert + i, kDicke + i})
        if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(false);
  }
  for (int id : {1105, 1102})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->SetReadOnly(an);
  if (!m_bInit) UpdateData(0);
}

// Needs the list selection and Frei to be up to date. ChangeValue also resets the modified mark of
// the text field, so typed text must have been stored before this runs or it is lost.
void CDlgSKopf::ZeigeZeile(int zeile) {
  const bool frei = Frei(zeile);
  CMyComboBox* k = Kombi(zeile);
  if (k != nullptr) k->Show(!frei);
  SCHICHT& s = m_pKopf->m_Wdw.m_Schichten[static_cast<std::size_t>(zeile)];
  if (wxTextCtrl* f = FreiEdit(zeile)) {
    f->Show(frei);
    f->ChangeValue(wxString::FromUTF8(s.m_Bezeichnung.m_strWert));
  }
  // The dash at index 0 and a list without a selection (-1) both count as no layer, which leaves
  // thickness and thermal value disabled.
  const bool strich = !frei && (k == nullptr || k->GetCurSel() <= 0);
  const bool aktiv = m_pKopf->m_bSchichten != 0 && !strich;
  if (auto* d = dynamic_cast<CParsedEdit*>(FindWindow(kDicke + zeile))) d->EnableField(aktiv);
  if (auto* l = dynamic_cast<CParsedEdit*>(FindWindow(kLeitwert + zeile))) {
    l->EnableField(aktiv);
    l->SetReadOnly(!frei);
  }
  Layout();
}

// One edit serves two values, m_Wlz or m_Wdw, depending on m_bWlzGegeben. Both are taken off the
// field list first, so that only the one now bound to the edit is registered, however often the
// row switches.
void CDlgSKopf::ZeigeLeitwert(int zeile) {
  SCHICHT& s = m_pKopf->m_Wdw.m_Schichten[static_cast<std::size_t>(zeile)];
  Felder().RemoveWert(&s.m_Wlz);
  Felder().RemoveWert(&s.m_Wdw);
  CWDouble& wert = s.m_bWlzGegeben ? s.m_Wlz : s.m_Wdw;
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(kLeitwert + zeile))) {
    e->BindeWert(&wert);
    Felder().AddWert(&wert);
  }
  if (wxWindow* l = FindWindow(kSymbol + zeile))
    l->SetLabel(wxString::FromUTF8((s.m_bWlzGegeben ? pages::kTxtLambdaSymbol : pages::kTxtWiderstandSymbol).Lade()));
}

// A negative index is treated as 0, and WaehlbarerEintrag may move the choice to another entry or
// refuse it with a negative result. The fields are stored before the layer is set, because
// SetSchicht is given the thickness from the object.
void CDlgSKopf::WaehleSchicht(int zeile, int index) {
  CMyComboBox* k = Kombi(zeile);
  if (k == nullptr) return;
  std::vector<pages::ListenEintrag> liste;
  for (int j = 0; j < k->Anzahl(); ++j) liste.push_back({k->GetLBText(j), static_cast<long>(k->GetItemData(j))});
  const int wahl = pages::WaehlbarerEintrag(liste, index < 0 ? 0 : index);
  if (wahl < 0) return;
  k->SetCurSel(wahl);
  m_Fremd[static_cast<std::size_t>(zeile)] = false;
  UpdateData(1);
  SCHICHT& s = m_pKopf->m_Wdw.m_Schichten[static_cast<std::size_t>(zeile)];
  const long daten = static_cast<long>(k->GetItemData(wahl));
  if (wahl == 0 && liste[0].text == "-") {
    s.m_Dicke.m_dWert = 0.0;
    s.m_Bezeichnung.m_strWert.clear();
    s.m_Wlz.m_dWert = 0.0;
    s.m_Wdw.m_dWert = 0.0;
    s.m_Wlz.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_Wdw.m_nStatus = CWerte::STATUS_BENUTZER;
  } else if (daten < 0) {
    m_pKopf->m_Wdw.SetSchicht(zeile, static_cast<int>(-daten), s.m_Dicke.m_dWert);
  }
  ZeigeZeile(zeile);
  ZeigeLeitwert(zeile);
  UpdateData(0);
  Felder().OnWertPruefen(&s.m_Dicke);
}

// Back to the list, both reasons for free input are cleared before WaehleSchicht runs, and a list
// without a selection (-1) falls back to entry 0. Towards free input, designation and numbers stay
// as a starting point, but they are marked as the user's and the table data behind them is
// dropped.
void CDlgSKopf::SchalteEingabe(int zeile) {
  UpdateData(1);
  SCHICHT& s = m_pKopf->m_Wdw.m_Schichten[static_cast<std::size_t>(zeile)];
  if (Frei(zeile)) {
    m_Fremd[static_cast<std::size_t>(zeile)] = false;
    s.m_bTemperatur = 1;
    s.m_bWlzGegeben = 1;
    s.m_Wlz.m_nStatus = CWerte::STATUS_VORSCHLAG;
    s.m_Wdw.m_nStatus = CWerte::STATUS_VORSCHLAG;
    ZeigeLeitwert(zeile);
    WaehleSchicht(zeile, Kombi(zeile) != nullptr ? std::max(0, Kombi(zeile)->GetCurSel()) : 0);
  } else {
    s.m_bTemperatur = 0;
    s.m_Wlz.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_Wdw.m_nStatus = CWerte::STATUS_BENUTZER;
    s.m_bTabelle = 0;
    s.m_bLuft = 0;
    s.m_Kennwerte = {};
    ZeigeZeile(zeile);
    if (m_pKopf->m_bSchichten != 0)
      for (int id : {kLeitwert + zeile, kDicke + zeile})
        if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) {
          e->EnableField(true);
          e->SetReadOnly(false);
        }
    UpdateData(0);
  }
}

void CDlgSKopf::SchalteLeitwert(int zeile) {
  // The field is stored while it is still bound to the old value; after the flag has changed, the
  // number would go into the wrong one.
  UpdateData(1);
  SCHICHT& s = m_pKopf->m_Wdw.m_Schichten[static_cast<std::size_t>(zeile)];
  s.m_bWlzGegeben = s.m_bWlzGegeben ? 0 : 1;
  ZeigeLeitwert(zeile);
  UpdateData(0);
}

int CDlgSKopf::FeldVerlassen(int id, wxWindow* ziel) {
  // The result tells whether this page handled the leaving: 1 for the resistance field, even when
  // its value was not typed by the user, and 0 for other fields.
  if (id != 1105) return 0;
  CSKopf& k = *m_pKopf;
  if (k.m_wDaemmWiderstand.m_nStatus != CWerte::STATUS_BENUTZER) return 1;
  // A resistance typed by hand ends the layer build-up; the thickness is the user's again.
  k.m_bSchichten = 0;
  SchalteSchichten(false);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1102))) {
    e->EnableField(true);
    if (ziel != nullptr && ziel->GetId() == wxID_OK) e->SetFocus();
  }
  return 1;
}

void CDlgSKopf::OnTaste(wxKeyEvent& e, int zeile, bool leitwert) {
  if (e.GetKeyCode() == WXK_F6 && !e.HasAnyModifiers()) {
    if (leitwert)
      SchalteLeitwert(zeile);
    else
      SchalteEingabe(zeile);
    return;
  }
  // Keys that are not handled here must be passed on, or typing and moving between the fields
  // would stop.
  e.Skip();
}
