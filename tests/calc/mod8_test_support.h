// Helpers of the structure, outlet and admixture tests: a private settings file, a document that
// answers the queries these modules ask, and archive round trips.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "calc/document_query.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace mod8 {

// A settings file of the test's own, so that profile limits and defaults are under its control.
class ProfilScope {
 public:
  explicit ProfilScope(const std::string& inhalt = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("mod8_" + std::string(info ? info->name() : "x") + "_" + std::to_string(::getpid()));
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

// A document answering fixed numbers by query code; pointer answers go in as intptr_t.
class DokumentScope {
 public:
  explicit DokumentScope(std::map<int, std::intptr_t> antworten,
                         std::function<std::intptr_t(int, std::intptr_t, std::intptr_t)> extra = {})
      : antworten_(std::move(antworten)), extra_(std::move(extra)) {
    alt_ = SetDocumentQueryHandler([this](int code, std::intptr_t a1, std::intptr_t a2) -> std::intptr_t {
      if (extra_) {
        if (std::intptr_t r = extra_(code, a1, a2)) return r;
      }
      auto it = antworten_.find(code);
      return it != antworten_.end() ? it->second : 0;
    });
  }
  ~DokumentScope() { SetDocumentQueryHandler(std::move(alt_)); }
  DokumentScope(const DokumentScope&) = delete;
  DokumentScope& operator=(const DokumentScope&) = delete;

 private:
  std::map<int, std::intptr_t> antworten_;
  std::function<std::intptr_t(int, std::intptr_t, std::intptr_t)> extra_;
  DocumentQueryHandler alt_;
};

// Stores `quelle` at the given document version and loads the bytes into `ziel`.
template <typename T>
void Rundreise(T& quelle, T& ziel, int version = DOKUMENT_VERSION_AKTUELL, const std::string& name = "test.zen") {
  const int alt = GetDokumentVersion();
  SetDokumentVersion(version);
  plat::Archive aus(name);
  quelle.Serialize(aus);
  plat::Archive ein(aus.Bytes(), name);
  ziel.Serialize(ein);
  SetDokumentVersion(alt);
  EXPECT_TRUE(ein.AtEnd()) << "record not read to its end";
}

}  // namespace mod8
