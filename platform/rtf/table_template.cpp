/*
 * Cuts a marked RTF text into its parts once, then builds a table by copying those parts and
 * filling their placeholders. SplitTableTemplate comes first, and FillTableTemplate only reads its
 * result, so one split can serve several tables. A missing marker does not stop the work: its part
 * stays empty and the marker is recorded, so a caller must look at missingMarkers to notice.
 */
#include "platform/rtf/table_template.h"

#include "platform/rtf/rtf.h"

namespace plat::rtf {
namespace {

// The text between the first `open` and the following `close`; records what is missing.
std::string Between(std::string_view text, std::string_view open, std::string_view close,
                    std::vector<std::string>& missing) {
  const std::size_t start = text.find(open);
  if (start == std::string_view::npos) {
    missing.emplace_back(open);
    return "";
  }
  const std::size_t from = start + open.size();
  const std::size_t end = text.find(close, from);
  if (end == std::string_view::npos) {
    missing.emplace_back(close);
    return "";
  }
  return std::string(text.substr(from, end - from));
}

std::string Fill(std::string block, std::string_view name, std::string_view value) {
  return FillPlaceholder(block, name, value);
}

}  // namespace

TableTemplate SplitTableTemplate(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  TableTemplate t;
  const std::size_t begin = text.find("<BEGIN");
  if (begin == std::string_view::npos) {
    t.missingMarkers.emplace_back("<BEGIN");
  } else {
    // Testing for begin == 0 keeps begin - 1 from wrapping to the largest size, which would put
    // the whole text into the prolog.
    t.prolog = std::string(text.substr(0, begin == 0 ? 0 : begin - 1));
  }
  const std::size_t end = text.find("END>");
  if (end == std::string_view::npos) {
    t.missingMarkers.emplace_back("END>");
  } else {
    t.epilog = std::string(text.substr(end + 4));
  }
  t.header = Between(text, "<HEADER", "/HEADER>", t.missingMarkers);
  t.twoColumn = Between(text, "<ZEILE2", "/ZEILE2>", t.missingMarkers);
  // "<ZEILE" is also the start of "<ZEILE2", so the row block has to stand before the two-column
  // block in the template.
  t.row = Between(text, "<ZEILE", "/ZEILE>", t.missingMarkers);
  t.info = Between(text, "<INFO", "/INFO>", t.missingMarkers);
  return t;
}

std::string FillPlaceholder(std::string_view block, std::string_view name, std::string_view valueUtf8) {
  const std::string placeholder = "@" + std::string(name) + "@";
  const std::size_t at = block.find(placeholder);
  std::string out(block);
  if (at != std::string_view::npos) out.replace(at, placeholder.size(), EscapeText(valueUtf8));
  return out;
}

std::string FillTableTemplate(const TableTemplate& tmpl, const std::vector<TableLine>& lines) {
  static const char* const kCleaned[] = {"BEZEICHNUNG", "EINH", "W1", "W2", "W3", "W4"};
  std::string out = tmpl.prolog;
  std::string group;
  for (const TableLine& line : lines) {
    const std::string lineGroup = line.number.substr(0, 2);
    // A line that opens a group gives only its label. Numbers "01.0.0", "01.1.0", "02.0.0" yield a
    // header, a block and a header.
    if (lineGroup != group) {
      out += Fill(tmpl.header, "HEADER", line.label);
      group = lineGroup;
      continue;
    }
    std::string block;
    switch (line.level) {
      case 2:
      case 3: block = Fill(tmpl.info, "INFO", line.label); break;
      case 1: block = Fill(Fill(tmpl.twoColumn, "ZEILE2_1", line.label), "ZEILE2_2", line.values[0]); break;
      case 0:
        block = Fill(Fill(tmpl.row, "BEZEICHNUNG", line.label), "EINH", line.unit);
        for (int i = 0; i < 5; ++i)
          block = Fill(block, "W" + std::to_string(i + 1), line.values[static_cast<std::size_t>(i)]);
        break;
      // This continues the line loop, so neither the clean-up nor the append below runs.
      default: continue;
    }
    for (const char* name : kCleaned) block = Fill(block, name, "");
    out += block;
  }
  out += tmpl.epilog;
  return out;
}

}  // namespace plat::rtf
