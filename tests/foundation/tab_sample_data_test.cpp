// The sample tables as another dBASE reader sees them, and the build tool's refusal of bad
// sources.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text/text.h"
#include "python_dbf_support.h"
#include "tab_test_support.h"

namespace {

namespace fs = std::filesystem;
using qktest::CompareWithSources;
using qktest::PythonDbf;
using qktest::RunCommand;
using qktest::SampleDir;
using qktest::SampleSchema;
using qktest::TabTest;

using SampleDataTest = TabTest;

// Every sample table, written the way the build writes it, read by python3-dbf: all records and
// fields equal their CSV source.
TEST_F(SampleDataTest, AnotherDbaseReaderSeesTheSourcesValues) {
  if (!PythonDbf()) GTEST_SKIP() << "python3-dbf is not installed";
  AllSamples();
  CompareWithSources((dir_ / "daten").string(), SampleSchema(), SampleDir());
}

// The tables the build laid out in the program folder.
TEST_F(SampleDataTest, ProgramFolderTablesAreReadable) {
  if (!PythonDbf()) GTEST_SKIP() << "python3-dbf is not installed";
  const fs::path prog = fs::path(QK_BINARY_DIR) / "prog";
  if (!fs::exists(prog / "daten" / "BAUART.DBF"))
    GTEST_SKIP() << "the program folder has no sample tables yet (target sample_tables)";
  CompareWithSources((prog / "daten").string(), SampleSchema(), SampleDir());
  EXPECT_TRUE(fs::exists(prog / "qk13384.INI"));
  EXPECT_TRUE(fs::exists(prog / "INNENTAB.INI"));
}

// The standard inner dimensions: numbered from 1 without gaps (reading stops at the first gap),
// every value a dimension in m, pairs written "a x b".
TEST(StandardDimensionsTest, InnentabListsAreComplete) {
  const std::string file = std::string(QK_SOURCE_DIR) + "/data/INNENTAB.INI";
  const auto keys = plat::GetPrivateProfileKeys("INNENTAB", file);
  for (const char* prefix : {"R", "Q", "O"}) {
    int n = 0;
    double last = 0.0;
    for (;; ++n) {
      const std::string v = plat::GetPrivateProfileString("INNENTAB", prefix + std::to_string(n + 1), "", file);
      if (v.empty()) break;
      const std::size_t x = v.find('x');
      EXPECT_EQ(x != std::string::npos, std::string(prefix) == "O") << v;
      double a = 0, b = 0;
      ASSERT_TRUE(plat::ParseDouble(v.substr(0, x), a)) << v;
      if (x != std::string::npos) {
        ASSERT_TRUE(plat::ParseDouble(v.substr(x + 1), b)) << v;
      }
      EXPECT_GT(a, 0.04) << v;
      EXPECT_LT(std::max(a, b), 1.5) << v;
      if (x == std::string::npos) {
        EXPECT_GT(a, last) << v;  // ascending, as the dialog shows them
      }
      last = a;
    }
    EXPECT_GE(n, 15) << prefix;
    const auto count = std::count_if(keys.begin(), keys.end(), [&](const std::string& k) { return k[0] == prefix[0]; });
    EXPECT_EQ(count, n) << prefix << ": a gap hides the values after it";
  }
}

// --- the build tool's sources ------------------------------------------------------------------

class SourceTest : public TabTest {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The error that writing `csv` as table SONST (KEY C 5, BEZ C 50, WERTE M) reports.
  std::string ErrorOf(const std::string& csv, const mkdata::TableSchema& schema) {
    try {
      mkdata::WriteTable(schema, mkdata::ReadCsv(Write("T.csv", csv)), (dir_ / "T").string(), dir_.string());
    } catch (const mkdata::SourceError& e) {
      return e.what();
    }
    return {};
  }
};

TEST_F(SourceTest, BadSourcesStopWithFileAndLine) {
  mkdata::TableSchema t;
  t.name = "T";
  t.folderKind = "-";
  t.fields = {{"KEY", 'C', 5, 0}, {"NR", 'N', 6, 2}, {"OK", 'L', 1, 0}, {"TEXT", 'M', 10, 0}};
  const std::string head = "KEY;NR;OK;TEXT\n";
  EXPECT_EQ(ErrorOf(head + "ABC;1.25;T;eins\\nzwei\nD;;;\n", t), "");

  const struct {
    const char* what;
    std::string csv;
    const char* expected;  // part of the message after "T.csv:<line>: "
  } cases[] = {
      {"column count", head + "ABC;1;T;x\nABC;1;T\n", ":3: 3 fields, the header has 4"},
      {"not a number", head + "ABC;1,5;T;x\n", ":2: NR: '1,5' is not a number"},
      {"number too wide", head + "ABC;12345.5;T;x\n", ":2: NR: '12345.5' does not fit N 6.2"},
      {"too many decimals", head + "ABC;1.255;T;x\n", ":2: NR: '1.255' has more decimals"},
      {"text too long", head + "ABCDEF;1;T;x\n", ":2: KEY: 'ABCDEF' is longer than C 5"},
      {"code page", head + "Λ;1;T;x\n", ":2: KEY: a character outside Windows-1252"},
      {"logical", head + "A;1;ja;x\n", ":2: OK: 'ja' is not T or F"},
      {"escape", head + "A;1;T;a\\qb\n", ":2: unknown escape \\q"},
      {"stray quote", head + "A\"B;1;T;x\n", ":2: a quote inside field 1"},
      {"open quote", head + "\"A;1;T;x\n", ":2: unterminated quote"},
      {"header", "KEY;NR;TEXT;OK\nA;1;x;T\n", ":1: field 3 must be OK, not TEXT"},
      {"missing picture", head + "A;1;T;@file:nicht/da.emf\n", "nicht/da.emf: cannot be read"},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorOf(c.csv, t);
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    if (std::string(c.expected).front() == ':') {
      EXPECT_NE(message.find("T.csv:"), std::string::npos) << c.what;
    }
  }

  try {
    mkdata::ReadSchema(Write("schema.txt", "TABLE X -\nFIELD A Q 5 0\n"));
    ADD_FAILURE() << "a bad field type was accepted";
  } catch (const mkdata::SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("schema.txt:2:"), std::string::npos) << e.what();
  }
}

// The build tool itself: a bad source fails with the file and line and a non-zero status, so the
// build stops; a good one writes the table into its data folder.
TEST_F(SourceTest, ToolFailsTheBuildOnABadSource) {
  const std::string tool = std::string(QK_BINARY_DIR) + "/tools/mkdata/mkdata";
  if (!fs::exists(tool)) GTEST_SKIP() << "mkdata is not built";
  const fs::path sources = dir_ / "src";
  fs::create_directories(sources);
  std::ofstream(sources / "schema.txt") << "TABLE LISTE B\nFIELD NAME C 10 0\nFIELD WERT N 5 1\n";
  std::ofstream(dir_ / "prog.ini") << "[Datenbank]\nPfad=daten\nPfad_B=daten/b\n";
  const std::string command = "'" + tool + "' --schema '" + (sources / "schema.txt").string() + "' --sources '" +
                              sources.string() + "' --ini '" + (dir_ / "prog.ini").string() + "' --out '" +
                              (dir_ / "prog").string() + "' 2>&1";
  int status = 0;
  std::ofstream(sources / "LISTE.csv") << "NAME;WERT\nEins;1.5\nZwei;x\n";
  std::string out = RunCommand(command, status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("LISTE.csv:3: WERT: 'x' is not a number"), std::string::npos) << out;

  std::ofstream(sources / "LISTE.csv", std::ios::trunc) << "NAME;WERT\nEins;1.5\nZwei;2\n";
  std::ofstream(sources / "LISTEN.csv") << "NAME;WERT\n";  // no such table
  out = RunCommand(command, status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("LISTEN.csv: no table of that name"), std::string::npos) << out;

  fs::remove(sources / "LISTEN.csv");
  out = RunCommand(command, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(ReadTable((dir_ / "prog" / "daten" / "b" / "LISTE").string()),
            (std::vector<std::vector<std::string>>{{"Eins", "1.5"}, {"Zwei", "2.0"}}));
}

}  // namespace
