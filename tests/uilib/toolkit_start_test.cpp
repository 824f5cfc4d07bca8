/*
 * Checks that BereiteToolkitStartVor sets GDK_GL to "disable" when the variable is unset and
 * leaves a value that is already there alone.
 */
#include "uilib/toolkit_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The value GDK_GL had before the test, put back after it.
class ToolkitStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string, because the pointer from getenv may go stale once the test changes the
    // variable.
    if (const char* v = std::getenv("GDK_GL")) vorher_ = v;
  }
  void TearDown() override {
    if (vorher_)
      ::setenv("GDK_GL", vorher_->c_str(), 1);
    else
      ::unsetenv("GDK_GL");
  }
  std::optional<std::string> vorher_;
};

TEST_F(ToolkitStart, SwitchesTheOpenGlProbeOffUnlessTheUserChoseOtherwise) {
  ::unsetenv("GDK_GL");
  BereiteToolkitStartVor();
  ASSERT_NE(std::getenv("GDK_GL"), nullptr);
  EXPECT_STREQ(std::getenv("GDK_GL"), "disable");
  ::setenv("GDK_GL", "always", 1);
  BereiteToolkitStartVor();
  EXPECT_STREQ(std::getenv("GDK_GL"), "always");
}

}  // namespace
