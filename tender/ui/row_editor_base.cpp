/*
 * Lays a form over the current row of a grid and turns its keys into row moves. Einrichten runs
 * once the derived editor's controls stand; it makes room for the marker strip, adds two catcher
 * fields of one pixel and notes the first and last tab stop. OnCharHook handles the keys at either
 * end itself, and a focus that still slips past lands in a catcher; both ways move the grid's row
 * first and then put the focus on a field. Zellen gives out the controls' places, after which the
 * other rows are painted.
 */
#include "tender/ui/row_editor_base.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "tender/ui/quarn_grid.h"

namespace {

// The marker strip's width [pixels] (15 dialog units of the row font).
constexpr int kMarkerBreite = 24;

}  // namespace

CQUARNButAktiv::CQUARNButAktiv(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE) {
  // The paint handler fills the whole client area, so the background need not be erased first,
  // which would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CQUARNButAktiv::OnPaint, this);
}

void CQUARNButAktiv::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize s = GetClientSize();
  dc.SetBrush(wxBrush(wxColour(255, 0, 0)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(0, 0, s.x, s.y);
  dc.SetTextForeground(*wxWHITE);
  dc.SetFont(GetFont());
  const wxSize t = dc.GetTextExtent("-->");
  // Half of the space left over goes before the text: in a strip 24 wide a text 14 wide starts at
  // x = 5.
  dc.DrawText("-->", (s.x - t.x) / 2, (s.y - t.y) / 2);
}

CDlgListBox::CDlgListBox(CQUARNGrid* grid, int templateId, bool marker)
    : CQUARNFormView(grid, templateId, nullptr, 2), m_pGitter(grid), m_bMarker(marker) {
  Bind(wxEVT_CHAR_HOOK, &CDlgListBox::OnCharHook, this);
}

CDlgListBox::~CDlgListBox() = default;

bool CDlgListBox::IstOhnePreis(CQUARNListeGrid&) { return false; }

void CDlgListBox::LeereFelder() {
  // The bindings go first, so the refresh below no longer reaches the values of the line shown
  // before.
  Felder().m_Werte.clear();
  SetDaten(nullptr);
  UpdateData(false);
}

void CDlgListBox::Einrichten() {
  wxSize groesse = GetSize();
  if (m_bMarker) {
    // The fields move before the strip is created, so the strip itself stays at x = 0: a field at
    // x = 10 ends up at 34.
    for (wxWindow* kind : GetChildren()) kind->Move(kind->GetPosition().x + kMarkerBreite, kind->GetPosition().y);
    groesse.x += kMarkerBreite;
    new CQUARNButAktiv(this, velkui::kMarker, wxPoint(0, 0), wxSize(kMarkerBreite, groesse.y));
  }
  SetSize(groesse);
  SetMinSize(groesse);
  // The catchers: a Tab past the last field or before the first reaches one of them.
  auto* vor = new wxTextCtrl(this, velkui::kFangVor, "", wxPoint(groesse.x - 1, 0), wxSize(1, 1), wxBORDER_NONE);
  auto* zurueck =
      new wxTextCtrl(this, velkui::kFangZurueck, "", wxPoint(groesse.x - 1, 0), wxSize(1, 1), wxBORDER_NONE);
  // This catcher goes to the front of the tab order; the other one was created after the fields
  // and so stays behind them.
  zurueck->MoveBeforeInTabOrder(GetChildren().GetFirst()->GetData());
  // The row move waits until the focus event is over, because moving the focus inside its own
  // handler upsets the toolkit.
  vor->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { CallAfter([this] { NaechsteZeile(); }); });
  zurueck->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { CallAfter([this] { VorigeZeile(); }); });
  for (wxWindow* kind : GetChildren()) {
    const int id = kind->GetId();
    if (id == velkui::kFangVor || id == velkui::kFangZurueck || id == velkui::kMarker) continue;
    if (!kind->IsShown() || !kind->IsEnabled() || !kind->AcceptsFocusFromKeyboard()) continue;
    if (auto* t = dynamic_cast<wxTextCtrl*>(kind); t != nullptr && !t->IsEditable()) continue;
    // The first match stays and the last one is overwritten each time, so a single field is both;
    // without a match both stay null.
    if (m_pErstes == nullptr) m_pErstes = kind;
    m_pLetztes = kind;
  }
}

std::vector<velkui::CZelle> CDlgListBox::Zellen() const {
  std::vector<velkui::CZelle> zellen;
  for (const wxWindow* kind : GetChildren()) {
    const int id = kind->GetId();
    if (id == velkui::kFangVor || id == velkui::kFangZurueck || id == velkui::kMarker || !kind->IsShown()) continue;
    const wxRect r = kind->GetRect();
    velkui::CZelle z;
    z.id = id;
    // wxRect's right and bottom edges lie inside the rectangle, the cell's lie just outside: x =
    // 10 with width 50 gives GetRight() 59 and a right edge of 60.
    z.rect = {double(r.GetLeft()), double(r.GetTop()), double(r.GetRight() + 1), double(r.GetBottom() + 1)};
    if (auto* b = dynamic_cast<const wxCheckBox*>(kind)) {
      z.art = velkui::CZelle::Art::Knopf;
      z.beschriftung = b->GetLabel().utf8_string();
    } else if (auto* k = dynamic_cast<const wxButton*>(kind)) {
      z.art = velkui::CZelle::Art::Knopf;
      z.beschriftung = k->GetLabel().utf8_string();
    } else if (dynamic_cast<const wxTextCtrl*>(kind) != nullptr || dynamic_cast<const wxStaticText*>(kind) != nullptr) {
      z.art = velkui::CZelle::Art::Text;
    } else {
      z.art = velkui::CZelle::Art::Sonstige;
    }
    zellen.push_back(z);
  }
  return zellen;
}

void CDlgListBox::NaechsteZeile() {
  // Read before the move, because changing the row could shift the focus.
  wxWindow* fokus = FindFocus();
  m_pGitter->NextRow();
  // The field keeps the focus in its column; from the catcher the first field takes it.
  if (fokus == nullptr || fokus->GetParent() != this || fokus->GetId() == velkui::kFangVor) fokus = m_pErstes;
  if (fokus != nullptr) fokus->SetFocus();
}

void CDlgListBox::VorigeZeile() {
  wxWindow* fokus = FindFocus();
  m_pGitter->PrevRow();
  if (fokus == nullptr || fokus->GetParent() != this || fokus->GetId() == velkui::kFangZurueck) fokus = m_pLetztes;
  if (fokus != nullptr) fokus->SetFocus();
}

void CDlgListBox::OnCharHook(wxKeyEvent& e) {
  wxWindow* fokus = FindFocus();
  const bool umschalt = e.ShiftDown();
  switch (e.GetKeyCode()) {
    case WXK_TAB:
      // Without a focus and without a field both pointers are null and equal; the second test
      // keeps that case out.
      if (!umschalt && fokus == m_pLetztes && m_pLetztes != nullptr) {
        m_pGitter->NextRow();
        if (m_pErstes != nullptr) m_pErstes->SetFocus();
        return;
      }
      if (umschalt && fokus == m_pErstes && m_pErstes != nullptr) {
        m_pGitter->PrevRow();
        if (m_pLetztes != nullptr) m_pLetztes->SetFocus();
        return;
      }
      break;
    case WXK_DOWN:
      // Alt+Down and Alt+Up go on to the focused control; a combo box opens its list with them.
      if (!e.AltDown()) {
        NaechsteZeile();
        return;
      }
      break;
    case WXK_UP:
      if (!e.AltDown()) {
        VorigeZeile();
        return;
      }
      break;
    case WXK_PAGEDOWN:
      m_pGitter->PageDown();
      if (fokus != nullptr) fokus->SetFocus();
      return;
    case WXK_PAGEUP:
      m_pGitter->PageUp();
      if (fokus != nullptr) fokus->SetFocus();
      return;
    default: break;
  }
  e.Skip();
}
