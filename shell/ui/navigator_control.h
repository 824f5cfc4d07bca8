// The navigator of the input pages: the installation schematic drawn in a framed control of a
// dialog, the element under the mouse named in the dialog's prompt line, and a click on an element
// sent to the dialog as the element's message.
//
// Drawing, hit tests and prompts are the schematic's own (shell/core); this window only hosts them
// and keeps the element under the mouse, so the prompt is sent once per element.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include "shell/core/navigator_hit.h"

class CNavigate;
class CZenthorDoc;

class CQUARNStatic : public wxWindow {
 public:
  // The control takes the place and size of the dialog control `controlId` (which it hides) and
  // answers to the id 4711.
  CQUARNStatic(CNavigate* navigator, CZenthorDoc* doc, wxWindow* dialog, int controlId,
               const wxBitmap& bild = wxNullBitmap);

  static constexpr int kId = 4711;

  // Made without a node, the control draws the document's current root, which a rebuild of the
  // document's modules replaces (the master dialog's picture lives longer than one root).
  CNavigate* Knoten() const;

  // The mouse at a client point and a click there (the mouse handlers call them).
  void Bewege(const wxPoint& p);
  void Klicke(const wxPoint& p);
  bool UeberElement() const { return m_Hover.Rechteck().has_value(); }

 private:
  void OnPaint(wxPaintEvent& e);

  CNavigate* m_pNavigator;
  CZenthorDoc* m_pDoc;
  wxWindow* m_pDialog;
  wxBitmap m_Bild;
  nav::CNavHover m_Hover;
  bool m_bHand = false;
};
