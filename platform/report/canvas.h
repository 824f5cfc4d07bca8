// The drawing surface that report objects drawn by the program itself (schematics, diagrams,
// page footers, watermarks) receive.
//
// The program's drawing code was written against a printer device context whose logical unit is
// 0.1 mm, with y growing downwards: footers use a font 40 units high, sketches boxes 300 x 50
// units, and rectangles are changed to reach down to 2707 units. The canvas keeps that unit so
// those numbers keep their meaning, and offers the few operations such code needs (pens, brushes,
// fonts, lines, shapes, text with alignment, pictures, clipping). The report layer implements it
// on cairo; the GUI can implement it on its own device context, so one drawing routine serves the
// screen and the report.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::report {

// Logical units of report drawing per millimetre (the unit is 0.1 mm).
constexpr double kUnitsPerMm = 10.0;

struct Point {
  double x = 0;  // [logical units]
  double y = 0;  // [logical units], downwards
};

// Left, top, right, bottom as in a device context's rectangle [logical units].
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Colour&) const = default;
};

enum class LineStyle { Solid, Dash, Dot, None };

struct Pen {
  Colour colour;
  double width = 1;  // [logical units]; 0 draws the thinnest line the device can show
  LineStyle style = LineStyle::Solid;
};

// Hatch patterns of a brush: lines in the brush colour over a transparent ground, so a shape can
// be filled solid first and hatched over.
enum class Hatch { None, Horizontal, Vertical, Cross, FDiagonal, BDiagonal, DiagCross };

struct Brush {
  Colour colour{255, 255, 255, 255};
  bool hollow = true;         // true: shapes are not filled
  Hatch hatch = Hatch::None;  // not None: the fill is this pattern instead of a solid colour
};

struct Font {
  std::string face = "Arial";
  double height = 35;  // character cell height (ascent + descent) [logical units], as a DC font's height
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // Direction of the text's baseline [degrees], counter-clockwise from the x axis: 90 writes
  // upwards (the title along a vertical axis). DrawText's point and alignment then refer to the
  // text's own box, turned about that point.
  double angle = 0;
};

// Text alignment relative to the point given to DrawText: one horizontal and one vertical flag.
enum TextAlign : int {
  kAlignLeft = 0,
  kAlignCenter = 1,
  kAlignRight = 2,
  kAlignTop = 0,
  kAlignBaseline = 4,
  kAlignBottom = 8,
  kAlignMiddle = 16,
};

struct TextExtent {
  double width = 0;    // [logical units]
  double height = 0;   // [logical units], all lines
  double ascent = 0;   // [logical units], first line
  double descent = 0;  // [logical units], last line
};

// A picture in memory: RGBA bytes, 4 per pixel, rows top to bottom, alpha not premultiplied.
struct Image {
  int width = 0;   // [pixels]
  int height = 0;  // [pixels]
  std::vector<std::uint8_t> rgba;
  bool Empty() const { return width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4; }
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Pen, brush, font, text colour and clip are saved and restored together.
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void SetPen(const Pen& pen) = 0;
  virtual void SetBrush(const Brush& brush) = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual void SetTextColour(Colour colour) = 0;
  // Narrows the drawing area to the intersection with `rect` until the next Restore.
  virtual void ClipTo(const Rect& rect) = 0;

  virtual void DrawLine(Point from, Point to) = 0;
  virtual void DrawPolyline(const std::vector<Point>& points) = 0;
  // Filled with the brush, outlined with the pen.
  virtual void DrawPolygon(const std::vector<Point>& points) = 0;
  virtual void DrawRectangle(const Rect& rect) = 0;
  virtual void DrawEllipse(const Rect& rect) = 0;
  // UTF-8 text in the current font and text colour; "\n" starts a new line. `align` combines one
  // horizontal and one vertical TextAlign flag and tells where `at` lies on the text's box.
  virtual void DrawText(std::string_view text, Point at, int align = kAlignLeft | kAlignTop) = 0;
  virtual TextExtent MeasureText(std::string_view text) = 0;
  // The picture stretched over `dest`.
  virtual void DrawImage(const Image& image, const Rect& dest) = 0;
  // Inverts the colours already drawn in `rect` (white becomes black); inverting twice restores
  // them. Marks the element under edit on screen.
  virtual void InvertRectangle(const Rect& rect) = 0;
};

// A vector picture drawn on demand into a rectangle; stands in for the metafiles the program
// hands to its report forms.
using Drawing = std::function<void(Canvas& canvas, const Rect& rect)>;

}  // namespace plat::report
