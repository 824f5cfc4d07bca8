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
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !(units.x > 0) || !(units.y > 0)) return {};
  const double wx = std::ceil(units.x * pixelsPerUnit), hy = std::ceil(units.y * pixelsPerUnit);
  if (wx > 1e5 || hy > 1e5) return {};
  const int width = int(wx), height = int(hy);
  Image leer;
  leer.width = width;
  leer.height = height;
  leer.rgba.assign(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4, 255);
  SurfacePtr s = ImageToSurface(leer);
  if (!s) return {};
  DisplayList list;
  {
    ListCanvas canvas(list);
    if (drawing) drawing(canvas, Rect{0, 0, units.x, units.y});
  }
  cairo_t* cr = cairo_create(s.get());
  cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
  list.Replay(cr);
  cairo_destroy(cr);
  return SurfaceToImage(s.get());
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
