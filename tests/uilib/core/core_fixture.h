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
#include "tests/support/test_folder.h"

namespace uitest {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = qktest::NeuerTestordner("uicore_");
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
