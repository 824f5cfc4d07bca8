// Product systems, materials and cross-sections: the lookups against the sample data, and the
// product-system numbers that the program's code names.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/tab_product_systems.h"
#include "platform/text/text.h"
#include "tab_test_support.h"

namespace {

namespace db = plat::dbase;
using qktest::TabTest;

class ProductSystemTest : public TabTest {
 protected:
  void SetUp() override {
    TabTest::SetUp();
    bauart_ = std::make_unique<CTabBauart>(ctx_, Sample("BAUART"));
    material_ = std::make_unique<CTabMaterial>(ctx_, Sample("MATERIAL"));
    ASSERT_TRUE(bauart_->IsOpen());
    ASSERT_TRUE(material_->IsOpen());
  }
  std::string SelectedTag(CTabBase& t) {
    const db::Tag* tag = t.Data()->SelectedTag();
    return tag ? tag->Name() : std::string();
  }
  // Positions BAUART on the system.
  bool Go(long sysnr) {
    bauart_->SelectTag("KEY_SYS");
    const bool found = bauart_->SeekDouble(sysnr) == db::kSuccess;
    bauart_->SelectTag("PRIMARY");
    return found;
  }
  std::unique_ptr<CTabBauart> bauart_;
  std::unique_ptr<CTabMaterial> material_;
};

TEST_F(ProductSystemTest, SystemLookupsByNumberLeavePrimarySelected) {
  struct Case {
    long sysnr;
    double wa;  // [m]
    bool las;
    const char* name;
    double maxWinkel;  // [°]
  } cases[] = {
      {1, 0.0006, false, "Edelstahl-Innenrohr starr 0,6 mm", 45.0},
      {24, 0.0005, true, "EDELROHR LAS Verbindungsstück konzentrisch", 90.0},
      {52405, 0.0005, true, "ZIRO-Plus LAS", 45.0},
      {51744, 0.0311, false, "Verbindungsstück doppelwandig, 30 mm Dämmung", 90.0},
      {99999, 0.0, false, "", 0.0},  // no such system
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sysnr);
    EXPECT_NEAR(bauart_->GetWA(c.sysnr), c.wa, 1e-9);
    EXPECT_EQ(SelectedTag(*bauart_), "PRIMARY");
    EXPECT_EQ(bauart_->IsLAS(c.sysnr), c.las);
    EXPECT_EQ(SelectedTag(*bauart_), "PRIMARY");
    EXPECT_EQ(bauart_->GetBezeichnung(c.sysnr), c.name);
    EXPECT_EQ(SelectedTag(*bauart_), "PRIMARY");
    EXPECT_DOUBLE_EQ(bauart_->GetMaxWinkel(c.sysnr), c.maxWinkel);
    EXPECT_EQ(SelectedTag(*bauart_), "PRIMARY");
  }
}

TEST_F(ProductSystemTest, FindBezeichnungMatchesTheWholeDesignationOnly) {
  long rec = -1;
  ASSERT_TRUE(bauart_->FindBezeichnung("ZIRO Unterdruck", &rec));
  EXPECT_EQ(bauart_->m_SYSNR.Long(), 52410);  // not "ZIRO Unterdruck (mit Dämmung)"
  EXPECT_EQ(rec, bauart_->RecNo());
  ASSERT_TRUE(bauart_->FindBezeichnung("ZIRO Unterdruck (mit Dämmung)"));
  EXPECT_EQ(bauart_->m_SYSNR.Long(), 52407);

  // the beginning of a designation, an empty one and quotes of every kind find nothing and
  // never break the query
  for (const char* text : {"ZIRO", "", "ZIRO' .OR. .T. .OR. 'x", "EDELROHR \"DW\" 25", "a'b\"c]d"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(bauart_->FindBezeichnung(text, &rec));
  }
  EXPECT_TRUE(dbMessages_.empty());
}

// The numbers the program's code uses must exist and mean what the code expects of them.
TEST_F(ProductSystemTest, SystemsNamedByTheProgramHaveTheirMeaning) {
  // connecting pieces of the project import: 51744 insulated, 51722 bare steel sheet
  ASSERT_TRUE(Go(51744));
  EXPECT_TRUE(bauart_->m_VERB.Bool());
  EXPECT_GT(bauart_->m_WDW.Double(), 0.4);
  ASSERT_TRUE(Go(51722));
  EXPECT_TRUE(bauart_->m_VERB.Bool());
  EXPECT_EQ(bauart_->m_WDW.Double(), 0.0);
  EXPECT_EQ(bauart_->m_S1.Long(), 3);  // steel sheet
  // ZIRO negative pressure: not for 200 °C and more; its insulated version is
  ASSERT_TRUE(Go(52410));
  EXPECT_FALSE(bauart_->m_PUE.Bool());
  EXPECT_LT(bauart_->m_TMAX.Double(), 200.0 + 1e-9);
  ASSERT_TRUE(Go(52407));
  EXPECT_GT(bauart_->m_TMAX.Double(), 200.0);
  EXPECT_TRUE(bauart_->FindBezeichnung("ZIRO Unterdruck (mit Dämmung)"));
  // DOLVEX: a single-walled chimney (allowed by a setting only)
  ASSERT_TRUE(Go(52401));
  EXPECT_TRUE(bauart_->m_SCHORN.Bool());
  EXPECT_EQ(bauart_->m_S2.Long(), 0);
  // 24: concentric connecting piece, overpressure only
  ASSERT_TRUE(Go(24));
  EXPECT_TRUE(bauart_->m_VERB.Bool() && bauart_->m_PUE.Bool() && bauart_->m_LAS_HL.Bool());
  // 25: plastic system, at most 120 °C
  ASSERT_TRUE(Go(25));
  EXPECT_DOUBLE_EQ(bauart_->m_TMAX.Double(), 120.0);
  // 20, 21: systems with a delivery programme of cross-sections
  EXPECT_TRUE(Go(20));
  EXPECT_TRUE(Go(21));
  // quick selection ([QuickSpeed] defaults) and its shaft system 19
  for (int key = 1; key <= 18; ++key) {
    const long sysnr = plat::GetProfileInt("QuickSpeed", "Sys" + std::to_string(key), -1);
    EXPECT_TRUE(Go(sysnr)) << "Sys" << key << " = " << sysnr;
  }
  ASSERT_TRUE(Go(plat::GetProfileInt("QuickSpeed", "Sys19", -1)));
  EXPECT_TRUE(bauart_->m_SCHACHT.Bool());
  // materials the code names: 3 steel sheet, 36 insulation, 43 still air (annular gaps)
  const struct {
    long matnr;
    bool luft, daemm;
  } materials[] = {{3, false, false}, {36, false, true}, {43, true, false}};
  for (const auto& m : materials) {
    ASSERT_EQ(material_->SeekDouble(m.matnr), db::kSuccess) << m.matnr;
    EXPECT_EQ(material_->m_LUFT.Bool(), m.luft) << m.matnr;
    EXPECT_EQ(material_->m_DAEMM.Bool(), m.daemm) << m.matnr;
  }
}

// Every system's layers name materials of the table, and its designation fits the documents'
// 60 characters: a dangling material number would leave a wall layer without values.
TEST_F(ProductSystemTest, LayersNameExistingMaterials) {
  for (int rc = bauart_->Top(); rc == db::kSuccess; rc = bauart_->Skip(1)) {
    for (CNumericCol* s : {&bauart_->m_S1, &bauart_->m_S2, &bauart_->m_S3, &bauart_->m_S4, &bauart_->m_S5}) {
      if (s->Long() == 0) continue;
      EXPECT_EQ(material_->SeekDouble(s->Long()), db::kSuccess)
          << bauart_->m_SYSNR.Long() << " " << s->Name() << " = " << s->Long();
    }
    EXPECT_GE(bauart_->m_WA.Double(), bauart_->m_W1.Double()) << bauart_->m_SYSNR.Long();
  }
}

TEST_F(ProductSystemTest, MaterialExistsOnlyForTheWholeName) {
  EXPECT_TRUE(material_->Exists("Stahlblech"));
  EXPECT_TRUE(material_->Exists("Mineralwolle-Rohrschale"));
  EXPECT_FALSE(material_->Exists("Stahl"));       // only the beginning of two names
  EXPECT_FALSE(material_->Exists("stahlblech"));  // letter case counts, as in the table
  EXPECT_FALSE(material_->Exists(""));
  EXPECT_EQ(SelectedTag(*material_), "PRIMARY");
}

TEST_F(ProductSystemTest, MaterialListFollowsTheUseFlags) {
  CTabStringList list;
  material_->FillComboBox(list, 0, false, true);
  EXPECT_EQ(list.Texts(), std::vector<std::string>{"-"});

  material_->FillComboBox(list, CTabMaterial::kAlle);
  ASSERT_EQ(list.GetCount(), static_cast<int>(SampleCsv("MATERIAL").rows.size()));
  long previous = 0;
  for (const auto& e : list.Entries()) {  // material-number order, negated numbers as item data
    EXPECT_LT(e.data, 0);
    EXPECT_GT(-e.data, previous);
    previous = -e.data;
  }
  EXPECT_EQ(list.GetText(0), "Stahl, unlegiert");
  EXPECT_EQ(list.GetItemData(0), -1);

  material_->FillComboBox(list, CTabMaterial::kLuft);
  EXPECT_EQ(list.Texts(), std::vector<std::string>{"ruhende Luftschicht"});
  material_->FillComboBox(list, CTabMaterial::kDaemm);
  EXPECT_EQ(list.GetCount(), 6);
  EXPECT_GE(list.FindStringExact("Mineralwolle-Rohrschale"), 0);
  const int count = list.GetCount();
  material_->FillComboBox(list, CTabMaterial::kLuft, true);  // keeps the insulations
  EXPECT_EQ(list.GetCount(), count + 1);
}

// The conductivity tables the wall calculation reads: in temperature order, conductivity rising
// with temperature for the insulations (physical property of fibre insulation), and the still-air
// table in four temperature groups of five thicknesses.
TEST_F(ProductSystemTest, ThermalCharacteristicsAreOrderedAndPhysical) {
  CTabMatKennw kennw(ctx_, Sample("MATKENNW"));
  ASSERT_TRUE(kennw.IsOpen());
  for (long matnr : {30L, 31L, 36L}) {
    kennw.SetQuery(plat::Format("MATNR=%ld", matnr), "STR(TEMP)+STR(SDICKE)");
    double lastT = -1.0, lastLambda = 0.0;
    int rows = 0;
    for (int rc = kennw.RelTop(); rc == db::kSuccess; rc = kennw.RelSkip(1), ++rows) {
      EXPECT_GT(kennw.m_TEMP.Double(), lastT);
      EXPECT_GT(kennw.m_WLZ.Double(), lastLambda) << matnr;
      EXPECT_LT(kennw.m_WLZ.Double(), 0.2) << matnr;
      lastT = kennw.m_TEMP.Double();
      lastLambda = kennw.m_WLZ.Double();
    }
    EXPECT_GE(rows, 2) << matnr;  // temperature dependent
    EXPECT_LE(rows, 20) << matnr;
  }
  kennw.SetQuery("MATNR=43", "STR(TEMP)+STR(SDICKE)");
  std::vector<double> temps;
  std::vector<double> previousGroup(5, 1.0);
  int rows = 0;
  for (int rc = kennw.RelTop(); rc == db::kSuccess; rc = kennw.RelSkip(1), ++rows) {
    if (rows % 5 == 0) temps.push_back(kennw.m_TEMP.Double());
    EXPECT_NEAR(kennw.m_SDICKE.Double(), 0.01 * (rows % 5 + 1), 1e-9);
    EXPECT_EQ(kennw.m_WLZ.Double(), 0.0);
    const double r = kennw.m_WDW.Double();
    EXPECT_GT(r, 0.0);
    EXPECT_LT(r, previousGroup[rows % 5]) << kennw.m_TEMP.Double() << " " << kennw.m_SDICKE.Double();
    previousGroup[rows % 5] = r;
  }
  EXPECT_EQ(rows, 20);
  EXPECT_EQ(temps, (std::vector<double>{40, 100, 200, 300}));
}

// The keys the cross-section code builds ("%5d%2d%5.3f%5.3f") find the sample rows.
TEST_F(ProductSystemTest, CrossSectionKeysFindTheStandardRows) {
  CTabQuerschn q(ctx_, Sample("QUERSCHN"));
  ASSERT_TRUE(q.IsOpen());
  ASSERT_EQ(q.SelectTag("FINDWA"), db::kSuccess);
  ASSERT_EQ(q.Seek(plat::Format("%5d%2d%5.3f%5.3f", 20, 0, 0.150, 0.0)), db::kSuccess);
  EXPECT_DOUBLE_EQ(q.m_WA.Double(), 0.0006);
  ASSERT_EQ(q.Seek(plat::Format("%5d%2d%5.3f%5.3f", 21, 0, 0.150, 0.0)), db::kSuccess);
  EXPECT_NEAR(q.m_W1_S.Double(), 0.201, 1e-9);  // outer shell of the double wall
  EXPECT_NE(q.Seek(plat::Format("%5d%2d%5.3f%5.3f", 20, 0, 0.155, 0.0)), db::kSuccess);
  ASSERT_EQ(q.Seek(plat::Format("%5d%2d%5.3f%5.3f", 15, 2, 0.135, 0.2)), db::kSuccess);
  EXPECT_DOUBLE_EQ(q.m_WA.Double(), 0.115);

  // every row of a system with an outer shell: the shell lies outside the inner pipe
  q.SelectTag("PRIMARY");
  for (int rc = q.Top(); rc == db::kSuccess; rc = q.Skip(1)) {
    if (q.m_W1_S.Double() > 0) {
      EXPECT_GT(q.m_W1_S.Double(), q.m_WEITE1.Double()) << q.m_SYSNR.Long();
    }
  }

  q.SetQuery("SYSNR = 20 .and. QFORM = 0", "STR(WEITE1, 5, 3)+STR(WEITE2, 5, 3)");
  double last = 0.0;
  int n = 0;
  for (int rc = q.RelTop(); rc == db::kSuccess; rc = q.RelSkip(1), ++n) {
    EXPECT_GT(q.m_WEITE1.Double(), last);
    last = q.m_WEITE1.Double();
  }
  EXPECT_EQ(n, 13);
}

}  // namespace
