/*
 * The page edits the rows of single resistances of a CZeta and, depending on m_Art, the silencer,
 * the transition and the flue damper. Its choosing functions follow one pattern: store the
 * controls, change the values, show the fields that belong to the choice, and write the values
 * back to the controls. While m_bInit is set, those run on opening only arrange the fields and
 * leave the stored choice alone. Fields that come and go are bound to Felder() only while visible.
 * The page of the combustion-air duct builds on this one and adds dimensions, shape, roughness and
 * a sketch.
 */
#include "pages/zeta_page.h"

#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <initializer_list>

#include "calc/combustion_air_duct.h"
#include "calc/connecting_piece.h"
#include "calc/pipe.h"
#include "calc/single_resistances.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_texts.h"
#include "foundation/ui_hooks.h"
#include "pages/dlg_rauh_aus.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

constexpr int kZeilen = 4;
constexpr int kAnzahl = 1141;       // + row
constexpr int kSpin = 1171;         // + row
constexpr int kBezeichnung = 1145;  // + row
constexpr int kWinkel = 1149;       // + row
constexpr int kZetaEdit = 1153;     // + row
constexpr int kFrei = 2231;         // + row: the free-input edit of a row's designation
constexpr int kSchallHersteller = 1215, kSchallProdukt = 1106, kSchallFrei = 2235;
constexpr int kSchallDruck = 1108, kSchallZeta = 1109, kSchallPa = 1140;
constexpr int kUebergang = 1157, kKonusWinkel = 1104, kUebergangZeta = 1105;
constexpr int kKonusLabel = 2237, kUebergangZetaLabel = 2238;
constexpr int kKlappe = 1216, kKlappenProdukt = 1217, kKlappenFrei = 2236;
constexpr int kKlappeAuf = 1218, kKlappeZu = 1220, kKlappeLabel = 1391;
constexpr int kFormKombi = 1249, kSkizze = 1641;

// One source shared by all pages; it is empty until SetzeDefinitionsQuelle sets it.
CDlgZeta::DefinitionsQuelle& Quelle() {
  static CDlgZeta::DefinitionsQuelle q;
  return q;
}

// A closed table counts as none, so callers need only one null test before they use their
// fallback.
CTabZetaZub* ZetaZub() {
  CTabZetaZub* t = theDatenbank.m_pZetaZub;
  return t != nullptr && t->IsOpen() ? t : nullptr;
}

// A static-box sizer of `sizer` (searched through its children) whose box has id `id`.
wxStaticBoxSizer* FindeGruppe(wxSizer* sizer, int id) {
  if (sizer == nullptr) return nullptr;
  if (auto* s = dynamic_cast<wxStaticBoxSizer*>(sizer); s != nullptr && s->GetStaticBox()->GetId() == id) return s;
  // Items that hold a window instead of a sizer pass null and end at the first test.
  for (wxSizerItem* item : sizer->GetChildren())
    if (wxStaticBoxSizer* s = FindeGruppe(item->GetSizer(), id)) return s;
  return nullptr;
}

}  // namespace

void CDlgZeta::SetzeDefinitionsQuelle(DefinitionsQuelle quelle) { Quelle() = std::move(quelle); }

std::vector<std::pair<std::string, std::string>> CDlgZeta::Definitionen() {
  // A source that was set goes before the program's own tables.
  if (Quelle()) return Quelle()();
  // The program's source is created on the first call that needs it and then kept for all pages.
  static const ZetaTabellenQuelle programm = DatenbankZetaTabellenQuelle();
  return programm ? programm() : std::vector<std::pair<std::string, std::string>>{};
}

CDlgZeta::CDlgZeta(CZeta* zeta, const pages::ZetaSeitenArt& art, CRohr* rohr)
    : CDlgZeta(art.vorlage, zeta, zeta, art, rohr, 174) {}

// The data object and the resistances are passed separately, because the duct's page edits a
// CVerbLuft whose CZeta is only one of its members.
CDlgZeta::CDlgZeta(int vorlage, CQUARNBase* daten, CZeta* zeta, const pages::ZetaSeitenArt& art, CRohr* rohr, int hilfe)
    : CZntDialog(vorlage, daten, hilfe), m_pZeta(zeta), m_Art(art), m_pRohr(rohr) {
  for (int id : {1264, 1263, 1133, 1136}) Felder().AddHighlightId(id);
}

// There is no key without a pipe or on template 507, the duct's own page. Otherwise a CVerb gives
// "VERB" and every other pipe "SCHORN".
std::string CDlgZeta::UeberschriftSchluessel() const {
  if (m_pRohr == nullptr || TemplateId() == 507) return {};
  return dynamic_cast<CVerb*>(m_pRohr) != nullptr ? "VERB" : "SCHORN";
}

// The controls of a row have consecutive ids: row 2 has its combo at 1145 + 2 = 1147. The result
// is null when the template has no such control, and callers test for that.
CMyComboBox* CDlgZeta::Kombi(int zeile) const { return dynamic_cast<CMyComboBox*>(FindWindow(kBezeichnung + zeile)); }
wxTextCtrl* CDlgZeta::FreiEdit(int zeile) const { return dynamic_cast<wxTextCtrl*>(FindWindow(kFrei + zeile)); }

// The value is recognised by its address; any value that is not a row's count gives -1.
int CDlgZeta::ZeileVonAnzahl(const CWerte* wert) const {
  for (int i = 0; i < kZeilen; ++i)
    if (wert == &m_pZeta->m_Eintrag[i].m_Anzahl) return i;
  return -1;
}

void CDlgZeta::ZeigeGruppe(int id, bool zeigen) {
  if (wxStaticBoxSizer* s = FindeGruppe(GetSizer(), id)) {
    s->ShowItems(zeigen);
    s->GetStaticBox()->Show(zeigen);
  }
}

// Callers may repeat a call with the same state: a value already bound is not added a second time.
void CDlgZeta::BindeSichtbar(CWerte* wert, bool gebunden) {
  if (gebunden) {
    if (!Felder().IstGebunden(wert)) Felder().AddWert(wert);
  } else {
    Felder().RemoveWert(wert);
  }
}

void CDlgZeta::OnInitDialog() {
  CZeta& z = *m_pZeta;
  if (m_Art.NurZeilen())
    for (int id : {1263, 1133, 1136}) ZeigeGruppe(id, false);
  // From here to the end of the set-up, the choosing functions neither read the half-filled
  // controls nor change the stored values.
  m_bInit = true;
  for (int i = 0; i < kZeilen; ++i) {
    CEinzelWiderstand& e = z.m_Eintrag[i];
    if (CParsedEdit::SubclassWert(&e.m_Anzahl, this)) Felder().AddWert(&e.m_Anzahl);
    if (auto* a = dynamic_cast<CParsedEdit*>(FindWindow(kAnzahl + i)))
      a->AttachSpin(dynamic_cast<wxSpinButton*>(FindWindow(kSpin + i)));
    // The angle is not bound here, since ZeigeZeile does that only for rows that show it.
    CParsedEdit::SubclassWert(&e.m_Winkel, this);
    if (CParsedEdit::SubclassWert(&e.m_Zeta, this)) Felder().AddWert(&e.m_Zeta);
    if (CMyComboBox* k = Kombi(i)) {
      // The row number is captured by value because the loop variable is gone when the event
      // arrives.
      k->Bind(wxEVT_COMBOBOX, [this, i](wxCommandEvent& ev) { WaehleWiderstand(i, ev.GetSelection()); });
      k->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& ev) { OnTaste(ev, i); });
    }
    if (wxTextCtrl* f = FreiEdit(i)) f->Bind(wxEVT_CHAR_HOOK, [this, i](wxKeyEvent& ev) { OnTaste(ev, i); });
  }
  FuelleKombis();

  if (!m_Art.NurZeilen()) {
    if (auto* h = dynamic_cast<CMyComboBox*>(FindWindow(kSchallHersteller))) {
      // Without the table the list has the single entry for free input. It stands at index 0,
      // which WaehleSchallHersteller treats as free input.
      if (CTabZetaZub* t = ZetaZub()) {
        t->FillList(h->Liste(), z.m_SchalldArt.m_strWert, CTabZetaZub::kSchalldaempfer);
      } else {
        h->ResetContent();
        h->AddString(LoadStringOr(10689, "freie Eingabe"));
        h->SetCurSel(0);
      }
      h->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& ev) { WaehleSchallHersteller(ev.GetSelection()); });
      // The direct call shows the fields that fit the preselected manufacturer; with m_bInit set
      // it writes nothing to the stored values.
      WaehleSchallHersteller(h->GetCurSel());
    }
    if (auto* p = dynamic_cast<CMyComboBox*>(FindWindow(kSchallProdukt)))
      p->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& ev) { WaehleSchallProdukt(ev.GetSelection()); });
    // Both values get their edits here, but ZeigeSchalldaempferModus binds only the one in use.
    for (CWerte* w : {static_cast<CWerte*>(&z.m_SchalldDruck), static_cast<CWerte*>(&z.m_SchalldZeta)})
      CParsedEdit::SubclassWert(w, this);

    CParsedEdit::SubclassWert(&z.m_VerengungWinkel, this);
    CParsedEdit::SubclassWert(&z.m_VerengungZeta, this);
    if (auto* u = dynamic_cast<CMyComboBox*>(FindWindow(kUebergang))) {
      u->ResetContent();
      for (const pages::Text& t : pages::kTxtUebergaenge) u->AddString(t.Lade());
      const int modus = z.m_VerengungModus.m_nWert;
      // A stored mode outside 0 to 3 is shown as 0, so 7 selects the first entry. The stored value
      // itself stays until the user chooses.
      u->SetCurSel(modus >= 0 && modus < 4 ? modus : 0);
      u->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& ev) { WaehleUebergang(ev.GetSelection()); });
      WaehleUebergang(u->GetCurSel());
    }
  }

  if (!m_Art.eintritt && !m_Art.NurZeilen()) {
    if (m_Art.klappe) {
      CParsedEdit::SubclassWert(&z.m_ZetaKlappeAuf, this);
      CParsedEdit::SubclassWert(&z.m_ZetaKlappeZu, this);
      if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kKlappe))) {
        if (CTabZetaZub* t = ZetaZub()) {
          // Nothing is preselected by name here, as the choice is made below from the stored kind.
          t->FillList(k->Liste(), {}, CTabZetaZub::kAbgasklappe);
        } else {
          k->ResetContent();
          // The position in this list is the number stored as the damper's kind, so the order must
          // not change.
          const pages::Text arten[] = {{10690, "nicht vorhanden"},
                                       {10691, "vorhanden, Typ unbekannt"},
                                       {10692, "nach DIN3388-2 (mechanisch)"},
                                       {10693, "nach DIN3388-4 (thermisch)"},
                                       {10830, "Rückströmsicherung"}};
          for (const pages::Text& a : arten) k->AddString(a.Lade());
        }
        // The stored kind, or the stored manufacturer by its exact name; a manufacturer the table
        // no longer holds selects nothing and keeps the damper's values.
        int wahl = -1;
        const int art = z.m_KlappeArt.m_nWert;
        if (art >= 0 && art < pages::kKlappenArten) {
          wahl = art;
        } else {
          // The manufacturers follow the fixed kinds in the list, so the search by name starts
          // behind them and stops at the first match.
          for (int i = pages::kKlappenArten; i < k->Anzahl() && wahl < 0; ++i)
            if (k->GetLBText(i) == z.m_KlappeText.m_strWert) wahl = i;
        }
        k->SetCurSel(wahl);
        k->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& ev) { WaehleKlappe(ev.GetSelection()); });
        if (auto* p = dynamic_cast<CMyComboBox*>(FindWindow(kKlappenProdukt)))
          p->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& ev) { WaehleKlappenProdukt(ev.GetSelection()); });
        // Minus one is allowed here and shows the stored values without a selection.
        WaehleKlappe(wahl);
      }
    } else {
      ZeigeGruppe(1136, false);
    }
  }

  // The rows come after FuelleKombis, because ZeigeZeile needs its finding whether a stored
  // fitting is in the list.
  for (int i = 0; i < kZeilen; ++i) {
    ZeigeZeile(i);
    AktualisiereZeile(i, false);
  }
  if (m_Art.eintritt && !m_Art.weitereEintritte)
    if (auto* b = dynamic_cast<wxStaticBox*>(FindWindow(1136)))
      b->SetLabel(wxString::FromUTF8(pages::kTxtZusammenfuehrung.Lade()));
  if (!m_Art.NurZeilen()) ZeigeSchalldaempferModus();

  // The value is checked first. If it was a row's count, the row is then locked or opened and the
  // focus may move into it.
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    auto* wert = reinterpret_cast<CWerte*>(l);
    const std::intptr_t antwort = Felder().OnWertPruefen(wert);
    if (const int zeile = ZeileVonAnzahl(wert); zeile >= 0) {
      AktualisiereZeile(zeile, true);
      CZntDialog::UpdateData(0);
    }
    return antwort;
  });
  // The silencer's two values switch between pressure and zeta, a row's designation between list
  // and free input.
  BindeNachricht(*this, QUARNM_EINGABE, [this](std::uintptr_t, std::intptr_t l) -> std::intptr_t {
    auto* wert = reinterpret_cast<CWerte*>(l);
    if (wert == &m_pZeta->m_SchalldDruck || wert == &m_pZeta->m_SchalldZeta) {
      SchalteSchalldaempferModus();
      return 1;
    }
    for (int i = 0; i < kZeilen; ++i)
      if (wert == &m_pZeta->m_Eintrag[i].m_Bezeichnung) SchalteEingabe(i);
    return 1;
  });
  // With a pipe, the lists are filtered again on each showing, as its system and diameter may have
  // changed meanwhile.
  Bind(wxEVT_SHOW, [this](wxShowEvent& ev) {
    if (ev.IsShown() && m_pRohr != nullptr) LadeListen();
    ev.Skip();
  });
  // The flag has to fall before the final UpdateData, after which the handlers store the user's
  // input.
  m_bInit = false;
  UpdateData(0);
  Layout();
}

// Fills the row combos with the definitions that pass the filter for the page's kind, the pipe's
// system and its diameter; without a pipe both numbers are 0. It then selects each row's stored
// fitting.
void CDlgZeta::FuelleKombis() {
  const int system = m_pRohr != nullptr ? m_pRohr->GetSystemNr() : 0;
  const double d = m_pRohr != nullptr ? m_pRohr->m_Dh.m_dWert : 0.0;
  m_Listen = pages::FiltereDefinitionen(Definitionen(), m_Art, system, d);
  bool voll = false;
  for (int i = 0; i < kZeilen; ++i) {
    CMyComboBox* k = Kombi(i);
    if (k == nullptr) continue;
    // On an entry page the first row offers entries, the other rows resistances.
    const std::vector<std::string>& liste = m_Art.eintritt && i == 0 ? m_Listen.eintritte : m_Listen.widerstaende;
    k->ResetContent();
    for (std::size_t j = 0; j < liste.size(); ++j) {
      const int index = k->AddString(pages::DefinitionsBezeichnung(liste[j]));
      // A negative index means the combo took no more. The entry is left out and the message
      // appears once, however many entries are missing.
      if (index < 0) {
        if (!voll) QMessageBox(pages::kTxtKeinPlatzListe.Lade(), {}, MB_OK);
        voll = true;
        continue;
      }
      // The entry carries the position of its definition, since the two can differ: if definition
      // 3 was left out, the next entry added at index 3 carries 4.
      k->SetItemData(index, static_cast<std::intptr_t>(j));
    }
    // The row's fitting by its exact designation; one the list does not offer stays as it is.
    const CEinzelWiderstand& e = m_pZeta->m_Eintrag[i];
    const int def = pages::FindeDefinition(liste, e.m_Bezeichnung.m_strWert);
    int wahl = -1;
    // The search goes by the carried position, so a definition that found no room in the combo is
    // not selected either.
    for (int j = 0; j < k->Anzahl() && def >= 0 && wahl < 0; ++j)
      if (k->GetItemData(j) == def) wahl = j;
    k->SetCurSel(wahl);
    // A stored designation without a matching entry is marked, and ZeigeZeile then shows it as
    // text. An empty designation is not marked.
    m_Fremd[static_cast<std::size_t>(i)] = wahl < 0 && !e.m_Bezeichnung.m_strWert.empty();
  }
}

// Pending input is stored before the combos are emptied and shown again once they are filled. The
// pipe's filter is asked before the filtering.
void CDlgZeta::LadeListen() {
  if (!m_bInit) UpdateData(1);
  if (m_pRohr != nullptr) m_pRohr->GetZetaFilter(m_Art.maske);
  FuelleKombis();
  for (int i = 0; i < kZeilen; ++i) {
    ZeigeZeile(i);
    AktualisiereZeile(i, false);
  }
  if (!m_bInit) UpdateData(0);
}

// The free-text edits are not covered by the base class, so they are taken before its exchange on
// storing and filled after it on showing.
int CDlgZeta::UpdateData(int store) {
  if (store) {
    for (int i = 0; i < kZeilen; ++i) {
      wxTextCtrl* f = FreiEdit(i);
      CEinzelWiderstand& e = m_pZeta->m_Eintrag[i];
      // Only text typed into a visible edit counts, and only for a row in free input. A row in
      // list mode keeps the designation its definition gave it.
      if (f == nullptr || !f->IsShown() || !f->IsModified() || e.m_nReserviert != 0) continue;
      e.m_Bezeichnung.m_strWert = f->GetValue().utf8_string();
      // Without this the same text would count as new at the next store and could overwrite a
      // designation set in between.
      f->DiscardEdits();
    }
    for (auto [id, wert] :
         {std::pair{kSchallFrei, &m_pZeta->m_SchalldBezeichnung}, std::pair{kKlappenFrei, &m_pZeta->m_KlappeText2}}) {
      auto* f = dynamic_cast<wxTextCtrl*>(FindWindow(id));
      if (f == nullptr || !f->IsShown() || !f->IsModified()) continue;
      wert->m_strWert = f->GetValue().utf8_string();
      f->DiscardEdits();
    }
  }
  const int ok = CZntDialog::UpdateData(store);
  if (!store) {
    // The edit with the focus is left alone, so that a refresh does not disturb typing.
    for (int i = 0; i < kZeilen; ++i)
      if (wxTextCtrl* f = FreiEdit(i); f != nullptr && !f->HasFocus())
        f->ChangeValue(wxString::FromUTF8(m_pZeta->m_Eintrag[i].m_Bezeichnung.m_strWert));
  }
  return ok;
}

// The input status is renewed only after a successful store; otherwise the old one stays.
void CDlgZeta::SaveAndEnd() {
  if (!UpdateData(1)) return;
  m_pZeta->m_nEingabeStatus = Felder().ValidateAll();
}

// A row in free input shows the editable text. A row in list mode shows the combo, or, if its
// designation is not in the list, the same text field without editing.
void CDlgZeta::ZeigeZeile(int zeile) {
  CEinzelWiderstand& e = m_pZeta->m_Eintrag[zeile];
  const bool liste = e.m_nReserviert != 0;
  const bool frei = !liste || m_Fremd[static_cast<std::size_t>(zeile)];
  if (CMyComboBox* k = Kombi(zeile)) k->Show(!frei);
  if (wxTextCtrl* f = FreiEdit(zeile)) {
    f->Show(frei);
    f->SetEditable(!liste);
    f->ChangeValue(wxString::FromUTF8(e.m_Bezeichnung.m_strWert));
  }
  // The angle is visible and bound only for an entry with m_bHosenstueck set.
  const bool winkel = e.m_bHosenstueck != 0;
  if (wxWindow* w = FindWindow(kWinkel + zeile)) w->Show(winkel);
  BindeSichtbar(&e.m_Winkel, winkel);
  if (auto* z = dynamic_cast<CParsedEdit*>(FindWindow(kZetaEdit + zeile))) z->SetReadOnly(liste);
  Layout();
}

// Locks or opens a row's fields by its count. The lock state is kept per row, so that the change
// from locked to open can be noticed.
void CDlgZeta::AktualisiereZeile(int zeile, bool fokus) {
  CEinzelWiderstand& e = m_pZeta->m_Eintrag[zeile];
  auto& gesperrt = m_Gesperrt[static_cast<std::size_t>(zeile)];
  auto* winkel = dynamic_cast<CParsedEdit*>(FindWindow(kWinkel + zeile));
  auto* zeta = dynamic_cast<CParsedEdit*>(FindWindow(kZetaEdit + zeile));
  CMyComboBox* k = Kombi(zeile);
  wxTextCtrl* f = FreiEdit(zeile);
  if (e.m_Anzahl.m_nWert == 0) {
    // The row's pending entry is taken directly before its fields are locked.
    if (!m_bInit && !gesperrt) Felder().CommitModifiedEdits();
    if (k != nullptr) k->Enable(false);
    if (f != nullptr) f->Enable(false);
    if (winkel != nullptr) winkel->EnableField(false);
    if (zeta != nullptr) zeta->EnableField(false);
    gesperrt = true;
    return;
  }
  // With a count above or below 0 the rule decides field by field, and its read-only setting
  // replaces the one from ZeigeZeile.
  const pages::ZeilenZustand zz = pages::ZeilenZustandFuer(e, zeile, m_Art);
  if (auto* a = dynamic_cast<CParsedEdit*>(FindWindow(kAnzahl + zeile))) a->EnableField(zz.anzahl);
  if (wxWindow* s = FindWindow(kSpin + zeile)) s->Enable(zz.anzahl);
  if (k != nullptr) k->Enable(zz.bezeichnung);
  if (f != nullptr) f->Enable(zz.bezeichnung);
  if (winkel != nullptr) winkel->EnableField(zz.winkel);
  if (zeta != nullptr) {
    zeta->EnableField(zz.zeta);
    zeta->SetReadOnly(zz.zetaNurLesen);
  }
  // The focus moves only when the user opens a locked row: going from 0 to 2 moves it, going from
  // 2 to 3 does not. It goes to whichever of the two designation controls is visible.
  if (gesperrt && fokus && zz.bezeichnung) {
    const bool frei = f != nullptr && f->IsShown();
    if (frei)
      f->SetFocus();
    else if (k != nullptr)
      k->SetFocus();
  }
  gesperrt = false;
}

// The order counts: pending input is stored, the row emptied, the definition applied, the row
// marked as list input, and only then are the controls set from the result.
void CDlgZeta::WaehleWiderstand(int zeile, int index) {
  CMyComboBox* k = Kombi(zeile);
  if (k == nullptr || index < 0 || index >= k->Anzahl()) return;
  UpdateData(1);
  // The definition is the one the entry carries, not the one at the same place of the list.
  const std::vector<std::string>& liste = m_Art.eintritt && zeile == 0 ? m_Listen.eintritte : m_Listen.widerstaende;
  const auto def = static_cast<std::size_t>(k->GetItemData(index));
  // This also stops an entry without a valid position, because a negative number turns into a very
  // large one in the cast.
  if (def >= liste.size()) return;
  CEinzelWiderstand& e = m_pZeta->m_Eintrag[zeile];
  pages::LeereFuerAuswahl(e);
  // Without a pipe, -1 is passed as the system's value.
  const double systemWert = m_pRohr != nullptr ? m_pRohr->GetSystemWert() : -1.0;
  m_pZeta->SetEintragAusText(liste[def], m_Art.maske, zeile, systemWert);
  e.m_nReserviert = 1;
  m_Fremd[static_cast<std::size_t>(zeile)] = false;
  k->SetCurSel(index);
  ZeigeZeile(zeile);
  AktualisiereZeile(zeile, false);
  UpdateData(0);
}

// Turns the row's kind of input around: m_nReserviert 0 means free input and leads to the list,
// anything else leads to free input.
void CDlgZeta::SchalteEingabe(int zeile) {
  UpdateData(1);
  CEinzelWiderstand& e = m_pZeta->m_Eintrag[zeile];
  const bool liste = e.m_nReserviert == 0;
  pages::SetzeEingabeArt(e, liste);
  m_Fremd[static_cast<std::size_t>(zeile)] = false;
  // A row that changes to the list starts without a selection.
  if (CMyComboBox* k = Kombi(zeile); k != nullptr && liste) k->SetCurSel(-1);
  ZeigeZeile(zeile);
  AktualisiereZeile(zeile, false);
  UpdateData(0);
  // The focus is set last, once ZeigeZeile has made the control visible.
  if (liste) {
    if (CMyComboBox* k = Kombi(zeile)) k->SetFocus();
  } else if (wxTextCtrl* f = FreiEdit(zeile)) {
    f->SetFocus();
  }
}

void CDlgZeta::OnTaste(wxKeyEvent& e, int zeile) {
  // Plain F6 is used up here even when the row may not switch, which is the case with count 0, a
  // fixed entry or an automatic one.
  if (e.GetKeyCode() == WXK_F6 && !e.HasAnyModifiers()) {
    const CEinzelWiderstand& w = m_pZeta->m_Eintrag[zeile];
    if (w.m_Anzahl.m_nWert != 0 && !pages::IstFesterEintritt(w, zeile, m_Art) && w.m_bAutomatisch == 0)
      SchalteEingabe(zeile);
    return;
  }
  e.Skip();
}

// Exactly one of pressure and zeta is bound and visible. The store comes first, while the field
// shown so far is still bound.
void CDlgZeta::ZeigeSchalldaempferModus() {
  if (!m_bInit) UpdateData(1);
  const bool druck = m_pZeta->m_bSchalldDruck != 0;
  BindeSichtbar(&m_pZeta->m_SchalldDruck, druck);
  BindeSichtbar(&m_pZeta->m_SchalldZeta, !druck);
  if (wxWindow* w = FindWindow(kSchallDruck)) w->Show(druck);
  if (wxWindow* w = FindWindow(kSchallPa)) w->Show(druck);
  if (wxWindow* w = FindWindow(kSchallZeta)) w->Show(!druck);
  Layout();
  if (!m_bInit) UpdateData(0);
}

void CDlgZeta::SchalteSchalldaempferModus() {
  UpdateData(1);
  // Any nonzero mode becomes 0, and 0 becomes 1.
  m_pZeta->m_bSchalldDruck = m_pZeta->m_bSchalldDruck != 0 ? 0 : 1;
  ZeigeSchalldaempferModus();
  if (wxWindow* w = FindWindow(m_pZeta->m_bSchalldDruck != 0 ? kSchallDruck : kSchallZeta)) w->SetFocus();
}

// Index 0 is free input: pressure and zeta can be typed and the product is a text. A manufacturer
// locks both fields and offers its products instead.
void CDlgZeta::WaehleSchallHersteller(int index) {
  auto* h = dynamic_cast<CMyComboBox*>(FindWindow(kSchallHersteller));
  if (h == nullptr || index < 0 || index >= h->Anzahl()) return;
  if (!m_bInit) UpdateData(1);
  CZeta& z = *m_pZeta;
  h->SetCurSel(index);
  // On opening, the stored name is kept, even if the combo shows something else.
  if (!m_bInit) z.m_SchalldArt.m_strWert = h->GetLBText(index);
  auto* produkt = dynamic_cast<CMyComboBox*>(FindWindow(kSchallProdukt));
  auto* frei = dynamic_cast<wxTextCtrl*>(FindWindow(kSchallFrei));
  const bool freieEingabe = index == 0;
  for (int id : {kSchallDruck, kSchallZeta})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(freieEingabe);
  if (produkt != nullptr) produkt->Show(!freieEingabe);
  if (frei != nullptr) {
    frei->Show(freieEingabe);
    frei->ChangeValue(wxString::FromUTF8(z.m_SchalldBezeichnung.m_strWert));
  }
  if (!freieEingabe && produkt != nullptr) {
    if (CTabZetaZub* t = ZetaZub())
      t->FillComboBox(produkt->Liste(), h->GetLBText(index), z.m_SchalldBezeichnung.m_strWert,
                      CTabZetaZub::kSchalldaempfer);
    else
      produkt->ResetContent();
    // A product the table no longer holds keeps its values while the page opens.
    if (produkt->GetCurSel() < 0 && !m_bInit) {
      // The user has chosen another manufacturer and no product matches, so the figures of the
      // former product are dropped.
      z.m_SchalldDruck.m_dWert = 0.0;
      z.m_SchalldZeta.m_dWert = 0.0;
    }
  }
  Layout();
  if (!m_bInit) UpdateData(0);
}

void CDlgZeta::WaehleSchallProdukt(int index) {
  auto* produkt = dynamic_cast<CMyComboBox*>(FindWindow(kSchallProdukt));
  if (produkt == nullptr || index < 0 || index >= produkt->Anzahl()) return;
  UpdateData(1);
  CZeta& z = *m_pZeta;
  produkt->SetCurSel(index);
  z.m_SchalldBezeichnung.m_strWert = produkt->GetLBText(index);
  // These values stay if the table is not open: both figures 0 and the mode pressure.
  double druck = 0.0, zeta = 0.0;
  int flag = 1;
  if (CTabZetaZub* t = ZetaZub()) t->GetOeffnung(static_cast<long>(produkt->GetItemData(index)), druck, zeta, flag);
  z.m_SchalldDruck.m_dWert = druck;
  z.m_SchalldZeta.m_dWert = zeta;
  z.m_bSchalldDruck = flag;
  // The new figures must be in the controls before the mode is shown, since
  // ZeigeSchalldaempferModus starts by storing the controls and would otherwise bring the old ones
  // back.
  UpdateData(0);
  ZeigeSchalldaempferModus();
}

// Indexes outside 0 to 3 are ignored. The rule for the transition decides whether the angle and
// the zeta are visible and bound.
void CDlgZeta::WaehleUebergang(int index) {
  if (index < 0 || index > 3) return;
  if (!m_bInit) UpdateData(1);
  CZeta& z = *m_pZeta;
  const pages::UebergangRegel r = pages::UebergangFuer(index);
  for (int id : {kKonusWinkel, kKonusLabel})
    if (wxWindow* w = FindWindow(id)) w->Show(r.winkel);
  for (int id : {kUebergangZeta, kUebergangZetaLabel})
    if (wxWindow* w = FindWindow(id)) w->Show(r.zeta);
  BindeSichtbar(&z.m_VerengungWinkel, r.winkel);
  BindeSichtbar(&z.m_VerengungZeta, r.zeta);
  // Only a choice by the user changes the mode and the status. A rule that zeroes sets the zeta to
  // 0 and marks it as calculated; the others mark it as the user's value.
  if (!m_bInit) {
    z.m_VerengungModus.m_nWert = static_cast<std::int16_t>(index);
    if (r.nullen) {
      z.m_VerengungZeta.m_dWert = 0.0;
      z.m_VerengungZeta.m_nStatus = CWerte::STATUS_BERECHNET;
    } else {
      z.m_VerengungZeta.m_nStatus = CWerte::STATUS_BENUTZER;
    }
  }
  Layout();
  if (!m_bInit) UpdateData(0);
}

// Unlike the other choosing functions this one accepts -1, for a stored manufacturer that is not
// in the list. The first manufacturer's rule then sets the fields, and no value is changed.
void CDlgZeta::WaehleKlappe(int index) {
  auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kKlappe));
  if (k == nullptr || index >= k->Anzahl()) return;
  if (!m_bInit) UpdateData(1);
  CZeta& z = *m_pZeta;
  // No selection (a stored manufacturer the table no longer holds): its values are shown as they are.
  const pages::KlappenRegel r = index >= 0 ? pages::KlappeFuer(index) : pages::KlappeFuer(pages::kKlappenArten);
  const bool hersteller = index >= pages::kKlappenArten || index < 0;
  if (!m_bInit && index >= 0) {
    k->SetCurSel(index);
    z.m_KlappeArt.m_nWert = static_cast<std::int16_t>(index);
    // The name is stored for manufacturers only; the fixed kinds are known by their number and
    // clear it.
    z.m_KlappeText.m_strWert = hersteller ? k->GetLBText(index) : std::string();
    if (r.vorschlagAuf) z.fnGetVorschlag(&z.m_ZetaKlappeAuf);
    if (r.vorschlagZu) z.fnGetVorschlag(&z.m_ZetaKlappeZu);
    // This kind takes fixed figures, 1.2 open and 1000 closed, both marked as suggestions.
    if (r.rueckstroem) {
      z.m_ZetaKlappeAuf.m_dWert = 1.2;
      z.m_ZetaKlappeZu.m_dWert = 1000.0;
      z.m_ZetaKlappeAuf.m_nStatus = CWerte::STATUS_VORSCHLAG;
      z.m_ZetaKlappeZu.m_nStatus = CWerte::STATUS_VORSCHLAG;
    }
  }
  if (wxWindow* w = FindWindow(kKlappeZu)) w->Show(r.zuSichtbar);
  for (int id : {kKlappeAuf, kKlappeLabel})
    if (wxWindow* w = FindWindow(id)) w->Show(r.aufSichtbar);
  for (int id : {kKlappeAuf, kKlappeZu})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(r.editsAktiv);
  BindeSichtbar(&z.m_ZetaKlappeAuf, r.aufSichtbar);
  BindeSichtbar(&z.m_ZetaKlappeZu, r.zuSichtbar);
  auto* produkt = dynamic_cast<CMyComboBox*>(FindWindow(kKlappenProdukt));
  auto* frei = dynamic_cast<wxTextCtrl*>(FindWindow(kKlappenFrei));
  // The product list and the text field exclude each other. With index -1 the list is hidden and
  // the stored product stands in the text field without editing.
  if (produkt != nullptr) produkt->Show(r.aufSichtbar && r.produktListe && index >= 0);
  if (frei != nullptr) {
    frei->Show(r.aufSichtbar && (!r.produktListe || index < 0));
    frei->SetEditable(index >= 0);
    frei->ChangeValue(wxString::FromUTF8(z.m_KlappeText2.m_strWert));
  }
  if (r.produktListe && index >= 0 && produkt != nullptr) {
    if (CTabZetaZub* t = ZetaZub())
      t->FillComboBox(produkt->Liste(), k->GetLBText(index), z.m_KlappeText2.m_strWert, CTabZetaZub::kAbgasklappe);
    else
      produkt->ResetContent();
    // On opening the stored figures stay; after a user's choice they follow the product selected
    // in the refilled list.
    if (!m_bInit) WaehleKlappenProdukt(produkt->GetCurSel());
  }
  Layout();
  if (!m_bInit) UpdateData(0);
}

// With no valid product, such as index -1, both zetas become 0 and the stored product name stays.
// The same zeros result when the table is not open.
void CDlgZeta::WaehleKlappenProdukt(int index) {
  auto* produkt = dynamic_cast<CMyComboBox*>(FindWindow(kKlappenProdukt));
  if (produkt == nullptr) return;
  UpdateData(1);
  CZeta& z = *m_pZeta;
  // Both figures now count as the user's, which ends the status of a suggestion from an earlier
  // kind.
  z.m_ZetaKlappeAuf.m_nStatus = CWerte::STATUS_BENUTZER;
  z.m_ZetaKlappeZu.m_nStatus = CWerte::STATUS_BENUTZER;
  double auf = 0.0, zu = 0.0;
  if (index >= 0 && index < produkt->Anzahl()) {
    produkt->SetCurSel(index);
    z.m_KlappeText2.m_strWert = produkt->GetLBText(index);
    if (CTabZetaZub* t = ZetaZub()) t->GetWerte(static_cast<long>(produkt->GetItemData(index)), auf, zu);
  }
  z.m_ZetaKlappeAuf.m_dWert = auf;
  z.m_ZetaKlappeZu.m_dWert = zu;
  UpdateData(0);
}

// --- combustion-air duct ---------------------------------------------------------------------------

CDlgVLuftLeitung::CDlgVLuftLeitung(CVerbLuft* luft, CRohr* rohr, int skizze)
    : CDlgZeta(507, luft, &luft->m_Zeta, pages::ZetaSeitenArtFuer(pages::ZetaErzeuger::Luftleitung, false, false), rohr,
               181),
      m_pLuft(luft),
      m_nSkizze(skizze) {
  for (int id : {1272, 1273}) Felder().AddHighlightId(id);
}

void CDlgVLuftLeitung::OnInitDialog() {
  CDlgZeta::OnInitDialog();
  // The base class has ended its own set-up and cleared the flag, so it is set again for the
  // fields added here.
  m_bInit = true;
  CVerbLuft& l = *m_pLuft;
  for (CWerte* w : {static_cast<CWerte*>(&l.m_L), static_cast<CWerte*>(&l.m_Dh), static_cast<CWerte*>(&l.m_r),
                    static_cast<CWerte*>(&l.m_Tl), static_cast<CWerte*>(&l.m_SummeZeta)})
    if (CParsedEdit::SubclassWert(w, this)) Felder().AddWert(w);
  // The second width is not bound yet; WaehleForm does that for the shapes that need it.
  CParsedEdit::SubclassWert(&l.m_b, this);
  if (auto* s = dynamic_cast<CParsedEdit*>(FindWindow(1260))) s->SetReadOnly(true);
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kFormKombi))) {
    k->ResetContent();
    for (const pages::Text& t : pages::kTxtFormen) k->AddString(t.Lade());
    const int form = l.m_QForm.m_nWert;
    // An unknown stored shape selects nothing in the combo, while WaehleForm below sets up the
    // fields as for shape 0.
    k->SetCurSel(form >= 0 && form < 3 ? form : -1);
    k->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& ev) { WaehleForm(ev.GetSelection()); });
  }
  WaehleForm(l.m_QForm.m_nWert);
  BindeNachricht(*this, QUARNM_AUSWAHL, [this](std::uintptr_t, std::intptr_t w) -> std::intptr_t {
    if (reinterpret_cast<CWerte*>(w) == &m_pLuft->m_r) RauhigkeitAuswahl();
    return 1;
  });
  if (wxWindow* s = FindWindow(kSkizze)) s->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { ZeichneSkizze(); });
  m_bInit = false;
  UpdateData(0);
  Layout();
}

// Shapes outside 0 to 2 are treated as 0. The store comes before the rebinding, while the first
// field still belongs to the value shown so far.
void CDlgVLuftLeitung::WaehleForm(int form) {
  if (form < 0 || form > 2) form = 0;
  if (!m_bInit) UpdateData(1);
  CVerbLuft& l = *m_pLuft;
  if (!m_bInit) l.m_QForm.m_nWert = static_cast<std::int16_t>(form);
  if (auto* k = dynamic_cast<CMyComboBox*>(FindWindow(kFormKombi)); k != nullptr && !m_bInit) k->SetCurSel(form);
  const pages::FormRegel r = pages::FormFuer(form);
  if (wxWindow* w = FindWindow(1250)) w->SetLabel(wxString::FromUTF8(r.erste));
  if (wxWindow* w = FindWindow(1253)) w->SetLabel(wxString::FromUTF8(pages::kTxtLichteWeite2));
  for (int id : {1253, 1254, 1255})
    if (wxWindow* w = FindWindow(id)) w->Show(r.breite2);
  // Edit 1251 serves two values: the diameter m_Dh for shape 0 and the width m_a for the others.
  // The value not in use is removed first, so that only one of them is bound.
  CWerte* erste = form == 0 ? static_cast<CWerte*>(&l.m_Dh) : static_cast<CWerte*>(&l.m_a);
  CWerte* andere = form == 0 ? static_cast<CWerte*>(&l.m_a) : static_cast<CWerte*>(&l.m_Dh);
  Felder().RemoveWert(andere);
  if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(1251))) e->BindeWert(erste);
  if (!Felder().IstGebunden(erste)) Felder().AddWert(erste);
  if (r.breite2) {
    if (!Felder().IstGebunden(&l.m_b)) Felder().AddWert(&l.m_b);
  } else {
    Felder().RemoveWert(&l.m_b);
  }
  Layout();
  if (!m_bInit) UpdateData(0);
}

// The roughness comes from a replaceable function or else from the dialog. Pending input is stored
// before, because the final UpdateData(0) would overwrite it.
bool CDlgVLuftLeitung::RauhigkeitAuswahl() {
  UpdateData(1);
  const double r = m_RauhigkeitWahl ? m_RauhigkeitWahl() : [this] {
    CDlgRauhAus dlg(this);
    return dlg.ShowModal() == wxID_OK ? dlg.m_dRauhigkeit : 0.0;
  }();
  // A cancelled dialog gives 0.0, and anything not above 0 leaves the roughness unchanged.
  if (r <= 0.0) return false;
  m_pLuft->m_r.m_dWert = r;
  m_pLuft->m_r.m_nStatus = CWerte::STATUS_BENUTZER;
  UpdateData(0);
  return true;
}

void CDlgVLuftLeitung::ZeichneSkizze() {
  auto* flaeche = dynamic_cast<wxWindow*>(FindWindow(kSkizze));
  if (flaeche == nullptr) return;
  // A paint handler needs this kind of device context even if it draws little, since it marks the
  // area as painted.
  wxPaintDC dc(flaeche);
  const wxSize g = flaeche->GetClientSize();
  dc.SetPen(wxPen(wxColour(0, 0, 0), 1));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  const int w = g.GetWidth(), h = g.GetHeight();
  // The appliance below left, the duct from the outside wall (62), from the room (63) or down
  // the chimney's air shaft (64) into it; the arrow marks the air's way.
  dc.DrawRectangle(8, h - 50, 36, 40);
  dc.DrawText("WE", 14, h - 40);
  dc.SetPen(wxPen(wxColour(0, 90, 200), 2));
  // The air's way ends in an arrow at the appliance.
  const auto pfeilLinks = [&dc](int x, int y) {
    dc.DrawLine(x, y, x + 8, y - 5);
    dc.DrawLine(x, y, x + 8, y + 5);
  };
  if (m_nSkizze == 64) {
    dc.DrawLine(w - 30, 10, w - 30, h - 30);
    // The appliance ends at x 44, so the duct stops at 46, just beside it. With a height of 120 it
    // runs at y 90, halfway down the box that spans 70 to 110.
    dc.DrawLine(w - 30, h - 30, 46, h - 30);
    pfeilLinks(46, h - 30);
  } else if (m_nSkizze == 62) {
    dc.DrawLine(w - 8, h - 30, 46, h - 30);
    pfeilLinks(46, h - 30);
  } else {
    // Every number other than 62 and 64 is drawn this way. The duct comes down at x 26, the middle
    // of the box, and stops 2 pixels above it with an arrow pointing down.
    dc.DrawLine(w - 8, 30, 26, 30);
    dc.DrawLine(26, 30, 26, h - 52);
    dc.DrawLine(26, h - 52, 21, h - 60);
    dc.DrawLine(26, h - 52, 31, h - 60);
  }
  dc.SetPen(wxPen(wxColour(0, 0, 0), 1));
  if (m_nSkizze == 62) dc.DrawLine(w - 4, 10, w - 4, h - 10);  // the outside wall
}
