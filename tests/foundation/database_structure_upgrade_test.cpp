/*
 * Runs CModifyDBStruk on small tables on disk and checks the rebuilt rows, the .OLD backups, the
 * messages and that no temporary files remain. Modify() compares the fields with the wanted ones
 * and returns true when it has rebuilt the table; false covers a table that needs nothing, is
 * missing, is in use or fails while copying, and m_bFehler singles out the one in use. The fixture
 * logs the upgrade events through a hook. Two subclasses reach the inner steps, one to break off
 * the copying and one to supply the old tag list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "database_test_support.h"
#include "foundation/db_structure_upgrade.h"

namespace {

namespace db = plat::dbase;
namespace fs = std::filesystem;
using qktest::DbTest;
using qktest::ReadBytes;
using Rows = std::vector<std::vector<std::string>>;

// The ten characters of a memo field only hold a reference into the .DBT file, which is why the
// tests compare .DBF and .DBT as a pair.
const std::vector<db::FieldDef> kOld = {{"NAME", 'C', 10, 0}, {"WERT", 'N', 6, 2}, {"TEXT", 'M', 10, 0}};
// NAME longer, WERT with other decimals, a new field in the middle, a field dropped at the end.
const std::vector<db::FieldDef> kWanted = {
    {"NAME", 'C', 20, 0}, {"NEU", 'C', 5, 0}, {"WERT", 'N', 8, 3}, {"TEXT", 'M', 10, 0}};

class UpgradeTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // Without an extension; Files() and the tests append .DBF, .DBT or .OLD themselves.
    path_ = (dir_ / "ADRESSE").string();
    // The hook is shared beyond this fixture and the lambda captures it, so the earlier hook is
    // kept and must be put back before the fixture is destroyed.
    oldHook_ = SetDBUpgradeHook([this](DBUpgradeEvent e, const std::string& p) {
      events_.push_back(e);
      eventPaths_.push_back(p);
    });
  }
  void TearDown() override {
    SetDBUpgradeHook(oldHook_);
    DbTest::TearDown();
  }
  // Three records, the second deleted; the third with a memo longer than any character field.
  void MakeOld() {
    MakeTable(path_, kOld, {{"Anna", "1.25", "kurz"}, {"Weg", "9", "gelöscht"}, {"Müller", "-3.5", LongText()}});
    db::Context c;
    auto t = db::Table::Open(c, path_);
    ASSERT_TRUE(t);
    // Record numbers start at 1, so this is "Weg".
    ASSERT_EQ(t->Go(2), db::kSuccess);
    // Deleting only marks the record; it stays in the file until a rebuild leaves it out.
    t->Delete();
    // The mark has to be on disk before a test reads the file's bytes.
    ASSERT_EQ(t->Flush(), db::kSuccess);
  }
  static std::string LongText() {
    // Each round adds at least 17 characters, so 200 rounds give over 3400, which also exceeds a
    // single 512-byte memo block.
    std::string s;
    for (int i = 0; i < 200; ++i) s += "Bemerkung " + std::to_string(i) + " äöü; ";
    return s;
  }
  std::string Files(const char* ext) { return ReadBytes(path_ + ext); }
  std::vector<std::string> FolderListing(const fs::path& p) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(p)) names.push_back(e.path().filename().string());
    // The directory iterator returns names in no fixed order, so they are sorted to make two
    // listings comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string path_;
  DBUpgradeHook oldHook_;
  std::vector<DBUpgradeEvent> events_;
  std::vector<std::string> eventPaths_;
};

TEST_F(UpgradeTest, TableInTheWantedLayoutIsLeftUntouched) {
  MakeTable(path_, kWanted, {{"Anna", "", "1.5", "m"}});
  const std::string dbf = Files(".DBF"), dbt = Files(".DBT");
  const auto before = FolderListing(dir_);
  CModifyDBStruk up(ctx_);
  EXPECT_FALSE(up.Modify(path_, kWanted, nullptr));
  EXPECT_EQ(up.m_bFehler, 0);
  // Comparing bytes also catches a table that was opened and written back with equal contents.
  EXPECT_EQ(Files(".DBF"), dbf);
  EXPECT_EQ(Files(".DBT"), dbt);
  EXPECT_EQ(FolderListing(dir_), before) << "no backup, no temporary sibling";
  EXPECT_TRUE(events_.empty());
  // Fields the table has beyond the wanted ones do not count.
  EXPECT_FALSE(CModifyDBStruk(ctx_).Modify(path_, {kWanted[0], kWanted[2]}, nullptr));
  EXPECT_EQ(Files(".DBF"), dbf);
}

TEST_F(UpgradeTest, MissingTableIsNotCreatedAndNothingReported) {
  // The manager's start-up creates missing tables, but this step leaves them alone and does not
  // treat them as an error.
  CModifyDBStruk up(ctx_);
  EXPECT_FALSE(up.Modify(path_, kWanted, nullptr));
  EXPECT_EQ(up.m_bFehler, 0);
  EXPECT_FALSE(fs::exists(path_ + ".DBF"));
  EXPECT_TRUE(dbMessages_.empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(UpgradeTest, RebuildKeepsEveryLiveRecordAndTheBackup) {
  MakeOld();
  const std::string oldDbf = Files(".DBF"), oldDbt = Files(".DBT");
  {
    CModifyDBStruk up(ctx_);
    ASSERT_TRUE(up.Modify(path_, kWanted, nullptr));
    EXPECT_EQ(up.m_bFehler, 0);
  }
  const Rows rows = ReadTable(path_);
  // WERT goes from two to three decimals, so 1.25 reads back as 1.250; NEU has no source field and
  // stays blank.
  const Rows expected = {{"Anna", "", "1.250", "kurz"}, {"Müller", "", "-3.500", LongText()}};
  EXPECT_EQ(rows, expected) << "deleted record dropped, new field blank, values converted";
  db::Context c;
  auto t = db::Table::Open(c, path_);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Fields().size(), kWanted.size());
  EXPECT_EQ(t->Fields()[0].length, 20);
  EXPECT_EQ(t->Fields()[2].decimals, 3);
  // The table must be closed here, because an open handle would make the next Modify() refuse the
  // upgrade.
  t.reset();
  // The old files are kept as they were.
  EXPECT_EQ(Files(".DBF.OLD"), oldDbf);
  EXPECT_EQ(Files(".DBT.OLD"), oldDbt);
  EXPECT_EQ(events_, (std::vector<DBUpgradeEvent>{DBUpgradeEvent::kCopyBegin, DBUpgradeEvent::kCopyEnd}));
  EXPECT_EQ(eventPaths_.front(), path_);
  EXPECT_TRUE(FolderListing(tmp_).empty()) << "temporary files removed";
  for (const auto& name : FolderListing(dir_))
    EXPECT_EQ(name.find(".qk"), std::string::npos) << "left behind: " << name;

  // A later upgrade keeps the backup of the first one.
  std::vector<db::FieldDef> again = kWanted;
  // One more field is enough to force a second rebuild.
  again.push_back({"NOCH", 'L', 1, 0});
  ASSERT_TRUE(CModifyDBStruk(ctx_).Modify(path_, again, nullptr));
  EXPECT_EQ(Files(".DBF.OLD"), oldDbf);
  EXPECT_EQ(ReadTable(path_).size(), 2u);
}

TEST_F(UpgradeTest, CalculationProgramVariantShowsNoNotice) {
  MakeOld();
  // This variant leaves out the begin and end events; a quit request is still sent, as the test of
  // a table in use shows.
  CModifyDBStruk up(ctx_, CModifyDBStruk::Variante::kRechenprogramm);
  ASSERT_TRUE(up.Modify(path_, kWanted, nullptr));
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(ReadTable(path_).size(), 2u);
}

TEST_F(UpgradeTest, FileNamesInOtherLetterCaseAreUpgradedInPlace) {
  const std::string lower = (dir_ / "adresse.dbf").string();
  MakeTable(lower, kOld, {{"Anna", "1", "memo"}});
  // The path is given in upper case, yet the lower-case files are found and keep their spelling.
  // The checks below presume a file system that tells letter case apart.
  ASSERT_TRUE(CModifyDBStruk(ctx_).Modify(path_, kWanted, nullptr));
  EXPECT_TRUE(fs::exists(dir_ / "adresse.dbf"));
  EXPECT_TRUE(fs::exists(dir_ / "adresse.dbt"));
  EXPECT_FALSE(fs::exists(dir_ / "ADRESSE.DBF"));
  EXPECT_TRUE(fs::exists(dir_ / "adresse.dbf.OLD"));
  EXPECT_EQ(ReadTable(lower), (Rows{{"Anna", "", "1.000", "memo"}}));
}

// An upgrade that stops while copying leaves the old table as it was.
class StopsWhileCopying : public CModifyDBStruk {
 public:
  using CModifyDBStruk::CModifyDBStruk;
  bool throws = false;
  // Stands in for the copy step once both tables are open. The blank record makes sure the new
  // table has been written to before the step fails by return value or by exception.
  bool CopyRecords() override {
    if (!m_pOld || !m_pNew) return false;
    m_pNew->AppendBlank();  // half-way
    if (throws) throw std::runtime_error("abgebrochen");
    return false;
  }
};

TEST_F(UpgradeTest, InterruptedUpgradeLeavesTheOldTableIntact) {
  MakeOld();
  const std::string oldDbf = Files(".DBF"), oldDbt = Files(".DBT");
  {
    StopsWhileCopying up(ctx_);
    EXPECT_FALSE(up.Modify(path_, kWanted, nullptr));
    // A failed copy is reported but does not set m_bFehler, which is kept for the refusal.
    EXPECT_EQ(up.m_bFehler, 0);
  }
  EXPECT_EQ(Files(".DBF"), oldDbf);
  EXPECT_EQ(Files(".DBT"), oldDbt);
  EXPECT_FALSE(fs::exists(path_ + ".DBF.OLD"));
  EXPECT_FALSE(dbMessages_.empty()) << "the failed upgrade is reported";

  {
    StopsWhileCopying up(ctx_);
    up.throws = true;
    // The exception passes through to the caller, so the clean-up checked below has to happen on
    // that path as well.
    EXPECT_THROW(up.Modify(path_, kWanted, nullptr), std::runtime_error);
  }
  EXPECT_EQ(Files(".DBF"), oldDbf);
  EXPECT_EQ(Files(".DBT"), oldDbt);
  EXPECT_TRUE(FolderListing(tmp_).empty());
  // The old table opens normally afterwards, and a later upgrade succeeds.
  ASSERT_TRUE(CModifyDBStruk(ctx_).Modify(path_, kWanted, nullptr));
  EXPECT_EQ(ReadTable(path_).size(), 2u);
}

TEST_F(UpgradeTest, TableInUseIsRefusedWithMessageAndQuitRequest) {
  MakeOld();
  const std::string oldDbf = Files(".DBF");
  db::Context other;  // another program holding the table
  auto held = db::Table::Open(other, path_);
  ASSERT_TRUE(held);

  // The variant without copy notices is used, so that the quit request is the only event to
  // expect.
  CModifyDBStruk up(ctx_, CModifyDBStruk::Variante::kRechenprogramm);
  EXPECT_FALSE(up.Modify(path_, kWanted, nullptr));
  EXPECT_EQ(up.m_bFehler, 1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Die Datenbank " + path_ + " muss konvertiert werden.\nDazu müssen alle Programme, die auf " +
                           path_ + " zugreifen beendet werden.\nStarten Sie danach die Software nochmals.");
  EXPECT_EQ(events_, (std::vector<DBUpgradeEvent>{DBUpgradeEvent::kQuitRequest}));
  held.reset();
  EXPECT_EQ(Files(".DBF"), oldDbf);
  EXPECT_FALSE(fs::exists(path_ + ".DBF.OLD"));
  EXPECT_TRUE(ctx_.accessMode == db::AccessMode::kShared) << "switches restored";
  EXPECT_TRUE(ctx_.errOpen);
}

TEST_F(UpgradeTest, TypeChangeIsConvertedByTheLayer) {
  // The leading blanks of "  42" must not hinder the conversion to a number.
  MakeTable(path_, {{"NR", 'C', 6, 0}, {"FLAG", 'C', 1, 0}}, {{"  42", "T"}, {"7.5", "F"}});
  ASSERT_TRUE(CModifyDBStruk(ctx_).Modify(path_, {{"NR", 'N', 6, 1}, {"FLAG", 'L', 1, 0}}, nullptr));
  EXPECT_EQ(ReadTable(path_), (Rows{{"42.0", "T"}, {"7.5", "F"}}));
}

// The tag check acts only where the old index's tags are known; a layer that reports them is
// stood in for by setting the old tag list directly.
class KnownOldTags : public CModifyDBStruk {
 public:
  using CModifyDBStruk::CModifyDBStruk;
  std::vector<db::TagDef> oldTags;
  // Walks through the steps of an upgrade by hand. The base class keeps pointers to the lists, so
  // the caller's vectors must live until the run ends.
  void Run(const std::string& path, const std::vector<db::FieldDef>& fields, const std::vector<db::TagDef>* tags) {
    m_path = path;
    m_pFields = &fields;
    m_pTags = tags;
    ASSERT_TRUE(OpenOld());
    // Set after OpenOld(), so that opening the table cannot overwrite the supplied list.
    m_oldTags = oldTags;
    m_bOldTagList = true;
    // The fields must match here, so that the tag check alone decides about the index.
    ASSERT_FALSE(CompareFields());
    CheckTags();
    CloseTables();
  }
};

TEST_F(UpgradeTest, DifferingTagsRemoveTheIndexFileExceptForKunderab) {
  const std::vector<db::TagDef> wanted = {{"PRIMARY", "NAME"}, {"T2", "UPPER(NAME)"}};
  const std::vector<db::TagDef> same = wanted;
  // Tag T2 has the same name but another expression, so a comparison of names alone would miss the
  // difference.
  const std::vector<db::TagDef> other = {{"PRIMARY", "NAME"}, {"T2", "NAME"}};
  struct {
    const char* file;
    const std::vector<db::TagDef>* old;
    bool mdxStays;
  } cases[] = {{"ADRESSE", &same, true}, {"ADRESSE", &other, false}, {"KundeRab", &other, true}};
  for (const auto& c : cases) {
    const std::string path = (dir_ / c.file).string();
    // ADRESSE is used by two cases, so the table of the earlier one is removed first; removing a
    // file that does not exist is no error.
    fs::remove(path + ".DBF");
    MakeTable(path, kOld, {{"A", "1", "m"}});
    // The content does not matter, as only the file's presence is checked afterwards.
    qktest::WriteBytes(path + ".MDX", "index");
    KnownOldTags up(ctx_);
    up.oldTags = *c.old;
    up.Run(path, kOld, &wanted);
    EXPECT_EQ(fs::exists(path + ".MDX"), c.mdxStays) << c.file << " " << c.old->back().expression;
    EXPECT_EQ(up.m_bFehler, 0);
  }
}

}  // namespace

namespace {

TEST_F(UpgradeTest, TableWrittenByAnotherProgramKeepsItsRecords) {
  const std::string fixture = std::string(QK_TEST_DATA) + "/dbman/KUNDEN.DBF";
  const std::string path = (dir_ / "KUNDEN").string();
  // Works on a copy, so the fixture stays unchanged and can serve as the reference for the backup.
  fs::copy_file(fixture, path + ".DBF");
  const std::vector<db::FieldDef> wanted = {
      {"NAME", 'C', 30, 0}, {"WERT", 'N', 7, 2}, {"ANZAHL", 'N', 3, 0}, {"AKTIV", 'L', 1, 0}, {"NOTIZ", 'M', 10, 0}};
  ASSERT_TRUE(CModifyDBStruk(ctx_).Modify(path, wanted, nullptr));
  // In the last record a blank number stays empty instead of turning into 0, and an unset logical
  // value reads as a question mark.
  EXPECT_EQ(ReadTable(path),
            (Rows{{"Müller", "12.50", "3", "T", ""}, {"Öfen & Söhne", "-0.25", "0", "F", ""}, {"", "", "", "?", ""}}));
  EXPECT_EQ(ReadBytes(path + ".DBF.OLD"), ReadBytes(fixture));
  EXPECT_TRUE(fs::exists(path + ".DBT")) << "memo file made for the new memo field";
}

}  // namespace
