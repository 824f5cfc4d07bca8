#include "platform/report/raster.h"

#include "platform/report/render.h"

namespace plat::report {

using namespace detail;

Image RasterizeDrawing(const Drawing& drawing, int width, int height) {
  Image leer;
  leer.width = width;
  leer.height = height;
  leer.rgba.assign(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4, 255);
  SurfacePtr s = ImageToSurface(leer);
  if (!s) return {};
  DisplayList list;
  {
    ListCanvas canvas(list);
    if (drawing) drawing(canvas, Rect{0, 0, double(width), double(height)});
  }
  cairo_t* cr = cairo_create(s.get());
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
