// Creating, writing and reading tables: every field type, the bytes on disk, memo texts,
// deletion and packing, access modes.
#include <cmath>
#include <cstring>

#include "tests/platform/dbase/dbase_test_util.h"

namespace {

using namespace dbtest;

// Exercises db::Table from creation to closing, checking both what the field accessors return and
// what lands in the DBF and DBT files. Most tests create a table in the fixture's directory,
// append a record, assign fields and flush, then navigate or reopen to see what was stored. Where
// the exact format matters they close or flush first and inspect raw bytes, with Le32 and Le16
// assembling the little-endian numbers of the headers. Errors are observed through the shared ctx:
// its errorCode, and the messages list that shows whether an error was also reported.
std::uint32_t Le32(const std::string& s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8 |
         static_cast<unsigned char>(s[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
// Casting through unsigned char keeps bytes from 0x80 up from being sign-extended. A header length
// of 289 is stored as 21 01 and comes back as 0x21 | 0x01 << 8.
std::uint16_t Le16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

class TableTest : public DbaseTest {};

TEST_F(TableTest, EveryFieldTypeSurvivesWriteAndReopen) {
  std::string longMemo;
  // The text grows to more than 8000 bytes, so it spans many 512-byte memo blocks, and its line
  // breaks and umlauts have to survive as well.
  for (int i = 0; i < 300; ++i) longMemo += "Zeile " + std::to_string(i) + " mit Umlauten äöüß\r\n";
  {
    auto t = db::Table::Create(ctx, Path("ARTIKEL"), AllTypes());
    ASSERT_TRUE(t) << ctx.errorText;
    ASSERT_EQ(t->AppendBlank(), db::kSuccess);
    // The lower-case name must find ARTNR, since field names are matched without regard to case.
    EXPECT_TRUE(t->GetField("artnr").Assign("4711"));
    EXPECT_TRUE(t->GetField("SYSNR").AssignLong(42));
    EXPECT_TRUE(t->GetField("PREIS").AssignDouble(12.5));
    EXPECT_TRUE(t->GetField("GEWICHT").AssignDouble(-3.25));
    EXPECT_TRUE(t->GetField("AKTIV").AssignBool(true));
    EXPECT_TRUE(t->GetField("DATUM").Assign("20240229"));
    EXPECT_TRUE(t->GetField("ZUSATZ").AssignMemo(longMemo));
    EXPECT_TRUE(t->GetField("BEZ").Assign("Müller Größe €"));
    ASSERT_EQ(t->Flush(), db::kSuccess);
    ASSERT_EQ(t->AppendBlank(), db::kSuccess);
    EXPECT_TRUE(t->GetField("ARTNR").Assign("0815"));
    // The dotted literal is accepted as text for a logical field, but a single F is stored, as the
    // Raw check after reopening shows.
    EXPECT_TRUE(t->GetField("AKTIV").Assign(".F."));
    ASSERT_EQ(t->Flush(), db::kSuccess);
    EXPECT_EQ(t->RecCount(), 2);
  }
  auto t = db::Table::Open(ctx, Path("artikel.dbf"));
  ASSERT_TRUE(t) << ctx.errorText;
  ASSERT_EQ(t->RecCount(), 2);
  ASSERT_EQ(t->Go(1), db::kSuccess);
  EXPECT_EQ(t->GetField("ARTNR").Trimmed(), "4711");
  // Numbers are stored as right-aligned text padded to the field width, with the declared number
  // of decimals; 12.5 in an 8.2 field therefore reads "   12.50".
  EXPECT_EQ(t->GetField("SYSNR").Raw(), "        42");
  EXPECT_EQ(t->GetField("SYSNR").Long(), 42);
  EXPECT_EQ(t->GetField("PREIS").Raw(), "   12.50");
  EXPECT_DOUBLE_EQ(t->GetField("PREIS").Double(), 12.5);
  EXPECT_EQ(t->GetField("GEWICHT").Raw(), "    -3.250");
  EXPECT_TRUE(t->GetField("AKTIV").Bool());
  EXPECT_EQ(t->GetField("DATUM").Raw(), "20240229");
  EXPECT_EQ(t->GetField("ZUSATZ").Memo(), longMemo);
  EXPECT_EQ(t->GetField("BEZ").Trimmed(), "Müller Größe €");
  ASSERT_EQ(t->Go(2), db::kSuccess);
  EXPECT_EQ(t->GetField("ARTNR").Trimmed(), "0815");
  EXPECT_FALSE(t->GetField("AKTIV").Bool());
  EXPECT_EQ(t->GetField("AKTIV").Raw(), "F");
  EXPECT_EQ(t->GetField("SYSNR").Raw(), "          ");  // never assigned: blank
  EXPECT_EQ(t->GetField("ZUSATZ").Memo(), "");
  EXPECT_TRUE(messages.empty());
}

TEST_F(TableTest, FileLayoutIsDbaseIv) {
  {
    auto t = db::Table::Create(ctx, Path("LAYOUT"), AllTypes());
    ASSERT_TRUE(t);
    t->AppendBlank();
    t->GetField("BEZ").Assign("Müller");
    t->GetField("ZUSATZ").AssignMemo("Memo");
    ASSERT_EQ(t->Flush(), db::kSuccess);
  }
  std::string dbf = ReadBytes(Path("LAYOUT.DBF"));
  ASSERT_GE(dbf.size(), 32u);
  EXPECT_EQ(static_cast<unsigned char>(dbf[0]), 0x8B);  // dBASE IV with memo
  EXPECT_EQ(Le32(dbf, 4), 1u);
  // A 32-byte file header, one 32-byte descriptor for each of the eight fields and the 0x0D
  // terminator give 289 bytes.
  const std::uint16_t headerLen = 32 + 32 * 8 + 1;
  EXPECT_EQ(Le16(dbf, 8), headerLen);
  // The leading 1 is the deletion flag in front of the fields; together with the field widths a
  // record takes 103 bytes.
  EXPECT_EQ(Le16(dbf, 10), 1 + 15 + 10 + 8 + 10 + 1 + 8 + 10 + 40);
  EXPECT_EQ(dbf[28], 0);                                 // no production index
  EXPECT_EQ(static_cast<unsigned char>(dbf[29]), 0x57);  // Windows ANSI
  EXPECT_EQ(dbf[headerLen - 1], '\x0D');
  EXPECT_EQ(dbf.substr(32, 5), "ARTNR");
  EXPECT_EQ(dbf[32 + 11], 'C');
  EXPECT_EQ(static_cast<unsigned char>(dbf[32 + 16]), 15);
  EXPECT_EQ(dbf.back(), '\x1A');
  // One record makes 289 + 103 bytes, plus the closing 0x1A: 393.
  EXPECT_EQ(dbf.size(), headerLen + Le16(dbf, 10) + 1u);
  // Umlauts are stored as single Windows-1252 bytes.
  std::size_t bez = headerLen + 1 + 15 + 10 + 8 + 10 + 1 + 8 + 10;
  EXPECT_EQ(dbf.substr(bez, 6), "M\xFCller");
  // The memo pointer is a right-aligned block number; the block has the dBASE IV header.
  std::string ptr = dbf.substr(bez - 10, 10);
  EXPECT_EQ(ptr, "         1");
  std::string dbt = ReadBytes(Path("LAYOUT.DBT"));
  // Block 0 is the memo file's header and block 1 holds the short text: two blocks of 512 bytes.
  ASSERT_EQ(dbt.size(), 1024u);
  EXPECT_EQ(Le32(dbt, 0), 2u);     // next free block
  EXPECT_EQ(Le16(dbt, 20), 512u);  // block size
  EXPECT_EQ(dbt.substr(512, 4), std::string("\xFF\xFF\x08\x00", 4));
  // The stored length includes the block's own 8-byte header, so the four characters of "Memo"
  // give 12.
  EXPECT_EQ(Le32(dbt, 516), 4u + 8u);
  EXPECT_EQ(dbt.substr(520, 4), "Memo");
}

TEST_F(TableTest, TableWithoutMemoIsVersion3AndHasNoMemoFile) {
  auto t = db::Table::Create(ctx, Path("PLAIN"), {{"A", 'C', 5, 0}});
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->HasMemo());
  t.reset();
  EXPECT_EQ(static_cast<unsigned char>(ReadBytes(Path("PLAIN.DBF"))[0]), 0x03);
  EXPECT_FALSE(std::filesystem::exists(Path("PLAIN.DBT")));
}

TEST_F(TableTest, FieldTextKeepsLeadingBlanksAndCutsAtNul) {
  auto t = db::Table::Create(ctx, Path("TXT"), {{"NAME", 'C', 10, 0}, {"ZAHL", 'N', 4, 0}});
  ASSERT_TRUE(t);
  t->AppendBlank();
  t->GetField("NAME").Assign("ABC");
  t->GetField("ZAHL").AssignLong(5);
  EXPECT_EQ(t->GetField("NAME").Raw(), "ABC       ");
  EXPECT_EQ(t->GetField("NAME").Trimmed(), "ABC");
  // Trimmed removes trailing blanks only; the right-aligned number keeps its three leading ones.
  EXPECT_EQ(t->GetField("ZAHL").Trimmed(), "   5");
  // The length is passed explicitly because a plain literal would end at the NUL. All five bytes
  // are handed over, but Str stops at the NUL and returns "AB".
  t->GetField("NAME").AssignMemoBytes(std::string("AB\0CD", 5));
  EXPECT_EQ(t->GetField("NAME").Str(), "AB");
  // A longer text is cut to the field width.
  t->GetField("NAME").Assign("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(t->GetField("NAME").Str(), "ABCDEFGHIJ");
}

TEST_F(TableTest, NumbersFormattedWithoutLocaleAndTooWideOnesFlagged) {
  auto t = db::Table::Create(ctx, Path("NUM"), {{"N62", 'N', 6, 2}, {"N3", 'N', 3, 0}});
  ASSERT_TRUE(t);
  t->AppendBlank();
  db::Field n62 = t->GetField("N62"), n3 = t->GetField("N3");
  // 0.125 is exact in binary, so this is a genuine tie; rounding half to even would give 0.12.
  EXPECT_TRUE(n62.AssignDouble(0.125));
  EXPECT_EQ(n62.Raw(), "  0.13");  // a tie rounds away from zero
  EXPECT_TRUE(n62.AssignDouble(-2.5));
  EXPECT_EQ(n62.Raw(), " -2.50");
  EXPECT_TRUE(n62.Assign(" 7.1 "));
  EXPECT_EQ(n62.Raw(), "  7.10");
  // With two decimals the text would be "1234.50", seven characters in a field of six. A decimal
  // is given up rather than the value, and the call still succeeds.
  EXPECT_TRUE(n62.AssignDouble(1234.5));  // fits only with one decimal
  EXPECT_EQ(n62.Raw(), "1234.5");
  // No decimals are left to drop here, so the field is filled with asterisks and the call returns
  // false. Such a field later reads as 0.
  EXPECT_FALSE(n3.AssignLong(12345));
  EXPECT_EQ(n3.Raw(), "***");
  EXPECT_EQ(n3.Double(), 0.0);
  EXPECT_TRUE(n3.Assign(""));
  EXPECT_EQ(n3.Raw(), "   ");
  // Negative zero must not leave a minus sign in the stored text.
  EXPECT_TRUE(n3.AssignDouble(-0.0));
  EXPECT_EQ(n3.Raw(), "  0");
}

TEST_F(TableTest, UnboundFieldReadsEmptyAndReportsOnlyWhenAsked) {
  auto t = db::Table::Create(ctx, Path("UNB"), {{"A", 'C', 5, 0}});
  ASSERT_TRUE(t);
  t->AppendBlank();
  db::Field missing = t->GetField("NICHTDA");
  EXPECT_FALSE(missing.IsBound());
  EXPECT_EQ(ctx.errorCode, db::kErrFieldName);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("UNB.DBF"), std::string::npos);
  EXPECT_EQ(missing.Trimmed(), "");
  EXPECT_EQ(missing.Double(), 0.0);
  EXPECT_FALSE(missing.Assign("x"));
  // This switch silences the message but not the error code: the second failed lookup still sets
  // kErrFieldName while the message count stays at 1.
  ctx.errFieldName = false;
  t->GetField("AUCHNICHT");
  EXPECT_EQ(messages.size(), 1u);  // recorded but not shown
  EXPECT_EQ(ctx.errorCode, db::kErrFieldName);
}

TEST_F(TableTest, CreateKeepsAnExistingTableWhileSafetyIsOn) {
  {
    auto t = db::Table::Create(ctx, Path("SAFE"), {{"A", 'C', 5, 0}});
    ASSERT_TRUE(t);
    t->AppendBlank();
    t->GetField("A").Assign("alt");
    t->Flush();
  }
  std::string before = ReadBytes(Path("SAFE.DBF"));
  // The lower-case path still hits SAFE.DBF, so creation is refused before the file is touched, as
  // the byte comparison confirms.
  EXPECT_FALSE(db::Table::Create(ctx, Path("safe"), {{"B", 'N', 5, 0}}));
  EXPECT_EQ(ctx.errorCode, db::kErrCreate);
  EXPECT_EQ(ReadBytes(Path("SAFE.DBF")), before);
  ctx.safety = false;
  auto t = db::Table::Create(ctx, Path("safe"), {{"B", 'N', 5, 0}});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->FilePath(), Path("SAFE.DBF"));  // the existing name, found without regard to case
  EXPECT_EQ(t->RecCount(), 0);
  EXPECT_EQ(t->Fields()[0].name, "B");
}

TEST_F(TableTest, BadFieldListsAreRefused) {
  // Most entries break a single rule: no fields at all, a name of 11 characters, a leading digit,
  // names differing just in case, an unknown type, zero width, and a numeric width of 21. In the
  // last one, width 5 with 4 decimals leaves no room for a digit before the point.
  struct Case {
    std::vector<db::FieldDef> fields;
  } cases[] = {
      {{}},
      {{{"", 'C', 5, 0}}},
      {{{"ELFZEICHENX", 'C', 5, 0}}},
      {{{"1A", 'C', 5, 0}}},
      {{{"A", 'C', 5, 0}, {"a", 'N', 5, 0}}},
      {{{"A", 'X', 5, 0}}},
      {{{"A", 'C', 0, 0}}},
      {{{"A", 'N', 21, 0}}},
      {{{"A", 'N', 5, 4}}},
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string name = "BAD" + std::to_string(i++);
    EXPECT_FALSE(db::Table::Create(ctx, Path(name), c.fields)) << name;
    EXPECT_EQ(ctx.errorCode, db::kErrCreate) << name;
    EXPECT_FALSE(std::filesystem::exists(Path(name + ".DBF"))) << name;
  }
}

TEST_F(TableTest, MemoTextsAreReplacedEmptiedAndCompactedByPack) {
  auto t = db::Table::Create(ctx, Path("MEMO"), {{"NR", 'N', 3, 0}, {"TEXT", 'M', 10, 0}});
  ASSERT_TRUE(t);
  db::Field nr = t->GetField("NR"), text = t->GetField("TEXT");
  for (int i = 1; i <= 3; ++i) {
    t->AppendBlank();
    nr.AssignLong(i);
    // Record i gets 600 * i characters, each text made of one letter: 'b', 'c', 'd'. The sizes
    // differ so that the texts occupy different numbers of blocks.
    text.AssignMemo(std::string(static_cast<std::size_t>(600 * i), static_cast<char>('a' + i)));
  }
  ASSERT_EQ(t->Flush(), db::kSuccess);
  t->Go(2);
  text.AssignMemo("kurz");
  t->Go(3);
  text.AssignMemo("");
  // With 8 header bytes and 512-byte blocks, 608 bytes take blocks 1-2 and 1208 bytes take 3-5, so
  // the third text starts at block 6.
  EXPECT_EQ(text.Raw(), "         6");  // pointer changes only when the record is written
  t->Go(1);
  EXPECT_EQ(text.MemoLen(), 600u);
  t->Go(2);
  EXPECT_EQ(text.Memo(), "kurz");
  t->Go(3);
  EXPECT_EQ(text.Memo(), "");
  // Go(1) wrote the pending change, and an emptied memo is stored as a blank pointer instead of a
  // block number.
  EXPECT_EQ(text.Raw(), "          ");
  auto sizeBefore = std::filesystem::file_size(Path("MEMO.DBT"));
  t->Go(1);
  ASSERT_EQ(t->Delete(), db::kSuccess);
  ASSERT_EQ(t->Pack(), db::kSuccess);
  EXPECT_EQ(t->RecCount(), 2);
  // Pack drops the first record's 600 characters and the space left by the replaced texts, so the
  // memo file must shrink.
  EXPECT_LT(std::filesystem::file_size(Path("MEMO.DBT")), sizeBefore);
  ASSERT_EQ(t->Go(1), db::kSuccess);
  // The remaining records are renumbered, so the former record 2 is now record 1. The Field
  // objects obtained before Pack still read the right columns.
  EXPECT_EQ(nr.Long(), 2);
  EXPECT_EQ(text.Memo(), "kurz");
  ASSERT_EQ(t->Go(2), db::kSuccess);
  EXPECT_EQ(nr.Long(), 3);
  EXPECT_EQ(text.Memo(), "");
  // No temporary file is left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
  // MEMO.DBF and MEMO.DBT are the two expected files.
  EXPECT_EQ(files, 2);
}

TEST_F(TableTest, DeleteRecallAndPack) {
  auto t = db::Table::Create(ctx, Path("DEL"), {{"NR", 'N', 3, 0}});
  ASSERT_TRUE(t);
  db::Field nr = t->GetField("NR");
  for (int i = 1; i <= 5; ++i) {
    t->AppendBlank();
    nr.AssignLong(i);
  }
  t->Go(2);
  t->Delete();
  t->Go(4);
  t->Delete();
  t->Go(5);
  t->Delete();
  // Recall lifts the mark just set on record 5, so Pack removes 2 and 4 but keeps 5.
  t->Recall();
  t->Go(2);
  EXPECT_TRUE(t->Deleted());  // deleted records stay visible until packed
  EXPECT_EQ(t->RecordBytes()[0], '*');
  ASSERT_EQ(t->Pack(), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 1);
  std::vector<long> left;
  for (int rc = t->Top(); rc == db::kSuccess; rc = t->Skip()) left.push_back(nr.Long());
  EXPECT_EQ(left, (std::vector<long>{1, 3, 5}));
  // The table is closed before the raw bytes are read; the record count in the header and the end
  // mark must match the packed contents.
  t.reset();
  std::string dbf = ReadBytes(Path("DEL.DBF"));
  EXPECT_EQ(Le32(dbf, 4), 3u);
  EXPECT_EQ(dbf.back(), '\x1A');
}

TEST_F(TableTest, NavigationInRecordOrder) {
  auto t = db::Table::Create(ctx, Path("NAV"), {{"NR", 'N', 3, 0}});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Top(), db::kEof);  // empty table
  EXPECT_TRUE(t->Eof());
  db::Field nr = t->GetField("NR");
  for (int i = 1; i <= 3; ++i) {
    t->AppendBlank();
    nr.AssignLong(i * 10);
  }
  EXPECT_EQ(t->Bottom(), db::kSuccess);
  EXPECT_EQ(nr.Long(), 30);
  EXPECT_EQ(t->Skip(), db::kEof);
  // At end of file the record number is one past the last record, here 4. That position reads as
  // blank and refuses assignments.
  EXPECT_EQ(t->RecNo(), 4);
  EXPECT_EQ(nr.Raw(), "   ");  // blank record at end of file
  EXPECT_FALSE(nr.AssignLong(1));
  EXPECT_EQ(t->Skip(-1), db::kSuccess);
  EXPECT_EQ(nr.Long(), 30);
  // Running past the start leaves the table on record 1 with Bof set, not on an empty position as
  // at the end.
  EXPECT_EQ(t->Skip(-5), db::kBof);
  EXPECT_TRUE(t->Bof());
  EXPECT_EQ(t->RecNo(), 1);
  EXPECT_EQ(t->GoBof(), db::kBof);
  // After GoBof the table counts as standing before the first record, so Skip lands on record 1
  // and not on record 2.
  EXPECT_EQ(t->Skip(), db::kSuccess);
  EXPECT_EQ(nr.Long(), 10);
  // Go to a number without a record returns kEntry; the following Go(2) shows that the table stays
  // usable.
  EXPECT_EQ(t->Go(7), db::kEntry);
  EXPECT_EQ(t->Go(2), db::kSuccess);
  EXPECT_EQ(nr.Long(), 20);
}

TEST_F(TableTest, ChangeIsWrittenWhenTheTableMoves) {
  auto t = db::Table::Create(ctx, Path("MOVE"), {{"A", 'C', 5, 0}});
  ASSERT_TRUE(t);
  t->AppendBlank();
  t->AppendBlank();  // writes the first one
  t->GetField("A").Assign("zwei");
  t->Top();  // writes the second one
  EXPECT_FALSE(t->Changed());
  t->Go(2);
  EXPECT_EQ(t->GetField("A").Trimmed(), "zwei");
  t->GetField("A").Assign("neu");
  // No Flush comes before this, so the reopened table shows "neu" only if Close writes the pending
  // change.
  t->Close();
  auto again = db::Table::Open(ctx, Path("MOVE"));
  ASSERT_TRUE(again);
  again->Go(2);
  EXPECT_EQ(again->GetField("A").Trimmed(), "neu");  // Close wrote it
}

TEST_F(TableTest, ReadOnlyTablesRefuseWrites) {
  db::Table::Create(ctx, Path("RO"), {{"A", 'C', 5, 0}}).reset();
  ctx.readOnly = true;
  auto t = db::Table::Open(ctx, Path("RO"));
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->IsReadOnly());
  EXPECT_EQ(t->AppendBlank(), db::kErrReadOnly);
  EXPECT_EQ(t->Pack(), db::kErrReadOnly);
}

// A read-only table whose context names a folder for copies: the first change copies the table
// (with its memo file) there and goes on in the copy; the shipped table stays as it was; a later open
// of the copy sees the change. A hook that answers no folder refuses the change as before.
TEST_F(TableTest, AReadOnlyTableIsChangedInItsCopy) {
  {
    auto t = db::Table::Create(ctx, Path("ADR"), {{"NAME", 'C', 10, 0}, {"TEXT", 'M', 10, 0}});
    ASSERT_TRUE(t) << ctx.errorText;
    ASSERT_EQ(t->AppendBlank(), db::kSuccess);
    ASSERT_TRUE(t->GetField("NAME").Assign("Alt"));
    ASSERT_TRUE(t->GetField("TEXT").AssignMemo("Bemerkung"));
    ASSERT_EQ(t->Flush(), db::kSuccess);
  }
  const std::string original = ReadBytes(Path("ADR.DBF")), originalMemo = ReadBytes(Path("ADR.DBT"));
  const std::string kopien = Path("eigen");
  std::filesystem::create_directories(kopien);
  std::vector<std::string> gefragt;
  ctx.readOnly = true;
  // The hook records each path it is asked about, so the test can prove it runs once: later
  // changes go to the copy without asking again.
  ctx.copyOnWrite = [&](const std::string& dbf) {
    gefragt.push_back(dbf);
    return kopien;
  };
  {
    auto t = db::Table::Open(ctx, Path("ADR"));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->IsReadOnly());
    ASSERT_EQ(t->Go(1), db::kSuccess);
    // The assignment itself triggers the copy, before any Flush. The same Table object then has a
    // new path and is no longer read-only.
    EXPECT_TRUE(t->GetField("NAME").Assign("Neu"));
    EXPECT_FALSE(t->IsReadOnly());
    EXPECT_EQ(t->FilePath(), kopien + "/ADR.DBF");
    ASSERT_EQ(t->AppendBlank(), db::kSuccess);
    EXPECT_TRUE(t->GetField("NAME").Assign("Zweiter"));
    ASSERT_EQ(t->Flush(), db::kSuccess);
    EXPECT_EQ(t->RecCount(), 2);
  }
  EXPECT_EQ(gefragt, std::vector<std::string>{Path("ADR.DBF")});
  EXPECT_EQ(original, ReadBytes(Path("ADR.DBF")));
  EXPECT_EQ(originalMemo, ReadBytes(Path("ADR.DBT")));
  ctx.readOnly = false;
  ctx.copyOnWrite = nullptr;
  // The copy is opened as an ordinary writable table without the hook, so it must be complete by
  // itself, memo file included.
  auto kopie = db::Table::Open(ctx, kopien + "/ADR");
  ASSERT_TRUE(kopie) << ctx.errorText;
  ASSERT_EQ(kopie->RecCount(), 2);
  ASSERT_EQ(kopie->Go(1), db::kSuccess);
  EXPECT_EQ(kopie->GetField("NAME").Trimmed(), "Neu");
  EXPECT_EQ(kopie->GetField("TEXT").Memo(), "Bemerkung");
  ASSERT_EQ(kopie->Go(2), db::kSuccess);
  EXPECT_EQ(kopie->GetField("NAME").Trimmed(), "Zweiter");
  // The copy is closed before its folder is removed.
  kopie.reset();

  // no folder: the change is refused and nothing is copied
  std::filesystem::remove_all(kopien);
  ctx.readOnly = true;
  ctx.copyOnWrite = [](const std::string&) { return std::string(); };
  auto t = db::Table::Open(ctx, Path("ADR"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->AppendBlank(), db::kErrReadOnly);
  EXPECT_TRUE(t->IsReadOnly());
  EXPECT_FALSE(std::filesystem::exists(kopien));
  messages.clear();
}

TEST_F(TableTest, WritingKeepsTheReservedVersionWordAndClearsTheIndexFlag) {
  db::Table::Create(ctx, Path("WDB"), {{"A", 'C', 5, 0}}).reset();
  std::string bytes = ReadBytes(Path("WDB.DBF"));
  bytes[12] = '\x34';  // the heat-generator database keeps its version here
  bytes[13] = '\x12';
  bytes[28] = 1;  // a production index written by another program
  // Byte 31 of the first field descriptor is that field's own index flag. It has to be cleared
  // along with the one in the header.
  bytes[32 + 31] = 1;
  WriteBytes(Path("WDB.DBF"), bytes);
  auto t = db::Table::Open(ctx, Path("WDB"));
  ASSERT_TRUE(t);
  // The word is little-endian: bytes 34 12 read as 0x1234.
  EXPECT_EQ(t->HeaderReservedShort(), 0x1234);
  t->AppendBlank();
  t->GetField("A").Assign("x");
  ASSERT_EQ(t->Flush(), db::kSuccess);
  t.reset();
  bytes = ReadBytes(Path("WDB.DBF"));
  EXPECT_EQ(bytes[12], '\x34');
  EXPECT_EQ(bytes[13], '\x12');
  EXPECT_EQ(bytes[28], 0);
  EXPECT_EQ(bytes[32 + 31], 0);
}

TEST_F(TableTest, FieldToFieldCopyConvertsTypes) {
  auto a = db::Table::Create(ctx, Path("SRC"),
                             {{"TXT", 'C', 20, 0}, {"NUM", 'N', 8, 3}, {"MEM", 'M', 10, 0}, {"L", 'L', 1, 0}});
  auto b = db::Table::Create(ctx, Path("DST"),
                             {{"TXT", 'C', 5, 0},
                              {"NUM", 'N', 6, 1},
                              {"MEM", 'M', 10, 0},
                              {"L", 'L', 1, 0},
                              {"NUMTXT", 'C', 10, 0},
                              {"TXTNUM", 'N', 5, 0}});
  ASSERT_TRUE(a && b);
  a->AppendBlank();
  a->GetField("TXT").Assign("Langer Text");
  a->GetField("NUM").AssignDouble(12.345);
  a->GetField("MEM").AssignMemo(std::string(2000, 'm'));
  a->GetField("L").AssignBool(true);
  b->AppendBlank();
  // Cutting to the target width is not a failure: "Langer Text" becomes "Lange" in five characters
  // and the call returns true.
  EXPECT_TRUE(b->GetField("TXT").AssignField(a->GetField("TXT")));
  EXPECT_TRUE(b->GetField("NUM").AssignField(a->GetField("NUM")));
  EXPECT_TRUE(b->GetField("MEM").AssignField(a->GetField("MEM")));
  EXPECT_TRUE(b->GetField("L").AssignField(a->GetField("L")));
  EXPECT_TRUE(b->GetField("NUMTXT").AssignField(a->GetField("NUM")));
  a->GetField("TXT").Assign("  77");
  EXPECT_TRUE(b->GetField("TXTNUM").AssignField(a->GetField("TXT")));
  EXPECT_EQ(b->GetField("TXT").Str(), "Lange");
  // The number is formatted again for the target's single decimal, so 12.345 becomes 12.3.
  EXPECT_EQ(b->GetField("NUM").Raw(), "  12.3");
  EXPECT_EQ(b->GetField("MEM").MemoLen(), 2000u);
  EXPECT_TRUE(b->GetField("L").Bool());
  // The source field holds "  12.345", and Trimmed keeps leading blanks, so the copy into a
  // character field must have dropped them.
  EXPECT_EQ(b->GetField("NUMTXT").Trimmed(), "12.345");
  // The text "  77" is read as a number and right-aligned anew in five characters.
  EXPECT_EQ(b->GetField("TXTNUM").Raw(), "   77");
}

TEST_F(TableTest, ContextClosesItsTables) {
  auto t = db::Table::Create(ctx, Path("CL"), {{"A", 'C', 5, 0}});
  ASSERT_TRUE(t);
  t->AppendBlank();
  t->GetField("A").Assign("x");
  EXPECT_EQ(ctx.CloseAll(), db::kSuccess);
  // CloseAll closes the table but the Table object stays alive, owned by t. The unflushed record
  // is written on the way, so reopening finds one record.
  EXPECT_FALSE(t->IsOpen());
  auto again = db::Table::Open(ctx, Path("CL"));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->RecCount(), 1);
}

TEST_F(TableTest, SettingsGuardRestoresSwitches) {
  {
    // The guard puts the switches back when the block ends, which lets the second failed Open
    // below report its message again.
    db::SettingsGuard keep(ctx);
    ctx.errOpen = false;
    ctx.accessMode = db::AccessMode::kExclusive;
    ctx.safety = false;
    EXPECT_FALSE(db::Table::Open(ctx, Path("FEHLT")));
    EXPECT_EQ(ctx.errorCode, db::kErrOpen);
    // With errOpen off the failure still sets the error code and returns no table, but nothing is
    // reported.
    EXPECT_TRUE(messages.empty());
  }
  EXPECT_TRUE(ctx.errOpen);
  EXPECT_TRUE(ctx.safety);
  EXPECT_EQ(ctx.accessMode, db::AccessMode::kShared);
  EXPECT_FALSE(db::Table::Open(ctx, Path("FEHLT")));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(Path("FEHLT.DBF")), std::string::npos);
}

TEST_F(TableTest, PathsWithBackslashesAndOtherCase) {
  std::filesystem::create_directories(Path("Daten"));
  db::Table::Create(ctx, Path("Daten/Bauart"), {{"A", 'C', 5, 0}}).reset();
  std::string winStyle = dir + "\\DATEN\\BAUART";
  auto t = db::Table::Open(ctx, winStyle);
  ASSERT_TRUE(t) << ctx.errorText;
  // FilePath gives the name as it exists on disk, not the spelling passed to Open.
  EXPECT_EQ(t->FilePath(), Path("Daten/Bauart.DBF"));
  EXPECT_EQ(t->Alias(), "BAUART");
}

}  // namespace
