// Shared fixture of the window-free dialog tests: a folder of the test's own that is the program
// folder and holds the settings file, a dBASE context whose messages are recorded, and recorded
// message boxes whose answers the test may set.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/ui_hooks.h"
#include "platform/dbase/dbase.h"
#include "platform/profile/profile.h"
#include "tests/support/test_folder.h"

namespace qktest {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = qktest::NeuerTestordner("dlg_");
    std::filesystem::create_directories(dir_ / "tmp");
    std::filesystem::permissions(dir_ / "tmp", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    ini_ = (dir_ / "quarn.ini").string();
    plat::SetProfileFile(ini_);
    plat::SetProgramFolder(dir_.string());
    plat::SetPrivateTempFolder((dir_ / "tmp").string());
    plat::FlushProfileCache();
    ctx_.SetMessageHook([this](int, const std::string& m) { dbMessages_.push_back(m); });
    oldBox_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      boxes_.push_back(text);
      if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
      }
      return DefaultMessageBoxAnswer(type);
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(oldBox_);
    plat::SetPrivateTempFolder({});
    plat::FlushProfileCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  std::string ini_;
  plat::dbase::Context ctx_;
  std::vector<std::string> dbMessages_;
  std::vector<std::string> boxes_;
  std::deque<int> answers_;  // answers of the next message boxes (else their default button)
  MessageBoxHandler oldBox_;
};

}  // namespace qktest
