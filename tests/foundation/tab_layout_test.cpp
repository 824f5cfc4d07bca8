// The table classes' file layouts against the schema of the sample data, and the program's first
// start with empty data folders and with the sample tables.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_fans.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/tab_office.h"
#include "foundation/tab_pictures.h"
#include "foundation/tab_product_systems.h"
#include "foundation/tab_register.h"
#include "tab_test_support.h"

namespace {

namespace db = plat::dbase;
namespace fs = std::filesystem;
using qktest::SampleSchema;
using qktest::SchemaOf;
using qktest::TabTest;

const CTabLayout* LayoutOf(const std::string& table) {
  static const std::map<std::string, const CTabLayout*> layouts = {
      {"BAUART", &CTabBauart::Layout()},       {"MATERIAL", &CTabMaterial::Layout()},
      {"MATKENNW", &CTabMatKennw::Layout()},   {"HERSTELL", &CTabHerstell::Layout()},
      {"QUERSCHN", &CTabQuerschn::Layout()},   {"INFODB", &CTabInfo::Layout()},
      {"PLZORT", &CTabPlzOrt::Layout()},       {"SAUGER", &CTabSauger::Layout()},
      {"ADRESSE", &CTabAdresse::Layout()},     {"BEMERKUN", &CTabBemerkung::Layout()},
      {"WAERMEDB", &CTabWaerme::Layout()},     {"SONST", &CTabSonst::Layout()},
      {"ZETAZUB", &CTabZetaZub::Layout()},     {"ZNTPICT", &CTabPict::Layout()},
      {"VARIANTE", &CTabVariante::Layout()},   {"BRST", &CTabBrst::Layout()},
      {"ZNTANWENDER", &CTabAnwender::Layout()}};
  auto it = layouts.find(table);
  return it == layouts.end() ? nullptr : it->second;
}

// The classes create and open the files; the schema builds the sample data. They must agree field
// by field and tag by tag, or the sample tables would be upgraded or misread.
TEST(TabLayoutTest, EveryClassLayoutEqualsTheSchema) {
  ASSERT_EQ(SampleSchema().size(), static_cast<std::size_t>(kTabAnzahl));
  for (const auto& t : SampleSchema()) {
    SCOPED_TRACE(t.name);
    const CTabLayout* l = LayoutOf(t.name);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->fileName, t.name);
    ASSERT_EQ(l->fields.size(), t.fields.size());
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      EXPECT_EQ(l->fields[i].name, t.fields[i].name);
      EXPECT_EQ(l->fields[i].type, t.fields[i].type) << t.fields[i].name;
      EXPECT_EQ(l->fields[i].length, t.fields[i].length) << t.fields[i].name;
      EXPECT_EQ(l->fields[i].decimals, t.fields[i].decimals) << t.fields[i].name;
    }
    ASSERT_EQ(l->tags.size(), t.tags.size());
    for (std::size_t i = 0; i < t.tags.size(); ++i) {
      EXPECT_EQ(l->tags[i].name, t.tags[i].name);
      EXPECT_EQ(l->tags[i].expression, t.tags[i].expression);
      EXPECT_EQ(l->tags[i].filter, t.tags[i].filter);
      EXPECT_EQ(l->tags[i].unique, t.tags[i].unique);
      EXPECT_EQ(l->tags[i].descending, t.tags[i].descending) << t.tags[i].name;
    }
    // the default tag is one of the table's tags
    if (!l->defaultTag.empty()) {
      bool known = false;
      for (const auto& tag : l->tags) known = known || tag.name == l->defaultTag;
      EXPECT_TRUE(known) << l->defaultTag;
    }
  }
}

TEST(TabLayoutTest, EveryTableIsRegisteredUnderItsFileName) {
  CDatenbank d(false);
  RegisterTabClasses(d);
  for (int i = 0; i < kTabAnzahl; ++i) {
    const ETab tab = static_cast<ETab>(i);
    ASSERT_NE(d.RegisteredLayout(tab), nullptr) << CDatenbank::TableFileName(tab);
    EXPECT_EQ(d.RegisteredLayout(tab)->fileName, CDatenbank::TableFileName(tab));
  }
}

using TabStartTest = TabTest;

// A first start: every data folder empty. Every table is created from its field list where the
// program looks for it, and every reference is set.
TEST_F(TabStartTest, FirstStartWithEmptyFoldersCreatesEveryTable) {
  for (const auto& t : SampleSchema()) fs::create_directories(FolderOf(t.name));
  {
    CDatenbank d(false);
    d.SetMessageHook([this](int, const std::string& m) { dbMessages_.push_back(m); });
    RegisterTabClasses(d);
    d.OpenDatabase();
    EXPECT_EQ(d.m_bFehler, 0);
    EXPECT_EQ(d.TableErrors(), 0);
    for (int i = 0; i < kTabAnzahl; ++i) EXPECT_TRUE(d.IsTableOpen(static_cast<ETab>(i))) << i;
    ASSERT_NE(d.m_pBauart, nullptr);
    ASSERT_NE(d.m_pWaerme, nullptr);
    ASSERT_NE(d.m_pAnwender, nullptr);
    ASSERT_NE(d.m_pAdresse, nullptr);
    EXPECT_EQ(d.m_pBrst->RecCount(), 0);
    // an empty fuel table gives an empty list, and no fuel number has an index
    d.m_pBrst->LoadBrennstoffe(0);
    EXPECT_EQ(BrennstoffListe.Anzahl(), 0);
    EXPECT_EQ(CTabBrst::FindBrennstoff(0), -1);
  }
  for (const auto& t : SampleSchema()) {
    SCOPED_TRACE(t.name);
    const std::string dbf = FindTableFile(PathOf(t.name));
    ASSERT_FALSE(dbf.empty());
    db::Context ctx;
    auto table = db::Table::Open(ctx, dbf);
    ASSERT_TRUE(table);
    const auto fields = table->Fields();
    ASSERT_EQ(fields.size(), t.fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].name, t.fields[i].name);
  }
  EXPECT_TRUE(fs::exists(dir_ / "daten" / "wdb" / "WAERMEDB.DBF"));
}

// The sample data as installed: every table opens without a message, the manufacturers' fuel
// lists and numbers are those a database update would write, and the database version is read.
TEST_F(TabStartTest, SampleDataOpensAndIsConsistentWithADatabaseUpdate) {
  AllSamples();
  const auto before = ReadTable(PathOf("HERSTELL"));
  plat::WriteProfileString("Datenbank", "WDBNeu", "1");
  {
    CDatenbank d(false);
    d.SetMessageHook([this](int, const std::string& m) { dbMessages_.push_back(m); });
    RegisterTabClasses(d);
    d.OpenDatabase();
    EXPECT_EQ(d.m_bFehler, 0);
    EXPECT_EQ(d.TableErrors(), 0);
    EXPECT_TRUE(dbMessages_.empty()) << dbMessages_.front();
    EXPECT_EQ(d.GetDBVersion(), 2512);
    EXPECT_EQ(plat::GetProfileInt("Datenbank", "WDBNeu", 1), 0);
  }
  // The refresh recomputed BRST and HNR of the heat-generator manufacturers: nothing changed.
  EXPECT_EQ(ReadTable(PathOf("HERSTELL")), before);
}

}  // namespace
