// The sketch of the set-up pages: the occupancy sketch of the structure the pages edit, drawn
// anew on every paint with the numbers the page's current list asks for (heat generators,
// connecting pieces or chimney sections).
#pragma once

#include <wx/window.h>

class CAufBauE;

class CMehrStatic : public wxWindow {
 public:
  CMehrStatic(wxWindow* parent, wxWindowID id);
  // What the sketch shows: the structure (null: nothing) and the number flags of the drawing.
  void Zeige(CAufBauE* aufbau, int flags);
  int Flags() const { return m_nFlags; }
  // Times the sketch was drawn (a page test sees the redraw its change asked for).
  int Zeichnungen() const { return m_nZeichnungen; }
  // The occupancy and heat generator (from 1) under a point of the control, as drawn last.
  bool Treffer(const wxPoint& punkt, int& belegung, int& platz) const;

 private:
  void OnPaint(wxPaintEvent& e);

  CAufBauE* m_pAufbau = nullptr;
  int m_nFlags = 0;
  int m_nZeichnungen = 0;
};
