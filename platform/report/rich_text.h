// Styled text as the report lays it out: runs of text with bold, italic and underline.
//
// Remarks reach the report as rich text from the program's rich edit control (RTF); the report
// needs only what shows on paper in a remark: paragraphs, line breaks, tabs, bold, italic and
// underline, and the characters. Everything else in the RTF (fonts, colours, tables, pictures)
// is skipped, so a remark prints with the font the form gives it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat::report {

struct Run {
  std::string text;  // UTF-8; "\n" ends a line, "\t" is a tab
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Run&) const = default;
};
using Runs = std::vector<Run>;

// `text` starting with "{\rtf" is read as RTF (characters as Windows-1252 "\'xx" escapes or
// "\uN"); any other text is one plain run. Broken RTF never fails: what was read so far is kept.
Runs RichTextToRuns(std::string_view text);
// One plain run; CR LF and a lone CR end lines like LF.
Runs PlainTextToRuns(std::string_view text);
// The characters of the runs without styles.
std::string RunsToPlain(const Runs& runs);
// Appends a run, merging it with the last one when the styles agree.
void AppendRun(Runs& runs, Run run);

}  // namespace plat::report
