// Inside the report layer only: cairo and pango behind the Canvas, text layout of form texts,
// and the picture codecs (PNG through cairo, JPEG through libjpeg).
//
// A page is kept as a display list: the drawing operations themselves, replayed onto each
// target (PDF, raster page, printer) with that target's scale. (A cairo recording surface would
// do the same, but cairo 1.16 rounds the scale of a replay to 1/256, which moves things on a
// raster page by millimetres.) Everything is drawn in logical units (0.1 mm), and text is laid out
// without hinting, so a text measures the same on every target: the page breaks never depend on
// the output.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Layouts are shared: the display list keeps the ones it draws.
using LayoutPtr = std::shared_ptr<PangoLayout>;

// --- display lists ---------------------------------------------------------------------------------
using Op = std::function<void(cairo_t*)>;

class DisplayList {
 public:
  void Add(Op op) { ops_.push_back(std::move(op)); }
  std::size_t Size() const { return ops_.size(); }
  // Draws the operations [from, to) onto `cr` in its current transform; the context's state is
  // the same afterwards.
  void Replay(cairo_t* cr, std::size_t from = 0, std::size_t to = std::size_t(-1)) const;

 private:
  std::vector<Op> ops_;
};

// --- text ----------------------------------------------------------------------------------------
// Logical units per typographic point (1 pt = 25.4/72 mm).
constexpr double kUnitsPerPoint = 254.0 / 72.0;

// The pango context all report text is laid out with (made once per process).
PangoContext* TextContext();

// A paragraph layout of styled runs in a form font, wrapped at `width` logical units (<= 0: no
// wrapping).
LayoutPtr MakeLayout(const FormFont& font, const Runs& runs, double width, HAlign align);
// The same on one line: a text wider than `width` is set in a smaller size of the font until it
// fits, so that a number never breaks inside its column.
LayoutPtr MakeSingleLineLayout(const FormFont& font, const Runs& runs, double width, HAlign align);
// A layout's texts are laid out at a common size and drawn scaled by this factor; every measure
// of a layout is taken through the functions below, which apply it.
double LayoutScale(PangoLayout* layout);
double LayoutHeight(PangoLayout* layout);  // [logical units]
double LayoutWidth(PangoLayout* layout);   // [logical units]
// The first line's baseline from the layout's top [logical units].
double LayoutBaseline(PangoLayout* layout);
// Bottom edges of the layout's lines from its top [logical units]; the places a text may be cut.
std::vector<double> LineBottoms(PangoLayout* layout);
// Draws the part [from, to) of the layout (layout coordinates) with its top at (x, y).
void DrawLayoutSlice(DisplayList& list, const LayoutPtr& layout, const FormFont& font, double x, double y, double from,
                     double to);
void FillRect(DisplayList& list, const Rect& rect, Colour colour);

// The layouts of one job's table cells, each distinct text laid out and measured once per face,
// size, style, width and alignment: a table repeats its texts (units, empty cells, equal values)
// on many lines. A layout is not changed once made, so the lines and the display list share it.
class LayoutCache {
 public:
  struct Entry {
    LayoutPtr layout;
    double height = 0;            // [logical units]
    std::vector<double> bottoms;  // LineBottoms of the layout
  };
  // MakeSingleLineLayout (`singleLine`) or MakeLayout of the text, with its measures.
  const Entry& Get(const FormFont& font, const Runs& runs, double width, HAlign align, bool singleLine);

 private:
  std::unordered_map<std::string, Entry> entries_;
};

void SetSourceColour(cairo_t* cr, Colour c);

// --- the canvas ------------------------------------------------------------------------------------
// Adds what is drawn on it to a display list.
class ListCanvas : public Canvas {
 public:
  explicit ListCanvas(DisplayList& list);
  ~ListCanvas() override;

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
  void InvertRectangle(const Rect& rect) override;

  // Save calls not yet restored, and restoring down to such a depth (after the program's drawing
  // code, which may leave a Save open).
  int Depth() const { return balance_; }
  void RestoreTo(int depth) {
    while (balance_ > depth) Restore();
  }

 private:
  struct State {
    Pen pen;
    Brush brush;
    Font font;
    Colour textColour;
  };
  LayoutPtr TextLayout(std::string_view text);
  // Adds the path made by `path` filled with the brush (when `fill`) and outlined with the pen.
  void Shape(std::function<void(cairo_t*)> path, bool fill);

  DisplayList& list_;
  State state_;
  std::vector<State> saved_;
  int balance_ = 0;  // Save calls not yet restored; the destructor restores them
};

// --- pictures --------------------------------------------------------------------------------------
// A picture ready to draw, with its encoded bytes for HTML and RTF.
struct LoadedPicture {
  SurfacePtr surface;         // ARGB32
  std::string mime;           // "image/png" or "image/jpeg"
  std::string bytes;          // the encoded picture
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
void DrawSurface(DisplayList& list, const SurfacePtr& surface, const Rect& dest, bool keepAspect);

}  // namespace plat::report::detail
