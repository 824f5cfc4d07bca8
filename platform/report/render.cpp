#include "platform/report/render.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include "platform/text/text.h"

namespace plat::report::detail {
namespace {

// Every text is laid out in its face at one size and drawn scaled to the size it is set in. Pango
// finds and loads a font once per face and size, each time with a fontconfig match and sort in
// threads of their own; a schematic scales its texts with the drawing, so a report would ask for
// dozens of sizes. With metric hinting off and unrounded glyph positions the metrics scale with
// the size, so positions and line breaks stay the same (to pango's 1/1024 unit). The size is the
// one the cell heights are measured at, so that measurement shares the font.
constexpr double kLayoutSize = 1000.0;  // [logical units]
constexpr const char* kScaleKey = "qk-layout-scale";

void SetLayoutScale(PangoLayout* layout, double scale) {
  auto* s = new double(scale);
  g_object_set_data_full(G_OBJECT(layout), kScaleKey, s, [](gpointer p) { delete static_cast<double*>(p); });
}

// Texts reach pango only as valid UTF-8 (a stray Windows-1252 byte would make it refuse the text).
std::string SafeUtf8(std::string_view s) { return IsValidUtf8(s) ? std::string(s) : ExternalTextToUtf8(s); }

struct DescriptionDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using DescriptionPtr = std::unique_ptr<PangoFontDescription, DescriptionDeleter>;

FcConfig* ReportFontConfig();

// The family the font configuration finds for a face the forms name (on this system "Arial" is a
// metric-compatible face of another name). Pango is given that family: it describes each font it
// loads by its real family and, measuring the font, searches again for that description, so a
// form's face name would cost a second font search per face. Any name is taken as a family name
// only (never parsed for sizes or properties).
const std::string& FoundFamily(const std::string& face) {
  // The text context is made in a thread of its own in a print job, while the program may ask
  // for a face already.
  static std::mutex mutex;
  static std::map<std::string, std::string> found;
  const std::lock_guard<std::mutex> lock(mutex);
  if (const auto it = found.find(face); it != found.end()) return it->second;
  std::string family = face;
  if (FcPattern* pattern = FcPatternCreate()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcConfig* config = ReportFontConfig();
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* name = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name && *name)
        family = reinterpret_cast<const char*>(name);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return found.emplace(face, family).first->second;
}

DescriptionPtr Description(const std::string& face, double sizeUnits, bool bold, bool italic) {
  DescriptionPtr d(pango_font_description_new());
  pango_font_description_set_family(d.get(), FoundFamily(face.empty() ? "Sans" : face).c_str());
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
  DescriptionPtr d = Description(face, kLayoutSize, bold, italic);
  PangoFontMetrics* m = pango_context_get_metrics(TextContext(), d.get(), nullptr);
  double ratio = 1.15;
  if (m) {
    const double h =
        double(pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / PANGO_SCALE / kLayoutSize;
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

namespace {

// The forms name Windows faces ("Arial", "Courier New", ...). The system's font configuration maps
// them to metric-compatible faces, but reading all of it (some thirty rule files) and applying all
// its rules to every lookup costs more than the rest of a short print job. The reports get a
// configuration of their own: the system's font folders and caches, and only the rule files that
// decide which face a lookup finds (aliases, generic families, fallback order, synthetic styles,
// the hinting defaults). Relative include names resolve in the system's configuration folder.
constexpr const char* kReportFontConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <include ignore_missing="yes">conf.d/10-hinting-slight.conf</include>
  <include ignore_missing="yes">conf.d/10-yes-antialias.conf</include>
  <include ignore_missing="yes">conf.d/30-metric-aliases.conf</include>
  <include ignore_missing="yes">conf.d/45-generic.conf</include>
  <include ignore_missing="yes">conf.d/45-latin.conf</include>
  <include ignore_missing="yes">conf.d/48-spacing.conf</include>
  <include ignore_missing="yes">conf.d/49-sansserif.conf</include>
  <include ignore_missing="yes">conf.d/60-generic.conf</include>
  <include ignore_missing="yes">conf.d/60-latin.conf</include>
  <include ignore_missing="yes">conf.d/90-synthetic.conf</include>
</fontconfig>
)";

// The reports' own configuration, or null when it finds no font that a form's face maps to (an
// unusual installation): then the system's configuration is used as it is.
FcConfig* LoadReportFontConfig() {
  FcConfig* config = FcConfigCreate();
  if (!config) return nullptr;
  bool usable = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kReportFontConfig), FcFalse) &&
                FcConfigBuildFonts(config);
  if (usable) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    usable = match != nullptr;
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  if (!usable) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

// Loaded once; lives as long as the program, like the text context that uses it.
FcConfig* ReportFontConfig() {
  static FcConfig* const config = LoadReportFontConfig();
  return config;
}

}  // namespace

PangoContext* TextContext() {
  static PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_new();
    if (FcConfig* config = ReportFontConfig(); config && PANGO_IS_FC_FONT_MAP(map))
      pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    PangoContext* c = pango_font_map_create_context(map);
    g_object_unref(map);  // the context keeps its own reference
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(c, o);
    cairo_font_options_destroy(o);
    pango_context_set_round_glyph_positions(c, FALSE);
    pango_context_set_language(c, pango_language_from_string("de-de"));
    // The face of every shipped form and of the schematic, plain and bold, is found and loaded
    // while the context is made: a print job makes it in a thread of its own while its tables and
    // document open, so its report does not wait for the fonts.
    for (const bool bold : {false, true}) {
      LayoutPtr probe(pango_layout_new(c), g_object_unref);
      DescriptionPtr d = Description("Arial", kLayoutSize, bold, false);
      pango_layout_set_font_description(probe.get(), d.get());
      pango_layout_set_text(probe.get(), "Ag 0,9 \u00b0C", -1);
      PangoRectangle logical;
      pango_layout_get_extents(probe.get(), nullptr, &logical);
    }
    return c;
  }();
  return context;
}

}  // namespace plat::report::detail

namespace plat::report {

// A program that makes a report before anything else has read the system's font configuration
// makes the reports' configuration the program's one: pango's font map would otherwise still read
// the whole system configuration in its background thread, only to leave it unused. The first
// text layout waits for the thread only if it has not finished by then (the text context is made
// once; a second caller waits for the first).
std::jthread PrepareTextLayout() {
  return std::jthread([] {
    if (FcConfig* config = detail::ReportFontConfig()) FcConfigSetCurrent(config);
    (void)detail::TextContext();
  });
}

}  // namespace plat::report

namespace plat::report::detail {

void DisplayList::Replay(cairo_t* cr, std::size_t from, std::size_t to) const {
  to = std::min(to, ops_.size());
  cairo_save(cr);
  for (std::size_t i = from; i < to; ++i) ops_[i](cr);
  cairo_restore(cr);
}

double LayoutScale(PangoLayout* layout) {
  const auto* s = static_cast<const double*>(g_object_get_data(G_OBJECT(layout), kScaleKey));
  return s ? *s : 1.0;
}

LayoutPtr MakeLayout(const FormFont& font, const Runs& runs, double width, HAlign align) {
  LayoutPtr layout(pango_layout_new(TextContext()), g_object_unref);
  const double size = std::clamp(font.sizePt * kUnitsPerPoint, 0.1, 100000.0);
  double scale = size / kLayoutSize;
  // A wrapping width pango cannot hold at the common size (a tiny font in a wide frame): the text
  // is laid out at its own size.
  if (width > 0 && width / scale * PANGO_SCALE >= double(std::numeric_limits<int>::max() / 2)) scale = 1.0;
  SetLayoutScale(layout.get(), scale);
  DescriptionPtr d = Description(font.face, scale == 1.0 ? size : kLayoutSize, font.bold, font.italic);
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
    pango_layout_set_width(layout.get(), int(width / scale * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout.get(), align == HAlign::Center  ? PANGO_ALIGN_CENTER
                                           : align == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_LEFT);
  return layout;
}

LayoutPtr MakeSingleLineLayout(const FormFont& font, const Runs& runs, double width, HAlign align) {
  LayoutPtr natural = MakeLayout(font, runs, 0, align);
  const double textWidth = LayoutWidth(natural.get());
  if (width <= 0 || textWidth <= width) return MakeLayout(font, runs, width, align);
  // Shrink in proportion, then a little more while pango still breaks the line (its metrics do
  // not scale exactly with the size).
  FormFont smaller = font;
  double factor = width / textWidth;
  for (int i = 0; i < 8; ++i) {
    smaller.sizePt = font.sizePt * factor;
    LayoutPtr layout = MakeLayout(smaller, runs, width, align);
    if (pango_layout_get_line_count(layout.get()) <= 1) return layout;
    factor *= 0.95;
  }
  return MakeLayout(smaller, runs, 0, align);
}

const LayoutCache::Entry& LayoutCache::Get(const FormFont& font, const Runs& runs, double width, HAlign align,
                                           bool singleLine) {
  // The key holds everything the layout depends on; the font's colour is not among it (the
  // drawing takes it). Numbers go in with all their bits.
  std::string key;
  auto number = [&key](double d) { key.append(reinterpret_cast<const char*>(&d), sizeof d); };
  key += font.face;
  key += '\0';
  number(font.sizePt);
  number(width);
  key += char('0' + font.bold + 2 * font.italic + 4 * font.underline);
  key += char('0' + int(align));
  key += singleLine ? 'S' : 'W';
  for (const Run& r : runs) {
    key += char('0' + r.bold + 2 * r.italic + 4 * r.underline);
    number(double(r.text.size()));
    key += r.text;
  }
  auto [it, added] = entries_.try_emplace(std::move(key));
  if (added) {
    Entry& e = it->second;
    e.layout = singleLine ? MakeSingleLineLayout(font, runs, width, align) : MakeLayout(font, runs, width, align);
    e.height = LayoutHeight(e.layout.get());
    e.bottoms = LineBottoms(e.layout.get());
  }
  return it->second;
}

double LayoutHeight(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return double(logical.height) / PANGO_SCALE * LayoutScale(layout);
}

double LayoutWidth(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return double(logical.width) / PANGO_SCALE * LayoutScale(layout);
}

double LayoutBaseline(PangoLayout* layout) {
  return double(pango_layout_get_baseline(layout)) / PANGO_SCALE * LayoutScale(layout);
}

std::vector<double> LineBottoms(PangoLayout* layout) {
  std::vector<double> bottoms;
  const double scale = LayoutScale(layout);
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    bottoms.push_back(double(logical.y + logical.height) / PANGO_SCALE * scale);
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return bottoms;
}

void SetSourceColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void DrawLayoutSlice(DisplayList& list, const LayoutPtr& layout, const FormFont& font, double x, double y, double from,
                     double to) {
  if (to <= from) return;
  // whole lines only: a line cut at a page end would otherwise sit, clipped, on both pages
  struct Placed {
    int index;
    double x, baseline;  // [logical units] from the layout's top-left corner
  };
  std::vector<Placed> lines;
  constexpr double eps = 0.01;
  const double scale = LayoutScale(layout.get());
  const double units = scale / PANGO_SCALE;
  PangoLayoutIter* it = pango_layout_get_iter(layout.get());
  int index = 0;
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    const double top = logical.y * units, bottom = (logical.y + logical.height) * units;
    if (top >= from - eps && bottom <= to + eps)
      lines.push_back({index, logical.x * units, pango_layout_iter_get_baseline(it) * units});
    ++index;
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  if (lines.empty()) return;
  const Colour colour = font.colour;
  list.Add([=](cairo_t* cr) {
    SetSourceColour(cr, colour);
    for (const Placed& p : lines) {
      PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), p.index);
      if (!line) continue;
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, x + p.x, y - from + p.baseline);
      cairo_scale(cr, scale, scale);
      cairo_move_to(cr, 0, 0);
      pango_cairo_show_layout_line(cr, line);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
  });
}

void FillRect(DisplayList& list, const Rect& r, Colour colour) {
  list.Add([=](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
    SetSourceColour(cr, colour);
    cairo_fill(cr);
  });
}

// --- canvas ----------------------------------------------------------------------------------------

ListCanvas::ListCanvas(DisplayList& list) : list_(list) {}

ListCanvas::~ListCanvas() {
  while (balance_ > 0) Restore();
}

void ListCanvas::Save() {
  saved_.push_back(state_);
  list_.Add([](cairo_t* cr) { cairo_save(cr); });
  ++balance_;
}

void ListCanvas::Restore() {
  if (balance_ == 0) return;  // an unbalanced Restore of the program's drawing code does no harm
  list_.Add([](cairo_t* cr) { cairo_restore(cr); });
  state_ = saved_.back();
  saved_.pop_back();
  --balance_;
}

void ListCanvas::SetPen(const Pen& pen) { state_.pen = pen; }
void ListCanvas::SetBrush(const Brush& brush) { state_.brush = brush; }
void ListCanvas::SetFont(const Font& font) { state_.font = font; }
void ListCanvas::SetTextColour(Colour colour) { state_.textColour = colour; }

void ListCanvas::ClipTo(const Rect& r) {
  list_.Add([r](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
    cairo_clip(cr);
  });
}

namespace {

// Fills the current path with the brush's hatch pattern and keeps the path for the outline. The
// pattern is a cell of 8 device units repeated from the device origin, a hatch brush's cell, so a
// hatch looks the same whatever scale the drawing uses and neighbouring shapes continue it.
void HatchPath(cairo_t* cr, const Brush& brush) {
  constexpr int kZelle = 8;  // [device units]
  cairo_surface_t* zelle = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kZelle, kZelle);
  cairo_t* z = cairo_create(zelle);
  cairo_set_antialias(z, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(z, 1.0);
  SetSourceColour(z, brush.colour);
  const Hatch h = brush.hatch;
  if (h == Hatch::Horizontal || h == Hatch::Cross) {
    cairo_move_to(z, 0, 0.5);
    cairo_line_to(z, kZelle, 0.5);
  }
  if (h == Hatch::Vertical || h == Hatch::Cross) {
    cairo_move_to(z, 0.5, 0);
    cairo_line_to(z, 0.5, kZelle);
  }
  cairo_stroke(z);
  // Diagonals pixel by pixel, so that the cells join without gaps.
  for (int i = 0; i < kZelle; ++i) {
    if (h == Hatch::FDiagonal || h == Hatch::DiagCross) cairo_rectangle(z, i, kZelle - 1 - i, 1, 1);
    if (h == Hatch::BDiagonal || h == Hatch::DiagCross) cairo_rectangle(z, i, i, 1, 1);
  }
  cairo_fill(z);
  cairo_destroy(z);
  cairo_pattern_t* muster = cairo_pattern_create_for_surface(zelle);
  cairo_pattern_set_extend(muster, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(muster, CAIRO_FILTER_NEAREST);
  cairo_save(cr);
  // The path is kept in device space; with the identity transform the pattern is too.
  cairo_identity_matrix(cr);
  cairo_set_source(cr, muster);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(muster);
  cairo_surface_destroy(zelle);
}

}  // namespace

void ListCanvas::InvertRectangle(const Rect& r) {
  list_.Add([r](cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
  });
}

void ListCanvas::Shape(std::function<void(cairo_t*)> path, bool fill) {
  const Pen pen = state_.pen;
  const Brush brush = state_.brush;
  list_.Add([pen, brush, fill, path = std::move(path)](cairo_t* cr) {
    cairo_new_path(cr);
    path(cr);
    if (fill && !brush.hollow && brush.hatch != Hatch::None) {
      HatchPath(cr, brush);
    } else if (fill && !brush.hollow) {
      SetSourceColour(cr, brush.colour);
      cairo_fill_preserve(cr);
    }
    if (pen.style == LineStyle::None) {
      cairo_new_path(cr);
      return;
    }
    // width 0: the thinnest line that still shows, 0.05 mm
    const double w = pen.width > 0 && std::isfinite(pen.width) ? pen.width : 0.5;
    cairo_set_line_width(cr, w);
    if (pen.style == LineStyle::Dash) {
      const double dash[] = {4 * w, 2 * w};
      cairo_set_dash(cr, dash, 2, 0);
    } else if (pen.style == LineStyle::Dot) {
      const double dash[] = {w, w};
      cairo_set_dash(cr, dash, 2, 0);
    } else {
      cairo_set_dash(cr, nullptr, 0, 0);
    }
    SetSourceColour(cr, pen.colour);
    cairo_stroke(cr);
  });
}

void ListCanvas::DrawLine(Point from, Point to) {
  Shape(
      [=](cairo_t* cr) {
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
      },
      false);
}

void ListCanvas::DrawPolyline(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  Shape(
      [points](cairo_t* cr) {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
      },
      false);
}

void ListCanvas::DrawPolygon(const std::vector<Point>& points) {
  if (points.size() < 2) return;
  Shape(
      [points](cairo_t* cr) {
        cairo_move_to(cr, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
      },
      true);
}

void ListCanvas::DrawRectangle(const Rect& r) {
  Shape([r](cairo_t* cr) { cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height()); }, true);
}

void ListCanvas::DrawEllipse(const Rect& r) {
  const double w = r.Width(), h = r.Height();
  if (!(std::fabs(w) > 0 && std::fabs(h) > 0)) return;
  Shape(
      [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, r.left + w / 2, r.top + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);  // the path stays; the pen keeps its width
      },
      true);
}

LayoutPtr ListCanvas::TextLayout(std::string_view text) {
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

void ListCanvas::DrawText(std::string_view text, Point at, int align) {
  LayoutPtr layout = TextLayout(text);
  const double scale = LayoutScale(layout.get());
  const double w = LayoutWidth(layout.get()), h = LayoutHeight(layout.get());
  const double baseline = LayoutBaseline(layout.get());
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
  const Colour colour = state_.textColour;
  const double angle = std::isfinite(state_.font.angle) ? state_.font.angle : 0.0;
  if (angle != 0.0) {
    // The offsets of the alignment lie along the turned text; cairo's y grows downwards, so a
    // counter-clockwise angle is a negative rotation.
    const double dx = x - at.x, dy = y - at.y;
    list_.Add([=](cairo_t* cr) {
      cairo_save(cr);
      cairo_new_path(cr);
      cairo_translate(cr, at.x, at.y);
      cairo_rotate(cr, -angle * M_PI / 180.0);
      cairo_translate(cr, dx, dy);
      cairo_scale(cr, scale, scale);
      cairo_move_to(cr, 0, 0);
      SetSourceColour(cr, colour);
      pango_cairo_show_layout(cr, layout.get());
      cairo_new_path(cr);
      cairo_restore(cr);
    });
    return;
  }
  list_.Add([=](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, 0);
    SetSourceColour(cr, colour);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
    cairo_new_path(cr);
  });
}

TextExtent ListCanvas::MeasureText(std::string_view text) {
  LayoutPtr layout = TextLayout(text);
  TextExtent e;
  e.width = LayoutWidth(layout.get());
  e.height = LayoutHeight(layout.get());
  e.ascent = LayoutBaseline(layout.get());
  const std::vector<double> bottoms = LineBottoms(layout.get());
  const double lastTop = bottoms.size() > 1 ? bottoms[bottoms.size() - 2] : 0.0;
  e.descent = std::max(0.0, (bottoms.empty() ? e.height : bottoms.back()) - lastTop - e.ascent);
  return e;
}

void ListCanvas::DrawImage(const Image& image, const Rect& dest) {
  if (image.Empty()) return;
  SurfacePtr s = ImageToSurface(image);
  if (s) DrawSurface(list_, s, dest, false);
}

void DrawSurface(DisplayList& list, const SurfacePtr& surface, const Rect& dest, bool keepAspect) {
  const int sw = cairo_image_surface_get_width(surface.get()), sh = cairo_image_surface_get_height(surface.get());
  const double dw = dest.Width(), dh = dest.Height();
  if (sw <= 0 || sh <= 0 || !(dw > 0) || !(dh > 0)) return;
  double sx = dw / sw, sy = dh / sh, ox = dest.left, oy = dest.top;
  if (keepAspect) {
    const double scale = std::min(sx, sy);
    ox += (dw - scale * sw) / 2;
    oy += (dh - scale * sh) / 2;
    sx = sy = scale;
  }
  list.Add([=](cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, sx, sy);
    cairo_rectangle(cr, 0, 0, sw, sh);
    cairo_clip(cr);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  });
}

}  // namespace plat::report::detail

// Fontconfig, as pango drives it, loses a few font patterns per process that nothing frees (a
// fault of the system libraries, not of ours). Programs built with the leak checker are told to
// ignore those, so every program that prints reports can run its tests under the sanitizers.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
