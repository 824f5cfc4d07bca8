// Shared fixture of the foundation tests: a private settings file, a known decimal separator and
// input-limit mode, and recorded message boxes and beeps instead of output on stderr.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/helpers.h"
#include "foundation/ui_hooks.h"
#include "foundation/value_context.h"
#include "foundation/values.h"
#include "platform/profile/profile.h"

namespace qktest {

// Gives the running test an empty folder of its own; the process id keeps parallel runs apart. A
// second call with the same stem in one test names the same folder and wipes it.
inline std::filesystem::path NewTempDir(const std::string& stem) {
  const char* base = std::getenv("QK_TEST_TMP");
  // An empty variable counts as unset.
  std::filesystem::path root = base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = stem;
  if (info) name += std::string("_") + info->test_suite_name() + "_" + info->name();
  // Parameterized tests have slashes in their names, which would otherwise turn into nested
  // folders.
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path dir = root / ("found_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class FoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = NewTempDir("t");
    ini_ = (dir_ / "quarn.ini").string();
    // The settings path and program folder are set before the matching cache is dropped, so later
    // lookups start from this test's folder.
    plat::SetProfileFile(ini_);
    plat::FlushProfileCache();
    plat::SetProgramFolder(dir_.string());
    ResetDataPathCache();
    SetDecimalSeparator(".");
    SetInputLimitMode(GRENZEN_STANDARD);
    CWerte::SetUndoSizeForTest(0);
    // The handlers capture this fixture, so TearDown must put the previous ones back before the
    // object dies. The box handler records the text and answers with the default for the box type.
    oldBox_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      boxes_.push_back(text);
      return DefaultMessageBoxAnswer(type);
    });
    oldBeep_ = SetMessageBeepHandler([this](int type) { beeps_.push_back(type); });
  }
  void TearDown() override {
    SetMessageBoxHandler(oldBox_);
    SetMessageBeepHandler(oldBeep_);
    SetInputLimitMode(GRENZEN_STANDARD);
    SetDecimalSeparator(".");
    CWerte::SetUndoSizeForTest(0);
    ResetDataPathCache();
    plat::FlushProfileCache();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing in the teardown.
    std::filesystem::remove_all(dir_, ec);
  }

  // The calculation state of a document that the test controls: values linked to it (Document())
  // read it, and their edits clear it.
  struct TestDocument : CRechenstand {
    explicit TestDocument(bool& calculated) : calculated(calculated) {}
    bool HatBerechnung() const override { return calculated; }
    void VerwirfBerechnung() override { calculated = false; }
    // A reference, so an edit that discards the calculation shows up in the fixture's flag.
    bool& calculated;
  };
  void UseDocument(bool calculated) { calculated_ = calculated; }
  CRechenstand* Document() { return &document_; }

  std::filesystem::path dir_;
  std::string ini_;
  // Declared before document_, which binds to it during construction.
  bool calculated_ = false;
  TestDocument document_{calculated_};
  std::vector<std::string> boxes_;
  std::vector<int> beeps_;
  MessageBoxHandler oldBox_;
  MessageBeepHandler oldBeep_;
};

}  // namespace qktest
