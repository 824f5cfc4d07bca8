// RTF export, our own writer: texts as paragraphs, the table lines as RTF table rows, pictures and
// the program's drawings as PNG or JPEG pictures, a section break between pages. Word and
// LibreOffice read it; positions on the page are not kept (RTF flows), the order of reading is.
// The output is the same for the same report: no date, no generator stamp.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/report/document.h"
#include "platform/text/text.h"

namespace plat::report::detail {
namespace {

// An inch has 1440 twips and 254 logical units. One millimetre, 10 units, is 56.69 twips and is
// rounded to 57 by Twips().
constexpr double kTwipsPerUnit = 1440.0 / 254.0;

long Twips(double units) { return std::lround(units * kTwipsPerUnit); }

// Next code point of a UTF-8 text (invalid bytes are taken one by one as Windows-1252).
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The leading bits tell the length of the sequence; 0 marks a byte that cannot start one. The
  // bytes C3 A4 have length 2 and give 3 * 64 + 0x24 = 0xE4.
  int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // A sequence cut off by the end of the text is treated like an invalid byte. i moves on by one
  // byte only, and the converted character is decoded with an index of its own, so the caller's
  // position stays right.
  if (n == 0 || i + std::size_t(n) > s.size()) {
    ++i;
    const std::string u = Cp1252ToUtf8(std::string(1, char(c)));
    std::size_t k = 0;
    return u.size() > 1 ? NextCodePoint(u, k) : c;
  }
  std::uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
  i += std::size_t(n);
  return cp;
}

std::string EscapeText(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const std::uint32_t cp = NextCodePoint(s, i);
    // These three characters are RTF syntax and need a backslash to appear as text.
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += char(cp);
    } else if (cp == '\n') {
      // The space ends the control word and is not printed.
      out += "\\line ";
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == '\r') {
      continue;
    } else if (cp < 0x80) {
      out += char(cp);
    } else {
      std::string utf8;  // back to UTF-8 for the code page conversion
      AppendUtf8(utf8, char32_t(cp));
      const std::string b = Utf8ToCp1252(utf8);
      // A question mark as the result means the code page lacks the character. A real one never
      // gets here, since it is below 0x80.
      if (b.size() == 1 && b[0] != '?') {
        out += Format("\\'%02x", unsigned(static_cast<unsigned char>(b[0])));
      } else if (cp < 0x10000) {
        out += Format("\\u%d?", int(std::int16_t(std::uint16_t(cp))));
      } else {
        // Characters above U+FFFF are written as a surrogate pair. U+1F600 gives v = 0xF600, so
        // D83D and DE00, written as -10179 and -8704.
        const std::uint32_t v = cp - 0x10000;
        out += Format("\\u%d?\\u%d?", int(std::int16_t(std::uint16_t(0xD800 + (v >> 10)))),
                      int(std::int16_t(std::uint16_t(0xDC00 + (v & 0x3FF)))));
      }
    }
  }
  return out;
}

class RtfWriter {
 public:
  explicit RtfWriter(const Document& doc) : doc_(doc) {}

  std::string Write() {
    // margins from what the pages hold, so a table sits where the page had it
    double left = doc_.widthMm * kUnitsPerMm, right = 0;
    for (const PageRecord& p : doc_.pages) {
      for (const Block& b : p.blocks) {
        left = std::min(left, b.rect.left);
        right = std::max(right, b.rect.right);
        for (const CellBlock& c : b.cells) {
          left = std::min(left, c.left);
          right = std::max(right, c.right);
        }
      }
    }
    const double width = doc_.widthMm * kUnitsPerMm;
    // Cells are placed relative to left_, so it must be set before any block is written. Content
    // reaching past the paper's edge gives a margin of 0, not a negative one.
    left_ = std::clamp(left, 0.0, width / 2);
    const double rightMargin = std::clamp(width - right, 0.0, width / 2);

    // The body is written before the header because writing it fills faces_ and colours_, which
    // the font and colour tables list.
    std::string body;
    for (std::size_t p = 0; p < doc_.pages.size(); ++p) {
      if (p > 0) body += "\\sect\n";
      const std::vector<const Block*> order = ReadingOrder(doc_.pages[p]);
      page_ = &doc_.pages[p];
      for (const Block* b : order) body += BlockRtf(*b);
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    // \deff0 names font 0, so the table needs an entry even when no text was written.
    if (faces_.empty()) faces_.push_back("Arial");
    for (std::size_t i = 0; i < faces_.size(); ++i)
      out += "{\\f" + std::to_string(i) + "\\fswiss\\fcharset0 " + EscapeText(faces_[i]) + ";}";
    // The lone semicolon is entry 0, the automatic colour. That is why ColourIndex() counts from
    // 1.
    out += "}\n{\\colortbl;";
    for (const Colour& c : colours_)
      out += Format("\\red%u\\green%u\\blue%u;", unsigned(c.r), unsigned(c.g), unsigned(c.b));
    out += "}\n";
    out += Format("\\paperw%ld\\paperh%ld\\margl%ld\\margr%ld\\margt567\\margb567\n", Twips(width),
                  Twips(doc_.heightMm * kUnitsPerMm), Twips(left_), Twips(rightMargin));
    out += body;
    out += "}\n";
    return out;
  }

 private:
  int FaceIndex(const std::string& face) {
    auto it = std::find(faces_.begin(), faces_.end(), face);
    if (it != faces_.end()) return int(it - faces_.begin());
    faces_.push_back(face);
    return int(faces_.size()) - 1;
  }
  int ColourIndex(Colour c) {
    // The colour table has no transparency, so colours that differ only in alpha share one entry.
    c.a = 255;
    auto it = std::find(colours_.begin(), colours_.end(), c);
    if (it != colours_.end()) return int(it - colours_.begin()) + 1;
    colours_.push_back(c);
    return int(colours_.size());
  }
  std::string FontRtf(const FormFont& f) {
    // \fs counts half points: 10.5 pt becomes 21.
    std::string s = "\\f" + std::to_string(FaceIndex(f.face)) + "\\fs" + std::to_string(std::lround(f.sizePt * 2));
    if (f.bold) s += "\\b";
    if (f.italic) s += "\\i";
    if (f.underline) s += "\\ul";
    if (f.colour != Colour{}) s += "\\cf" + std::to_string(ColourIndex(f.colour));
    // The space ends the last control word; without it, a text starting with a letter or digit
    // would be read as part of that word.
    return s + " ";
  }
  // Only what a run adds to the block's font is written, inside a group, so it ends with the run.
  static std::string RunsRtf(const Runs& runs, const FormFont& f) {
    std::string out;
    for (const Run& r : runs) {
      std::string on;
      if (r.bold && !f.bold) on += "\\b";
      if (r.italic && !f.italic) on += "\\i";
      if (r.underline && !f.underline) on += "\\ul";
      const std::string text = EscapeText(r.text);
      out += on.empty() ? text : "{" + on + " " + text + "}";
    }
    return out;
  }
  static const char* Align(HAlign a) { return a == HAlign::Center ? "\\qc" : a == HAlign::Right ? "\\qr" : "\\ql"; }

  std::string BlockRtf(const Block& b) {
    switch (b.kind) {
      case Block::Kind::Text:
        if (Trim(RunsToPlain(b.runs)).empty()) return {};
        return "\\pard\\plain" + std::string(Align(b.align)) + FontRtf(b.font) + RunsRtf(b.runs, b.font) + "\\par\n";
      case Block::Kind::TableRow: return RowRtf(b);
      case Block::Kind::Picture:
      case Block::Kind::Drawing: {
        std::string bytes = b.bytes, mime = b.mime;
        int pw = b.pixelWidth, ph = b.pixelHeight;
        if (b.kind == Block::Kind::Drawing) {
          constexpr double dpi = 150;
          bytes = DrawingPng(*page_, b, dpi);
          mime = "image/png";
          // The pixel size must match the image made above: 1000 units are 100 mm, at 150 dots per
          // inch 591 pixels.
          pw = int(std::lround(b.rect.Width() * dpi / 25.4 / kUnitsPerMm));
          ph = int(std::lround(b.rect.Height() * dpi / 25.4 / kUnitsPerMm));
        }
        if (bytes.empty() || pw <= 0 || ph <= 0) return {};
        std::string out = "\\pard\\plain{\\pict" + std::string(mime == "image/png" ? "\\pngblip" : "\\jpegblip") +
                          Format("\\picw%d\\pich%d\\picwgoal%ld\\pichgoal%ld\n", pw, ph, Twips(b.rect.Width()),
                                 Twips(b.rect.Height()));
        static const char* hex = "0123456789abcdef";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
          // The byte must be unsigned, or values from 0x80 up could give a negative index into the
          // hex digits.
          const unsigned char c = static_cast<unsigned char>(bytes[i]);
          out += hex[c >> 4];
          out += hex[c & 15];
          if (i % 64 == 63) out += '\n';
        }
        return out + "}\\par\n";
      }
    }
    return {};
  }

  std::string RowRtf(const Block& b) {
    if (b.cells.empty()) return {};
    // Positions in a row count from the left margin, so left_ is subtracted from each.
    std::string row = "\\trowd\\trgaph57\\trleft" + std::to_string(Twips(b.cells.front().left - left_)) + "\n";
    // RTF wants all cell definitions of a row before the contents. The two strings grow side by
    // side and must get the same number of cells in the same order.
    std::string cells;
    std::string border;
    if (b.frame != CellFrame::None && b.frameWidth > 0) {
      const std::string w = "\\brdrs\\brdrw" + std::to_string(std::clamp<long>(Twips(b.frameWidth), 1, 75));
      if (b.frame == CellFrame::Box) border = "\\clbrdrt" + w + "\\clbrdrl" + w + "\\clbrdrb" + w + "\\clbrdrr" + w;
      if (b.frame == CellFrame::Top || b.frame == CellFrame::TopBottom) border += "\\clbrdrt" + w;
      if (b.frame == CellFrame::Bottom || b.frame == CellFrame::TopBottom) border += "\\clbrdrb" + w;
    }
    const std::string shade = b.filled ? "\\clcbpat" + std::to_string(ColourIndex(b.fill)) : "";
    double edge = b.cells.front().left;
    for (const CellBlock& c : b.cells) {
      // The tolerance of 0.05 units keeps calculation noise from counting as a gap. The filler
      // cell gets neither border nor shading.
      if (c.left > edge + 0.05) {  // a gap between two cells becomes an empty cell
        row += "\\cellx" + std::to_string(Twips(c.left - left_));
        cells += "\\pard\\plain\\intbl\\cell\n";
      }
      row += border + shade + "\\cellx" + std::to_string(Twips(c.right - left_));
      cells +=
          "\\pard\\plain\\intbl" + std::string(Align(c.align)) + FontRtf(c.font) + RunsRtf(c.runs, c.font) + "\\cell\n";
      edge = c.right;
    }
    return row + "\n" + cells + "\\row\n";
  }

  const Document& doc_;
  const PageRecord* page_ = nullptr;  // the page being written
  double left_ = 0;
  std::vector<std::string> faces_;
  std::vector<Colour> colours_;
};

}  // namespace

// Each call uses a new writer, so the font and colour tables start empty and their numbering is
// the same every time.
std::string Document::Rtf() const { return RtfWriter(*this).Write(); }

}  // namespace plat::report::detail
