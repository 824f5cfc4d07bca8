/*
 * Narrows a list of places by a typed filter and returns the record number of the selected one.
 * The dialog only passes on events: COrteSuche does the sorting, filtering and selecting, and
 * writes to the list box through m_Liste. Both the constructor and the radio buttons set the order
 * through SetSortierung.
 */
#include "uilib/dlg_orte_search.h"

#include <wx/font.h>
#include <wx/listbox.h>

#include "foundation/tab_office.h"

using namespace xrc_steuerung;

CDlgOrteSearch::CDlgOrteSearch(wxWindow* parent, CTabPlzOrt& tab, int sortierung, bool hoehenHinweis)
    : CXrcDialog(parent, "1542"),
      m_Tab(tab),
      m_Suche(tab),
      m_Liste(Fenster<wxListBox>(this, 1539)),
      m_bHoehenHinweis(hoehenHinweis) {
  if (!Geladen()) return;
  auto* liste = Fenster<wxListBox>(this, 1539);
  liste->SetFont(wxFont(wxFontInfo(liste->GetFont().GetPointSize()).FaceName("Liberation Mono")));
  if (auto* hinweis = FindWindow(1552)) {
    hinweis->SetForegroundColour(*wxRED);
    hinweis->Hide();
  }
  m_Suche.SetSortierung(sortierung, m_Liste);
  SetChecked(sortierung == COrteSuche::kNachPlz ? 1540 : 1541, true);
  Bind(
      wxEVT_TEXT, [this](wxCommandEvent&) { OnFilter(); }, 1551);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSortierung(); }, 1540);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSortierung(); }, 1541);
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { OnAuswahl(); }, 1539);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, 1539);
  Knopf(wxID_OK, &CDlgOrteSearch::OnOK);
  Fit();
}

void CDlgOrteSearch::OnFilter() {
  // A negative answer skips OnAuswahl, so the height note keeps its state.
  if (m_Suche.FilterGeaendert(Text(1551), m_Liste) >= 0) OnAuswahl();
}

void CDlgOrteSearch::OnSortierung() {
  m_Suche.SetSortierung(Checked(1540) ? COrteSuche::kNachPlz : COrteSuche::kNachNamen, m_Liste);
  // The focus returns to the filter field so that typing can go on right after the order is
  // changed.
  if (wxWindow* f = FindWindow(1551)) f->SetFocus();
}

void CDlgOrteSearch::OnAuswahl() {
  const long satz = m_Suche.Auswahl(m_Liste);
  // With the note switched on, selecting a row moves the position of the caller's table. Go
  // answers 0 on success, and only then is the height read; the value -99 brings up the note.
  if (m_bHoehenHinweis && satz > 0 && m_Tab.Go(satz) == 0) {
    if (wxWindow* hinweis = FindWindow(1552)) hinweis->Show(m_Tab.m_GEOH.Long() == -99);
    Layout();
  }
}

void CDlgOrteSearch::OnOK() {
  // Takes the selection directly from the list, so OK does not depend on an earlier selection
  // event.
  m_Suche.Auswahl(m_Liste);
  Beende(wxID_OK);
}
