// A test's own folder, with its own settings file and program folder; both are put back and the
// folder removed when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/profile/profile.h"

namespace qktest {

// A fresh folder of the running test's own below the test program's temporary root (QK_TEST_TMP,
// else the system's), named after the prefix, the suite, the test and the process; whatever an
// earlier run left there is removed first.
inline std::filesystem::path NeuerTestordner(const std::string& praefix) {
  const char* base = std::getenv("QK_TEST_TMP");
  const std::filesystem::path root =
      base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = praefix + info->test_suite_name() + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  const std::filesystem::path dir = root / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class TestOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    altesProfil_ = plat::GetProfileFile();
    altesProgramm_ = plat::ProgramFolder();
    plat::SetProfileFile(Pfad("qk13384.INI"));
    plat::SetProgramFolder(dir_.string());
    plat::FlushProfileCache();
  }
  void TearDown() override {
    plat::SetProgramFolder(altesProgramm_);
    plat::SetProfileFile(altesProfil_);
    plat::FlushProfileCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Pfad(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  static void Schreibe(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
  }

  std::filesystem::path dir_;
  std::string altesProfil_, altesProgramm_;
};

}  // namespace qktest
