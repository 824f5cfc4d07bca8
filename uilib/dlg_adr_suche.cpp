/*
 * Runs a text search over the address table and hands back one record number. OnSuchen fills the
 * list from SucheAdressen and stores each hit's record number as the row's client data; OnOK, also
 * reached by a double click, reads it back.
 */
#include "uilib/dlg_adr_suche.h"

#include <wx/listbox.h>

#include "foundation/tab_office.h"
#include "uilib/core/address_records.h"

using namespace xrc_steuerung;

CDlgAdrSuche::CDlgAdrSuche(wxWindow* parent, CTabAdresse& tab) : CXrcDialog(parent, "177"), m_Tab(tab) {
  if (!Geladen()) return;
  Knopf(4, &CDlgAdrSuche::OnSuchen);
  Knopf(wxID_OK, &CDlgAdrSuche::OnOK);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1055);
  Fit();
}

void CDlgAdrSuche::OnSuchen() {
  auto* liste = Fenster<wxListBox>(this, 1055);
  liste->Clear();
  for (const auto& t : SucheAdressen(m_Tab, Text(1054))) {
    const int i = liste->Append(W(t.name1));
    liste->SetClientData(static_cast<unsigned>(i), reinterpret_cast<void*>(static_cast<std::intptr_t>(t.satz)));
  }
  if (liste->GetCount() > 0) liste->SetSelection(0);
}

void CDlgAdrSuche::OnOK() {
  auto* liste = Fenster<wxListBox>(this, 1055);
  const int i = liste->GetSelection();
  // OK closes the dialog with wxID_OK even when no row is selected, so -1 is the caller's only
  // sign of an empty choice.
  m_nErgebnis =
      i == wxNOT_FOUND
          ? -1
          : static_cast<long>(reinterpret_cast<std::intptr_t>(liste->GetClientData(static_cast<unsigned>(i))));
  Beende(wxID_OK);
}
