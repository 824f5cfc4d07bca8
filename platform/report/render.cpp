#include "platform/report/render.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/text/text.h"

namespace plat::report::detail {
namespace {

// Texts reach pango only as valid UTF-8 (a stray Windows-1252 byte would make it refuse the text).
std::string SafeUtf8(std::string_view s) { return IsValidUtf8(s) ? std::string(s) : ExternalTextToUtf8(s); }

struct DescriptionDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using DescriptionPtr = std::unique_ptr<PangoFontDescription, DescriptionDeleter>;

DescriptionPtr Description(const std::string& face, double sizeUnits, bool bold, bool italic) {
  DescriptionPtr d(pango_font_description_new());
  pango_font_description_set_family(d.get(), face.empty() ? "Sans" : face.c_str());
  pango_font_description_set_absolute_size(d.get(), std::clamp(sizeUnits, 0.1, 100000.0) * PANGO_SCALE);
  pango_font_description_set_weight(d.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d.get(), italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

// Cell height (ascent + descent) of a font per unit of its size; a device context's font height
// is a cell height, pango's size is the em size.
double CellHeightPerSize(const std::string& face, bool bold, bool italic) {
  static std::map<std::tuple<std::string, bool, bool>, double> cache;
  const auto key = std::make_tuple(face, bold, italic);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  DescriptionPtr d = Description(face, 1000, bold, italic);
  PangoFontMetrics* m = pango_context_get_metrics(TextContext(), d.get(), nullptr);
  double ratio = 1.15;
  if (m) {
    const double h = double(pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / PANGO_SCALE / 1000.0;
    if (h > 0.5 && h < 3) ratio = h;
    pango_font_metrics_unref(m);
  }
  cache.emplace(key, ratio);
  return ratio;
}

struct AttrListDeleter {
  void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};

}  // namespace

PangoContext* TextContext() {
  static PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* c = pango_font_map_create_context(map);
    g_object_unref(map);  // the context keeps its own reference
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(c, o);
    cairo_font_options_destroy(o);
    pango_context_set_round_glyph_positions(c, FALSE);
    pango_context_set_language(c, pango_language_from_string("de-de"));
    return c;
  }();
  return context;
}

LayoutPtr MakeLayout(const FormFont& font, const Runs& runs, double width, HAlign align) {
  LayoutPtr layout(pango_layout_new(TextContext()));
  DescriptionPtr d = Description(font.face, font.sizePt * kUnitsPerPoint, font.bold, font.italic);
  pango_layout_set_font_description(layout.get(), d.get());
  std::string text;
  std::unique_ptr<PangoAttrList, AttrListDeleter> attrs(pango_attr_list_new());
  for (const Run& r : runs) {
    const std::string piece = SafeUtf8(r.text);
    const guint start = guint(text.size());
    text += piece;
    const guint end = guint(text.size());
    auto add = [&](PangoAttribute* a) {
      a->start_index = start;
      a->end_index = end;
      pango_attr_list_insert(attrs.get(), a);
    };
    if (r.bold && !font.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (r.italic && !font.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (r.underline || font.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  }
  pango_layout_set_text(layout.get(), text.c_str(), int(text.size()));
  pango_layout_set_attributes(layout.get(), attrs.get());
  if (width > 0) {
    pango_layout_set_width(layout.get(), int(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout.get(), align == HAlign::Center  ? PANGO_ALIGN_CENTER
                                           : align == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
  return layout;
}

double LayoutHeight(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return double(logical.height) / PANGO_SCALE;
}

std::vector<double> LineBottoms(PangoLayout* layout) {
  std::vector<double> bottoms;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    bottoms.push_back(double(logical.y + logical.height) / PANGO_SCALE);
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return bottoms;
}

void SetSourceColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void DrawLayoutSlice(cairo_t* cr, PangoLayout* layout, const FormFont& font, double x, double y, double from,
                     double to) {
  if (to <= from) return;
  cairo_save(cr);
  // a line exactly on the cut belongs to the slice above; the tiny margin keeps its descenders
  cairo_rectangle(cr, x - 100000, y - 0.01, 300000, to - from + 0.02);
  cairo_clip(cr);
  cairo_move_to(cr, x, y - from);
  SetSourceColour(cr, font.colour);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

// --- canvas ----------------------------------------------------------------------------------------

CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cr) {}

CairoCanvas::~CairoCanvas() {
  while (balance_ > 0) Restore();
}

void CairoCanvas::Save() {
  saved_.push_back(state_);
  cairo_save(cr_);
  ++balance_;
}

void CairoCanvas::Restore() {
  if (balance_ == 0) return;  // an unbalanced Restore of the program's drawing code does no harm
  cairo_restore(cr_);
  state_ = saved_.back();
  saved_.pop_back();
  --balance_;
}

void CairoCanvas::SetPen(const Pen& pen) { state_.pen = pen; }
void CairoCanvas::SetBrush(const Brush& brush) { state_.brush = brush; }
void CairoCanvas::SetFont(const Font& font) { state_.font = font; }
void CairoCanvas::SetTextColour(Colour colour) { state_.textColour = colour; }

void CairoCanvas::ClipTo(const Rect& rect) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
  cairo_clip(cr_);
}

void CairoCanvas::Stroke() {
  const Pen& p = state_.pen;
  if (p.style == LineStyle::None) {
    cairo_new_path(cr_);
    return;
  }
  // width 0: the thinnest line that still shows, 0.05 mm
  const double w = p.width > 0 && std::isfinite(p.width) ? p.width : 0.5;
  cairo_set_line_width(cr_, w);
  if (p.style == LineStyle::Dash) {
    const double dash[] = {4 * w, 2 * w};
    cairo_set_dash(cr_, dash, 2, 0);
  } else if (p.style == LineStyle::Dot) {
    const double dash[] = {w, w};
    cairo_set_dash(cr_, dash, 2, 0);
  } else {
    cairo_set_dash(cr_, nullptr, 0, 0);
  }
  SetSourceColour(cr_, p.colour);
  cairo_stroke(cr_);
}

void CairoCanvas::FillAndStroke() {
  if (!state_.brush.hollow) {
    SetSourceColour(cr_, state_.brush.colour);
    cairo_fill_preserve(cr_);
  }
  Stroke();
}

void CairoCanvas::DrawLine(Point from, Point to) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, from.x, from.y);
  cairo_line_to(cr_, to.x, to.y);
  Stroke();
}

void CairoCanvas::DrawPolyline(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  cairo_new_path(cr_);
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
  Stroke();
}

void CairoCanvas::DrawPolygon(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  cairo_new_path(cr_);
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
  cairo_close_path(cr_);
  FillAndStroke();
}

void CairoCanvas::DrawRectangle(const Rect& rect) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
  FillAndStroke();
}

void CairoCanvas::DrawEllipse(const Rect& rect) {
  const double w = rect.Width(), h = rect.Height();
  if (!(std::fabs(w) > 0 && std::fabs(h) > 0)) return;
  cairo_new_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, rect.left + w / 2, rect.top + h / 2);
  cairo_scale(cr_, w / 2, h / 2);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
  FillAndStroke();
}

LayoutPtr CairoCanvas::TextLayout(std::string_view text) {
  const Font& f = state_.font;
  FormFont ff;
  ff.face = f.face;
  ff.bold = f.bold;
  ff.italic = f.italic;
  ff.underline = f.underline;
  const double height = f.height > 0 && std::isfinite(f.height) ? f.height : 35;
  ff.sizePt = height / CellHeightPerSize(f.face, f.bold, f.italic) / kUnitsPerPoint;
  return MakeLayout(ff, Runs{Run{std::string(text)}}, 0, HAlign::Left);
}

void CairoCanvas::DrawText(std::string_view text, Point at, int align) {
  LayoutPtr layout = TextLayout(text);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  const double w = double(logical.width) / PANGO_SCALE, h = double(logical.height) / PANGO_SCALE;
  const double baseline = double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
  double x = at.x, y = at.y;
  if (align & kAlignRight) {
    x -= w;
  } else if (align & kAlignCenter) {
    x -= w / 2;
  }
  if (align & kAlignBottom) {
    y -= h;
  } else if (align & kAlignBaseline) {
    y -= baseline;
  } else if (align & kAlignMiddle) {
    y -= h / 2;
  }
  cairo_new_path(cr_);
  cairo_move_to(cr_, x, y);
  SetSourceColour(cr_, state_.textColour);
  pango_cairo_show_layout(cr_, layout.get());
  cairo_new_path(cr_);
}

TextExtent CairoCanvas::MeasureText(std::string_view text) {
  LayoutPtr layout = TextLayout(text);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  TextExtent e;
  e.width = double(logical.width) / PANGO_SCALE;
  e.height = double(logical.height) / PANGO_SCALE;
  e.ascent = double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
  const std::vector<double> bottoms = LineBottoms(layout.get());
  const double lastTop = bottoms.size() > 1 ? bottoms[bottoms.size() - 2] : 0.0;
  e.descent = std::max(0.0, (bottoms.empty() ? e.height : bottoms.back()) - lastTop - e.ascent);
  return e;
}

void CairoCanvas::DrawImage(const Image& image, const Rect& dest) {
  if (image.Empty()) return;
  SurfacePtr s = ImageToSurface(image);
  if (s) DrawSurface(cr_, s.get(), dest, false);
}

void DrawSurface(cairo_t* cr, cairo_surface_t* surface, const Rect& dest, bool keepAspect) {
  const int sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
  const double dw = dest.Width(), dh = dest.Height();
  if (sw <= 0 || sh <= 0 || !(dw > 0) || !(dh > 0)) return;
  double sx = dw / sw, sy = dh / sh, ox = dest.left, oy = dest.top;
  if (keepAspect) {
    const double s = std::min(sx, sy);
    ox += (dw - s * sw) / 2;
    oy += (dh - s * sh) / 2;
    sx = sy = s;
  }
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, sx, sy);
  cairo_rectangle(cr, 0, 0, sw, sh);
  cairo_clip(cr);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace plat::report::detail
