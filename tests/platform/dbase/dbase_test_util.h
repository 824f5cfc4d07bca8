// Shared helpers of the dBASE layer tests: a private folder per test, a context that collects
// messages instead of printing them, and raw file access for checking bytes on disk.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dbase/dbase.h"

namespace dbtest {

namespace db = plat::dbase;

inline std::string MakeTempDir() {
  const char* base = std::getenv("QK_TEST_TMP");
  std::string root = base && *base ? base : "/tmp";
  std::filesystem::create_directories(root);
  std::string pattern = root + "/dbase-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  char* dir = ::mkdtemp(buf.data());
  return dir ? std::string(dir) : std::string();
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A test with its own folder and a context whose messages are collected.
class DbaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    ctx.SetMessageHook([this](int code, const std::string& msg) {
      codes.push_back(code);
      messages.push_back(msg);
    });
  }
  void TearDown() override {
    ctx.CloseAll();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }

  // The article-like layout used by many tests: every field type.
  static std::vector<db::FieldDef> AllTypes() {
    return {{"ARTNR", 'C', 15, 0}, {"SYSNR", 'N', 10, 0}, {"PREIS", 'N', 8, 2},  {"GEWICHT", 'F', 10, 3},
            {"AKTIV", 'L', 1, 0},  {"DATUM", 'D', 8, 0},  {"ZUSATZ", 'M', 0, 0}, {"BEZ", 'C', 40, 0}};
  }

  std::string dir;
  db::Context ctx;
  std::vector<int> codes;
  std::vector<std::string> messages;
};

}  // namespace dbtest
