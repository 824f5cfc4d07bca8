// A fresh folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/profile/files.h"

namespace plat_test {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    // QK_TEST_TMP takes precedence over the default of the test library; set but empty, it counts
    // as not set.
    std::string root = (base && *base) ? base : ::testing::TempDir();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    std::filesystem::create_directories(root);
    std::string tmpl = root + "/platXXXXXX";
    // mkdtemp replaces the six X in place, so tmpl holds the real name afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // Tests may take rights away from the folder. The owner's come back first, since remove_all
    // could not empty it otherwise; errors go into ec and do not fail the test.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string Read(const std::string& path) {
    std::string s;
    EXPECT_TRUE(plat::ReadFile(path, s)) << path;
    return s;
  }
  static void Write(const std::string& path, const std::string& content) {
    ASSERT_TRUE(plat::WriteFileAtomic(path, content)) << path;
  }

  std::string dir_;
};

}  // namespace plat_test
