/*
 * Hosts the installation schematic in a child window that takes over the place of a dialog
 * control. Painting, hovering and clicking each fetch the node through Knoten and pass the current
 * client size to the shared schematic code, so drawing and hit tests work on the same area.
 * Hovering sends a prompt to the dialog, a click sends a command or a message. m_Hover and m_bHand
 * carry the state from one mouse event to the next.
 */
#include "shell/ui/navigator_control.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/sizer.h>

#include "document/calc_document.h"
#include "platform/report/raster.h"
#include "shell/core/navigator_drawing.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

CQUARNStatic::CQUARNStatic(CNavigate* navigator, CZenthorDoc* doc, wxWindow* dialog, int controlId,
                           const wxBitmap& bild)
    : m_pNavigator(navigator), m_pDoc(doc), m_pDialog(dialog), m_Bild(bild) {
  wxWindow* platz = dialog ? dialog->FindWindow(controlId) : nullptr;
  wxWindow* eltern = platz ? platz->GetParent() : dialog;
  Create(eltern, kId, platz ? platz->GetPosition() : wxDefaultPosition, platz ? platz->GetSize() : wxDefaultSize,
         wxBORDER_STATIC);
  // OnPaint clears the whole area itself, so the system must not erase the background first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (platz) {
    SetMinSize(platz->GetSize());
    // The sizer has to hold the new control in the old one's slot, or the next layout would go on
    // placing the hidden one.
    if (wxSizer* s = platz->GetContainingSizer()) s->Replace(platz, this);
    platz->Hide();
  }
  Bind(wxEVT_PAINT, &CQUARNStatic::OnPaint, this);
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    Bewege(e.GetPosition());
    e.Skip();
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    Klicke(e.GetPosition());
    e.Skip();
  });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
    m_Hover.Verlassen();
    if (m_bHand) SetCursor(wxNullCursor);
    m_bHand = false;
    e.Skip();
  });
  // A prompt addressed to the control goes to the dialog.
  BindeNachricht(*this, QUARNM_PROMPT, [this](std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
    return SendeNachricht(GetParent(), QUARNM_PROMPT, w, l);
  });
}

CNavigate* CQUARNStatic::Knoten() const {
  if (m_pNavigator != nullptr) return m_pNavigator;
  return m_pDoc != nullptr ? m_pDoc->m_pNavigator.get() : nullptr;
}

void CQUARNStatic::Bewege(const wxPoint& p) {
  CNavigate* knoten = Knoten();
  if (!knoten || !m_pDoc) return;
  const wxSize gr = GetClientSize();
  const auto e = m_Hover.Bewege(*knoten, *m_pDoc, gr.x, gr.y, p.x, p.y, nav::Ort::Eingabeseite);
  if (e.geaendert) {
    // The message carries the address of this local string, so a receiver must copy the text and
    // not keep the pointer.
    std::string text = e.prompt;
    SendeNachricht(m_pDialog, QUARNM_PROMPT, PROMPT_HINWEIS, reinterpret_cast<std::intptr_t>(&text));
    SetToolTip(wxString::FromUTF8(e.prompt));
  }
  // The cursor is set only when the mouse enters or leaves an element, not on every move.
  const bool ueber = UeberElement();
  if (ueber && !m_bHand) SetCursor(wxCursor(wxCURSOR_HAND));
  if (!ueber && m_bHand) SetCursor(wxNullCursor);
  m_bHand = ueber;
}

void CQUARNStatic::Klicke(const wxPoint& p) {
  CNavigate* knoten = Knoten();
  if (!knoten || !m_pDoc) return;
  const wxSize gr = GetClientSize();
  const auto k = nav::Klick(*knoten, *m_pDoc, gr.x, gr.y, p.x, p.y, nav::Ort::Eingabeseite);
  if (!k) return;
  // A hit with a command goes out as a menu event and ends there; otherwise the hit's message and
  // its two parameters are sent.
  if (k->befehl != 0) {
    wxCommandEvent befehl(wxEVT_MENU, k->befehl);
    m_pDialog->GetEventHandler()->ProcessEvent(befehl);
    return;
  }
  SendeNachricht(m_pDialog, static_cast<unsigned>(k->nachricht), static_cast<std::uintptr_t>(k->wParam), k->lParam);
}

void CQUARNStatic::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  CNavigate* knoten = Knoten();
  if (knoten && m_pDoc) {
    const wxSize gr = GetClientSize();
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
      auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
      const bool mehrfach = m_pDoc->IsMehrfach();
      const plat::report::Drawing bild = [&](plat::report::Canvas& canvas, const plat::report::Rect&) {
        if (mehrfach)
          nav::DrawOnViewMulti(*knoten, *m_pDoc, canvas, gr.x, gr.y, nav::Ort::Eingabeseite, this);
        else
          nav::DrawOnView(*knoten, *m_pDoc, canvas, gr.x, gr.y, nav::Ort::Eingabeseite);
      };
      if (cr) plat::report::DrawOnCairo(bild, cr, {0, 0, static_cast<double>(gr.x), static_cast<double>(gr.y)});
    }
  }
  // Drawn last, so the bitmap covers the schematic where they overlap.
  if (m_Bild.IsOk()) dc.DrawBitmap(m_Bild, 0, 30);
}
