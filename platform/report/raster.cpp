/*
 * Drawings are recorded into a display list through a ListCanvas, then replayed onto a new image
 * surface or the caller's cairo context. The canvas sits in an inner block because its destructor
 * appends the restores still open, which must be listed before Replay runs.
 */
#include "platform/report/raster.h"

#include <algorithm>
#include <cmath>

#include "platform/report/render.h"

namespace plat::report {

using namespace detail;

Image RasterizeDrawing(const Drawing& drawing, int width, int height) {
  return RasterizeDrawing(drawing, Point{double(width), double(height)}, 1.0);
}

Image RasterizeDrawing(const Drawing& drawing, Point units, double pixelsPerUnit) {
  // The negated comparisons also reject NaN.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !(units.x > 0) || !(units.y > 0)) return {};
  // A partly covered pixel counts whole: 10.2 units at 2 pixels each give 21.
  const double wx = std::ceil(units.x * pixelsPerUnit), hy = std::ceil(units.y * pixelsPerUnit);
  // Tested as double, before the casts to int could overflow.
  if (wx * hy > 64.0 * 1024 * 1024) return {};  // the limit pictures read from outside have
  const int width = int(wx), height = int(hy);
  SurfacePtr s = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return {};
  DisplayList list;
  {
    ListCanvas canvas(list);
    // Without a drawing the image stays plain white.
    if (drawing) drawing(canvas, Rect{0, 0, units.x, units.y});
  }
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
  list.Replay(cr);
  cairo_destroy(cr);
  return SurfaceToImage(s.get());
}

void DrawOnCairo(const Drawing& drawing, cairo_t* cr, const Rect& rect) {
  if (cr == nullptr || !drawing) return;
  DisplayList list;
  {
    ListCanvas canvas(list);
    drawing(canvas, rect);
  }
  // Replay's own save and restore keep the drawing's clips and line widths out of the caller's
  // context.
  list.Replay(cr);
}

std::string ImageToPng(const Image& image) {
  SurfacePtr s = ImageToSurface(image);
  return s ? EncodePng(s.get()) : std::string();
}

Image PngToImage(const std::string& bytes) {
  LoadedPicture p;
  if (!DecodePicture(bytes, p) || !p.surface) return {};
  return SurfaceToImage(p.surface.get());
}

}  // namespace plat::report
