// Inside the report layer only: cairo and pango behind the Canvas, text layout of form texts,
// and the picture codecs (PNG through cairo, JPEG through libjpeg).
//
// All drawing happens in logical units (0.1 mm) on an identity transform, and text is laid out
// without hinting, so a text measures the same on a recording, a PDF and a raster page: the page
// breaks never depend on the output.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/canvas.h"
#include "platform/report/form.h"
#include "platform/report/rich_text.h"

namespace plat::report::detail {

// --- owning handles -------------------------------------------------------------------------------
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::shared_ptr<cairo_surface_t>;
inline SurfacePtr Own(cairo_surface_t* s) { return SurfacePtr(s, SurfaceDeleter{}); }

struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// --- text ----------------------------------------------------------------------------------------
// Logical units per typographic point (1 pt = 25.4/72 mm).
constexpr double kUnitsPerPoint = 254.0 / 72.0;

// The pango context all report text is laid out with (made once per process).
PangoContext* TextContext();

// A paragraph layout of styled runs in a form font, wrapped at `width` logical units (<= 0: no
// wrapping).
LayoutPtr MakeLayout(const FormFont& font, const Runs& runs, double width, HAlign align);
double LayoutHeight(PangoLayout* layout);  // [logical units]
// Bottom edges of the layout's lines from its top [logical units]; the places a text may be cut.
std::vector<double> LineBottoms(PangoLayout* layout);
// Draws the part [from, to) of the layout (layout coordinates) with its top at (x, y).
void DrawLayoutSlice(cairo_t* cr, PangoLayout* layout, const FormFont& font, double x, double y,
                     double from, double to);

void SetSourceColour(cairo_t* cr, Colour c);

// --- the canvas ------------------------------------------------------------------------------------
class CairoCanvas : public Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr);
  ~CairoCanvas() override;

  void Save() override;
  void Restore() override;
  void SetPen(const Pen& pen) override;
  void SetBrush(const Brush& brush) override;
  void SetFont(const Font& font) override;
  void SetTextColour(Colour colour) override;
  void ClipTo(const Rect& rect) override;
  void DrawLine(Point from, Point to) override;
  void DrawPolyline(const std::vector<Point>& points) override;
  void DrawPolygon(const std::vector<Point>& points) override;
  void DrawRectangle(const Rect& rect) override;
  void DrawEllipse(const Rect& rect) override;
  void DrawText(std::string_view text, Point at, int align) override;
  TextExtent MeasureText(std::string_view text) override;
  void DrawImage(const Image& image, const Rect& dest) override;

 private:
  struct State {
    Pen pen;
    Brush brush;
    Font font;
    Colour textColour;
  };
  LayoutPtr TextLayout(std::string_view text);
  void Stroke();
  void FillAndStroke();

  cairo_t* cr_;
  State state_;
  std::vector<State> saved_;
  int balance_ = 0;  // Save calls not yet restored; the destructor restores them
};

// --- pictures --------------------------------------------------------------------------------------
// A picture ready to draw, with its encoded bytes for HTML and RTF.
struct LoadedPicture {
  SurfacePtr surface;  // ARGB32
  std::string mime;    // "image/png" or "image/jpeg"
  std::string bytes;   // the encoded picture
  int width = 0, height = 0;  // [pixels]
};

// Decodes PNG or JPEG bytes (recognised by their signature); false for anything else or when
// the data are broken.
bool DecodePicture(const std::string& bytes, LoadedPicture& out);
SurfacePtr ImageToSurface(const Image& image);
Image SurfaceToImage(cairo_surface_t* surface);  // ARGB32 or RGB24 image surface
std::string EncodePng(cairo_surface_t* surface);
// `bitsPerPixel` 1 (black and white), 8 (grey) or 24 (colour); quality 1..100; `dpi` is stored
// as the picture's resolution. Empty on failure.
std::string EncodeJpeg(cairo_surface_t* rgbSurface, int bitsPerPixel, int quality, int dpi);
// Draws a picture surface into `dest`, centred and keeping its aspect when asked.
void DrawSurface(cairo_t* cr, cairo_surface_t* surface, const Rect& dest, bool keepAspect);

}  // namespace plat::report::detail
