// Shared fixture of the window-free library tests: a private settings file in a folder of the
// test's own, a known decimal separator and no undo ring unless a test asks for one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/value_context.h"
#include "foundation/values.h"
#include "platform/profile/profile.h"

namespace uitest {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    const std::filesystem::path root =
        base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("uicore_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = root / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    plat::SetProfileFile((dir_ / "quarn.ini").string());
    plat::FlushProfileCache();
    SetDecimalSeparator(",");
    CWerte::SetUndoSizeForTest(0);
  }
  void TearDown() override {
    SetDecimalSeparator(".");
    CWerte::SetUndoSizeForTest(0);
    plat::FlushProfileCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
};

}  // namespace uitest
