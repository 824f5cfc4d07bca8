/*
 * Shows a table of pressures per operating state and offers one button that shuts off everything.
 * The constructor takes the pressure data once and derives the states from it; choosing a state
 * only refills the table from that data. The button changes the document itself and closes the
 * dialog with OK, after which the calling function marks the document modified and posts a new
 * calculation. The command binding at the end decides when the dialog can be opened.
 */
#include "pages/dlg_druck_ver_h.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <utility>

#include "document/calc_document.h"
#include "document/commands.h"
#include "document/run_progress.h"
#include "uilib/command_ids.h"

using namespace xrc_steuerung;

namespace {
constexpr int kHinweis = 1706;
constexpr int kListe = 1707;
constexpr int kAlleSperren = 1708;
constexpr int kZustand = 1215;
}  // namespace

CDlgDruckVerH::CDlgDruckVerH(wxWindow* parent, CZenthorDoc& doc)
    : CQuarnXrcDialog(kVorlage, parent, 0, kHilfe), m_Doc(doc), m_Daten(pages::DruckDatenAus(doc)) {
  if (!Geladen()) return;
  if (auto* t = Fenster<wxStaticText>(this, kHinweis)) {
    t->SetForegroundColour(wxColour(0, 0, 255));
    t->SetLabel(W(pages::kTxtDruckHinweis1.Lade() + pages::kTxtDruckHinweis2.Lade() + pages::kTxtDruckHinweis3.Lade()));
    t->Wrap(FromDIP(460));
  }
  if (auto* liste = Fenster<wxListCtrl>(this, kListe)) {
    const char* titel[] = {"Feuerstätte", "Druck", "In Betrieb", "Absperrvorrichtung"};
    const int breite[] = {90, 100, 80, 140};
    for (int i = 0; i < 4; ++i) liste->AppendColumn(W(titel[i]), wxLIST_FORMAT_CENTRE, FromDIP(breite[i]));
  }
  // The states are appended to the combo in this order, so a combo position is also an index into
  // m_Zustaende.
  m_Zustaende = pages::Betriebszustaende(m_Daten);
  if (auto* combo = Fenster<wxChoice>(this, kZustand)) {
    for (const pages::CBetriebszustand& z : m_Zustaende) combo->Append(W(z.text));
    combo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnBetriebszustand(); });
  }
  Knopf(kAlleSperren, &CDlgDruckVerH::OnAlleSperren);
  if (auto* b = Fenster<wxButton>(this, kAlleSperren)) b->SetForegroundColour(wxColour(0, 0, 255));
  WaehleZustand(0);
  Layout();
  Fit();
  CentreOnParent();
}

// Setting the selection from code raises no choice event in wxWidgets, so the table is refilled by
// a direct call.
void CDlgDruckVerH::WaehleZustand(int eintrag) {
  if (auto* combo = Fenster<wxChoice>(this, kZustand)) combo->SetSelection(eintrag);
  OnBetriebszustand();
}

// Two steps lead to the rows: the combo position picks an entry of m_Zustaende, and that entry's
// index picks the state in the data. An entry with a negative index returns before the table is
// cleared, so the rows of the previous choice stay visible.
void CDlgDruckVerH::OnBetriebszustand() {
  auto* combo = Fenster<wxChoice>(this, kZustand);
  auto* liste = Fenster<wxListCtrl>(this, kListe);
  if (combo == nullptr || liste == nullptr) return;
  const int wahl = combo->GetSelection();
  if (wahl < 0 || wahl >= static_cast<int>(m_Zustaende.size())) return;
  const int index = m_Zustaende[static_cast<std::size_t>(wahl)].index;
  if (index < 0) return;
  liste->DeleteAllItems();
  for (const pages::CDruckZeile& z : pages::DruckZeilen(m_Daten, index)) {
    // InsertItem fills column 0 and answers the row's position, which the other three columns
    // need.
    const long zeile = liste->InsertItem(liste->GetItemCount(), W(z.feuerstaette));
    liste->SetItem(zeile, 1, W(z.druck));
    liste->SetItem(zeile, 2, W(z.inBetrieb));
    liste->SetItem(zeile, 3, W(z.absperrung));
  }
}

// The flag tells the caller that the document was changed, since the result OK alone does not say
// so. The table is not refilled because the dialog closes at once.
void CDlgDruckVerH::OnAlleSperren() {
  m_bAbgesperrt = true;
  pages::AlleAbsperren(m_Doc);
  Beende(wxID_OK);
}

bool ZeigeDruckverhaeltnisse(wxWindow* parent, CZenthorDoc& doc) {
  CDlgDruckVerH dlg(parent, doc);
  // OK without the flag counts as no change: the document is not marked and nothing is calculated.
  if (!dlg.Geladen() || dlg.ShowModal() != wxID_OK || !dlg.AbsperrungenHinzugefuegt()) return false;
  doc.SetModifiedFlag(true);
  // The hook may be unset. The document is then still marked modified and the answer is still
  // true, but no calculation is posted.
  if (const auto& post = GetBerechnungsOberflaeche().postBefehl) post(doc, qkcmd::ID_BERECHNEN);
  return true;
}

// The handlers keep copies of the functions and ask for the document at each event, so a change of
// document needs no new binding. Whatever the functions refer to must live as long as the bindings
// on `ziel`.
void BindeDruckverhaeltnisse(wxEvtHandler& ziel, std::function<CZenthorDoc*()> dokument,
                             std::function<bool()> laeuftBerechnung, std::function<wxWindow*()> eltern) {
  const int id = WxCommandId(qkcmd::ID_DRUCKVERHAELTNISSE);
  ziel.Bind(
      wxEVT_UPDATE_UI,
      [dokument, laeuftBerechnung](wxUpdateUIEvent& e) {
        const CZenthorDoc* d = dokument();
        e.Enable(d != nullptr && !laeuftBerechnung() && d->IsMehrfach() && d->m_bBerechnet != 0);
      },
      id);
  // A post after a calculation may arrive when the run was undone meanwhile: the dialog then shows
  // its rows without states.
  ziel.Bind(
      wxEVT_MENU,
      [dokument, laeuftBerechnung, eltern](wxCommandEvent&) {
        CZenthorDoc* d = dokument();
        // Checked again here because the command can also be posted, without the enabling above
        // having been asked.
        if (d == nullptr || laeuftBerechnung() || !d->IsMehrfach()) return;
        ZeigeDruckverhaeltnisse(eltern ? eltern() : nullptr, *d);
      },
      id);
}
