/*
 * Lists the user records of a table and lets one be chosen or deleted. FillList reads the records
 * into m_Zeilen and shows them in the same order, so a row number of the list can be turned into a
 * record number through MandantAusZeile. Deleting fills the list again; OK stores the chosen
 * record and ends the dialog.
 */
#include "uilib/dlg_mandanten.h"

#include <wx/listctrl.h>

#include <algorithm>

#include "foundation/tab_office.h"

using namespace xrc_steuerung;

CDlgMandanten::CDlgMandanten(wxWindow* parent, CTabAnwender& tab) : CXrcDialog(parent, "529"), m_Tab(tab) {
  if (!Geladen()) return;
  auto* liste = Fenster<wxListCtrl>(this, 1733);
  for (const char* titel : {"Name 1", "Name 2", "Straße", "Ort"}) liste->AppendColumn(W(titel), wxLIST_FORMAT_LEFT);
  Knopf(1732, &CDlgMandanten::OnLoeschen);
  Knopf(wxID_OK, &CDlgMandanten::OnOK);
  Bind(
      wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); }, 1733);
  FillList();
  Fit();
}

void CDlgMandanten::FillList() {
  auto* liste = Fenster<wxListCtrl>(this, 1733);
  liste->DeleteAllItems();
  // Replaced together with the list rows. If one changed without the other, a selected row would
  // lead to the wrong record.
  m_Zeilen = MandantenListe(m_Tab);
  long i = 0;
  for (const auto& z : m_Zeilen) {
    liste->InsertItem(i, W(z.name1));
    liste->SetItem(i, 1, W(z.name2));
    liste->SetItem(i, 2, W(z.strasse));
    liste->SetItem(i, 3, W(z.ort));
    liste->SetItemData(i, z.satz);
    ++i;
  }
  // Each column as wide as its widest text or its heading; the list grows with them, within a
  // small screen's width.
  int summe = 0;
  for (int spalte = 0; spalte < liste->GetColumnCount(); ++spalte) {
    liste->SetColumnWidth(spalte, wxLIST_AUTOSIZE);
    // The content width has to be read before the heading width replaces it. With a content of 60
    // and a heading of 50 the minimum of 80 wins, and the column becomes 92 wide.
    const int inhalt = liste->GetColumnWidth(spalte);
    liste->SetColumnWidth(spalte, wxLIST_AUTOSIZE_USEHEADER);
    const int breite = std::max({inhalt, liste->GetColumnWidth(spalte), 80}) + 12;
    liste->SetColumnWidth(spalte, breite);
    summe += breite;
  }
  // Four columns of 92 give 368, plus 24 is 392, so the lower bound of 520 applies; a sum of 900
  // is cut to 740.
  const int breite = std::min(std::max(summe + 24, 520), 740);
  // The list only grows: a refill with shorter texts, such as after a deletion, leaves its size
  // alone.
  if (liste->GetMinSize().x < breite) {
    liste->SetMinSize(wxSize(breite, std::max(liste->GetMinSize().y, 220)));
    Fit();
  }
}

int CDlgMandanten::Zeilen() const { return Fenster<wxListCtrl>(this, 1733)->GetItemCount(); }

void CDlgMandanten::Waehle(int zeile) {
  Fenster<wxListCtrl>(this, 1733)->SetItemState(zeile, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

int CDlgMandanten::GewaehlteZeile() const {
  return static_cast<int>(Fenster<wxListCtrl>(this, 1733)->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void CDlgMandanten::OnLoeschen() {
  // Without a selected row the row number is -1. A record number of 0 or less counts as no record,
  // and nothing is deleted.
  const long satz = MandantAusZeile(m_Zeilen, GewaehlteZeile());
  if (satz <= 0) return;
  LoescheMandant(m_Tab, satz);
  FillList();
}

void CDlgMandanten::OnOK() {
  m_nGewaehlt = MandantAusZeile(m_Zeilen, GewaehlteZeile());
  Beende(m_nGewaehlt > 0 ? wxID_OK : wxID_CANCEL);
}
