/*
 * Draws and steers a few small windows and builds fonts sized for a device. The drawing surface
 * keeps no picture of its own: it passes paints and left clicks to its parent as synchronous
 * window messages. The tab control uses the same kind of message to ask a page which field should
 * get the focus. The fonts turn the wanted height into pixels from the device's pixels per inch.
 */
#include "uilib/statics.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "uilib/core/font_size.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

CMehrStatic::CMehrStatic(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size) {
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    // The parent paints during the call below, through MalDC(). The DC is local to this handler,
    // so the pointer is reset before it goes out of scope.
    m_pDC = &dc;
    SendeNachricht(GetParent(), QUARNM_MEHRZEICHNEN);
    m_pDC = nullptr;
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    wxPoint p = e.GetPosition();
    // The address of a local point travels in the message; a receiver that needs the position
    // later must copy it.
    SendeNachricht(GetParent(), QUARNM_MEHRKLICK, 0, reinterpret_cast<std::intptr_t>(&p));
    e.Skip();
  });
}

CTextControl::CTextControl(wxWindow* parent, wxWindowID id, const wxString& text, const wxColour& vorn,
                           const wxColour& hinten)
    : wxWindow(parent, id), m_Vorn(vorn), m_Hinten(hinten) {
  SetLabel(text);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(m_Vorn);
    dc.SetTextBackground(m_Hinten);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.DrawText(GetLabel(), 0, 0);
  });
}

wxSize CTextControl::DoGetBestSize() const { return GetTextExtent(GetLabel()); }

CTextControl* CTextControl::SubclassWithColors(int id, wxWindow* dialog, const wxColour& vorn, const wxColour& hinten) {
  wxWindow* alt = dialog ? dialog->FindWindow(id) : nullptr;
  if (!alt) return nullptr;
  // Created without the wanted id: the old text still holds it, and the new one takes it over only
  // after Destroy.
  auto* neu = new CTextControl(alt->GetParent(), wxID_ANY, alt->GetLabel(), vorn, hinten);
  neu->SetSize(alt->GetRect());
  // The swap comes before Destroy, while the sizer still holds the old window to be replaced.
  if (wxSizer* s = alt->GetContainingSizer()) s->Replace(alt, neu);
  alt->Destroy();
  neu->SetId(id);
  return neu;
}

CQUARNCtrlTab::CQUARNCtrlTab(wxWindow* parent, wxWindowID id) : wxNotebook(parent, id) {
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    m_bGeklickt = true;
    e.Skip();
  });
  Bind(wxEVT_NAVIGATION_KEY, [this](wxNavigationKeyEvent& e) {
    // Tab reaching the tab control goes on into the selected page.
    if (e.GetCurrentFocus() != this && !IsDescendant(FindFocus())) {
      // Without Skip the notebook's own navigation does not run and cannot move the focus again.
      FokusInSeite(e.GetDirection());
      return;
    }
    e.Skip();
  });
}

void CQUARNCtrlTab::FokusInSeite(bool vorwaerts) {
  wxWindow* seite = GetCurrentPage();
  m_bGeklickt = false;
  if (!seite) return;
  if (vorwaerts) {
    for (wxWindow* kind : seite->GetChildren()) {
      if (kind->IsShown() && kind->IsEnabled() && kind->AcceptsFocusFromKeyboard()) {
        kind->SetFocus();
        return;
      }
    }
    return;
  }
  // Coming back: the page names its field, else its last tab stop.
  auto* feld = reinterpret_cast<wxWindow*>(SendeNachricht(seite, QUARNM_FOKUSFELD));
  // The named field gets the focus without the checks below; a zero answer leads to the search
  // from the last child backwards.
  if (feld) {
    feld->SetFocus();
    return;
  }
  const wxWindowList& kinder = seite->GetChildren();
  for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) {
    if ((*it)->IsShown() && (*it)->IsEnabled() && (*it)->AcceptsFocusFromKeyboard()) {
      (*it)->SetFocus();
      return;
    }
  }
}

bool CQUARNFont::CreateForDC(double pixelsPerInch, const std::string& face, int height, int width, int escapement,
                             unsigned style) {
  // Fails before touching the current font or its pixel height.
  if (pixelsPerInch <= 0 || face.empty()) return false;
  m_nPixel = uilib::PointsToPixels(height, pixelsPerInch);
  wxFontInfo info(wxSize(0, m_nPixel));
  info.FaceName(wxString::FromUTF8(face.substr(0, 31)));
  if (style & uilib::FONT_FETT) info.Bold();
  if (style & uilib::FONT_KURSIV) info.Italic();
  if (style & uilib::FONT_UNTERSTRICHEN) info.Underlined();
  if (style & uilib::FONT_DURCHGESTRICHEN) info.Strikethrough();
  *static_cast<wxFont*>(this) = wxFont(info);
  (void)width;       // pango fonts keep their natural width
  (void)escapement;  // text is turned by the drawing, not by the font
  return IsOk();
}

bool CQUARNFont::CreateForDC(wxDC& dc, const std::string& face, int height, int width, int escapement, unsigned style,
                             bool screen) {
  double ppi = 0;
  if (screen) {
    ppi = dc.GetPPI().y;
  } else {
    const wxSize px = dc.GetSize();
    const wxSize mm = dc.GetSizeMM();
    // The font is sized by its height, so only the vertical page size counts.
    ppi = uilib::PrinterPixelsPerInch(px.y, mm.y);
  }
  return CreateForDC(ppi, face, height, width, escapement, style);
}
