// HTML export: one self-contained file. Each page becomes a block of the page's width; texts
// become paragraphs, the table lines of a page one HTML table, pictures and the program's
// drawings embedded PNG or JPEG data. Lines and rectangles of the form are left out (they are
// decoration of the paper page). Nothing in the file depends on the time or the machine, so the
// same report gives the same bytes.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/report/document.h"
#include "platform/report/expression.h"
#include "platform/text/text.h"

namespace plat::report::detail {
namespace {

// A logical unit is a tenth of a millimetre, so 125 units give "12.50", trimmed to "12.5mm". 200
// units give "20.00", which loses both zeros and then the point and ends as "20mm".
std::string Mm(double units) {
  std::string s = FormatFixed(units / kUnitsPerMm, 2);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A tiny negative length rounds to "-0.00" and is trimmed to "-0"; the sign is dropped here.
  if (s == "-0") s = "0";
  return s + "mm";
}

// Text for HTML: the reserved characters as entities, a line break as "<br>".
std::string Escape(std::string_view s) {
  std::string out;
  // The entities are made before the loop, so the break tag added inside it stays markup. Dropping
  // the carriage return makes a CR LF pair one break, not two.
  for (char c : plat::XmlText(s)) {
    if (c == '\n')
      out += "<br>";
    else if (c != '\r')
      out += c;
  }
  return out;
}

// The tags go around text that is already escaped. Bold is the outermost and underline the
// innermost, so they close in the right order.
std::string RunsHtml(const Runs& runs) {
  std::string out;
  for (const Run& r : runs) {
    std::string t = Escape(r.text);
    if (r.underline) t = "<u>" + t + "</u>";
    if (r.italic) t = "<i>" + t + "</i>";
    if (r.bold) t = "<b>" + t + "</b>";
    out += t;
  }
  return out;
}

std::string ColourCss(Colour c) { return Format("#%02x%02x%02x", unsigned(c.r), unsigned(c.g), unsigned(c.b)); }

// The fonts of the report as CSS classes, numbered in order of first use.
class FontClasses {
 public:
  // The lookup goes by the finished CSS text, so fonts that give the same CSS share one class. The
  // number is the position in order_, which Styles() uses again for the rule's name; entries must
  // therefore never be moved or removed.
  std::string Of(const FormFont& f) {
    const std::string css = Css(f);
    auto it = index_.find(css);
    if (it != index_.end()) return "f" + std::to_string(it->second);
    const int n = int(order_.size());
    index_.emplace(css, n);
    order_.push_back(css);
    return "f" + std::to_string(n);
  }
  std::string Styles() const {
    std::string out;
    for (std::size_t i = 0; i < order_.size(); ++i) out += ".f" + std::to_string(i) + "{" + order_[i] + "}\n";
    return out;
  }

 private:
  static std::string Css(const FormFont& f) {
    std::string face = f.face;
    // These characters could end the quoted family name, the rule or the style element, so they
    // are taken out of the face name.
    face.erase(
        std::remove_if(
            face.begin(), face.end(),
            [](char c) { return c == '\'' || c == '"' || c == '<' || c == '>' || c == '{' || c == '}' || c == ';'; }),
        face.end());
    std::string css = "font-family:'" + face + "',sans-serif;font-size:" + FormatNumber(f.sizePt) + "pt";
    if (f.bold) css += ";font-weight:bold";
    if (f.italic) css += ";font-style:italic";
    if (f.underline) css += ";text-decoration:underline";
    if (f.colour != Colour{}) css += ";color:" + ColourCss(f.colour);
    return css;
  }
  std::map<std::string, int> index_;
  std::vector<std::string> order_;
};

const char* AlignCss(HAlign a) {
  switch (a) {
    case HAlign::Center: return "center";
    case HAlign::Right: return "right";
    default: return "left";
  }
}

// The table lines of a page on one grid: the column edges are every cell edge of every line.
std::string TableHtml(const std::vector<const Block*>& rows, FontClasses& fonts) {
  std::vector<double> edges;
  // Edges that differ only by calculation noise fall on one grid line this way. The lookups
  // further down must round with the same function, or lower_bound would miss the stored edge.
  auto key = [](double x) { return std::round(x * 10) / 10; };  // 0.01 mm
  for (const Block* b : rows) {
    for (const CellBlock& c : b->cells) {
      edges.push_back(key(c.left));
      edges.push_back(key(c.right));
    }
  }
  // Both unique and the later lower_bound need ascending edges.
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  // Without cells, or with all edges on one grid line, there is no column to write.
  if (edges.size() < 2) return {};
  std::string out = "<table style=\"width:" + Mm(edges.back() - edges.front()) + "\">\n<colgroup>";
  // Each pair of neighbouring edges is a column. One line with cells 0 to 300 and 300 to 1000 and
  // another with a single cell 0 to 1000 give the edges 0, 300, 1000: two columns of 30mm and
  // 70mm, and the single cell spans both.
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) out += "<col style=\"width:" + Mm(edges[i + 1] - edges[i]) + "\">";
  out += "</colgroup>\n";
  for (const Block* b : rows) {
    const char* kind = b->lineKind == TableLineKind::Header   ? "head"
                       : b->lineKind == TableLineKind::Footer ? "foot"
                                                              : "row";
    out += "<tr class=\"" + std::string(kind) + "\">";
    // The first grid column this row has not filled yet.
    std::size_t col = 0;
    for (const CellBlock& c : b->cells) {
      const std::size_t from = std::size_t(std::lower_bound(edges.begin(), edges.end(), key(c.left)) - edges.begin());
      const std::size_t to = std::size_t(std::lower_bound(edges.begin(), edges.end(), key(c.right)) - edges.begin());
      // A cell that starts further right than the previous one ended gets one empty cell across
      // the skipped columns; without it the cell would slide to the left.
      if (from > col) out += "<td colspan=\"" + std::to_string(from - col) + "\"></td>";
      // A cell whose two edges round to the same grid line has a span of 0 and still takes one
      // column.
      const std::size_t span = std::max<std::size_t>(1, to - from);
      std::string style = std::string("text-align:") + AlignCss(c.align);
      // Right-aligned cells hold numbers: never broken inside their column, as on the page.
      if (c.align == HAlign::Right) style += ";white-space:nowrap";
      if (b->filled) style += ";background:" + ColourCss(b->fill);
      if (b->frame != CellFrame::None && b->frameWidth > 0) {
        const std::string border = Mm(b->frameWidth) + " solid #000";
        if (b->frame == CellFrame::Box) {
          style += ";border:" + border;
        } else {
          if (b->frame == CellFrame::Top || b->frame == CellFrame::TopBottom) style += ";border-top:" + border;
          if (b->frame == CellFrame::Bottom || b->frame == CellFrame::TopBottom) style += ";border-bottom:" + border;
        }
      }
      out += "<td";
      if (span > 1) out += " colspan=\"" + std::to_string(span) + "\"";
      out += " class=\"" + fonts.Of(c.font) + "\" style=\"" + style + "\">" + RunsHtml(c.runs) + "</td>";
      col = from + span;
    }
    out += "</tr>\n";
  }
  out += "</table>\n";
  return out;
}

}  // namespace

// Builds the body first, page by page in reading order, and puts the head in front at the end: the
// style rules are known only once every text and cell has asked for its font class.
std::string Document::Html() const {
  FontClasses fonts;
  std::string body;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    body += "<div class=\"page\" id=\"page" + std::to_string(p + 1) + "\">\n";
    const std::vector<const Block*> order = ReadingOrder(pages[p]);
    for (std::size_t i = 0; i < order.size();) {
      const Block* b = order[i];
      if (b->kind == Block::Kind::TableRow) {
        // Table rows that follow each other share one table and so one column grid; a text or
        // picture between them starts a new table. The loop has already moved i past the rows,
        // hence the continue before the increment below.
        std::vector<const Block*> rows;
        while (i < order.size() && order[i]->kind == Block::Kind::TableRow) rows.push_back(order[i++]);
        body += TableHtml(rows, fonts);
        continue;
      }
      ++i;
      switch (b->kind) {
        case Block::Kind::Text:
          // A blank text leaves no empty paragraph, and as it is skipped before its font is asked
          // for, it adds no class either.
          if (Trim(RunsToPlain(b->runs)).empty()) break;
          body += "<p class=\"" + fonts.Of(b->font) + "\" style=\"text-align:" + AlignCss(b->align) + "\">" +
                  RunsHtml(b->runs) + "</p>\n";
          break;
        case Block::Kind::Picture:
        case Block::Kind::Drawing: {
          std::string mime = b->mime, bytes = b->bytes;
          // A drawing is turned into a PNG here, at 150 dots per inch; a picture brings its own
          // data and type.
          if (b->kind == Block::Kind::Drawing) {
            mime = "image/png";
            bytes = DrawingPng(pages[p], *b, 150);
          }
          if (bytes.empty()) break;
          // The size comes from the block's rectangle on the page, not from the pixels, so the
          // resolution of the image does not change how large it appears.
          body += "<p><img src=\"data:" + mime + ";base64," + Base64(bytes) +
                  "\" style=\"width:" + Mm(b->rect.Width()) + ";height:" + Mm(b->rect.Height()) + "\" alt=\"" +
                  Escape(b->name) + "\"></p>\n";
          break;
        }
        default: break;
      }
    }
    body += "</div>\n";
  }
  std::string out = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escape(title) +
                    "</title>\n<style>\n"
                    "body{margin:0;background:#e8e8e8}\n"
                    ".page{background:#fff;box-sizing:border-box;width:" +
                    Mm(widthMm * kUnitsPerMm) +
                    ";margin:8mm auto;padding:10mm}\n"
                    ".page p{margin:0 0 2mm 0;white-space:pre-wrap}\n"
                    ".page table{border-collapse:collapse;table-layout:fixed;margin:0 0 2mm 0}\n"
                    ".page td{vertical-align:top;padding:0.5mm 1mm;white-space:pre-wrap;overflow-wrap:break-word}\n"
                    "@media print{body{background:none}.page{margin:0;padding:0;break-after:page}}\n" +
                    fonts.Styles() + "</style>\n</head>\n<body>\n" + body + "</body>\n</html>\n";
  return out;
}

}  // namespace plat::report::detail
