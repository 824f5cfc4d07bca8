// Fixture and golden-file helpers of the RTF tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/rtf/rtf.h"

namespace rtftest {

inline std::string DataPath(const std::string& name) { return std::string(QK_TEST_DATA) + "/rtf/" + name; }

// Binary mode hands the bytes over unchanged, which matters for raw code page bytes and line ends.
// A missing file is reported as a failure and gives an empty string, so the calling test goes on.
inline std::string ReadData(const std::string& name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << DataPath(name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Compares with a golden file; QK_UPDATE_GOLDEN=1 rewrites it instead (review the change!).
inline void ExpectGolden(const std::string& actual, const std::string& name) {
  // A value other than exactly "1" still compares. In update mode nothing is checked, so the test
  // passes on whatever was written.
  if (const char* update = std::getenv("QK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(DataPath(name), std::ios::binary) << actual;
    return;
  }
  EXPECT_EQ(actual, ReadData(name)) << "differs from " << DataPath(name);
}

// The size is in half-points: 28 is 14 pt. Writer tests also pass an empty font, which the writer
// replaces by its own default font.
inline plat::rtf::CharFormat Format(bool bold, bool italic, bool underline, int halfPoints, const std::string& font) {
  plat::rtf::CharFormat f;
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  f.halfPoints = halfPoints;
  f.font = font;
  return f;
}

// A readable dump of a document for failure messages.
inline std::string Dump(const plat::rtf::Document& doc) {
  // The alignment appears as its enum number, and text is not escaped, so a line break within a
  // run also breaks the line of the dump.
  std::ostringstream out;
  for (const auto& p : doc.paragraphs) {
    out << "[align " << static_cast<int>(p.align) << (p.pageBreakBefore ? " page" : "") << "]";
    for (const auto& r : p.runs) {
      out << " {" << (r.format.bold ? "b" : "") << (r.format.italic ? "i" : "") << (r.format.underline ? "u" : "")
          << " " << r.format.halfPoints << " '" << r.format.font << "' \"" << r.text << "\"}";
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace rtftest
