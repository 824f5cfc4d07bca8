// RTF writer. Every run is written as a group of its own that names all of its attributes, so a
// run never depends on what the previous one left behind and the reader of this layer (or a word
// processor) gets exactly the formats that were written.
#include <algorithm>
#include <string>

#include "platform/rtf/char_sets.h"
#include "platform/rtf/rtf.h"

namespace plat::rtf {
namespace {

constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxCellTwips = 31680;  // 22 inches, the widest page Word knows

// Left needs no word because the "\pard" written before it already resets the paragraph to left
// alignment.
const char* AlignWord(Align align) {
  switch (align) {
    case Align::Center: return "\\qc";
    case Align::Right: return "\\qr";
    case Align::Justify: return "\\qj";
    case Align::Left: break;
  }
  return "";
}

void AppendUnicodeEscape(std::string& out, char32_t cp) {
  auto unit = [&out](unsigned u) {
    const int value = u > 32767 ? static_cast<int>(u) - 65536 : static_cast<int>(u);
    out += "\\u" + std::to_string(value) + "?";
  };
  if (cp > 0xFFFF) {
    cp -= 0x10000;
    unit(0xD800 + static_cast<unsigned>(cp >> 10));
    unit(0xDC00 + static_cast<unsigned>(cp & 0x3FF));
  } else {
    unit(static_cast<unsigned>(cp));
  }
}

// `inFontTable`: ";" ends a font name there, so it is escaped; tabs and breaks are dropped.
std::string Escape(std::string_view utf8, bool inFontTable) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(utf8.size() + 8);
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = 0;
    if (!NextUtf8(utf8, pos, cp)) {
      // A byte that is no UTF-8 is taken as Windows-1252, like the program's text conversions.
      cp = DecodeByte(static_cast<unsigned char>(utf8[pos]), 1252);
      ++pos;
    }
    // pos already stands behind the decoded character, so the CR of a CR LF pair is dropped and
    // the LF alone writes the break.
    if (cp == '\r' && pos < utf8.size() && utf8[pos] == '\n') continue;
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t' || cp == '\n' || cp == '\r') {
      // The space ends the control word and is swallowed by the reader; without it a following
      // letter would become part of the word.
      if (!inFontTable) out += cp == '\t' ? "\\tab " : "\\line ";
    } else if (cp < 0x20 || cp == 0x7F) {
      // control characters have no place in text
    } else if (cp == ';' && inFontTable) {
      out += "\\'3b";
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (const int b = EncodeCp1252(cp); b >= 0) {
      // Two hex digits name the byte in the code page the header declares: U+00E4 is byte 228 and
      // becomes "\'e4".
      out += "\\'";
      out += hex[b >> 4];
      out += hex[b & 15];
    } else {
      AppendUnicodeEscape(out, cp);
    }
  }
  return out;
}

int ClampHalfPoints(int halfPoints, int fallback) {
  if (halfPoints <= 0) return fallback;
  return std::min(halfPoints, kMaxHalfPoints);
}

}  // namespace

std::string EscapeText(std::string_view utf8) { return Escape(utf8, false); }

Writer::Writer(std::string defaultFont, int defaultHalfPoints)
    : defaultFont_(std::move(defaultFont)), defaultHalfPoints_(ClampHalfPoints(defaultHalfPoints, 20)) {
  // The default font must be entry 0, because "\deff0", "\f0" and FontIndex for an empty name all
  // refer to it.
  fonts_.push_back(defaultFont_);
}

// Runs already written carry these indexes, so fonts_ may only grow at its end and must not be
// sorted or pruned.
int Writer::FontIndex(const std::string& face) {
  if (face.empty()) return 0;
  const auto it = std::find(fonts_.begin(), fonts_.end(), face);
  if (it != fonts_.end()) return static_cast<int>(it - fonts_.begin());
  fonts_.push_back(face);
  return static_cast<int>(fonts_.size()) - 1;
}

void Writer::Text(std::string_view utf8, const CharFormat& format) {
  // Set before the empty check, so even an empty text opens a paragraph that a later flush will
  // write.
  hasOpen_ = true;
  const std::string text = Escape(utf8, false);
  if (text.empty()) return;
  open_ += '{';
  if (format.bold) open_ += "\\b";
  if (format.italic) open_ += "\\i";
  if (format.underline) open_ += "\\ul";
  open_ += "\\f" + std::to_string(FontIndex(format.font));
  open_ += "\\fs" + std::to_string(ClampHalfPoints(format.halfPoints, defaultHalfPoints_));
  // The space separates the size from the text; without it "\fs20" followed by "5" would read as
  // size 205.
  open_ += ' ';
  open_ += text;
  open_ += '}';
}

void Writer::WriteRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) Append(run);
}

// The alignment is known only when the paragraph ends, so its runs wait in open_ and are placed
// behind "\pard" here.
void Writer::EndParagraph(Align align) {
  body_ += "\\pard";
  body_ += AlignWord(align);
  body_ += ' ';
  body_ += open_;
  body_ += "\\par\n";
  open_.clear();
  hasOpen_ = false;
}

void Writer::FlushOpenParagraph() {
  if (hasOpen_) EndParagraph(Align::Left);
}

void Writer::PageBreak() {
  FlushOpenParagraph();
  body_ += "\\page\n";
}

void Writer::Row(const std::vector<Cell>& cells, bool borders) {
  // Pending text has to go out first, or it would end up inside the first cell, which collects its
  // runs in the same buffer.
  FlushOpenParagraph();
  if (cells.empty()) return;
  body_ += "\\trowd\\trgaph70";
  long right = 0;
  for (const Cell& cell : cells) {
    if (borders)
      body_ += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
    // "\cellx" takes the right edge measured from the row's start, not a width: cells of 2000 and
    // 3000 give 2000 and 5000. The lower bound of 1 keeps the edges rising.
    right += std::clamp(cell.widthTwips, 1, kMaxCellTwips);
    body_ += "\\cellx" + std::to_string(right);
  }
  body_ += '\n';
  for (const Cell& cell : cells) {
    WriteRuns(cell.runs);
    body_ += "\\pard\\intbl";
    body_ += AlignWord(cell.align);
    body_ += ' ';
    body_ += open_;
    body_ += "\\cell\n";
    // Emptied so that the next cell does not repeat these runs and the next flush does not write
    // them as a paragraph.
    open_.clear();
    hasOpen_ = false;
  }
  body_ += "\\row\n";
}

// The font table precedes the body in the output but is complete only after the last run, so the
// header is put together here.
std::string Writer::Finish() {
  FlushOpenParagraph();
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deflang1031{\\fonttbl";
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + Escape(fonts_[i], true) + ";}";
  out += "}\n\\viewkind4\\pard\\plain\\f0\\fs" + std::to_string(defaultHalfPoints_) + "\n";
  out += body_;
  out += "}\n";
  return out;
}

std::string Write(const Document& doc, const std::string& defaultFont, int defaultHalfPoints) {
  Writer w(defaultFont, defaultHalfPoints);
  for (const Paragraph& p : doc.paragraphs) {
    if (p.pageBreakBefore) w.PageBreak();
    for (const Run& run : p.runs) w.Append(run);
    // Called for a paragraph without runs too, which keeps blank lines.
    w.EndParagraph(p.align);
  }
  return w.Finish();
}

std::string PlainTextToRtf(std::string_view utf8, const std::string& defaultFont, int defaultHalfPoints) {
  Writer w(defaultFont, defaultHalfPoints);
  std::size_t start = 0;
  while (start < utf8.size()) {
    std::size_t end = utf8.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = utf8.size();
    w.Text(utf8.substr(start, end - start));
    w.EndParagraph();
    // CR LF counts as one line end. "a\r\n\r\nb" gives three paragraphs with the middle one empty,
    // while a line end closing the text adds no further paragraph.
    if (end < utf8.size() && utf8[end] == '\r' && end + 1 < utf8.size() && utf8[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return w.Finish();
}

}  // namespace plat::rtf
