// The wall and single-resistance lookups over the program's sample tables (data/tables): a running
// program reads materials, product systems, air gaps and resistance definitions without any
// registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "calc_test_support.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "tools/mkdata/table_source.h"

namespace {

// The five sample tables written into the test's folder and put into the program's database
// context for the life of the fixture.
class Probetabellen : public ::testing::Test {
 protected:
  void SetUp() override {
    profil_ = std::make_unique<testsupport::ProfilScope>();
    const std::string quelle = std::string(QK_SOURCE_DIR) + "/data/tables";
    const auto schema = mkdata::ReadSchema(quelle + "/schema.txt");
    auto schreibe = [&](const std::string& name) {
      for (const auto& t : schema)
        if (t.name == name) mkdata::WriteTable(t, mkdata::ReadCsv(quelle + "/" + name + ".csv"), profil_->Datei(name), quelle);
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
    theDatenbank.m_pMaterial = nullptr;
    theDatenbank.m_pMatKennw = nullptr;
    theDatenbank.m_pBauart = nullptr;
    theDatenbank.m_pQuerschn = nullptr;
    theDatenbank.m_pSonst = nullptr;
    sonst_.reset();
    querschn_.reset();
    bauart_.reset();
    kennwerte_.reset();
    material_.reset();
    profil_.reset();
  }

  std::unique_ptr<testsupport::ProfilScope> profil_;
  plat::dbase::Context ctx_;
  std::unique_ptr<CTabMaterial> material_;
  std::unique_ptr<CTabMatKennw> kennwerte_;
  std::unique_ptr<CTabBauart> bauart_;
  std::unique_ptr<CTabQuerschn> querschn_;
  std::unique_ptr<CTabSonst> sonst_;
};

}  // namespace

TEST_F(Probetabellen, MaterialWithItsTemperatureTable) {
  ASSERT_TRUE(material_->IsOpen());
  CMaterialDaten d;
  // Material 1 (unalloyed steel): six conductivity rows from 20 °C, falling with temperature.
  ASSERT_TRUE(DatenbankMaterialQuelle()(1, d));
  EXPECT_EQ(d.bezeichnung, "Stahl, unlegiert");
  EXPECT_FALSE(d.luft);
  ASSERT_EQ(d.kennwerte.size(), 6u);
  EXPECT_EQ(d.kennwerte[0][3], 20.0);
  EXPECT_EQ(d.kennwerte[0][2], 50.0);
  for (std::size_t i = 1; i < d.kennwerte.size(); ++i) {
    EXPECT_GT(d.kennwerte[i][3], d.kennwerte[i - 1][3]);
    EXPECT_LT(d.kennwerte[i][2], d.kennwerte[i - 1][2]);
  }
  EXPECT_FALSE(DatenbankMaterialQuelle()(9999, d));

  // Without registration a wall layer takes the material from the table.
  CWdw wand;
  EXPECT_EQ(wand.SetSchicht(0, 1, 0.001), 0);
  EXPECT_NE(wand.SetSchicht(1, 9999, 0.001), 0);
}

TEST_F(Probetabellen, ProductSystemAndAirGap) {
  CSystemDaten s;
  // System 9: stainless double wall with 25 mm insulation, layers 2 / 36 / 2.
  ASSERT_TRUE(DatenbankSystemQuelle()(SystemSuche::Nummer, 9, {}, s));
  EXPECT_EQ(s.sysnr, 9);
  EXPECT_EQ(s.s[0], 2);
  EXPECT_EQ(s.s[1], 36);
  EXPECT_NEAR(s.w[1], 0.025, 1e-9);
  EXPECT_TRUE(s.hatRschacht);
  CSystemDaten t;
  ASSERT_TRUE(DatenbankSystemQuelle()(SystemSuche::Bezeichnung, 0, s.bezeichnung, t));
  EXPECT_EQ(t.sysnr, 9);
  EXPECT_FALSE(DatenbankSystemQuelle()(SystemSuche::Nummer, 99999, {}, t));
  EXPECT_FALSE(DatenbankSystemQuelle()(SystemSuche::Bezeichnung, 0, "Edelstahl", t));  // only a beginning

  // The shaft width of system 9 at 0.130 m; a diameter the table lacks finds nothing.
  double w1s = 0.0;
  ASSERT_TRUE(DatenbankLuftspaltQuelle()(9, 0.13, w1s));
  EXPECT_NEAR(w1s, 0.181, 1e-9);
  EXPECT_FALSE(DatenbankLuftspaltQuelle()(9, 0.131, w1s));
  // The lookups leave the tables on their PRIMARY order for the next caller.
  EXPECT_EQ(bauart_->Top(), plat::dbase::kSuccess);
}

TEST_F(Probetabellen, ResistanceDefinitionsOfTheProductTable) {
  const auto zeilen = DatenbankZetaTabellenQuelle()();
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.front().first, "Knick (Winkelstück)");
  EXPECT_EQ(zeilen.front().second, ";203;1;1;0;90");
  // Every row is a definition text of its own; none of another key slipped in.
  for (const auto& [bez, werte] : zeilen) EXPECT_FALSE(werte.empty()) << bez;
}

TEST(Tabellenquellen, ClosedTablesFindNothing) {
  CMaterialDaten d;
  CSystemDaten s;
  double w = 0.0;
  EXPECT_FALSE(DatenbankMaterialQuelle()(1, d));
  EXPECT_FALSE(DatenbankSystemQuelle()(SystemSuche::Nummer, 1, {}, s));
  EXPECT_FALSE(DatenbankLuftspaltQuelle()(9, 0.13, w));
  EXPECT_TRUE(DatenbankZetaTabellenQuelle()().empty());
}
