/*
 * Checks how typed columns convert between program values and the bytes of a table record. The
 * fixture creates a table with one blank record and binds one column object per field; values are
 * assigned through the columns and read back either from the current record or, after Reopen, from
 * the files. A column must be bound to the open table before its values count, and bound again
 * whenever the table object is replaced. The last test reads a finished table through CTabGeneric
 * instead.
 */
#include <gtest/gtest.h>

#include "database_test_support.h"
#include "foundation/table_columns.h"

namespace {

namespace db = plat::dbase;
using qktest::DbTest;

// One field of each type used here. WERT has six places with three decimals, which leaves two
// places before the point, sign included.
const std::vector<db::FieldDef> kFields = {
    {"NAME", 'C', 10, 0}, {"WERT", 'N', 6, 3}, {"ANZAHL", 'N', 4, 0}, {"AKTIV", 'L', 1, 0}, {"TEXT", 'M', 10, 0}};

// A table of kFields with one blank record as the current record.
class ColumnTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    path_ = (dir_ / "SPALTEN").string();
    table_ = db::Table::Create(ctx_, path_, kFields);
    ASSERT_TRUE(table_);
    ASSERT_EQ(table_->AppendBlank(), db::kSuccess);
    // The casts give the list one element type; without them the different column classes could
    // not share a braced list.
    for (CTabColumn* c :
         {static_cast<CTabColumn*>(&name_), static_cast<CTabColumn*>(&wert_), static_cast<CTabColumn*>(&anzahl_),
          static_cast<CTabColumn*>(&aktiv_), static_cast<CTabColumn*>(&text_)})
      ASSERT_TRUE(c->Bind(*table_)) << c->Name();
  }
  // The table uses the context and has files open in the test folder, so it is destroyed before
  // the base class cleans up.
  void TearDown() override {
    table_.reset();
    DbTest::TearDown();
  }
  // Closes, reopens and rebinds, so values are read back from the files.
  void Reopen() {
    // Flush has to come first so the assigned values reach the files, and the old table is closed
    // before the path is opened again. From the reset until the rebinding below, the columns refer
    // to a table that is gone.
    ASSERT_EQ(table_->Flush(), db::kSuccess);
    table_.reset();
    table_ = db::Table::Open(ctx_, path_);
    ASSERT_TRUE(table_);
    // Makes the single record current, since the columns read from the current record.
    ASSERT_EQ(table_->Top(), db::kSuccess);
    for (CTabColumn* c :
         {static_cast<CTabColumn*>(&name_), static_cast<CTabColumn*>(&wert_), static_cast<CTabColumn*>(&anzahl_),
          static_cast<CTabColumn*>(&aktiv_), static_cast<CTabColumn*>(&text_)})
      c->Bind(*table_);
  }

  std::string path_;
  std::unique_ptr<db::Table> table_;
  CCharCol name_{"NAME"};
  CNumericCol wert_{"WERT"};
  CNumericCol anzahl_{"ANZAHL"};
  CBoolCol aktiv_{"AKTIV"};
  CMemoCol text_{"TEXT"};
};

TEST_F(ColumnTest, FieldToStringKeepsLeadingAndDropsTrailingBlanks) {
  StringToField(name_, "ABC");
  // Raw shows the stored field at its full width of 10, while FieldToString drops the padding.
  EXPECT_EQ(name_.Field().Raw(), "ABC       ");
  EXPECT_EQ(FieldToString(name_), "ABC");
  anzahl_.assignLong(5);
  // Numbers are right-aligned, so 5 in four places keeps its three leading blanks.
  EXPECT_EQ(FieldToString(anzahl_), "   5");
  StringToField(name_, "  vorne");
  EXPECT_EQ(FieldToString(name_), "  vorne");
}

TEST_F(ColumnTest, CharacterColumnCutsAndStoresWindows1252) {
  // In UTF-8 this text has 13 bytes. Cutting to 10 bytes before the conversion would leave "Müller
  // Ö"; cutting after it leaves ten characters.
  StringToField(name_, "Müller Öfen");  // 11 characters into 10
  Reopen();
  EXPECT_EQ(FieldToString(name_), "Müller Öfe");
  const std::string_view raw = table_->RecordBytes();
  // Byte 0 is the record's deletion flag and NAME starts at byte 1, so ü, the second character, is
  // at 2 and Ö, the eighth, at 8.
  ASSERT_GE(raw.size(), 11u);
  EXPECT_EQ(static_cast<unsigned char>(raw[2]), 0xFC) << "ü as one Windows-1252 byte";
  EXPECT_EQ(static_cast<unsigned char>(raw[8]), 0xD6) << "Ö as one Windows-1252 byte";
}

TEST_F(ColumnTest, NumericColumnsFormatWithTheirDecimals) {
  struct {
    double value;
    // Values are rounded to three decimals: 12.3456 becomes 12.346 and fills all six places,
    // 0.0005 becomes 0.001.
    const char* stored;  // N 6.3
  } cases[] = {{1.5, " 1.500"}, {-2.25, "-2.250"}, {0.0005, " 0.001"}, {12.3456, "12.346"}, {0.0, " 0.000"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(wert_.assignDouble(c.value)) << c.value;
    EXPECT_EQ(wert_.Field().Raw(), c.stored) << c.value;
    EXPECT_EQ(FieldToString(wert_), c.stored) << c.value;
  }
  // Too wide: dBASE's asterisks, reported as not fitting.
  EXPECT_FALSE(anzahl_.assignLong(123456));
  EXPECT_EQ(anzahl_.Field().Raw(), "****");
  EXPECT_TRUE(anzahl_.assignLong(-42));
  EXPECT_EQ(anzahl_.Long(), -42);
  StringToField(wert_, "3.25");
  Reopen();
  EXPECT_DOUBLE_EQ(wert_.Double(), 3.25);
  EXPECT_EQ(anzahl_.Int(), -42);
}

TEST_F(ColumnTest, CharacterColumnHoldingANumberReadsAsNumber) {
  StringToField(name_, "  12.5");
  EXPECT_DOUBLE_EQ(name_.Double(), 12.5);
  EXPECT_EQ(name_.Long(), 12);
}

// A new record holds a blank here, neither T nor F, and it counts as false.
TEST_F(ColumnTest, LogicalColumnIsTrueOnlyForT) {
  EXPECT_FALSE(aktiv_.Bool()) << "blank";
  aktiv_.assignBool(true);
  EXPECT_EQ(aktiv_.Field().Raw(), "T");
  EXPECT_TRUE(aktiv_.Bool());
  aktiv_.assignBool(false);
  EXPECT_FALSE(aktiv_.Bool());
  Reopen();
  EXPECT_FALSE(aktiv_.Bool());
}

TEST_F(ColumnTest, MemoColumnKeepsLongTextsAndEmptiesOnEmptyText) {
  std::string lang;
  // About 4,700 bytes in Windows-1252, 300 more in UTF-8 because of one Ä per line. MemoLen has to
  // give the stored length, hence the comparison with the converted text.
  for (int i = 0; i < 300; ++i) lang += "Zeile " + std::to_string(i) + " mit Ä\n";
  text_ = lang;
  Reopen();
  EXPECT_EQ(text_.MemoText(), lang);
  EXPECT_EQ(FieldToString(text_), lang) << "a memo column gives its text, not its block number";
  EXPECT_EQ(text_.MemoLen(), plat::Utf8ToCp1252(lang).size());
  EXPECT_NE(text_.MemoBytes().find('\xC4'), std::string::npos) << "stored as Windows-1252";
  StringToField(text_, "");
  Reopen();
  EXPECT_EQ(text_.MemoLen(), 0u);
  EXPECT_EQ(FieldToString(text_), "");
}

// A column without a field gives empty text, zero or false, and its writes have no effect. Code
// can so use one set of columns for older and newer files.
TEST_F(ColumnTest, UnboundColumnReadsEmptyAndIgnoresWrites) {
  CCharCol fehlt("FEHLT");
  EXPECT_FALSE(fehlt.Bind(*table_));
  EXPECT_TRUE(dbMessages_.empty()) << "a missing field is an older file, not a failure";
  EXPECT_FALSE(fehlt.IsBound());
  EXPECT_EQ(FieldToString(fehlt), "");
  EXPECT_EQ(fehlt.Double(), 0.0);
  EXPECT_FALSE(fehlt.Bool());
  StringToField(fehlt, "x");
  EXPECT_FALSE(fehlt.assignLong(1));
  EXPECT_EQ(FieldToString(fehlt), "");
}

TEST_F(ColumnTest, FieldToStringCutsAtNulAfterTrimming) {
  // A field that another program filled with NULs.
  ASSERT_EQ(table_->Flush(), db::kSuccess);
  // The file must be closed before its bytes are edited from outside.
  table_.reset();
  std::string bytes = qktest::ReadBytes(path_ + ".DBF");
  // Bytes 8 and 9 of a DBF file hold the header length, low byte first. The first record follows
  // the header, and one more byte skips its deletion flag to reach NAME.
  const std::size_t header = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
  // The explicit length keeps the NUL inside the string. Ten bytes replace ten, so nothing behind
  // the field moves.
  bytes.replace(header + 1, 10, std::string("AB\0CD     ", 10));
  qktest::WriteBytes(path_ + ".DBF", bytes);
  table_ = db::Table::Open(ctx_, path_);
  ASSERT_TRUE(table_);
  ASSERT_EQ(table_->Top(), db::kSuccess);
  // Only this column is bound again; the others must not be used in the rest of the test.
  name_.Bind(*table_);
  EXPECT_EQ(FieldToString(name_), "AB");
}

}  // namespace

namespace {

// A table that another program wrote (tests/data/dbman/README.md describes it).
TEST_F(DbTest, ColumnsReadATableWrittenByAnotherProgram) {
  // Works on a copy, so opening the table cannot alter the shared test data.
  std::filesystem::copy_file(std::string(QK_TEST_DATA) + "/dbman/KUNDEN.DBF", dir_ / "KUNDEN.DBF");
  static const CTabLayout layout{
      "KUNDEN", {{"NAME", 'C', 12, 0}, {"WERT", 'N', 7, 2}, {"ANZAHL", 'N', 3, 0}, {"AKTIV", 'L', 1, 0}}, {}, "", false,
      false};
  qktest::CTabGeneric t(ctx_, layout, (dir_ / "KUNDEN").string());
  ASSERT_TRUE(t.IsOpen());
  struct {
    long rec;
    const char* name;
    const char* wert;
    double zahl;
    long anzahl;
    bool aktiv;
  } rows[] = {{1, "Müller", "  12.50", 12.5, 3, true},
              {3, "Öfen & Söhne", "  -0.25", -0.25, 0, false},
              {4, "", "", 0.0, 0, false}};
  for (const auto& r : rows) {
    ASSERT_EQ(t.Go(r.rec), db::kSuccess);
    EXPECT_EQ(FieldToString(t.Col("NAME")), r.name) << r.rec;
    EXPECT_EQ(FieldToString(t.Col("WERT")), r.wert) << r.rec;
    EXPECT_DOUBLE_EQ(t.Col("WERT").Double(), r.zahl) << r.rec;
    EXPECT_EQ(t.Col("ANZAHL").Long(), r.anzahl) << r.rec;
    EXPECT_EQ(t.Col("AKTIV").Bool(), r.aktiv) << r.rec;
  }
  EXPECT_TRUE(dbMessages_.empty());
}

}  // namespace
