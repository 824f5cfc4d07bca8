// Helpers shared by the combustion-air side tests: a private settings file, a document that
// answers the installation structure and the combustion-air temperature, archive round trips.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc_test_support.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace air_supply_support {

using testsupport::ProfilScope;

// A document that answers query 51 with `aufbau`, query 2 with `mehrfach`, query 8 with `stufe`
// and query 73 with the two combustion-air temperatures.
// The structure is linked to it, and with it every module that works for that structure.
class DokumentScope : public CDokumentKontext {
 public:
  DokumentScope(CAufBauE* aufbau, double tLuftA = 20.0, double tLuftB = 10.0, int mehrfach = 0, int stufe = 0)
      : tA_(tLuftA), tB_(tLuftB) {
    if (aufbau != nullptr) aufbau->SetzeDokument(this);
    m_Antworten = [=, this](int code, std::intptr_t arg1, std::intptr_t) -> std::intptr_t {
      switch (code) {
        case DQ_AUFBAU: return reinterpret_cast<std::intptr_t>(aufbau);
        case DQ_MEHRFACHBELEGUNG: return mehrfach;
        case DQ_TEMPERATURBEDINGUNG: return stufe;
        case DQ_LUFTTEMPERATUR: return reinterpret_cast<std::intptr_t>(arg1 == 1 ? &tA_ : &tB_);
        default: return 0;
      }
    };
  }
  // Links further objects (modules without the structure, rooms) to this document.
  template <class... T>
  DokumentScope& Verbinde(T&... teile) {
    (teile.SetzeDokument(this), ...);
    return *this;
  }

 private:
  double tA_, tB_;
};

// Stores `quelle` and loads the bytes into `ziel` as a document of `version`.
template <class T, class U>
void RundReise(T& quelle, U& ziel, int version = DOKUMENT_VERSION_AKTUELL) {
  plat::Archive aus("test.jx1");
  quelle.Serialize(aus);
  plat::Archive ein(aus.Bytes(), "test.jx1");
  ein.SetContentVersion(version);
  ziel.Serialize(ein);
  // An older version reads fewer parts than were written.
  if (version == DOKUMENT_VERSION_AKTUELL) {
    EXPECT_TRUE(ein.AtEnd()) << "bytes left after loading";
  }
}

}  // namespace air_supply_support
