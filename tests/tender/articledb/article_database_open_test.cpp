// Opening the article tables and the tender database context: first start, missing index files,
// a table held by another program, the folder setting and the table layouts.
#include <filesystem>
#include <fstream>

#include "articledb_test_support.h"
#include "platform/profile/profile.h"
#include "tender/articledb/database_folder.h"
#include "tender/articledb/tender_database.h"

namespace fs = std::filesystem;
namespace db = plat::dbase;

namespace qktest {
namespace {

using ArticleDbOpen = ArticleDbTest;

// The article database and the tender context share one folder: the first brings seven of the
// tables, the second the other four. After both are open, the files on disk, the fields and the
// index tags are compared with TenderSchema.
TEST_F(ArticleDbOpen, FirstStartCreatesAllElevenTablesWithTheirTags) {
  const CDaBaOpenResult result = OpenDaBa();
  EXPECT_TRUE(result.AlleOffen());
  EXPECT_EQ(result.Meldung(), "");
  CVELKDatenbank velk;
  // The folder has to be set before OpenDatabase, so that both objects work on the same files.
  velk.SetOrdner(folder_);
  std::vector<std::string> reported;
  velk.SetMessageHook([&reported](int, const std::string& m) { reported.push_back(m); });
  EXPECT_TRUE(velk.OpenDatabase().AlleOffen());
  EXPECT_EQ(reported.size(), 1u);  // the missing place table is reported before it is created
  // The remark table is opened by a call of its own. It must come before the loop below, which
  // demands that every listed table is open.
  EXPECT_TRUE(velk.OpenBemerkung(true));

  for (const auto& t : TenderSchema()) {
    EXPECT_FALSE(FindTableFile(folder_ + "/" + t.name).empty()) << t.name;
  }
  // Each open table carries the tags of its layout, and its fields are those of the schema.
  const CTabBase* tables[] = {daba_.m_pSonderart, daba_.m_pSystems, daba_.m_pSysArti, daba_.m_pZuord,
                              daba_.m_pMasze,     daba_.m_pArtikel, daba_.m_pExtra,   velk.m_pAdresse,
                              velk.m_pAnwender,   velk.m_pPlzOrt,   velk.m_pBemerkung};
  for (const CTabBase* table : tables) {
    // ASSERT rather than EXPECT, since the following lines dereference the table and its data.
    ASSERT_TRUE(table && table->IsOpen());
    const mkdata::TableSchema& schema = TenderTable(table->Layout().fileName);
    ASSERT_EQ(table->Data()->Fields().size(), schema.fields.size()) << schema.name;
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
      const db::FieldDef f = table->Data()->Fields()[i];
      EXPECT_EQ(f.name, schema.fields[i].name) << schema.name;
      EXPECT_EQ(f.type, schema.fields[i].type) << schema.name << "." << f.name;
      // A dBase memo field holds only a reference into the memo file, so its stored length is not
      // compared with the schema.
      if (f.type != 'M') {
        EXPECT_EQ(f.length, schema.fields[i].length) << schema.name << "." << f.name;
      }
      EXPECT_EQ(f.decimals, schema.fields[i].decimals) << schema.name << "." << f.name;
    }
    ASSERT_EQ(table->Layout().tags.size(), schema.tags.size()) << schema.name;
    for (const db::TagDef& tag : schema.tags) {
      const db::Tag* built = table->Data()->GetTag(tag.name);
      ASSERT_NE(built, nullptr) << schema.name << " tag " << tag.name;
      EXPECT_EQ(built->Def().expression, tag.expression);
    }
  }
  // The memo texts of a dBase table live in a .DBT file beside it, which has to be created along
  // with the table.
  EXPECT_TRUE(fs::exists(dir_ / "velkdaten" / "SONDERAR.DBT"));
}

TEST_F(ArticleDbOpen, DamagedOrMissingIndexFileStillGivesEveryTag) {
  Write("ARTIKEL", {{{"ARTNR", "DV- 100 1000 0113 00"}, {"EURO", "12.50"}}});
  // Spoils the index after the record is written and before the open, so that it is the open that
  // meets the unusable file and has to supply the tags again.
  WriteBytes(fs::path(folder_) / "ARTIKEL.MDX", "not an index at all");
  ASSERT_TRUE(OpenDaBa().AlleOffen());
  for (const char* tag : {"PRIMKEY", "SORT", "MATCH", "IDENTNR", "AUSW", "ARTGR"})
    EXPECT_NE(daba_.m_pArtikel->Data()->GetTag(tag), nullptr) << tag;
  CZVArtikel art;
  EXPECT_TRUE(daba_.LoadArtikel("DV- 100 1000 0113 00", art));
  // Prices are held in whole cents: 12.50 in the EURO field becomes 1250.
  EXPECT_EQ(art.m_PreisEuro, 1250);
}

TEST_F(ArticleDbOpen, TableHeldByAnotherProgramIsReportedAndTheRestServes) {
  Write("ARTIKEL", {{{"ARTNR", "A-1"}}});
  Write("SYSTEMS", {{{"SYSNR", "80"}, {"HERST", "Norwald"}, {"BEZEICH", "Pasmir"}, {"ENABLE", "1"}}});
  db::Context other;
  // Exclusive access through a second context plays the part of the other program: while this
  // handle lives, the open of ARTIKEL in daba_ fails.
  other.accessMode = db::AccessMode::kExclusive;
  other.errOpen = false;
  auto held = db::Table::Open(other, folder_ + "/ARTIKEL");
  ASSERT_TRUE(held);

  const CDaBaOpenResult result = OpenDaBa();
  EXPECT_FALSE(result.AlleOffen());
  EXPECT_EQ(result.fehlend, std::vector<std::string>{"ARTIKEL"});
  // Entry 5 stands for ARTIKEL and entry 1 for SYSTEMS, the same places they have in the table
  // list of the first test. Changing the order in which tables are opened would shift these
  // indices.
  EXPECT_FALSE(result.offen[5]);
  EXPECT_TRUE(result.offen[1]);
  EXPECT_FALSE(dbMessages_.empty());
  EXPECT_NE(result.Meldung().find("ARTIKEL"), std::string::npos);
  // The held file is untouched and the closed table answers "not found" / failure.
  CZVArtikel art;
  EXPECT_FALSE(daba_.LoadArtikel("A-1", art));
  EXPECT_EQ(daba_.SaveArtikel(art, false), CDaBa::SaveResult::kFehler);
  EXPECT_EQ(daba_.m_pArtikel->GetVersionText(), "");
  CSystem system;
  EXPECT_TRUE(daba_.LoadSystem(80, system));
  EXPECT_EQ(system.m_Bezeich, "Pasmir");
  // Dropping the handle ends the exclusive hold. The second open runs on the same daba_ object, so
  // a failed table can be recovered without building a new one.
  held.reset();
  EXPECT_TRUE(OpenDaBa().AlleOffen());
  EXPECT_TRUE(daba_.LoadArtikel("A-1", art));
}

TEST_F(ArticleDbOpen, AddressTableHeldByAnotherProgramIsReportedNotFatal) {
  CVELKDatenbank velk;
  velk.SetOrdner(folder_);
  std::vector<std::string> shown;
  velk.SetMessageHook([&shown](int, const std::string& m) { shown.push_back(m); });
  // The first open creates the table files, since the exclusive open further down needs an
  // existing ADRESSE.
  ASSERT_TRUE(velk.OpenDatabase().AlleOffen());
  // Gives up velk's own hold on ADRESSE; otherwise the exclusive open by the other context would
  // collide with it.
  velk.OpenAdresse(false);
  db::Context other;
  other.accessMode = db::AccessMode::kExclusive;
  auto held = db::Table::Open(other, folder_ + "/ADRESSE");
  ASSERT_TRUE(held);
  // Forgets the messages of the first open, so that the count below covers the second one alone.
  shown.clear();
  const CVelkDbOpenResult result = velk.OpenDatabase();
  EXPECT_EQ(result.fehlend, std::vector<std::string>{"ADRESSE"});
  ASSERT_EQ(shown.size(), 1u);  // one message, naming the table
  EXPECT_NE(shown[0].find("ADRESSE"), std::string::npos);
  EXPECT_NE(velk.errorText.find("ADRESSE"), std::string::npos);
  // The flag is set although only one table failed; the place table is open all the same, and a
  // lookup in it answers "not found" instead of failing.
  EXPECT_TRUE(velk.m_bNichtVerfuegbar);
  EXPECT_TRUE(velk.m_pPlzOrt->IsOpen());
  EXPECT_EQ(velk.m_pPlzOrt->LookupPlz("12345", "Irgendwo"), CVelkTabPlzOrt::kNichtGefunden);
}

TEST_F(ArticleDbOpen, SpecialArticlesOfAnOlderLayoutAreUpgradedAtOpen) {
  // Builds a table of the older layout from the current one: the last field is dropped and the
  // first, the article number, is cut to 12 characters. The open has to widen it to 15 again, add
  // the lost field and keep the record.
  std::vector<db::FieldDef> old = CSONDERART::Layout().fields;
  old.pop_back();  // no GEWICHT yet
  old[0].length = 12;
  MakeTable(folder_ + "/SONDERAR", old, {{"SN-1", "76", "KOPF", "200", "", "", "Kopfabdeckung"}});
  ASSERT_TRUE(OpenDaBa().AlleOffen());
  ASSERT_TRUE(daba_.m_pSonderart->m_GEWICHT.IsBound());
  EXPECT_EQ(daba_.m_pSonderart->Data()->Fields()[0].length, 15);
  // SeekArtNr answers 0 for a hit and places the table on that record; the field reads that follow
  // depend on this position.
  ASSERT_EQ(daba_.m_pSonderart->SeekArtNr("SN-1"), 0);
  EXPECT_EQ(Str4ToCString(daba_.m_pSonderart->m_ARTBEZ1), "Kopfabdeckung");
  EXPECT_EQ(daba_.m_pSonderart->m_SYSNR.Int(), 76);
}

// --- the folder setting ----------------------------------------------------------------------

struct FolderCase {
  // Becomes the suffix of the test name, so it must be unique and made of letters, digits and
  // underscores, as GoogleTest demands.
  const char* name;
  const char* ini;       // nullptr: no velkD.ini
  const char* expected;  // relative to the program folder, or absolute when it starts with "/"
  // True when a remark about the setting is expected, which in the cases below goes with the fall
  // back to velkdaten.
  bool message;
};

class DatabaseFolder : public ArticleDbTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(DatabaseFolder, ComesFromVelkDIniInTheProgramFolder) {
  const FolderCase& c = GetParam();
  if (c.ini) WriteBytes(dir_ / "velkD.ini", c.ini);
  const CVelkDbOrdner ordner = ReadVelkDbOrdner(dir_.string());
  const std::string expected = c.expected[0] == '/' ? std::string(c.expected) : (dir_ / c.expected).string();
  EXPECT_EQ(ordner.ordner, expected);
  EXPECT_EQ(!ordner.meldung.empty(), c.message) << ordner.meldung;
  // Tables must never land in the root of the file system, whatever the setting says.
  EXPECT_NE(ordner.ordner, "/");
}

// A usable path is normalised: daten\velk gets forward slashes and is taken below the program
// folder, and /srv/velk/ loses its final slash. A root, a bare drive or the program folder itself
// counts as no setting, as does an empty or missing entry; each gives velkdaten and a remark.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseFolder,
    ::testing::Values(FolderCase{"missing", nullptr, "velkdaten", true},
                      FolderCase{"empty_path", "[Datenbank]\nPfad=\n", "velkdaten", true},
                      FolderCase{"no_section", "[Global]\nX=1\n", "velkdaten", true},
                      FolderCase{"relative", "[Datenbank]\nPfad=daten\\velk\n", "daten/velk", false},
                      FolderCase{"absolute", "[Datenbank]\nPfad=/srv/velk/\n", "/srv/velk", false},
                      FolderCase{"root", "[Datenbank]\nPfad=\\\n", "velkdaten", true},
                      FolderCase{"drive_root", "[Datenbank]\nPfad=C:\\\n", "velkdaten", true},
                      FolderCase{"drive_only", "[Datenbank]\nPfad=C:\n", "velkdaten", true},
                      FolderCase{"drive_blank", "[Datenbank]\nPfad=D: \n", "velkdaten", true},
                      FolderCase{"program_folder", "[Datenbank]\nPfad=.\n", "velkdaten", true},
                      FolderCase{"program_folder_drive", "[Datenbank]\nPfad=C:.\\\n", "velkdaten", true}),
    [](const ::testing::TestParamInfo<FolderCase>& p) { return std::string(p.param.name); });

TEST_F(ArticleDbOpen, SettingsFileNameIsMatchedWithoutRegardToCase) {
  // File name, section and key all differ in case from the usual spelling and are still found,
  // whereas the value keeps its own case: the folder is Daten, not daten.
  WriteBytes(dir_ / "VELKD.INI", "[datenbank]\npfad=Daten\n");
  const CVelkDbOrdner ordner = ReadVelkDbOrdner(dir_.string());
  EXPECT_EQ(ordner.ordner, (dir_ / "Daten").string());
  EXPECT_TRUE(ordner.meldung.empty()) << ordner.meldung;
}

TEST_F(ArticleDbOpen, WithoutSettingTheTablesGoToTheProgramsTenderFolder) {
  // The program folder of the test process is the fixture's folder.
  plat::SetProgramFolder(dir_.string());
  // No folder is set on this object, so Open has to work it out from the program folder. There is
  // no velkD.ini in it, hence the fall back to velkdaten and the remark in ordnerMeldung.
  CDaBa daba;
  daba.SetMessageHook([](int, const std::string&) {});
  const CDaBaOpenResult result = daba.Open();
  EXPECT_TRUE(result.AlleOffen());
  EXPECT_EQ(result.ordner, (dir_ / "velkdaten").string());
  EXPECT_FALSE(result.ordnerMeldung.empty());
  // The path is also available without the database object and has to agree with the folder the
  // open has used.
  EXPECT_EQ(GetDatenbankPfad(), (dir_ / "velkdaten").string());
  EXPECT_FALSE(FindTableFile((dir_ / "velkdaten" / "ARTIKEL").string()).empty());
}

}  // namespace
}  // namespace qktest
