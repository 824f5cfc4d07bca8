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
#include "calc/installation_structure.h"
#include "calc_test_support.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace structure_support {

using testsupport::ProfilScope;

// A document answering fixed numbers by query code; pointer answers go in as intptr_t.
// A structure among the answers (query 51) is linked to it, and with it every module that works
// for that structure; the test links other objects with Verbinde.
class DokumentScope : public CDokumentKontext {
 public:
  explicit DokumentScope(std::map<int, std::intptr_t> antworten,
                         std::function<std::intptr_t(int, std::intptr_t, std::intptr_t)> extra = {})
      : antworten_(std::move(antworten)), extra_(std::move(extra)) {
    if (auto it = antworten_.find(DQ_AUFBAU); it != antworten_.end() && it->second != 0)
      reinterpret_cast<CAufBauE*>(it->second)->SetzeDokument(this);
    m_Antworten = [this](int code, std::intptr_t a1, std::intptr_t a2) -> std::intptr_t {
      if (extra_) {
        if (std::intptr_t r = extra_(code, a1, a2)) return r;
      }
      auto it = antworten_.find(code);
      return it != antworten_.end() ? it->second : 0;
    };
  }
  template <class... T>
  DokumentScope& Verbinde(T&... teile) {
    (teile.SetzeDokument(this), ...);
    return *this;
  }

 private:
  std::map<int, std::intptr_t> antworten_;
  std::function<std::intptr_t(int, std::intptr_t, std::intptr_t)> extra_;
};

// Stores `quelle` at the given document version and loads the bytes into `ziel`.
template <typename T>
void Rundreise(T& quelle, T& ziel, int version = DOKUMENT_VERSION_AKTUELL, const std::string& name = "test.zen") {
  plat::Archive aus(name);
  quelle.Serialize(aus);
  plat::Archive ein(aus.Bytes(), name);
  ein.SetContentVersion(version);
  ziel.Serialize(ein);
  EXPECT_TRUE(ein.AtEnd()) << "record not read to its end";
}

}  // namespace structure_support
