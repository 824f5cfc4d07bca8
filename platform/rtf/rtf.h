// Rich text (RTF) as the programs store and exchange it: remarks (the RTFBEMERK memo and the
// document's remark), the internal-values table, the terms text of the heat-generator database,
// and RTF exports.
//
// The model is deliberately small: paragraphs of styled runs (bold, italic, underline, size,
// face), paragraph alignment and page breaks. That is what the remark editor can produce and
// what the GUI carries over into its rich text control; tables are flattened (cells separated by
// tabs, one paragraph per row) and everything else a word processor writes (styles, colours,
// pictures, headers, fields' code) is skipped. The writer can in addition write tables with
// cell widths for exports.
//
// The reader takes text from outside (a memo field, a file the user edited in a word processor)
// and must never fail: malformed input (unbalanced braces, huge \bin counts, absurd nesting) is
// read as far as it makes sense within fixed bounds and flagged. The writer writes 7-bit text
// only (Windows-1252 characters as \'xx, others as \uN), so its output is the same in every
// code page a file or memo field may use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat::rtf {

enum class Align { Left, Center, Right, Justify };

struct CharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 0;  // font size [half points], 0 = the writer's default
  std::string font;    // face name (UTF-8), empty = the writer's default
  bool operator==(const CharFormat&) const = default;
};

struct Run {
  std::string text;  // UTF-8; "\t" is a tab (also between table cells), "\n" a line break
  CharFormat format;
  bool operator==(const Run&) const = default;
};

struct Paragraph {
  std::vector<Run> runs;  // adjacent runs always differ in format; no run is empty
  Align align = Align::Left;
  bool pageBreakBefore = false;
  bool operator==(const Paragraph&) const = default;
};

struct Document {
  std::vector<Paragraph> paragraphs;
  bool operator==(const Document&) const = default;
};

// --- reading -------------------------------------------------------------------------------------
struct ReadInfo {
  bool rtf = false;      // the text was RTF ("{\rtf"); otherwise it was read as plain text
  bool damaged = false;  // braces unbalanced, nesting too deep, data cut off
};

// Limits that keep hostile input bounded.
constexpr int kMaxGroupDepth = 256;  // deeper groups are skipped

// True when `text` starts (after blanks and a UTF-8 byte order mark) with "{\rtf".
bool IsRtf(std::string_view text);

// Reads RTF, or plain text when `text` is no RTF (one paragraph per line). The bytes may be
// 7-bit RTF, RTF with Windows-1252 bytes, or RTF already converted to UTF-8: a literal byte
// sequence that is valid UTF-8 is taken as such, any other byte in the code page of its font.
// Decoded code pages: 1252 (and symbol fonts), 1251 (Cyrillic fonts), 437; others as 1252.
// The reader gives every run of RTF input its effective size and face (24 half points and the
// default font when the text names none).
Document Read(std::string_view text, ReadInfo* info = nullptr);

// The characters of a document: paragraphs and line breaks separated by `lineEnd`.
std::string PlainText(const Document& doc, std::string_view lineEnd = "\n");
// PlainText(Read(text), lineEnd).
std::string RtfToPlainText(std::string_view text, std::string_view lineEnd = "\n");
// The plain text of an RTF text as the programs' rich edit control gave it: lines end with CR LF.
std::string RTFinText(std::string_view text);

// --- writing -------------------------------------------------------------------------------------
struct Cell {
  int widthTwips = 1440;  // [twips] = 1/1440 inch
  std::vector<Run> runs;
  Align align = Align::Left;
};

// Writes an RTF document piece by piece. Fonts get their numbers in the order of first use, the
// default font is \f0; every font is declared with the Windows-1252 character set.
class Writer {
 public:
  // `defaultHalfPoints` [half points]: the size of runs with halfPoints 0.
  explicit Writer(std::string defaultFont = "Arial", int defaultHalfPoints = 20);

  // Adds text to the open paragraph.
  void Text(std::string_view utf8, const CharFormat& format = {});
  void Append(const Run& run) { Text(run.text, run.format); }
  // Ends the open paragraph (also an empty one).
  void EndParagraph(Align align = Align::Left);
  // The next paragraph starts on a new page; an open paragraph is ended first.
  void PageBreak();
  // One table row; an open paragraph is ended first. `borders` draws single lines round cells.
  void Row(const std::vector<Cell>& cells, bool borders = true);
  // The whole document. An open paragraph is ended first.
  std::string Finish();

 private:
  int FontIndex(const std::string& face);
  void WriteRuns(const std::vector<Run>& runs);
  void FlushOpenParagraph();

  std::string defaultFont_;
  int defaultHalfPoints_;
  std::vector<std::string> fonts_;
  std::string body_;
  std::string open_;  // runs of the open paragraph, already written
  bool hasOpen_ = false;
};

// The whole document with Writer (a paragraph with pageBreakBefore is preceded by \page).
std::string Write(const Document& doc, const std::string& defaultFont = "Arial", int defaultHalfPoints = 20);
// A plain text (lines separated by LF, CR LF or CR) as RTF with the default font.
std::string PlainTextToRtf(std::string_view utf8, const std::string& defaultFont = "Arial", int defaultHalfPoints = 20);
// UTF-8 text as RTF text to insert into RTF: \ { } escaped, tabs and line breaks as \tab and
// \line, other control characters dropped, Windows-1252 characters as \'xx, others as \uN?.
std::string EscapeText(std::string_view utf8);

}  // namespace plat::rtf
