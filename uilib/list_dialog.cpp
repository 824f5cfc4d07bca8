/*
 * Builds a scrolling list whose rows are small dialogs of their own, loaded from a template.
 * AddDialog has the row create itself through Erzeuge and then records it in m_Zeilen, whose order
 * gives the row numbers. Two tiny text controls in each row act as focus traps: when Tab reaches
 * one, the row hands the focus to the neighbouring row or out of the list. Selection is kept in
 * the list as an index, and the page holding the list learns of changes through queued events.
 */
#include "uilib/list_dialog.h"

#include <wx/accel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

#include "uilib/core/messages.h"
#include "uilib/resources.h"
#include "uilib/window_message.h"

CListDialog::CListDialog(int templateId, int rowNumber) : m_nZeile(rowNumber), m_nTemplateId(templateId) {}

// The rows go before the field engine does (see CQUARNDialog's destructor).
CListDialog::~CListDialog() { DestroyChildren(); }

bool CListDialog::Erzeuge(CListDlg* list, int rowsBefore) {
  m_pListe = list;
  LadeRessourcen();
  const bool geladen = wxXmlResource::Get()->LoadPanel(this, list, wxString::Format("%d", m_nTemplateId));
  // If the template cannot be loaded, an empty panel is created, so the steps below still have a
  // real window; the caller sees false.
  if (!geladen) Create(list, wxID_ANY);
  // The field engine comes after the controls exist, since it works on the children of this
  // window.
  m_Felder = std::make_unique<CQUARNFelder>(*this, nullptr, 0);
  m_Felder->SetRueckrufe({[] {}, [](CWerte*) {}, [this](int store) { return UpdateData(store); }});
  m_Felder->BindeNachrichten();
  // Without a data object a changed value goes to the page that holds the list.
  BindeNachricht(*this, QUARNM_WERTPRUEFEN, [this](std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
    if (m_Felder->m_pData) return m_Felder->OnWertPruefen(reinterpret_cast<CWerte*>(l));
    return SendeNachricht(m_pListe ? m_pListe->GetParent() : nullptr, QUARNM_WERTPRUEFEN, w, l);
  });
  BindeNachricht(*this, QUARNM_ZEILENFOKUS, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    wxWindow* fokus = FindFocus();
    // A focus that already sits in one of the row's fields is left there, so clicking a field does
    // not throw the user back to the first one.
    if (!fokus || !IsDescendant(fokus)) FokusErstesFeld();
    return 1;
  });
  m_Farbe = uilib::RowIsYellow(rowsBefore) ? wxColour(255, 255, 192) : *wxWHITE;
  m_Felder->m_nPromptMode = 2;
  m_Felder->ErstellePrompt();
  // The two focus traps, after the template's controls: behind the last field and before the first.
  m_pHinten = new wxTextCtrl(this, ID_ZEILE_FALLE_HINTEN, wxString(), wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE);
  m_pVorn = new wxTextCtrl(this, ID_ZEILE_FALLE_VORN, wxString(), wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE);
  // The front trap is created last and therefore has to be moved to the front. In a template
  // without controls the first child is the rear trap, and the order is still right.
  if (wxWindow* erstes = GetChildren().GetFirst() ? GetChildren().GetFirst()->GetData() : nullptr)
    m_pVorn->MoveBeforeInTabOrder(erstes);
  m_pHinten->Bind(wxEVT_SET_FOCUS, &CListDialog::OnFalleHinten, this);
  m_pVorn->Bind(wxEVT_SET_FOCUS, &CListDialog::OnFalleVorn, this);
  // Runs after the traps are made so that they take on the row's colour as well.
  Faerben(this);
  wxAcceleratorEntry tasten[3];
  tasten[0].Set(wxACCEL_CTRL, WXK_TAB, ID_SEITE_NAECHSTE);
  tasten[1].Set(wxACCEL_CTRL | wxACCEL_SHIFT, WXK_TAB, ID_SEITE_VORIGE);
  tasten[2].Set(wxACCEL_CTRL, WXK_RETURN, ID_MODUL_NAECHSTES);
  SetAcceleratorTable(wxAcceleratorTable(3, tasten));
  for (int id : {ID_SEITE_NAECHSTE, ID_SEITE_VORIGE, ID_MODUL_NAECHSTES}) {
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& e) {
          // The page is the list's parent. It gets a fresh event with the same id, processed
          // directly in its own handler.
          if (wxWindow* seite = m_pListe ? m_pListe->GetParent() : nullptr) {
            wxCommandEvent weiter(wxEVT_MENU, e.GetId());
            seite->GetEventHandler()->ProcessEvent(weiter);
          }
        },
        id);
  }
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() != WXK_ESCAPE) {
      e.Skip();
      return;
    }
    // Escape in a row cancels the page only when the page has a Cancel button.
    wxWindow* oben = GetTopDialog();
    if (wxWindow* abbruch = oben ? oben->FindWindow(wxID_CANCEL) : nullptr) {
      wxCommandEvent* klick = new wxCommandEvent(wxEVT_BUTTON, wxID_CANCEL);
      klick->SetEventObject(abbruch);
      // Queued, so the page is not closed while this row is still inside its key handler.
      // wxQueueEvent takes over the event object.
      wxQueueEvent(abbruch, klick);
    }
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    if (m_pListe) m_pListe->SelectRow(this);
    // Posted, so that the click has been dealt with and the focus has settled before the row
    // checks it.
    PosteNachricht(this, QUARNM_ZEILENFOKUS);
    e.Skip();
  });
  return geladen;
}

void CListDialog::Faerben(wxWindow* w) {
  w->SetBackgroundColour(m_Farbe);
  for (wxWindow* kind : w->GetChildren()) Faerben(kind);
}

void CListDialog::FokusErstesFeld() {
  for (wxWindow* w : GetChildren()) {
    // Focusing a trap would at once move on to another row, so both are passed over.
    if (w == m_pHinten || w == m_pVorn) continue;
    if (w->IsShown() && w->IsEnabled() && w->AcceptsFocusFromKeyboard()) {
      w->SetFocus();
      return;
    }
  }
}

// Before Erzeuge there is no field engine; the answer is then 1, as there is nothing to exchange.
int CListDialog::UpdateData(int store) { return m_Felder ? m_Felder->Austausch(store) : 1; }

wxWindow* CListDialog::GetTopDialog() const { return wxGetTopLevelParent(const_cast<CListDialog*>(this)); }

void CListDialog::OnFalleHinten(wxFocusEvent& e) {
  e.Skip();
  if (!m_pListe) return;
  const int c = m_pListe->GetCurSel();
  // With three rows, selection 2 leaves the list, while selection 0 goes on to row 1. Without a
  // selection the value is -1 and row 0 comes next.
  if (c + 1 >= m_pListe->GetCount()) {
    m_pListe->CallAfter([this] { m_pListe->VerlasseListe(true); });
    return;
  }
  m_pListe->SetCurSelNotify(c + 1);
  CListDialog* naechste = m_pListe->Row(c + 1);
  // Delayed until the current focus event is finished, because moving the focus inside its own
  // handler can upset the toolkit.
  m_pListe->CallAfter([naechste] { naechste->FokusErstesFeld(); });
}

void CListDialog::OnFalleVorn(wxFocusEvent& e) {
  e.Skip();
  if (!m_pListe) return;
  const int c = m_pListe->GetCurSel();
  // Both the first row and no selection at all lead backwards out of the list.
  if (c <= 0) {
    m_pListe->CallAfter([this] { m_pListe->VerlasseListe(false); });
    return;
  }
  m_pListe->SetCurSel(c - 1, false);
  CListDialog* vorige = m_pListe->Row(c - 1);
  // The last focusable field of the row before: backwards from its trap behind.
  wxWindow* ziel = nullptr;
  const wxWindowList& kinder = vorige->GetChildren();
  for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) {
    wxWindow* w = *it;
    if (w->GetId() == ID_ZEILE_FALLE_HINTEN || w->GetId() == ID_ZEILE_FALLE_VORN) continue;
    if (w->IsShown() && w->IsEnabled() && w->AcceptsFocusFromKeyboard()) {
      ziel = w;
      break;
    }
  }
  // A row without a focusable field gets the selection but no focus.
  if (ziel) m_pListe->CallAfter([ziel] { ziel->SetFocus(); });
}

CListDlg::CListDlg(wxWindow* parent, wxWindowID id, int maxRows, bool fixedHeight)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_SIMPLE),
      m_Sizer(maxRows, fixedHeight, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, parent)) {
  SetSizer(new wxBoxSizer(wxVERTICAL));
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    // Focus arriving at the list is passed to the selected row; with no valid selection Row
    // answers null and the event is handled as usual.
    if (CListDialog* row = Row(m_nAuswahl)) {
      row->CallAfter([row] { row->FokusErstesFeld(); });
      return;
    }
    e.Skip();
  });
}

int CListDlg::AddDialog(CListDialog* row) {
  // The row is created before it is added to m_Zeilen, so GetCount still means the rows in front
  // of it.
  row->Erzeuge(this, GetCount());
  m_Zeilen.push_back(row);
  GetSizer()->Add(row, 0, wxEXPAND);
  const wxSize z = row->GetBestSize();
  const uilib::Rect r = m_Sizer.AddRow(z.x, z.y);
  SetMinSize(wxSize(r.width, r.height));
  SetSize(wxSize(r.width, r.height));
  // The scroll step is the height of the row just added, and at least 1, because a rate of 0 would
  // switch scrolling off.
  SetScrollRate(0, std::max(1, z.y));
  Anordnen();
  return GetCount() - 1;
}

void CListDlg::Anordnen() {
  FitInside();
  if (GetParent()) GetParent()->Layout();
}

void CListDlg::DeleteRow(int index) {
  CListDialog* row = Row(index);
  if (!row) return;
  // Taken out of the vector before the window is destroyed, so the later calls do not meet a dead
  // row.
  m_Zeilen.erase(m_Zeilen.begin() + index);
  row->Destroy();
  // Deleting the last of three rows while it is selected moves the selection from 2 to 1. When the
  // only row goes, the selection becomes -1.
  if (m_nAuswahl >= GetCount()) m_nAuswahl = GetCount() - 1;
  Anordnen();
}

CListDialog* CListDlg::Row(int index) const {
  return index >= 0 && index < GetCount() ? m_Zeilen[static_cast<std::size_t>(index)] : nullptr;
}

void CListDlg::SetCurSel(int index, bool notify) {
  // -1 is allowed and means no selection; other numbers outside the list change nothing.
  if (index < -1 || index >= GetCount()) return;
  m_nAuswahl = index;
  if (notify && GetParent()) {
    wxCommandEvent* wahl = new wxCommandEvent(wxEVT_LISTBOX, GetId());
    wahl->SetInt(index);
    wahl->SetEventObject(this);
    // The page handles the event only after this call has returned, when the new selection is
    // already in place.
    wxQueueEvent(GetParent(), wahl);
  }
}

void CListDlg::SelectRow(CListDialog* row) {
  const auto it = std::find(m_Zeilen.begin(), m_Zeilen.end(), row);
  if (it != m_Zeilen.end()) SetCurSelNotify(static_cast<int>(it - m_Zeilen.begin()));
}

void CListDlg::Sort() {
  // The selected row is remembered by pointer because its index may change; its new index is
  // looked up after sorting.
  CListDialog* gewaehlt = Row(m_nAuswahl);
  // Rows with the same sort text keep their order.
  std::stable_sort(m_Zeilen.begin(), m_Zeilen.end(),
                   [](CListDialog* a, CListDialog* b) { return a->GetSortText() < b->GetSortText(); });
  wxSizer* s = GetSizer();
  // The order on screen follows the sizer, not the vector. Detach removes the entries without
  // destroying the row windows, so they can be added again in the new order.
  for (CListDialog* row : m_Zeilen) s->Detach(row);
  for (CListDialog* row : m_Zeilen) s->Add(row, 0, wxEXPAND);
  if (gewaehlt) m_nAuswahl = static_cast<int>(std::find(m_Zeilen.begin(), m_Zeilen.end(), gewaehlt) - m_Zeilen.begin());
  Anordnen();
}

void CListDlg::VerlasseListe(bool vorwaerts) {
  // The list itself takes no focus: from its last row the Tab goes to the page's next control.
  Navigate(vorwaerts ? wxNavigationKeyEvent::IsForward : wxNavigationKeyEvent::IsBackward);
}
