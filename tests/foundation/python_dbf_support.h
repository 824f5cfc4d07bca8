// Reading tables with Debian's python3-dbf, an independent dBASE reader, and comparing every record
// with its CSV source (the sample tables of both programs).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "tools/mkdata/table_source.h"

namespace qktest {

// Runs the command through the shell and collects its standard output. The status is -1 if the
// pipe cannot be opened, otherwise the wait status from pclose. That is not the plain exit code
// (on Linux an exit code of 1 arrives as 256), so compare it with 0 only.
inline std::string RunCommand(const std::string& command, int& status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  status = ::pclose(p);
  return out;
}

// Two hex digits make one byte, so "4142" gives "AB". A single digit left over at the end is
// ignored, and std::stoi throws on a pair that does not begin with a hex digit.
inline std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// Tries the import itself, so a missing interpreter and a missing module both give false.
inline bool PythonDbf() {
  int status = 0;
  RunCommand("/usr/bin/python3 -c 'import dbf' 2>/dev/null", status);
  return status == 0;
}

// Reads every table below `folder` with python3-dbf and compares each record with the CSV source.
inline void CompareWithSources(const std::string& folder, const std::vector<mkdata::TableSchema>& schema,
                               const std::string& sourceDir) {
  int status = 0;
  const std::string script = std::string(QK_TEST_DATA) + "/tables/read_tables.py";
  const std::string out = RunCommand("/usr/bin/python3 '" + script + "' '" + folder + "' 2>&1", status);
  ASSERT_EQ(status, 0) << out;

  std::map<std::string, std::vector<std::vector<std::string>>> tables;  // name -> records of raw values
  std::istringstream in(out);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '#') {
      current = line.substr(1, line.find(' ') - 1);
      // Creates the entry even when no record follows, so that an empty table still counts as read
      // in the comparison below.
      tables[current];
      continue;
    }
    // The line is split at tabs before decoding, so a tab or line break inside a value cannot
    // split a record. The text 41, tab, tab, 42 gives "A", "" and "B".
    std::vector<std::string> values;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      values.push_back(FromHex(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    tables[current].push_back(values);
  }

  for (const auto& t : schema) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(tables.count(t.name)) << "not read";
    const mkdata::CsvTable csv = mkdata::ReadCsv(sourceDir + "/" + t.name + ".csv");
    const auto& records = tables[t.name];
    // Must stop here on a mismatch, because r indexes both the records and the CSV rows.
    ASSERT_EQ(records.size(), csv.rows.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
      ASSERT_EQ(records[r].size(), t.fields.size());
      for (std::size_t f = 0; f < t.fields.size(); ++f) {
        const std::string& cell = csv.rows[r][f];
        const std::string& got = records[r][f];
        const std::string where = csv.path + ":" + std::to_string(csv.lines[r]) + " " + t.fields[f].name;
        switch (t.fields[f].type) {
          case 'N': {
            if (cell.empty()) {
              EXPECT_EQ(got, "") << where;
              break;
            }
            double want = 0, have = 0;
            ASSERT_TRUE(plat::ParseDouble(cell, want)) << where;
            ASSERT_TRUE(plat::ParseDouble(got, have)) << where << " read as '" << got << "'";
            // The tolerance is relative above 1 and absolute below: 30600 may differ by 0.0000306,
            // 0.5 by 0.000000001.
            EXPECT_NEAR(have, want, 1e-9 * std::max(1.0, std::fabs(want))) << where;
            break;
          }
          case 'L': EXPECT_EQ(got, plat::ToUpper(cell)) << where; break;
          case 'M':
            // The bytes of a referenced file are compared as they are; a memo written in the cell
            // is first unescaped and converted to Windows-1252.
            if (cell.rfind("@file:", 0) == 0) {
              std::ifstream file(sourceDir + "/" + cell.substr(6), std::ios::binary);
              const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
              EXPECT_EQ(got, bytes) << where;
            } else {
              EXPECT_EQ(got, plat::Utf8ToCp1252(mkdata::Unescape(cell, csv.path, csv.lines[r]))) << where;
            }
            break;
          // Only the CSV side is trimmed here, so the script has to deliver text without padding
          // blanks.
          default: EXPECT_EQ(got, plat::Utf8ToCp1252(plat::TrimRight(cell))) << where;
        }
      }
    }
  }
}

}  // namespace qktest
