// The internal-values table as RTF, made from a user-editable template ("tabelle.rtf").
//
// The template is an RTF text written in a word processor with marked parts: the prolog before
// "<BEGIN", the epilog after "END>", and the blocks "<HEADER ... /HEADER>", "<ZEILE ... /ZEILE>",
// "<ZEILE2 ... /ZEILE2>" and "<INFO ... /INFO>". Blocks hold placeholders "@NAME@" that are
// filled for every output line, so the user decides the look of the table and the program only
// the content. The template is taken byte for byte; values are inserted as escaped RTF text, so
// a label holding "\", "{" or "}" cannot break the document.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plat::rtf {

struct TableTemplate {
  std::string prolog;     // before "<BEGIN" without the one character in front of it
  std::string epilog;     // after "END>"
  std::string header;     // between "<HEADER" and "/HEADER>"
  std::string twoColumn;  // between "<ZEILE2" and "/ZEILE2>"
  std::string row;        // between the first "<ZEILE" and "/ZEILE>"
  std::string info;       // between "<INFO" and "/INFO>"
  // Markers the template lacks ("<BEGIN", "/ZEILE>" ...); their parts are empty.
  std::vector<std::string> missingMarkers;
};

// Splits the template text (cut at its first zero byte). Each marker is taken at its first
// occurrence; an end marker is looked for after its start marker.
TableTemplate SplitTableTemplate(std::string_view text);

// `block` with the first "@name@" replaced by `valueUtf8` as RTF text; `block` unchanged when
// the placeholder is absent.
std::string FillPlaceholder(std::string_view block, std::string_view name, std::string_view valueUtf8);

// One line of the table, as the modules' output lines give it.
struct TableLine {
  std::string label;                  // text 0
  std::array<std::string, 5> values;  // texts 1 to 5
  std::string unit;                   // text 6
  std::string number;                 // text 7, "%02d.%d.%d": group and two sub-numbers
  int level = 0;                      // 0 value row, 1 two-column row, 2 and 3 information row
};

// The whole table: the prolog, then for each line either a header block (the first line of a
// group, i.e. when the first two characters of its number differ from the previous group's;
// "HEADER" = its label) or, by level, an information block ("INFO" = label), a two-column block
// ("ZEILE2_1" = label, "ZEILE2_2" = value 1) or a row block ("BEZEICHNUNG" = label, "EINH" =
// unit, "W1".."W5" = values); a placeholder "BEZEICHNUNG", "EINH" or "W1".."W4" still left in a
// written row (a second occurrence) is emptied once; then the epilog. Lines of other levels
// write nothing.
std::string FillTableTemplate(const TableTemplate& tmpl, const std::vector<TableLine>& lines);

}  // namespace plat::rtf
