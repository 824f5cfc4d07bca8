// The sample product tables (data/tables) written into a test's folder and put into the
// program's database context for the life of the fixture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "tests/calc/calc_test_support.h"
#include "tools/mkdata/table_source.h"

// Builds five table files from the schema and CSV sources before each test, wraps them in table
// objects sharing one context, and publishes raw pointers to these in the global theDatenbank. The
// fixture keeps ownership; the global only borrows, so every pointer set in SetUp must be cleared
// in TearDown.
class Probetabellen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because its Datei() supplies the path for each table file.
    profil_ = std::make_unique<testsupport::ProfilScope>();
    const std::string quelle = std::string(QK_SOURCE_DIR) + "/data/tables";
    const auto schema = mkdata::ReadSchema(quelle + "/schema.txt");
    // The name selects both schema entry and CSV, e.g. "SONST" reads SONST.csv. A name the schema
    // lacks writes nothing, yet its path is still returned.
    auto schreibe = [&](const std::string& name) {
      for (const auto& t : schema)
        if (t.name == name)
          mkdata::WriteTable(t, mkdata::ReadCsv(quelle + "/" + name + ".csv"), profil_->Datei(name), quelle);
      return profil_->Datei(name);
    };
    material_ = std::make_unique<CTabMaterial>(ctx_, schreibe("MATERIAL"));
    kennwerte_ = std::make_unique<CTabMatKennw>(ctx_, schreibe("MATKENNW"));
    bauart_ = std::make_unique<CTabBauart>(ctx_, schreibe("BAUART"));
    querschn_ = std::make_unique<CTabQuerschn>(ctx_, schreibe("QUERSCHN"));
    sonst_ = std::make_unique<CTabSonst>(ctx_, schreibe("SONST"));
    theDatenbank.m_pMaterial = material_.get();
    theDatenbank.m_pMatKennw = kennwerte_.get();
    theDatenbank.m_pBauart = bauart_.get();
    theDatenbank.m_pQuerschn = querschn_.get();
    theDatenbank.m_pSonst = sonst_.get();
  }
  void TearDown() override {
    // Cleared before the objects die, so the global never dangles; ClosedTablesFindNothing also
    // runs without this fixture and expects no tables.
    theDatenbank.m_pMaterial = nullptr;
    theDatenbank.m_pMatKennw = nullptr;
    theDatenbank.m_pBauart = nullptr;
    theDatenbank.m_pQuerschn = nullptr;
    theDatenbank.m_pSonst = nullptr;
    // Reverse of creation: tables go before the profile that gave them their paths.
    sonst_.reset();
    querschn_.reset();
    bauart_.reset();
    kennwerte_.reset();
    material_.reset();
    profil_.reset();
  }

  std::unique_ptr<testsupport::ProfilScope> profil_;
  // Declared ahead of the tables built on it, so it is destroyed after them.
  plat::dbase::Context ctx_;
  std::unique_ptr<CTabMaterial> material_;
  std::unique_ptr<CTabMatKennw> kennwerte_;
  std::unique_ptr<CTabBauart> bauart_;
  std::unique_ptr<CTabQuerschn> querschn_;
  std::unique_ptr<CTabSonst> sonst_;
};
