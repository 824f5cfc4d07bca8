/*
 * Implements buttons that report to their parent window through messages, and keeps the pressed
 * state of bitmap buttons in a model shared by their group. A bitmap button passes clicks and keys
 * to the group's model by its index; the model calls back into the group, which notifies the
 * parent and copies the new state onto the windows. Group and button point at each other, and
 * whichever is destroyed first clears the other's pointer. Field buttons, flat buttons and the
 * help-text binding don't use a group.
 */
#include "uilib/buttons.h"

#include <wx/dcbuffer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "foundation/strings.h"
#include "foundation/values.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMyButton, wxButton);

namespace {
// Half a blink period: the focus mark is on for 500 ms and off for 500 ms.
constexpr int kBlinkMs = 500;
std::intptr_t AlsParam(const void* p) { return reinterpret_cast<std::intptr_t>(p); }
}  // namespace

// --- CMyButton -----------------------------------------------------------------------------------

CMyButton::CMyButton() { Init(); }

// Every handler with an event object calls Skip, so the native button still sees the mouse, keys
// and focus after the field logic has run.
void CMyButton::Init() {
  m_pControl = this;
  Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) {
    ShowContextMenu({});
    e.Skip();
  });
  Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_SHIFT) ShiftGehalten() = true;
    e.Skip();
  });
  Bind(wxEVT_KEY_UP, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_SHIFT) ShiftGehalten() = false;
    OnFieldKey(e.GetKeyCode());
    e.Skip();
  });
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    ShowPromptText(GetParent());
    e.Skip();
  });
  // The parent's answer becomes the new flag: after a 0 this button sends no further leave message
  // until the flag is set again elsewhere. The window passed along is the one gaining the focus
  // and can be null, for instance when another program takes it.
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    if (m_pWert && m_bMeldeVerlassen)
      m_bMeldeVerlassen =
          SendeNachricht(GetParent(), QUARNM_FELDVERLASSEN, m_pWert->m_nID, AlsParam(e.GetWindow())) != 0;
    e.Skip();
  });
  const std::pair<int, int> befehle[] = {{ID_MENU_VOREINSTELLUNG, FELD_VOREINSTELLUNG},
                                         {ID_MENU_VORSCHLAG, FELD_VORSCHLAG},
                                         {ID_MENU_EINHEIT, FELD_EINHEIT},
                                         {ID_MENU_HILFE, FELD_HILFE}};
  for (auto [id, befehl] : befehle) {
    // A plain copy, because C++17 lambdas can't capture a structured binding.
    const int feldBefehl = befehl;
    BindeBefehle(*this, {id}, [this, feldBefehl](int) { FieldCommand(feldBefehl, GetParent()); });
  }
  BindeNachricht(*this, QUARNM_HILFEKONTEXT,
                 [this](std::uintptr_t, std::intptr_t) -> std::intptr_t { return HelpContext(); });
}

// The window must already be a CMyButton. A null dialog, an unknown id or a window of another
// class gives null, and `wert` stays unbound.
CMyButton* CMyButton::SubclassWert(int id, CWerte* wert, wxWindow* dialog) {
  auto* knopf = dialog ? dynamic_cast<CMyButton*>(dialog->FindWindow(id)) : nullptr;
  if (!knopf) return nullptr;
  knopf->SetWert(wert);
  knopf->m_pControl = knopf;
  return knopf;
}

// --- CQUARNBitmapButton --------------------------------------------------------------------------

CQUARNBitmapButton::CQUARNBitmapButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS), m_Timer(this) {
  // wxAutoBufferedPaintDC requires this style; it also keeps the system from erasing the
  // background before OnPaint, which would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CQUARNBitmapButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CQUARNBitmapButton::OnLeftDown, this);
  Bind(wxEVT_KEY_DOWN, &CQUARNBitmapButton::OnKeyDown, this);
  Bind(wxEVT_KEY_UP, &CQUARNBitmapButton::OnKeyUp, this);
  Bind(wxEVT_SET_FOCUS, &CQUARNBitmapButton::OnSetFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CQUARNBitmapButton::OnKillFocus, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Blinke(); });
}

// The timer stops first so that no tick reaches a half-destroyed button.
CQUARNBitmapButton::~CQUARNBitmapButton() {
  m_Timer.Stop();
  // A group may outlive its buttons (a page's windows go before the page object's members).
  if (m_pGruppe != nullptr) m_pGruppe->Vergiss(this);
}

// wx caches the best size, so it has to be dropped when pictures of another size arrive.
void CQUARNBitmapButton::SetBilder(const CKnopfBilder& bilder) {
  m_Bilder = bilder;
  InvalidateBestSize();
  Refresh();
}

// Two spare pixels on each side leave room for the focus mark: a 20x20 picture asks for 24x24 and
// is then drawn at offset 2.
wxSize CQUARNBitmapButton::DoGetBestSize() const {
  return m_Bilder.oben.IsOk() ? m_Bilder.oben.GetSize() + wxSize(4, 4) : wxSize(24, 24);
}

// The button holds no pressed state of its own; outside a group it counts as released.
bool CQUARNBitmapButton::Pressed() const {
  return m_pGruppe && m_nIndex >= 0 && m_pGruppe->m_Modell.At(m_nIndex).pressed;
}

// Nothing is repainted here: that happens in Aktualisiere when the model calls onNotify.
void CQUARNBitmapButton::Toggle() {
  if (m_pGruppe && m_nIndex >= 0) m_pGruppe->m_Modell.Toggle(m_nIndex);
}

void CQUARNBitmapButton::Blinke() {
  m_bMarke = !m_bMarke;
  Refresh();
}

// Disabled outranks pressed, and pressed outranks focused. A state whose picture is missing falls
// through to the next test and finally to `oben`.
void CQUARNBitmapButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : *wxLIGHT_GREY));
  dc.Clear();
  const wxBitmap* bild = &m_Bilder.oben;
  if (!IsEnabled() && m_Bilder.aus.IsOk())
    bild = &m_Bilder.aus;
  else if (Pressed() && m_Bilder.unten.IsOk())
    bild = &m_Bilder.unten;
  else if (HasFocus() && m_Bilder.fokus.IsOk())
    bild = &m_Bilder.fokus;
  const wxSize gr = GetClientSize();
  if (bild->IsOk()) {
    dc.DrawBitmap(*bild, (gr.x - bild->GetWidth()) / 2, (gr.y - bild->GetHeight()) / 2);
  } else {
    // Without pictures the button draws a plain raised or sunken face.
    dc.SetBrush(wxBrush(Pressed() ? wxColour(160, 160, 160) : wxColour(220, 220, 220)));
    dc.SetPen(wxPen(wxColour(96, 96, 96)));
    dc.DrawRectangle(0, 0, gr.x, gr.y);
  }
  if (m_bMarke && HasFocus()) {
    // Toggle buttons: a solid black frame two pixels wide; radio buttons: a dotted one.
    const bool toggle = m_pGruppe && m_nIndex >= 0 && m_pGruppe->m_Modell.At(m_nIndex).toggleMode;
    // Without the transparent brush the rectangle would fill its inside and cover the picture.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(toggle ? wxPen(*wxBLACK, 2) : wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.DrawRectangle(1, 1, gr.x - 2, gr.y - 2);
  }
}

void CQUARNBitmapButton::OnLeftDown(wxMouseEvent& e) {
  Toggle();
  SetFocus();
  e.Skip();
}

// Toggle buttons react to the space bar, radio buttons to the arrows. A handled key returns
// without Skip, so it goes no further; other keys are passed on. The arrows arrive here because
// the constructor asks for wxWANTS_CHARS; otherwise dialog navigation could take them.
void CQUARNBitmapButton::OnKeyDown(wxKeyEvent& e) {
  if (!m_pGruppe || m_nIndex < 0) {
    e.Skip();
    return;
  }
  const auto& knopf = m_pGruppe->m_Modell.At(m_nIndex);
  if (knopf.toggleMode) {
    if (e.GetKeyCode() == WXK_SPACE) {
      // A held key repeats its key-down event. The flag lets only the first one toggle, and
      // OnKeyUp clears it.
      if (!m_bLeertasteGehalten) Toggle();
      m_bLeertasteGehalten = true;
      return;
    }
    e.Skip();
    return;
  }
  int richtung = 0;
  if (e.GetKeyCode() == WXK_RIGHT || e.GetKeyCode() == WXK_DOWN) richtung = +1;
  if (e.GetKeyCode() == WXK_LEFT || e.GetKeyCode() == WXK_UP) richtung = -1;
  if (richtung != 0) {
    // The step starts at the pressed button, not the focused one: with button 2 pressed and button
    // 0 focused, Right moves on from 2. With none pressed it starts here.
    const int von = m_pGruppe->GetPressed() >= 0 ? m_pGruppe->GetPressed() : m_nIndex;
    if (m_pGruppe->m_Modell.Arrow(von, richtung)) {
      // After a successful Arrow, GetPressed already names the new button, so the focus follows
      // the selection.
      if (CQUARNBitmapButton* neu = m_pGruppe->Button(m_pGruppe->GetPressed())) neu->SetFocus();
      m_pGruppe->Aktualisiere();
      return;
    }
  }
  e.Skip();
}

void CQUARNBitmapButton::OnKeyUp(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_SPACE) m_bLeertasteGehalten = false;
  e.Skip();
}

// The mark is set at once; otherwise it would first appear after one timer interval.
void CQUARNBitmapButton::OnSetFocus(wxFocusEvent& e) {
  m_bMarke = true;
  m_Timer.Start(kBlinkMs);
  Refresh();
  e.Skip();
}

void CQUARNBitmapButton::OnKillFocus(wxFocusEvent& e) {
  m_Timer.Stop();
  m_bMarke = false;
  Refresh();
  e.Skip();
}

// --- CQUARNBitmapButtonGroup ---------------------------------------------------------------------

CQUARNBitmapButtonGroup::~CQUARNBitmapButtonGroup() {
  // The buttons belong to their parent window and are not deleted here. Clearing the back pointer
  // keeps their destructors from calling Vergiss on a group that is gone.
  for (CQUARNBitmapButton* b : m_Knoepfe)
    if (b != nullptr) b->m_pGruppe = nullptr;
}

// The slot is emptied, not erased, because positions double as model indices. If button 1 of three
// goes, button 2 must still be found at 2.
void CQUARNBitmapButtonGroup::Vergiss(CQUARNBitmapButton* b) {
  std::replace(m_Knoepfe.begin(), m_Knoepfe.end(), b, static_cast<CQUARNBitmapButton*>(nullptr));
}

wxWindow* CQUARNBitmapButtonGroup::Label(CQUARNBitmapButton* button) {
  wxWindow* naechstes = button ? button->GetNextSibling() : nullptr;
  return dynamic_cast<wxStaticText*>(naechstes);
}

// Copies enabled and visible from the model to each remaining window. The model is the authority:
// an Enable or Show made directly on a button is overwritten by the next call.
void CQUARNBitmapButtonGroup::Aktualisiere() {
  for (CQUARNBitmapButton* b : m_Knoepfe) {
    if (b == nullptr) continue;
    const auto& m = m_Modell.At(b->m_nIndex);
    b->Enable(m.enabled);
    b->Show(m.visible);
    b->Refresh();
  }
}

// A button's position in m_Knoepfe must equal its index in the model, so each push_back is paired
// with one AddButton, and Aktualisiere may run only after both. The callbacks are set once, with
// the first button, and capture `this`, so a group with buttons must stay at its address.
int CQUARNBitmapButtonGroup::Anhaengen(CQUARNBitmapButton* b, bool toggleMode, int* variable, bool tabStop) {
  m_Knoepfe.push_back(b);
  b->m_pGruppe = this;
  b->m_nIndex = static_cast<int>(m_Knoepfe.size()) - 1;
  if (m_Knoepfe.size() == 1) {
    m_Modell.onNotify = [this](int index) {
      if (CQUARNBitmapButton* k = Button(index))
        PosteNachricht(k->GetParent(), QUARNM_KNOPF, static_cast<std::uintptr_t>(index), AlsParam(k));
      Aktualisiere();
    };
    // The label is switched along with its button, since Aktualisiere touches only the buttons.
    m_Modell.onEnable = [this](int index, bool enable) {
      if (CQUARNBitmapButton* k = Button(index)) {
        k->Enable(enable);
        if (wxWindow* label = Label(k)) label->Enable(enable);
      }
    };
  }
  m_Modell.AddButton(toggleMode, variable, tabStop);
  Aktualisiere();
  return b->m_nIndex;
}

// Everything needed from the placeholder, including its tab flag and sizer slot, is taken before
// Destroy. The new button gets the id only afterwards, so two windows never share it. Placing it
// directly after the placeholder also keeps the following static text as its next sibling, where
// Label looks.
bool CQUARNBitmapButtonGroup::AddButton(wxWindow* dialog, int id, bool toggleMode, int* variable) {
  wxWindow* platz = dialog ? dialog->FindWindow(id) : nullptr;
  if (!platz) return false;
  // The placeholder of the template gives place, size and tab order, then makes way.
  auto* b = new CQUARNBitmapButton(platz->GetParent(), wxID_ANY, platz->GetPosition(), platz->GetSize());
  const bool tabStop = platz->HasFlag(wxTAB_TRAVERSAL);
  if (wxSizer* s = platz->GetContainingSizer()) s->Replace(platz, b);
  b->MoveAfterInTabOrder(platz);
  platz->Destroy();
  b->SetId(id);
  Anhaengen(b, toggleMode, variable, tabStop);
  return true;
}

int CQUARNBitmapButtonGroup::CreateButton(wxWindow* dialog, const wxRect& rect) {
  if (!dialog) return -1;
  auto* b = new CQUARNBitmapButton(dialog, wxID_ANY, rect.GetPosition(), rect.GetSize());
  return Anhaengen(b, false, nullptr, false);
}

bool CQUARNBitmapButtonGroup::LoadBitmaps(wxWindow* dialog, const wxRect& rect, const CKnopfBilder& bilder) {
  const int index = CreateButton(dialog, rect);
  if (index < 0 || !bilder.oben.IsOk()) return false;
  Button(index)->SetBilder(bilder);
  return true;
}

int CQUARNBitmapButtonGroup::Select(int index, bool focus) {
  const int r = m_Modell.Select(index);
  if (r < 0) return -1;
  Aktualisiere();
  if (focus) Button(index)->SetFocus();
  return r;
}

bool CQUARNBitmapButtonGroup::IsMember(const CQUARNBitmapButton* button) const {
  return std::find(m_Knoepfe.begin(), m_Knoepfe.end(), button) != m_Knoepfe.end();
}

// A null `keep` becomes index -1, which names no button. A non-null one must belong to this group,
// since only its index is passed on.
void CQUARNBitmapButtonGroup::ReleaseAll(CQUARNBitmapButton* keep) {
  m_Modell.ReleaseAll(keep ? keep->m_nIndex : -1);
  Aktualisiere();
}

int CQUARNBitmapButtonGroup::ShowButton(int index, bool show) {
  if (!m_Modell.ShowButton(index, show)) return 0;
  // Needed here because Aktualisiere doesn't show or hide labels.
  if (wxWindow* label = Label(Button(index))) label->Show(show);
  Aktualisiere();
  return 1;
}

int CQUARNBitmapButtonGroup::EnableButton(int index, bool enable) {
  if (!m_Modell.EnableButton(index, enable)) return 0;
  Aktualisiere();
  return 1;
}

void CQUARNBitmapButtonGroup::UpdateFromValue() {
  m_Modell.UpdateFromValue();
  Aktualisiere();
}

// Null for an index out of range and also for a button already destroyed, so callers need to test
// the result.
CQUARNBitmapButton* CQUARNBitmapButtonGroup::Button(int index) const {
  return index >= 0 && index < Count() ? m_Knoepfe[static_cast<std::size_t>(index)] : nullptr;
}

// --- CQUARNFlatButton ----------------------------------------------------------------------------

CQUARNFlatButton::CQUARNFlatButton(wxWindow* parent, wxWindowID id, const CKnopfBilder& bilder)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_Bilder(bilder) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& e) {
    m_bHover = true;
    // Remembered so that ResetHover can hand the focus back to the window that had it when the
    // mouse came in.
    m_pFokusVorher = FindFocus();
    Refresh();
    e.Skip();
  });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
    m_bHover = false;
    Refresh();
    e.Skip();
  });
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : *wxLIGHT_GREY));
    dc.Clear();
    const wxBitmap& b = AktuellesBild();
    if (b.IsOk()) dc.DrawBitmap(b, 0, 0);
  });
  // A plain wxControl sends no button event of its own. This one carries the id and travels up to
  // the parent, so handlers can treat the control like a wxButton.
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    wxCommandEvent klick(wxEVT_BUTTON, GetId());
    klick.SetEventObject(this);
    ProcessWindowEvent(klick);
    e.Skip();
  });
}

// Unlike in the grouped buttons, focus or hover is tested before disabled. A missing picture again
// falls through, at last to `oben`.
const wxBitmap& CQUARNFlatButton::AktuellesBild() const {
  if (HasCapture() && m_Bilder.unten.IsOk()) return m_Bilder.unten;
  if ((HasFocus() || m_bHover) && m_Bilder.fokus.IsOk()) return m_Bilder.fokus;
  if (!IsEnabled() && m_Bilder.aus.IsOk()) return m_Bilder.aus;
  return m_Bilder.oben;
}

// No margin is added, as the picture is drawn at the top left corner without a focus frame.
wxSize CQUARNFlatButton::DoGetBestSize() const {
  return m_Bilder.oben.IsOk() ? m_Bilder.oben.GetSize() : wxSize(16, 16);
}

void CQUARNFlatButton::ResetHover() {
  if (m_pFokusVorher) m_pFokusVorher->SetFocus();
  // Cleared after use, so a second call without a new mouse entry doesn't move the focus again.
  m_pFokusVorher = nullptr;
  m_bHover = false;
  Refresh();
}

// --- help-text buttons ---------------------------------------------------------------------------

void BindeKnopfHilfe(wxWindow& knopf, unsigned helpId) {
  // The handler belongs to `knopf` and goes with it, so the captured reference stays valid. An id
  // of 0 sends no text on entering, though leaving still sends PROMPT_HINWEIS.
  knopf.Bind(wxEVT_ENTER_WINDOW, [&knopf, helpId](wxMouseEvent& e) {
    if (helpId != 0) {
      std::string text = LoadString(helpId);
      // The address of a local string is passed, so the receiver has to copy the text before it
      // returns.
      SendeNachricht(knopf.GetParent(), QUARNM_PROMPT, PROMPT_KNOPFHILFE, AlsParam(&text));
    }
    e.Skip();
  });
  knopf.Bind(wxEVT_LEAVE_WINDOW, [&knopf](wxMouseEvent& e) {
    SendeNachricht(knopf.GetParent(), QUARNM_PROMPT, PROMPT_HINWEIS, 0);
    e.Skip();
  });
}

CTibButton::CTibButton(wxWindow* parent, wxWindowID id, const wxString& label, unsigned helpId)
    : wxButton(parent, id, label), m_nHelpId(helpId) {
  BindeKnopfHilfe(*this, helpId);
}

// Works on any kind of window, as only events are bound. Each call adds another pair of handlers,
// so call it once per button.
bool CTibButton::SubclassWithHelp(int id, unsigned helpId, wxWindow* dialog) {
  wxWindow* knopf = dialog ? dialog->FindWindow(id) : nullptr;
  if (!knopf) return false;
  BindeKnopfHilfe(*knopf, helpId);
  return true;
}

CTibBitButton::CTibBitButton(wxWindow* parent, wxWindowID id, const CKnopfBilder& bilder, unsigned helpId)
    : CQUARNFlatButton(parent, id, bilder), m_nHelpId(helpId) {
  // The base class has bound the same two mouse events for its hover state; both sets run because
  // each handler calls Skip.
  BindeKnopfHilfe(*this, helpId);
}
