// The wall and single-resistance lookups over the program's sample tables (data/tables): a running
// program reads materials, product systems, air gaps and resistance definitions without any
// registration.
#include <gtest/gtest.h>

#include <string>

#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "tests/calc/sample_product_tables.h"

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
