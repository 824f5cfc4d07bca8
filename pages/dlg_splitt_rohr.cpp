/*
 * Shows two parts of a pipe run side by side and keeps them consistent while the user edits
 * lengths, heights, resistances and, in one mode, a cross-section. The owner sets the public
 * members first, then Aktualisiere derives limits, lists and visible fields from them. An edited
 * length or height comes back through a value-check message to HalteSummen, which adjusts the
 * other part. Before the results are used, Lies must store the fields and PruefeGrenzen can then
 * check the stored numbers.
 */
#include "pages/dlg_splitt_rohr.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>

#include "foundation/ui_hooks.h"
#include "foundation/units.h"
#include "pages/basic_pages.h"
#include "pages/core/basic_texts.h"
#include "pages/core/split_rules.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {
constexpr int kListeVor = 1473;
constexpr int kListeNach = 1475;
constexpr int kNach = 1474;
constexpr int kZurueck = 1476;
constexpr int kForm = 1216;
constexpr int kBild = 1477;

// All values are held and shown in metres. The limits given here stay in force for the
// cross-section only, since SetzeGrenzen replaces those of the lengths and heights.
void InitWert(CWDouble& w, int id, int einheitLabel, unsigned meldung, double min, double max) {
  w.Init(static_cast<std::uint16_t>(id), 0, 40, CWerte::CMD_HILFE, CWerte::EING_DOUBLE, EH_M, EH_M,
         static_cast<std::uint16_t>(einheitLabel), 0, static_cast<std::uint16_t>(meldung), min, max);
}

void Zeige(wxWindow& w, int id, bool an) {
  if (wxWindow* c = w.FindWindow(id)) c->Show(an);
}
void Beschrifte(wxWindow& w, int id, const std::string& text) {
  if (wxWindow* c = w.FindWindow(id)) c->SetLabel(wxString::FromUTF8(text));
}
}  // namespace

CDlgSplittRohr::CDlgSplittRohr(CQUARNBase* daten) : CZntDialog(kVorlage, nullptr, kHilfe) {
  (void)daten;  // the page binds no data object: its owner fills and reads it
  InitWert(m_L1, 1218, 1471, 59, 0.1, 99999);
  InitWert(m_H1, 1219, 1190, 60, 0.1, 99999);
  InitWert(m_L2, 1220, 1191, 59, 0.1, 99999);
  InitWert(m_H2, 1221, 1192, 60, 0.1, 99999);
  // The diameter and the first side share edit 1222 and unit label 1193, so only one of them may
  // be registered at a time. SetzeForm decides which.
  InitWert(m_Dm, 1222, 1193, 63, 0.05, 2.0);
  InitWert(m_S1, 1222, 1193, 65, 0.05, 2.0);
  InitWert(m_S2, 1223, 1194, 64, 0.05, 2.0);
  for (CWDouble* w : {&m_L1, &m_H1, &m_L2, &m_H2, &m_Dm, &m_S1, &m_S2}) w->m_nStatus = CWerte::STATUS_BENUTZER;
}

void CDlgSplittRohr::OnInitDialog() {
  HebeGruppenHervor(*this, {1469, 1470, 1310});
  // m_S1 is left out because its edit is already subclassed for m_Dm; SetzeForm later binds that
  // same edit to m_S1 when the shape needs it.
  for (CWDouble* w : {&m_L1, &m_H1, &m_L2, &m_H2, &m_Dm}) {
    CParsedEdit::SubclassWert(w, this);
    Felder().AddWert(w);
  }
  CParsedEdit::SubclassWert(&m_S2, this);
  Felder().AddWert(&m_S2);
  for (int id : {kListeVor, kListeNach})
    if (auto* l = dynamic_cast<wxListBox*>(FindWindow(id))) {
      wxFont f = GetFont();
      f.SetWeight(wxFONTWEIGHT_NORMAL);
      l->SetFont(f);
      l->Bind(wxEVT_LISTBOX_DCLICK, [this, id](wxCommandEvent&) { Verschiebe(id == kListeVor); });
    }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Verschiebe(true); }, kNach);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Verschiebe(false); }, kZurueck);
  if (auto* form = dynamic_cast<wxChoice*>(FindWindow(kForm)))
    form->Bind(wxEVT_CHOICE, [this, form](wxCommandEvent&) { SetzeForm(form->GetSelection()); });
  // The message carries the address of the edited value in its second parameter. HalteSummen
  // recognises the value by comparing that address.
  BindeNachricht(*this, QUARNM_WERTPRUEFEN,
                 [this](std::uintptr_t, std::intptr_t l) { return HalteSummen(reinterpret_cast<CWerte*>(l)); });
  if (wxWindow* bild = FindWindow(kBild)) bild->Bind(wxEVT_PAINT, &CDlgSplittRohr::OnPaint, this);
  Aktualisiere();
}

// The secondary-air mode has no branch of its own and keeps the group titles of the template. The
// totals, the lists and m_nForm must be set before the call, because limits, lines and visible
// fields are all computed from them.
void CDlgSplittRohr::Aktualisiere() {
  if (m_nModus == HOSENSTUECK) {
    Beschrifte(*this, 1469, pages::kTxtBisTrennung.Lade());
    Beschrifte(*this, 1470, pages::kTxtAbTrennung.Lade());
  } else if (m_nModus == WAERMETAUSCHER) {
    Beschrifte(*this, 1469, pages::kTxtBisWaermetauscher.Lade());
    Beschrifte(*this, 1470, pages::kTxtAbWaermetauscher.Lade());
  }
  const bool querschnitt = m_nModus == HOSENSTUECK;
  for (int id : {1310, kForm, 1222, 1512, 1478, 1193, 1472, 1223, 1194}) Zeige(*this, id, querschnitt);
  SetzeGrenzen();
  FuelleListen(0, 0);
  if (querschnitt) {
    SetzeForm(m_nForm);
  } else {
    UpdateData(0);
  }
  Layout();
}

// Must run again whenever the totals change. Edits 1219 and 1221 belong to the two heights and are
// enabled or locked together.
void CDlgSplittRohr::SetzeGrenzen() {
  const pages::CSplittGrenzen g = pages::SplittGrenzen(m_dGesamtL, m_dGesamtH);
  for (CWDouble* w : {&m_L1, &m_L2}) {
    w->m_dMin = g.lMin;
    w->m_dMax = g.lMax;
  }
  for (CWDouble* w : {&m_H1, &m_H2}) {
    w->m_dMin = g.hMin;
    w->m_dMax = g.hMax;
  }
  for (int id : {1219, 1221})
    if (auto* e = dynamic_cast<CParsedEdit*>(FindWindow(id))) e->EnableField(g.hoeheAktiv);
}

// Rebuilds both lists together with their line-to-entry tables. A line number is not an entry
// index: with entry 0 of a chimney section hidden, the first line can stand for entry 1. A
// requested line that no longer exists falls back to the first.
void CDlgSplittRohr::FuelleListen(int zeileVor, int zeileNach) {
  auto fuelle = [this](int id, const CZeta& liste, std::vector<int>& eintraege, int zeile) {
    eintraege.clear();
    auto* box = dynamic_cast<wxListBox*>(FindWindow(id));
    if (box != nullptr) box->Clear();
    for (const pages::CSplittZeile& z : pages::SplittZeilen(liste, m_bSchornstein)) {
      eintraege.push_back(z.eintrag);
      if (box != nullptr) box->Append(wxString::FromUTF8(z.text));
    }
    if (box != nullptr && !eintraege.empty())
      box->SetSelection(zeile >= 0 && zeile < static_cast<int>(eintraege.size()) ? zeile : 0);
  };
  fuelle(kListeVor, m_Liste1, m_Zeilen1, zeileVor);
  fuelle(kListeNach, m_Liste2, m_Zeilen2, zeileNach);
}

std::vector<int> CDlgSplittRohr::ZeilenEintraege(bool vorher) const { return vorher ? m_Zeilen1 : m_Zeilen2; }

void CDlgSplittRohr::WaehleZeile(bool vorher, int zeile) {
  if (auto* box = dynamic_cast<wxListBox*>(FindWindow(vorher ? kListeVor : kListeNach))) box->SetSelection(zeile);
}

bool CDlgSplittRohr::Verschiebe(bool nach) {
  auto* box = dynamic_cast<wxListBox*>(FindWindow(nach ? kListeVor : kListeNach));
  const std::vector<int>& zeilen = nach ? m_Zeilen1 : m_Zeilen2;
  const int zeile = box != nullptr ? box->GetSelection() : wxNOT_FOUND;
  if (zeile == wxNOT_FOUND || zeile >= static_cast<int>(zeilen.size())) return false;
  // Copied out now, because FuelleListen rebuilds the table that `zeilen` refers to.
  const int k = zeilen[static_cast<std::size_t>(zeile)];
  CZeta& quelle = nach ? m_Liste1 : m_Liste2;
  CZeta& ziel = nach ? m_Liste2 : m_Liste1;
  if (!pages::VerschiebeStueck(quelle, ziel, k, m_bSchornstein)) {
    QMessageBeep(MB_ICONEXCLAMATION);
    return false;
  }
  // The other list's selection has to be read before FuelleListen clears both boxes.
  const int andere = dynamic_cast<wxListBox*>(FindWindow(nach ? kListeNach : kListeVor)) != nullptr
                         ? dynamic_cast<wxListBox*>(FindWindow(nach ? kListeNach : kListeVor))->GetSelection()
                         : 0;
  if (nach)
    FuelleListen(zeile, andere);
  else
    FuelleListen(andere, zeile);
  return true;
}

std::intptr_t CDlgSplittRohr::HalteSummen(CWerte* wert) {
  // Takes the number just typed into the members first; otherwise the sums would be balanced with
  // the previous one.
  UpdateData(1);
  pages::CSplittWerte w{m_L1.m_dWert, m_H1.m_dWert, m_L2.m_dWert, m_H2.m_dWert};
  pages::CSplittWert welcher{};
  if (wert == &m_L1)
    welcher = pages::CSplittWert::L1;
  else if (wert == &m_L2)
    welcher = pages::CSplittWert::L2;
  else if (wert == &m_H1)
    welcher = pages::CSplittWert::H1;
  else if (wert == &m_H2)
    welcher = pages::CSplittWert::H2;
  else
    return 0;
  pages::HalteSummen(w, welcher, m_dGesamtL, m_dGesamtH);
  m_L1.m_dWert = w.l1;
  m_H1.m_dWert = w.h1;
  m_L2.m_dWert = w.l2;
  m_H2.m_dWert = w.h2;
  UpdateData(0);
  return 1;
}

// The first part leads: with a total length of 5.0 m and l1 = 3.2 m, l2 becomes 1.8 m. The signs
// carry through, so a total height of -2.0 m and h1 = -0.5 m give h2 = -1.5 m. After a syntax
// error the second part is not recomputed.
bool CDlgSplittRohr::Lies() {
  if (!UpdateData(1)) return false;
  m_L2.m_dWert = m_dGesamtL - m_L1.m_dWert;
  m_H2.m_dWert = m_dGesamtH - m_H1.m_dWert;
  return true;
}

void CDlgSplittRohr::Uebernehmen() { Lies(); }

// Works on the stored values, so Lies has to come first. Lengths are checked before heights and
// the cross-section, and the first fault ends the search. Heights are skipped for a run without
// height, and of the cross-section only the values used by the current shape are checked.
bool CDlgSplittRohr::PruefeGrenzen() {
  std::vector<CWDouble*> werte = {&m_L1, &m_L2};
  if (m_dGesamtH != 0.0) werte.insert(werte.end(), {&m_H1, &m_H2});
  if (m_nModus == HOSENSTUECK) {
    werte.push_back(m_nForm == 0 ? &m_Dm : &m_S1);
    if (m_nForm >= 2) werte.push_back(&m_S2);
  }
  for (CWDouble* w : werte) {
    std::string meldung;
    int fehler = 0;
    w->CheckLimits(meldung, nullptr, &fehler);
    if (fehler == 0) continue;
    if (wxWindow* feld = FindWindow(w->m_nID)) feld->SetFocus();
    Felder().OnPrompt(PROMPT_FEHLER, &meldung);
    return false;
  }
  return true;
}

// Switches the shared edit between diameter and side and registers exactly the values the shape
// uses: m_Dm for round, m_S1 for square, m_S1 and m_S2 for rectangular and oval. An unknown shape
// counts as round.
void CDlgSplittRohr::SetzeForm(int form) {
  if (form < 0 || form > 3) form = 0;
  // Must precede the rebinding, so that a number typed for the old shape goes into the old value
  // and not into the new one.
  UpdateData(1);
  m_nForm = form;
  // Needed when the shape comes from the owner and not from the combo. SetSelection sends no
  // choice event, so this does not call SetzeForm again.
  if (auto* c = dynamic_cast<wxChoice*>(FindWindow(kForm)); c != nullptr && c->GetSelection() != form)
    c->SetSelection(form);
  Zeige(*this, 1222, true);
  Zeige(*this, 1478, true);
  // Removing all three first keeps the two values of edit 1222 from being registered together.
  for (CWDouble* w : {&m_Dm, &m_S1, &m_S2}) Felder().RemoveWert(w);
  auto* edit = dynamic_cast<CParsedEdit*>(FindWindow(1222));
  const bool zweiSeiten = form >= 2;
  for (int id : {1472, 1194, 1223}) Zeige(*this, id, zweiSeiten && m_nModus == HOSENSTUECK);
  if (form == 0) {
    Beschrifte(*this, 1478, pages::kTxtDurchmesserKurz.Lade());
    if (edit != nullptr) edit->BindeWert(&m_Dm);
    Felder().AddWert(&m_Dm);
  } else {
    Beschrifte(*this, 1478, form == 1 ? pages::kTxtLichteWeite.Lade() : pages::kTxtLichteWeite1.Lade());
    if (edit != nullptr) edit->BindeWert(&m_S1);
    Felder().AddWert(&m_S1);
    if (zweiSeiten) {
      Beschrifte(*this, 1472, pages::kTxtLichteWeite2.Lade());
      Felder().AddWert(&m_S2);
    }
  }
  UpdateData(0);
  Layout();
}

// The run with the component: the part before (a connecting piece rising into the chimney, or a
// chimney section), the component as a box, the part after; a breeches piece forks the run.
void CDlgSplittRohr::OnPaint(wxPaintEvent& e) {
  // The handler is bound on the picture window but runs on the page, so the window to paint comes
  // from the event.
  auto* bild = dynamic_cast<wxWindow*>(e.GetEventObject());
  if (bild == nullptr) return;
  wxPaintDC dc(bild);
  const wxSize g = bild->GetClientSize();
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.SetPen(*wxLIGHT_GREY_PEN);
  dc.DrawRectangle(0, 0, g.x, g.y);
  const wxPen rohr(wxColour(60, 60, 60), 6);
  const wxPen neu(wxColour(0, 90, 200), 6);
  // The pipes end at the edges of the box, 10 pixels above and below the centre. In a picture of
  // 100 by 120 the centre is (50, 60), the box spans y 50 to 70, and the part before, drawn at the
  // bottom, runs up to y 70.
  const int mx = g.x / 2;
  const int my = g.y / 2;
  dc.SetPen(rohr);
  if (m_bSchornstein) {
    dc.DrawLine(mx, g.y - 6, mx, my + 10);  // chimney section before
  } else {
    dc.DrawLine(8, g.y - 12, mx, g.y - 12);  // connecting piece before
    dc.DrawLine(mx, g.y - 12, mx, my + 10);
  }
  dc.SetPen(neu);
  if (m_nModus == HOSENSTUECK) {
    dc.DrawLine(mx, my - 10, mx - 20, 8);
    dc.DrawLine(mx, my - 10, mx + 20, 8);
  } else {
    dc.DrawLine(mx, my - 10, mx, 6);
  }
  dc.SetPen(wxPen(wxColour(200, 0, 0), 2));
  dc.SetBrush(wxBrush(wxColour(255, 220, 200)));
  dc.DrawRectangle(mx - 12, my - 10, 24, 20);
}
