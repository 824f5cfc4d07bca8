/*
 * Opens, creates, closes and queries tables through layout-driven CTabGeneric objects, working on
 * real files in the test's own folder. Each object is built from the shared context, a layout
 * constant and a path without extension; the tests then look at the files, the column values and
 * the texts collected in dbMessages_. Because the tables use one context, some tests also compare
 * its switches before and after an open. The query tests write six records first and keep one
 * table open, on which SetQuery chooses the records and RelTop and RelSkip then walk them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "database_test_support.h"
#include "foundation/table_base.h"

namespace {

namespace db = plat::dbase;
namespace fs = std::filesystem;
using qktest::CTabGeneric;
using qktest::DbTest;

// PRIMARY is both a tag and the tag selected after the open. The first flag gives the table its
// query relation; the second, off here, would keep the creation of a missing file silent.
const CTabLayout& Layout() {
  static const CTabLayout layout{"SONST",
                                 {{"KEY", 'C', 5, 0}, {"BEZ", 'C', 30, 0}, {"NR", 'N', 5, 0}, {"WERTE", 'M', 10, 0}},
                                 {{"PRIMARY", "KEY"}, {"TAG_NR", "NR"}},
                                 "PRIMARY",
                                 true,
                                 false};
  return layout;
}

// Has no tags and no default tag, and its last flag is on: creating the missing file must leave
// dbMessages_ empty, where the SONST layout leaves one message.
const CTabLayout& QuietLayout() {
  static const CTabLayout layout{"BEMERKUN", {{"MATCH", 'C', 20, 0}, {"BEMERKUNG", 'M', 10, 0}}, {}, "", true, true};
  return layout;
}

// Snapshot of the context switches that an open must leave as it found them. The defaulted
// comparison covers the mode as well as the four flags.
struct Switches {
  bool errOpen, errFieldName, errTagName, safety;
  db::AccessMode mode;
  bool operator==(const Switches&) const = default;
};
// The braces fill Switches by position. Four bools stand in a row, so a changed member order would
// still compile and has to be followed here.
Switches Read(const db::Context& c) { return {c.errOpen, c.errFieldName, c.errTagName, c.safety, c.accessMode}; }

using TableBaseTest = DbTest;

TEST_F(TableBaseTest, MissingTableIsCreatedFromItsLayoutAndUsable) {
  const std::string path = (dir_ / "SONST").string();
  {
    // The inner block ends this object before the same path is opened again, so the later checks
    // read what reached the files.
    CTabGeneric t(ctx_, Layout(), path);
    ASSERT_TRUE(t.IsOpen());
    EXPECT_EQ(t.OpenError(), 0);
    EXPECT_TRUE(fs::exists(dir_ / "SONST.DBF"));
    // The memo file exists because the layout has an 'M' field, WERTE.
    EXPECT_TRUE(fs::exists(dir_ / "SONST.DBT"));
    ASSERT_NE(t.Data()->SelectedTag(), nullptr);
    EXPECT_EQ(t.Data()->SelectedTag()->Name(), "PRIMARY");
    EXPECT_EQ(t.Data()->Fields().size(), 4u);
    // Appended as ZETA 3, ABLV 2, RAUH 1, so that append order, KEY order (ABLV, RAUH, ZETA) and
    // NR order (RAUH, ABLV, ZETA) all differ. A seek or Top that used the wrong order would land
    // on another record.
    const char* keys[] = {"ZETA", "ABLV", "RAUH"};
    int nr = 3;
    for (const char* k : keys) {
      ASSERT_EQ(t.AppendBlank(), db::kSuccess);
      StringToField(t.Col("KEY"), k);
      t.Col("NR").assignLong(nr--);
      t.Col("WERTE").Assign(std::string("Werte von ") + k);
    }
    // The last record got its values after AppendBlank, so it is written out before the index is
    // built anew from the records.
    ASSERT_EQ(t.Flush(), db::kSuccess);
    ASSERT_EQ(t.Reindex(), db::kSuccess);
    ASSERT_EQ(t.Seek("RAUH"), db::kSuccess);
    EXPECT_EQ(t.Col("NR").Long(), 1);
  }
  // The missing file is reported while the report is on, as the first start always showed it.
  EXPECT_EQ(dbMessages_.size(), 1u);

  // Opened again: the records are there and every tag of the list works.
  CTabGeneric t(ctx_, Layout(), path);
  ASSERT_TRUE(t.IsOpen());
  EXPECT_EQ(t.RecCount(), 3);
  ASSERT_EQ(t.Top(), db::kSuccess);
  EXPECT_EQ(FieldToString(t.Col("KEY")), "ABLV");
  ASSERT_EQ(t.SelectTag("TAG_NR"), db::kSuccess);
  ASSERT_EQ(t.SeekDouble(2), db::kSuccess);
  EXPECT_EQ(FieldToString(t.Col("KEY")), "ABLV");
  EXPECT_EQ(t.Col("WERTE").MemoText(), "Werte von ABLV");
  // An unknown tag does not leave TAG_NR selected: the call fails and the table falls back to
  // having no tag.
  EXPECT_EQ(t.SelectTag("GIBTSNICHT"), db::kErrTagName);
  EXPECT_EQ(t.Data()->SelectedTag(), nullptr) << "record order";
}

TEST_F(TableBaseTest, StaleIndexFileAndMissingFieldsDoNotMatter) {
  // An older file: without NR, and with an .MDX that another program left behind.
  const std::string path = (dir_ / "SONST").string();
  // B is stored before A, so reading "eins" after Top shows that the index order is in use and not
  // the record order.
  MakeTable(path, {{"KEY", 'C', 5, 0}, {"BEZ", 'C', 30, 0}, {"WERTE", 'M', 10, 0}},
            {{"B", "zwei", "w2"}, {"A", "eins", "w1"}});
  // These 512 bytes are no index at all; the open has to succeed without relying on them.
  qktest::WriteBytes(dir_ / "SONST.MDX", std::string(512, 'x'));
  CTabGeneric t(ctx_, Layout(), path);
  ASSERT_TRUE(t.IsOpen());
  EXPECT_TRUE(dbMessages_.empty()) << "a field that an older file lacks is not reported: "
                                   << (dbMessages_.empty() ? "" : dbMessages_[0]);
  EXPECT_FALSE(t.Col("NR").IsBound());
  EXPECT_TRUE(t.Col("BEZ").IsBound());
  EXPECT_EQ(t.Top(), db::kSuccess);
  EXPECT_EQ(FieldToString(t.Col("BEZ")), "eins") << "PRIMARY built from the tag list";
  EXPECT_EQ(t.Data()->Fields().size(), 3u) << "the open never changes the structure";
  EXPECT_EQ(t.SelectTag("TAG_NR"), db::kErrTagName) << "a tag on the missing field is left out";
  EXPECT_FALSE(t.IndexRebuilt());
}

// Creation is meant for a missing file only. A file that exists but cannot be read as a table must
// keep its bytes, and the object must still answer calls without a table behind it.
TEST_F(TableBaseTest, DamagedTableIsRefusedNeverReplacedAndSafeToUse) {
  const std::string path = (dir_ / "SONST").string();
  const std::string garbage(300, 'x');
  qktest::WriteBytes(dir_ / "SONST.DBF", garbage);
  const Switches before = Read(ctx_);

  CTabGeneric t(ctx_, Layout(), path);
  EXPECT_FALSE(t.IsOpen());
  EXPECT_LT(t.OpenError(), 0);
  EXPECT_EQ(qktest::ReadBytes(dir_ / "SONST.DBF"), garbage) << "never overwritten by the create";
  ASSERT_FALSE(dbMessages_.empty()) << "the failure is reported";
  EXPECT_NE(dbMessages_.front().find("SONST"), std::string::npos) << dbMessages_.front();
  EXPECT_TRUE(Read(ctx_) == before) << "switches restored";

  // Every call on the table that is not open answers "nothing there".
  EXPECT_EQ(t.Data(), nullptr);
  EXPECT_EQ(t.Seek("A"), db::kEof);
  EXPECT_EQ(t.SeekDouble(1), db::kEof);
  EXPECT_EQ(t.Top(), db::kEof);
  EXPECT_EQ(t.Skip(), db::kEof);
  // Go differs from the moving calls: a record number that cannot be reached gives kEntry, not
  // kEof.
  EXPECT_EQ(t.Go(1), db::kEntry);
  EXPECT_TRUE(t.Eof());
  EXPECT_EQ(t.RecCount(), 0);
  EXPECT_LT(t.AppendBlank(), 0);
  EXPECT_LT(t.Flush(), 0);
  EXPECT_NE(t.SetQuery("KEY='A'"), db::kSuccess);
  EXPECT_EQ(t.RelTop(), db::kEof);
  EXPECT_EQ(t.RelSkip(), db::kEof);
  EXPECT_EQ(FieldToString(t.Col("KEY")), "");
  // There is no result to check; the write to the unbound column just has to return.
  StringToField(t.Col("KEY"), "X");
}

TEST_F(TableBaseTest, QuietTableIsCreatedSilentlyButAFailureIsStillReported) {
  const Switches before = Read(ctx_);
  {
    CTabGeneric t(ctx_, QuietLayout(), (dir_ / "BEMERKUN").string());
    EXPECT_TRUE(t.IsOpen());
    EXPECT_TRUE(dbMessages_.empty());
  }
  EXPECT_TRUE(Read(ctx_) == before);
  // A folder that does not exist: neither open nor create works.
  CTabGeneric t(ctx_, QuietLayout(), (dir_ / "fehlt" / "BEMERKUN").string());
  EXPECT_FALSE(t.IsOpen());
  EXPECT_LT(t.OpenError(), 0);
  // Both the open and the create fail here, yet exactly one message may appear.
  ASSERT_EQ(dbMessages_.size(), 1u);
  EXPECT_NE(dbMessages_[0].find("BEMERKUN"), std::string::npos) << dbMessages_[0];
  EXPECT_TRUE(Read(ctx_) == before);

  // With the context's open reports switched off by its owner, nothing is shown.
  dbMessages_.clear();
  ctx_.errOpen = false;
  CTabGeneric u(ctx_, QuietLayout(), (dir_ / "fehlt" / "BEMERKUN").string());
  EXPECT_FALSE(u.IsOpen());
  EXPECT_TRUE(dbMessages_.empty());
  // The open must put back the owner's false, not a fixed true.
  EXPECT_FALSE(ctx_.errOpen);
}

TEST_F(TableBaseTest, NamesMatchWithoutRegardToCase) {
  // Only KEY and BEZ are given; the rows fill the layout's fields from the left.
  MakeTable((dir_ / "sonst.dbf").string(), Layout().fields, {{"K1", "klein"}});
  ASSERT_TRUE(fs::exists(dir_ / "sonst.dbf"));
  CTabGeneric t(ctx_, Layout(), (dir_ / "SONST").string());
  ASSERT_TRUE(t.IsOpen());
  EXPECT_EQ(t.RecCount(), 1);
  // This can tell the two spellings apart only on a case-sensitive file system.
  EXPECT_FALSE(fs::exists(dir_ / "SONST.DBF")) << "no second table next to the existing one";
  // The lookup takes a path without extension and gives back the spelling found on disk, or an
  // empty string when no file matches.
  EXPECT_EQ(FindTableFile((dir_ / "SONST").string()), (dir_ / "sonst.dbf").string());
  EXPECT_EQ(FindTableFile((dir_ / "ANDERE").string()), "");
}

// The columns can still be asked for after Close, but they are unbound and read as empty. No Flush
// is called, so the final count depends on Close alone.
TEST_F(TableBaseTest, CloseUnbindsTheColumns) {
  CTabGeneric t(ctx_, Layout(), (dir_ / "SONST").string());
  ASSERT_EQ(t.AppendBlank(), db::kSuccess);
  StringToField(t.Col("KEY"), "A");
  t.Close();
  EXPECT_FALSE(t.IsOpen());
  EXPECT_FALSE(t.Col("KEY").IsBound());
  EXPECT_EQ(FieldToString(t.Col("KEY")), "");
  EXPECT_EQ(t.RelTop(), db::kEof);
  // The pending record was written by the close.
  EXPECT_EQ(ReadTable((dir_ / "SONST").string()).size(), 1u);
}

// --- the query relation ---------------------------------------------------------------------------

class QueryTest : public DbTest {
 protected:
  // The base class comes first because it supplies the folder and the context. The BEZ texts cover
  // the characters that delimit dBASE literals: record 3 holds both quotes and both brackets.
  void SetUp() override {
    DbTest::SetUp();
    MakeTable((dir_ / "SONST").string(), Layout().fields,
              {{"1", "O'Brien"},
               {"2", "Sag \"Hallo\""},
               {"3", "a\"b'c]d[e"},
               {"4", "x"},
               {"5", "Müller"},
               {"6", "x' .OR. 'a'='a"}});
    table_ = std::make_unique<CTabGeneric>(ctx_, Layout(), (dir_ / "SONST").string());
    ASSERT_TRUE(table_->IsOpen());
  }
  // Keys of the records the query finds, in result order.
  std::string Found() {
    // The walk stops at any code other than kSuccess, so a refused query and one without hits both
    // give "". Tests therefore check the result of SetQuery separately. Each key is one character
    // after trimming, so "46" means records 4 and 6.
    std::string keys;
    for (int rc = table_->RelTop(); rc == db::kSuccess; rc = table_->RelSkip(1))
      keys += FieldToString(table_->Col("KEY"));
    return keys;
  }
  std::unique_ptr<CTabGeneric> table_;
};

// Each text must match as a plain value. Put between single quotes unchanged, x' .OR. 'a'='a would
// become a condition that is true for every record; the expected result is record 6 alone.
TEST_F(QueryTest, TextWithAnyQuotesIsComparedNotParsed) {
  struct {
    const char* text;
    const char* found;
  } cases[] = {
      {"O'Brien", "1"},
      {"Sag \"Hallo\"", "2"},
      {"a\"b'c]d[e", "3"},  // no literal can carry it: bound as a value
      {"Müller", "5"},
      {"x' .OR. 'a'='a", "6"},     // only the record holding exactly this text
      {"x\" .OR. \"a\"=\"a", ""},  // not a way to widen the query either
      {"') .OR. .T. .OR. ('", ""},
      {"nobody", ""},
  };
  for (const auto& c : cases) {
    // BEZ is padded to 30 characters, so TRIM is needed before the exact == comparison. QueryText
    // turns the text into an operand and has to be called on the table that runs the query.
    const std::string query = "TRIM(BEZ)==" + table_->QueryText(c.text);
    ASSERT_EQ(table_->SetQuery(query), db::kSuccess) << query;
    EXPECT_EQ(Found(), c.found) << c.text;
  }
  EXPECT_TRUE(dbMessages_.empty());
}

TEST_F(QueryTest, PrefixComparisonAndSortAsDBaseDoes) {
  // "BEZ='x'" compares over the length of the right side, as the program's queries rely on.
  ASSERT_EQ(table_->SetQuery("BEZ=" + table_->QueryText("x"), "KEY"), db::kSuccess);
  EXPECT_EQ(Found(), "46");
  // Sorted by BEZ, record 3 comes first with its 'a'. Records 4 and 6 both begin with x, and the
  // padding blank after the x of record 4 sorts before the apostrophe in record 6, hence "346".
  ASSERT_EQ(table_->SetQuery("BEZ=" + table_->QueryText("x") + " .OR. BEZ=" + table_->QueryText("a\"b'c]"), "BEZ"),
            db::kSuccess);
  EXPECT_EQ(Found(), "346");
  ASSERT_EQ(table_->SetQuery(""), db::kSuccess);
  EXPECT_EQ(Found(), "123456") << "no query: every record, in the selected tag's order";
}

TEST_F(QueryTest, QueryThatDoesNotParseFindsNothing) {
  // The literal has no closing quote. The failed call must not leave an earlier or unfiltered
  // result behind, so the walk afterwards is empty.
  EXPECT_NE(table_->SetQuery("BEZ='offen"), db::kSuccess);
  EXPECT_EQ(Found(), "");
  EXPECT_FALSE(dbMessages_.empty()) << "reported by the layer";
  ASSERT_EQ(table_->SetQuery("KEY=" + table_->QueryText("2")), db::kSuccess);
  EXPECT_EQ(Found(), "2") << "the next good query works again";
}

TEST_F(QueryTest, TableWithoutRelationRefusesQueries) {
  // Works on a copy because the shared layout is const and serves the other tests.
  CTabLayout noRelation = Layout();
  noRelation.hasRelation = false;
  CTabGeneric t(ctx_, noRelation, (dir_ / "SONST").string());
  ASSERT_TRUE(t.IsOpen());
  EXPECT_EQ(t.Relation(), nullptr);
  // The expression itself is well formed; the refusal comes from the absent relation.
  EXPECT_NE(t.SetQuery("KEY='1'"), db::kSuccess);
  EXPECT_EQ(t.RelTop(), db::kEof);
}

}  // namespace
