#include "pages/sketch_control.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "calc/installation_structure.h"
#include "pages/core/occupancy_sketch_drawing.h"
#include "platform/report/raster.h"

namespace rep = plat::report;

CMehrStatic::CMehrStatic(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE) {
  // The page's layout gives the sketch the room that is left; it asks for little.
  SetMinSize(wxSize(200, 80));
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CMehrStatic::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    Refresh();
    e.Skip();
  });
}

void CMehrStatic::Zeige(CAufBauE* aufbau, int flags) {
  m_pAufbau = aufbau;
  m_nFlags = flags;
  Refresh();
}

bool CMehrStatic::Treffer(const wxPoint& punkt, int& belegung, int& platz) const {
  return m_pAufbau != nullptr && m_pAufbau->TrefferElement(punkt.x, punkt.y, belegung, platz);
}

void CMehrStatic::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize groesse = GetClientSize();
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  if (m_pAufbau == nullptr || groesse.x <= 0 || groesse.y <= 0) return;
  // The drawing goes onto a raster of the control's size, one unit per pixel, and the raster onto
  // the control; the structure's rectangle list then answers the hit test for what is shown.
  const rep::Image bild = rep::RasterizeDrawing(
      [this, groesse](rep::Canvas& c, const rep::Rect&) {
        pages::DrawOccupancySketch(*m_pAufbau, c, groesse.x, groesse.y, m_nFlags);
      },
      groesse.x, groesse.y);
  ++m_nZeichnungen;
  if (bild.Empty()) return;
  wxImage img(bild.width, bild.height);
  unsigned char* ziel = img.GetData();
  const std::size_t n = static_cast<std::size_t>(bild.width) * static_cast<std::size_t>(bild.height);
  for (std::size_t i = 0; i < n; ++i) {
    ziel[3 * i] = bild.rgba[4 * i];
    ziel[3 * i + 1] = bild.rgba[4 * i + 1];
    ziel[3 * i + 2] = bild.rgba[4 * i + 2];
  }
  dc.DrawBitmap(wxBitmap(img), 0, 0);
}
