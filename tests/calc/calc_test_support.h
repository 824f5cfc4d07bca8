// Small helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "platform/profile/profile.h"

namespace testsupport {

// A settings file of the test's own, so that profile limits and defaults are under its control.
class ProfilScope {
 public:
  explicit ProfilScope(const std::string& inhalt = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests carry "/" in their names, which must not make a sub-folder.
    std::string name = "calc_" + std::string(info ? info->test_suite_name() : "x") + "_" +
                       std::string(info ? info->name() : "x") + "_" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir_);
    ini_ = (dir_ / "quarn.ini").string();
    std::ofstream(ini_) << inhalt;
    alt_ = plat::GetProfileFile();
    plat::SetProfileFile(ini_);
    plat::FlushProfileCache();
  }
  ~ProfilScope() {
    plat::SetProfileFile(alt_);
    plat::FlushProfileCache();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ProfilScope(const ProfilScope&) = delete;
  ProfilScope& operator=(const ProfilScope&) = delete;
  std::string Datei(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
  std::string ini_;
  std::string alt_;
};

// A document that answers with the given function; the test links the objects that ask it.
class DocumentQueryScope : public CDokumentKontext {
 public:
  explicit DocumentQueryScope(Antworten h) : CDokumentKontext(std::move(h)) {}
  // Links the objects (modules, structures, basic data) to this document.
  template <class... T>
  DocumentQueryScope& Verbinde(T&... teile) {
    (teile.SetzeDokument(this), ...);
    return *this;
  }
};

// A document that answers "multiple occupancy" to query 2 and nothing else.
inline CDokumentKontext::Antworten MehrfachBelegung() {
  return [](int code, std::intptr_t, std::intptr_t) -> std::intptr_t { return code == DQ_MEHRFACHBELEGUNG ? 1 : 0; };
}

// Basic data with a fixed outside air pressure, so that reference values are easy to recompute.
inline CGrunddaten GrunddatenMitDruck(double pL) {
  CGrunddaten g;
  g.m_dAktDruck = pL;
  return g;
}

}  // namespace testsupport
