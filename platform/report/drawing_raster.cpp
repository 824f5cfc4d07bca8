// Drawings rendered to pictures on their own, outside a page: reference pictures of the program's
// diagrams and window snapshots use them.
#include <cmath>

#include "platform/report/render.h"
#include "platform/report/report.h"

namespace plat::report {

namespace {
// RGB24 takes four bytes per pixel, so this caps a picture at 256 MiB. As a double, the product w
// * h cannot overflow.
constexpr double kMaxPixel = 64.0 * 1024 * 1024;
}

Image RenderDrawing(const Drawing& drawing, const Rect& rect, double pixelsPerUnit) {
  const double w = std::ceil(rect.Width() * pixelsPerUnit), h = std::ceil(rect.Height() * pixelsPerUnit);
  // The negated comparisons also refuse NaN, which an undefined size or scale would give.
  if (!drawing || !(w >= 1) || !(h >= 1) || w * h > kMaxPixel) return {};
  detail::DisplayList list;
  {
    detail::ListCanvas canvas(list);
    drawing(canvas, rect);
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(w), int(h));
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return {};
  }
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
  // Brings the rectangle's top left corner to pixel (0, 0), wherever the drawing lies.
  cairo_translate(cr, -rect.left, -rect.top);
  list.Replay(cr);
  cairo_destroy(cr);
  Image image = detail::SurfaceToImage(s);
  cairo_surface_destroy(s);
  return image;
}

std::string EncodePngImage(const Image& image) {
  detail::SurfacePtr s = detail::ImageToSurface(image);
  return s ? detail::EncodePng(s.get()) : std::string();
}

bool DecodePngImage(const std::string& bytes, Image& out) {
  detail::LoadedPicture p;
  // The decoder may take other formats, so the type is checked as well. `out` keeps its old
  // content when this fails.
  if (!detail::DecodePicture(bytes, p) || p.mime != "image/png") return false;
  out = detail::SurfaceToImage(p.surface.get());
  return !out.Empty();
}

}  // namespace plat::report
