/*
 * Fills the dialog's three lists and copies a picked diameter or size into its text field. Those
 * fields hold the result, so typed and picked values reach the caller the same way, while the kind
 * is read straight from its list. A double click copies the row and then closes with OK.
 */
#include "pages/air_connection_dialog.h"

#include <wx/listbox.h>

#include "platform/text/text.h"

using xrc_steuerung::Fenster;
using xrc_steuerung::U;
using xrc_steuerung::W;

CLuftAnschluss::CLuftAnschluss(wxWindow* parent) : CXrcDialog(parent, "538") {
  if (!Geladen()) return;
  if (auto* art = Fenster<wxListBox>(this, IDC_ART)) {
    for (const char* t : {"-", "konzentrisch", "seperat"}) art->Append(W(t));
    // Row order is the value Art() returns, so 1 preselects "konzentrisch".
    art->SetSelection(1);
  }
  if (auto* g = Fenster<wxListBox>(this, IDC_GROESSE_LISTE)) {
    for (const char* t : {"40/30", "80/60", "55/30", "50/30", "75/30", "60/40"}) g->Append(W(t));
    g->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnGroesseGewaehlt(); });
    g->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnGroesseDoppelklick(); });
  }
  if (auto* d = Fenster<wxListBox>(this, IDC_DURCHMESSER_LISTE)) {
    // Counted in millimetres, so the list ends at 0.295 on every machine.
    for (int mm = 80; mm < 300; mm += 5) d->Append(W(plat::Format("%.3f", mm / 1000.0)));
    d->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnDurchmesserGewaehlt(); });
    d->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnDurchmesserDoppelklick(); });
  }
  // Only an empty field gets the default; the list shows no matching selection.
  if (Text(IDC_DURCHMESSER).empty()) SetText(IDC_DURCHMESSER, "0.125");
  // Comes after the filling, so the minimum size accounts for the rows.
  GetSizer()->SetSizeHints(this);
}

// A missing list or no selection counts as 0, the same as "-".
int CLuftAnschluss::Art() const {
  auto* art = Fenster<wxListBox>(this, IDC_ART);
  return art != nullptr && art->GetSelection() != wxNOT_FOUND ? art->GetSelection() : 0;
}

// Without a selection the typed diameter stays.
void CLuftAnschluss::OnDurchmesserGewaehlt() {
  if (auto* d = Fenster<wxListBox>(this, IDC_DURCHMESSER_LISTE); d != nullptr && d->GetSelection() != wxNOT_FOUND)
    SetText(IDC_DURCHMESSER, U(d->GetStringSelection()));
}

void CLuftAnschluss::OnDurchmesserDoppelklick() {
  OnDurchmesserGewaehlt();
  Beende(wxID_OK);
}

void CLuftAnschluss::OnGroesseGewaehlt() {
  if (auto* g = Fenster<wxListBox>(this, IDC_GROESSE_LISTE); g != nullptr && g->GetSelection() != wxNOT_FOUND)
    SetText(IDC_GROESSE, U(g->GetStringSelection()));
}

void CLuftAnschluss::OnGroesseDoppelklick() {
  OnGroesseGewaehlt();
  Beende(wxID_OK);
}
