// Manufacturers, accessories and value lists: lookups and list fills against the sample data.
#include <gtest/gtest.h>

#include "foundation/tab_accessories.h"
#include "platform/text/text.h"
#include "tab_test_support.h"

namespace {

namespace db = plat::dbase;
using qktest::TabTest;

using ManufacturerTest = TabTest;

TEST_F(ManufacturerTest, NamesAndNumbers) {
  CTabHerstell h(ctx_, Sample("HERSTELL"));
  ASSERT_TRUE(h.IsOpen());
  EXPECT_EQ(h.GetName(524), "ZIRO Abgastechnik");         // NAME given
  EXPECT_EQ(h.GetName(501), "Kaminwerk Quellbach GmbH");  // NAME empty: HERSTELLER
  EXPECT_EQ(h.GetName(5003), "Ofenmanufaktur Brandl");
  EXPECT_EQ(h.GetName(4711), "");
  EXPECT_EQ(h.FindHersteller("Kesselbau Hofmann & Söhne"), 5001);
  EXPECT_EQ(h.FindHersteller("Kesselbau"), -1);  // only the beginning of a name
  EXPECT_EQ(h.FindHersteller(""), -1);
  // quotes in a name cannot change the query
  EXPECT_EQ(h.FindHersteller("x' .OR. HNR>0 .OR. 'x"), -1);
  EXPECT_EQ(h.FindHersteller("O'Brien \"Kamin\" [GmbH]"), -1);
  EXPECT_TRUE(dbMessages_.empty());
}

// A manufacturer still numbered 45 is renumbered 524 when the table opens; other numbers stay.
TEST_F(ManufacturerTest, OldNumber45BecomesTheCurrentNumber) {
  const std::string path = (dir_ / "HERSTELL").string();
  {
    CTabHerstell h(ctx_, path);  // creates the table
    ASSERT_TRUE(h.IsOpen());
    for (auto [name, hnr] : {std::pair{"Alt", 45}, std::pair{"Andere", 46}}) {
      ASSERT_EQ(h.AppendBlank(), db::kSuccess);
      h.m_HERSTELLER.Assign(name);
      h.m_HNR.assignLong(hnr);
    }
    ASSERT_EQ(h.Flush(), db::kSuccess);
  }
  CTabHerstell h(ctx_, path);
  EXPECT_EQ(h.FindHersteller("Alt"), 524);
  EXPECT_EQ(h.FindHersteller("Andere"), 46);
  EXPECT_EQ(h.GetName(524), "Alt");
  EXPECT_EQ(h.GetName(45), "");
}

class AccessoryTest : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    zeta_ = std::make_unique<CTabZetaZub>(ctx_, Sample("ZETAZUB"));
    ASSERT_TRUE(zeta_->IsOpen());
  }
  long RecordOf(const std::string& bez) {
    for (int rc = zeta_->Top(); rc == db::kSuccess; rc = zeta_->Skip(1))
      if (zeta_->m_BEZ.Text() == bez) return zeta_->RecNo();
    return 0;
  }
  std::unique_ptr<CTabZetaZub> zeta_;
};

TEST_F(AccessoryTest, ManufacturerListsByKind) {
  CTabStringList list;
  zeta_->FillList(list, "", CTabZetaZub::kAbgasklappe);
  EXPECT_EQ(list.Texts(),
            (std::vector<std::string>{"nicht vorhanden", "vorhanden, Typ unbekannt", "nach DIN3388-2 (mechanisch)",
                                      "nach DIN3388-4 (thermisch)", "Rückströmsicherung", "Klappenbau Seidel",
                                      "Nordlicht Luftkanaltechnik"}));
  EXPECT_EQ(list.GetCurSel(), 0);

  zeta_->FillList(list, "SCHALLTEC AKUSTIK GMBH", CTabZetaZub::kSchalldaempfer);  // letter case ignored
  EXPECT_EQ(list.Texts(),
            (std::vector<std::string>{"freie Eingabe", "Schalltec Akustik GmbH", "Nordlicht Luftkanaltechnik"}));
  EXPECT_EQ(list.GetCurSel(), 1);
  zeta_->FillList(list, "unbekannt", CTabZetaZub::kNebenluft);
  EXPECT_EQ(list.Texts(),
            (std::vector<std::string>{"freie Eingabe", "Nebenluft Regeltechnik Marx", "Aerolux Zugtechnik GmbH"}));
  EXPECT_EQ(list.GetCurSel(), 0);
  zeta_->FillList(list, "", 7);  // no such kind: nothing
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(zeta_->Data()->SelectedTag()->Name(), "PRIMARY");
}

TEST_F(AccessoryTest, AccessoriesOfOneManufacturerCarryTheirRecordNumbers) {
  CTabStringList list;
  zeta_->FillComboBox(list, "Klappenbau Seidel", "mk 150 MOTORISCH", CTabZetaZub::kAbgasklappe);
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"AK 130 thermisch", "AK 150 thermisch", "MK 150 motorisch"}));
  EXPECT_EQ(list.GetCurSel(), 2);
  for (const auto& e : list.Entries()) EXPECT_EQ(e.data, RecordOf(e.text));

  zeta_->FillComboBox(list, "Klappenbau Seidel", "gibt es nicht", CTabZetaZub::kAbgasklappe);
  EXPECT_EQ(list.GetCurSel(), -1);
  zeta_->FillComboBox(list, "Klappenbau", "", CTabZetaZub::kAbgasklappe);  // a name's beginning
  EXPECT_EQ(list.GetCount(), 0);
  zeta_->FillComboBox(list, "Klappenbau Seidel", "", CTabZetaZub::kSchalldaempfer);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(AccessoryTest, ValuesOfARecordAndTheirPresets) {
  double p = -1, z = -1;
  int flag = -1;
  zeta_->GetOeffnung(RecordOf("SD 130 Absorptionsschalldämpfer"), p, z, flag);  // a zeta value
  EXPECT_EQ(p, 0.0);
  EXPECT_DOUBLE_EQ(z, 1.0);
  EXPECT_EQ(flag, 0);
  zeta_->GetOeffnung(RecordOf("SD 160 Kulissenschalldämpfer"), p, z, flag);  // a pressure loss
  EXPECT_DOUBLE_EQ(p, 6.0);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(flag, 1);
  zeta_->GetOeffnung(999, p, z, flag);
  EXPECT_EQ(p, 0.0);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(flag, 1);

  double offen = -1, zu = -1;
  zeta_->GetWerte(RecordOf("MK 150 motorisch"), offen, zu);
  EXPECT_DOUBLE_EQ(offen, 0.25);
  EXPECT_DOUBLE_EQ(zu, 30.0);
  zeta_->GetWerte(0, offen, zu);
  EXPECT_EQ(offen, 0.0);
  EXPECT_EQ(zu, 0.0);

  int von = -1, bis = -1;
  zeta_->GetGrenzen(RecordOf("NL 2 Nebenluftvorrichtung"), von, bis);
  EXPECT_EQ(von, 3);
  EXPECT_EQ(bis, 6);
  zeta_->GetGrenzen(zeta_->RecCount() + 1, von, bis);
  EXPECT_EQ(von, 1);
  EXPECT_EQ(bis, 6);
}

// The value lists are read by several pages with their own parsers; each record of the sample
// must have the layout its reader expects.
TEST_F(AccessoryTest, ValueListsHaveTheLayoutsTheirReadersExpect) {
  CTabSonst s(ctx_, Sample("SONST"));
  ASSERT_TRUE(s.IsOpen());
  int ablv = 0, zeta = 0, rauh = 0;
  for (int rc = s.Seek("ABLV"); rc == db::kSuccess; rc = s.SeekNext("ABLV"), ++ablv) {
    // lower zeta limit ; upper zeta limit [# connection diameter in m]
    const std::string w = s.m_WERTE.MemoText();
    const std::size_t semi = w.find(';'), hash = w.find('#');
    ASSERT_NE(semi, std::string::npos) << w;
    EXPECT_LT(plat::AtoF(w.substr(0, semi)), plat::AtoF(w.substr(semi + 1))) << w;
    if (hash != std::string::npos) {
      EXPECT_GT(plat::AtoF(w.substr(hash + 1)), 0.05) << w;
    }
  }
  for (int rc = s.Seek("ZETA"); rc == db::kSuccess; rc = s.SeekNext("ZETA"), ++zeta) {
    // designation followed by ";mask;..." with five further fields (four for an inlet design)
    const std::string text = s.m_BEZ.Text() + s.m_WERTE.MemoText();
    const std::string w = s.m_WERTE.MemoText();
    ASSERT_EQ(w.front(), ';') << text;
    const int mask = static_cast<int>(plat::AtoI(w.substr(1)));
    const auto fields = std::count(text.begin(), text.end(), ';');
    EXPECT_EQ(fields, (mask & 0x100) ? 4 : 5) << text;
    // an outlet or inlet design is never offered as a fitting, and the other way round
    if (mask & 0x120) {
      EXPECT_EQ(mask & ~0x120, 0) << text;
    }
  }
  for (int rc = s.Seek("RAUH"); rc == db::kSuccess; rc = s.SeekNext("RAUH"), ++rauh) {
    const std::string w = s.m_WERTE.MemoText();
    const std::size_t r = w.find("r=");
    ASSERT_NE(r, std::string::npos) << w;
    const double roughness = plat::AtoF(w.substr(r + 2));  // [m]
    EXPECT_GE(roughness, 0.0005) << w;
    EXPECT_LE(roughness, 0.01) << w;
  }
  EXPECT_EQ(ablv, 5);
  EXPECT_GE(zeta, 20);
  EXPECT_EQ(rauh, 8);
}

}  // namespace
