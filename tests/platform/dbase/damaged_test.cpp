// Damaged and foreign files: refused with the file named, never written; dBASE III memo files
// read.
#include <functional>

#include "tests/platform/dbase/dbase_test_util.h"

namespace {

using namespace dbtest;

// Damages sound dBASE tables byte by byte and checks how opening and reading them react. MakeGood
// writes a table through the library, the tests load its files as strings, patch them with the
// little-endian helpers, write them back and open the table again through the shared context. That
// context's messages and errorCode show what was reported, so they are reset between damaging and
// opening. A separate test reads and rewrites a dBASE III fixture.
void PutLe16(std::string& s, std::size_t at, unsigned v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
// Overwrites four bytes in place, lowest byte first, so at + 4 must not exceed the string's size.
// 1000000 is 0x000F4240 and is stored as 40 42 0F 00.
void PutLe32(std::string& s, std::size_t at, unsigned v) {
  for (int i = 0; i < 4; ++i) s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

class DamagedTest : public DbaseTest {
 protected:
  // A sound table NAME C 10, NR N 5, NOTIZ M with two records and memo texts.
  void MakeGood(const std::string& name) {
    auto t = db::Table::Create(ctx, Path(name), {{"NAME", 'C', 10, 0}, {"NR", 'N', 5, 0}, {"NOTIZ", 'M', 10, 0}});
    ASSERT_TRUE(t);
    for (int i = 1; i <= 2; ++i) {
      t->AppendBlank();
      t->GetField("NAME").Assign("Satz " + std::to_string(i));
      t->GetField("NR").AssignLong(i);
      t->GetField("NOTIZ").AssignMemo("Notiz " + std::to_string(i));
    }
    ASSERT_EQ(t->Flush(), db::kSuccess);
  }
  // The file header, three field descriptors of 32 bytes each and the terminator byte give 129,
  // which is also the offset of the first record.
  static constexpr std::size_t kHeaderLen = 32 + 3 * 32 + 1;
  // The leading 1 is the deletion flag, giving 26 bytes. The TRUNC case therefore keeps 129 + 26 +
  // 5 = 160 bytes and cuts into the second record. These two constants must follow the field list
  // in MakeGood.
  static constexpr std::size_t kRecordLen = 1 + 10 + 5 + 10;
};

// In the DBF header, offset 4 holds the record count, 8 the header length and 10 the record
// length. Offset 32 + 32 is the descriptor of NR, with its type at + 11 and its length at + 16.
// kHeaderLen + 1 + 15 skips the deletion flag, NAME and NR and so reaches the memo pointer of
// record 1.
TEST_F(DamagedTest, EveryKindOfDamageIsRefusedWithTheFileNamed) {
  struct Case {
    const char* name;
    std::function<void(std::string& dbf, std::string& dbt)> damage;
    bool memoFileNamed;
  } cases[] = {
      {"TINY", [](std::string& d, std::string&) { d.resize(10); }, false},
      {"TRUNC", [](std::string& d, std::string&) { d.resize(kHeaderLen + kRecordLen + 5); }, false},
      {"COUNT", [](std::string& d, std::string&) { PutLe32(d, 4, 1000000); }, false},
      {"HUGECNT", [](std::string& d, std::string&) { PutLe32(d, 4, 0xFFFFFFFFu); }, false},
      {"HDRSHORT", [](std::string& d, std::string&) { PutLe16(d, 8, 40); }, false},
      {"HDRLONG", [](std::string& d, std::string&) { PutLe16(d, 8, 60000); }, false},
      {"RECLEN", [](std::string& d, std::string&) { PutLe16(d, 10, kRecordLen + 1); }, false},
      {"FTYPE", [](std::string& d, std::string&) { d[32 + 32 + 11] = 'X'; }, false},
      {"FLEN", [](std::string& d, std::string&) { d[32 + 32 + 16] = 0; }, false},
      {"NOFIELDS",
       [](std::string& d, std::string&) {
         // Lengths and count are made to agree with a table of no fields (33 = 32 + 1, a record of
         // only the flag), so the missing fields are the only thing left to refuse.
         std::string h = d.substr(0, 32);
         PutLe32(h, 4, 0);
         PutLe16(h, 8, 33);
         PutLe16(h, 10, 1);
         d = h + "\x0D\x1A";
       },
       false},
      {"NOTERM", [](std::string& d, std::string&) { d[kHeaderLen - 1] = 'X'; }, false},
      {"VERSION", [](std::string& d, std::string&) { d[0] = 0x30; }, false},
      {"NONAME", [](std::string& d, std::string&) { d[32] = '\0'; }, false},
      {"MEMOPTR", [](std::string& d, std::string&) { d.replace(kHeaderLen + 1 + 15, 10, "     99999"); }, true},
      {"MEMOTXT", [](std::string& d, std::string&) { d.replace(kHeaderLen + 1 + 15, 10, "   12ab   "); }, true},
      {"MEMOCUT", [](std::string&, std::string& m) { m.resize(600); }, true},
      {"NOMEMO", [](std::string&, std::string& m) { m = std::string(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeGood(c.name);
    std::string dbf = ReadBytes(Path(std::string(c.name) + ".DBF"));
    std::string dbt = ReadBytes(Path(std::string(c.name) + ".DBT"));
    c.damage(dbf, dbt);
    WriteBytes(Path(std::string(c.name) + ".DBF"), dbf);
    // An empty memo string stands for a missing file, so the DBT is deleted instead of being
    // written with zero bytes.
    if (dbt.empty())
      std::filesystem::remove(Path(std::string(c.name) + ".DBT"));
    else
      WriteBytes(Path(std::string(c.name) + ".DBT"), dbt);
    // MakeGood used the same context, so old messages must go before exactly one is expected.
    messages.clear();
    ctx.errorCode = 0;
    EXPECT_FALSE(db::Table::Open(ctx, Path(c.name)));
    EXPECT_EQ(ctx.errorCode, db::kErrData);
    ASSERT_EQ(messages.size(), 1u);
    std::string named = Path(std::string(c.name) + (c.memoFileNamed ? ".DBT" : ".DBF"));
    EXPECT_NE(messages[0].find(named), std::string::npos) << messages[0];
    // Nothing was written to the refused files.
    EXPECT_EQ(ReadBytes(Path(std::string(c.name) + ".DBF")), dbf);
    if (!dbt.empty()) {
      EXPECT_EQ(ReadBytes(Path(std::string(c.name) + ".DBT")), dbt);
    }
  }
}

// Opening succeeds here, unlike with a bad memo pointer: the length inside the memo block only
// matters once that memo is read. The first memo starts at 512, with its length four bytes in.
TEST_F(DamagedTest, MemoLengthPastTheEndReadsEmptyAndIsReported) {
  MakeGood("MEMOLEN");
  std::string dbt = ReadBytes(Path("MEMOLEN.DBT"));
  PutLe32(dbt, 512 + 4, 0x7FFFFFF0u);  // first memo claims 2 GB
  WriteBytes(Path("MEMOLEN.DBT"), dbt);
  auto t = db::Table::Open(ctx, Path("MEMOLEN"));
  ASSERT_TRUE(t);
  t->Go(1);
  EXPECT_EQ(t->GetField("NOTIZ").Memo(), "");
  EXPECT_EQ(ctx.errorCode, db::kErrData);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find(Path("MEMOLEN.DBT")), std::string::npos);
  t->Go(2);
  EXPECT_EQ(t->GetField("NOTIZ").Memo(), "Notiz 2");
  // The record itself can still be changed; the damaged text is replaced by a sound one.
  t->Go(1);
  t->GetField("NOTIZ").AssignMemo("neu");
  ASSERT_EQ(t->Flush(), db::kSuccess);
  EXPECT_EQ(t->GetField("NOTIZ").Memo(), "neu");
}

TEST_F(DamagedTest, DbaseIiiMemoFixtureIsRead) {
  std::string src = std::string(QK_TEST_DATA) + "/dbase/";
  // The test writes to the table, so it works on copies and leaves the fixture unchanged.
  std::filesystem::copy_file(src + "DB3MEMO.DBF", Path("DB3MEMO.DBF"));
  std::filesystem::copy_file(src + "DB3MEMO.DBT", Path("DB3MEMO.DBT"));
  auto t = db::Table::Open(ctx, Path("db3memo"));
  ASSERT_TRUE(t) << ctx.errorText;
  ASSERT_EQ(t->RecCount(), 3);
  // The field handles follow the current record, so they are fetched once and reused after each
  // Go.
  db::Field name = t->GetField("NAME"), notiz = t->GetField("NOTIZ"), menge = t->GetField("MENGE");
  t->Go(1);
  EXPECT_EQ(name.Trimmed(), "Erster");
  EXPECT_EQ(notiz.Memo(), "Erste Notiz");
  EXPECT_DOUBLE_EQ(menge.Double(), 12.5);
  t->Go(2);
  EXPECT_EQ(notiz.Memo(), "Zweite mit Umlaut ä\r\nund Zeile");
  t->Go(3);
  EXPECT_TRUE(t->Deleted());
  EXPECT_EQ(notiz.Memo(), "");
  // A memo written into a dBASE III table keeps the dBASE III layout.
  t->Go(1);
  notiz.AssignMemo("Geändert");
  ASSERT_EQ(t->Flush(), db::kSuccess);
  // Closes the table before its bytes are read. The handles above belong to it, so later checks
  // fetch their fields anew.
  t.reset();
  std::string dbt = ReadBytes(Path("DB3MEMO.DBT"));
  ASSERT_EQ(dbt.size(), 2048u);
  // 1536 is 3 * 512, so the new text fills a fourth block. It starts there without a length in
  // front, as one byte per character, and ends with two 0x1A bytes.
  EXPECT_EQ(dbt.substr(1536, 10), "Ge\xE4ndert\x1A\x1A");
  t = db::Table::Open(ctx, Path("DB3MEMO"));
  ASSERT_TRUE(t);
  t->Go(1);
  EXPECT_EQ(t->GetField("NOTIZ").Memo(), "Geändert");
  ASSERT_EQ(t->Pack(), db::kSuccess);  // drops the deleted record and compacts the memos
  EXPECT_EQ(t->RecCount(), 2);
  t->Go(2);
  // Packing compacts the memo file, so this shows that record 2 still finds its own text
  // afterwards.
  EXPECT_EQ(t->GetField("NOTIZ").Memo(), "Zweite mit Umlaut ä\r\nund Zeile");
}

}  // namespace
