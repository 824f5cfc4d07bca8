/*
 * Lists the other heat generators of the document beside the page's working copy and lets the user
 * take over one's data or exchange the two. FuelleListe builds the rows and has TauschListe set
 * m_nPosition, the current one's place in the document, so it must run before OnVertauschen can
 * swap. Both buttons leave in m_pErgebnis a pointer into the document, not a copy, and then end
 * the dialog with wxID_OK.
 */
#include "pages/heat_generator_swap_dialog.h"

#include <wx/listctrl.h>

#include "calc/heat_generator.h"
#include "document/calc_document.h"
#include "pages/core/heat_generator_swap.h"

namespace {
std::vector<CWaerme*> Alle(const CZenthorDoc& doc) {
  std::vector<CWaerme*> alle;
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i) alle.push_back(doc.m_arrWaerme.Get(i));
  return alle;
}
}  // namespace

CDlgWrzWahl::CDlgWrzWahl(wxWindow* parent, CZenthorDoc& doc, const CWaerme& aktuell)
    : CXrcDialog(parent, "354"), m_doc(doc), m_Aktuell(aktuell) {
  if (wxListCtrl* l = Liste()) {
    l->InsertColumn(0, "Nr.", wxLIST_FORMAT_LEFT, 50);
    l->InsertColumn(1, "Hersteller", wxLIST_FORMAT_LEFT, 150);
    l->InsertColumn(2, "Typ", wxLIST_FORMAT_LEFT, 150);
    l->InsertColumn(3, "Leistung [kW]", wxLIST_FORMAT_RIGHT, 90);
    l->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnUebernahme(); });
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnUebernahme(); }, 1614);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnVertauschen(); }, 1437);
  FuelleListe();
  Fit();
  CentreOnParent();
}

wxListCtrl* CDlgWrzWahl::Liste() const { return dynamic_cast<wxListCtrl*>(FindWindow(1395)); }

void CDlgWrzWahl::FuelleListe() {
  wxListCtrl* l = Liste();
  if (l == nullptr) return;
  l->DeleteAllItems();
  const std::vector<waerme::TauschZeile> zeilen = waerme::TauschListe(Alle(m_doc), m_Aktuell, m_nPosition);
  long zeile = 0;
  for (const waerme::TauschZeile& z : zeilen) {
    // The line's fields are separated by tabs; each goes into its column.
    wxArrayString teile = wxSplit(wxString::FromUTF8(z.text), '\t', '\0');
    // A text "2\tA\tB\t20" puts 2 into column 0 and A, B and 20 into columns 1 to 3. An empty text
    // splits into no parts, hence the empty first cell.
    const long i = l->InsertItem(zeile++, teile.empty() ? wxString() : teile[0]);
    if (i < 0) break;
    for (std::size_t k = 1; k < teile.size() && k < 4; ++k) l->SetItem(i, static_cast<int>(k), teile[k]);
    // The row number need not be the index in the document, so Auswahl reads the index back from
    // here.
    l->SetItemData(i, z.index);
  }
  if (l->GetItemCount() > 0) {
    const long letzte = l->GetItemCount() - 1;
    l->SetItemState(letzte, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  }
}

int CDlgWrzWahl::Auswahl() const {
  wxListCtrl* l = Liste();
  if (l == nullptr) return -1;
  const long i = l->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  return i < 0 ? -1 : static_cast<int>(l->GetItemData(i));
}

void CDlgWrzWahl::OnUebernahme() {
  // Read before FuelleListe, which rebuilds the rows and selects the last one, so the user's
  // choice would be lost.
  const int i = Auswahl();
  if (i >= 0 && i < m_doc.m_arrWaerme.GetSize()) m_pErgebnis = m_doc.m_arrWaerme.Get(i);
  FuelleListe();
  Beende(wxID_OK);
}

void CDlgWrzWahl::OnVertauschen() {
  const int i = Auswahl();
  // Without the current heat generator in the document there is no place to swap with.
  if (i >= 0 && waerme::Vertausche(Alle(m_doc), i, m_nPosition, m_Aktuell)) {
    m_pErgebnis = m_doc.m_arrWaerme.Get(m_nPosition);
    m_doc.SetModifiedFlag(true);
  }
  FuelleListe();
  Beende(wxID_OK);
}
