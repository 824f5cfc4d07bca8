// A canvas that maps the build-up sketch's own coordinates (0 to 1250 in both directions, y
// growing upwards) onto a rectangle of another canvas, as the anisotropic mapping of a device
// context did. Pen widths and font heights are scaled with the vertical factor.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/report/canvas.h"

namespace velk {

// Holds the target by reference, so the target must outlive this object. Positions are mapped and
// sizes scaled before each call is forwarded, while brush, text colour and the save/restore stack
// belong to the target alone.
class SkizzenCanvas : public plat::report::Canvas {
 public:
  static constexpr double kAusdehnung = 1250.0;  // the sketch's logical extent in both directions

  // A rectangle 500 wide and 250 high gives the factors 0.4 and 0.2, so the two axes may scale
  // differently.
  SkizzenCanvas(plat::report::Canvas& ziel, const plat::report::Rect& rect)
      : ziel_(ziel), rect_(rect), sx_(rect.Width() / kAusdehnung), sy_(rect.Height() / kAusdehnung) {}

  void Save() override { ziel_.Save(); }
  void Restore() override { ziel_.Restore(); }
  void SetPen(const plat::report::Pen& pen) override {
    plat::report::Pen p = pen;
    p.width = pen.width * sy_;
    ziel_.SetPen(p);
  }
  void SetBrush(const plat::report::Brush& brush) override { ziel_.SetBrush(brush); }
  void SetFont(const plat::report::Font& font) override {
    plat::report::Font f = font;
    f.height = font.height * sy_;
    ziel_.SetFont(f);
  }
  void SetTextColour(plat::report::Colour colour) override { ziel_.SetTextColour(colour); }
  void ClipTo(const plat::report::Rect& r) override { ziel_.ClipTo(Map(r)); }
  void DrawLine(plat::report::Point a, plat::report::Point b) override { ziel_.DrawLine(Map(a), Map(b)); }
  void DrawPolyline(const std::vector<plat::report::Point>& pts) override { ziel_.DrawPolyline(Map(pts)); }
  void DrawPolygon(const std::vector<plat::report::Point>& pts) override { ziel_.DrawPolygon(Map(pts)); }
  void DrawRectangle(const plat::report::Rect& r) override { ziel_.DrawRectangle(Map(r)); }
  void DrawEllipse(const plat::report::Rect& r) override { ziel_.DrawEllipse(Map(r)); }
  // Only the anchor point is mapped; the size of the letters comes from the font scaled in
  // SetFont.
  void DrawText(std::string_view text, plat::report::Point at, int align) override {
    ziel_.DrawText(text, Map(at), align);
  }
  // The target measures in its own units, so the result is divided back into sketch units: a width
  // of 40 at factor 0.4 becomes 100. The zero tests avoid a division when the rectangle has no
  // width or height.
  plat::report::TextExtent MeasureText(std::string_view text) override {
    plat::report::TextExtent e = ziel_.MeasureText(text);
    if (sx_ != 0) e.width /= sx_;
    if (sy_ != 0) e.height /= sy_, e.ascent /= sy_, e.descent /= sy_;
    return e;
  }
  void DrawImage(const plat::report::Image& image, const plat::report::Rect& dest) override {
    ziel_.DrawImage(image, Map(dest));
  }
  void InvertRectangle(const plat::report::Rect& r) override { ziel_.InvertRectangle(Map(r)); }

  // y is subtracted from the bottom edge because it grows upwards in the sketch. With left 100,
  // bottom 400 and factors 0.4 and 0.2, the point (250, 500) lands on (200, 300).
  plat::report::Point Map(plat::report::Point p) const { return {rect_.left + p.x * sx_, rect_.bottom - p.y * sy_}; }

 private:
  std::vector<plat::report::Point> Map(const std::vector<plat::report::Point>& pts) const {
    std::vector<plat::report::Point> out;
    out.reserve(pts.size());
    for (const auto& p : pts) out.push_back(Map(p));
    return out;
  }
  // The flip exchanges top and bottom: with bottom 400 and factor 0.2, y values 0 and 500 become
  // 400 and 300. Taking the smaller and larger value puts the edges back in order.
  plat::report::Rect Map(const plat::report::Rect& r) const {
    const plat::report::Point a = Map(plat::report::Point{r.left, r.top});
    const plat::report::Point b = Map(plat::report::Point{r.right, r.bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  plat::report::Canvas& ziel_;
  plat::report::Rect rect_;
  double sx_, sy_;
};

}  // namespace velk
