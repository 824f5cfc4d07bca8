// A German locale (decimal comma) for the time of a test: the system's when it has one, else one
// built with localedef in a private folder; the test is skipped when neither is possible.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qktest {

class DeutschesGebietsschema {
 public:
  // False when no German locale could be set.
  bool Setze() {
    static const char* const namen[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    for (const char* n : namen)
      if (std::setlocale(LC_ALL, n) != nullptr) return true;
    ordner_ = ::testing::TempDir() + "qk_locale_" + std::to_string(::getpid());
    const std::string befehl =
        "mkdir -p '" + ordner_ + "' && localedef -i de_DE -f UTF-8 '" + ordner_ + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(befehl.c_str()) != 0) return false;
    ::setenv("LOCPATH", ordner_.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~DeutschesGebietsschema() {
    std::setlocale(LC_ALL, "C");
    if (!ordner_.empty()) {
      ::unsetenv("LOCPATH");
      std::error_code ec;
      std::filesystem::remove_all(ordner_, ec);
    }
  }

 private:
  std::string ordner_;
};

}  // namespace qktest
