// Index tags: order, seeks (partial, numeric, next), descending, filtered and unique tags, and
// tags following every write.
#include "platform/text/text.h"
#include "tests/platform/dbase/dbase_test_util.h"

namespace {

using namespace dbtest;

class TagTest : public DbaseTest {
 protected:
  void SetUp() override {
    DbaseTest::SetUp();
    t = db::Table::Create(ctx, Path("HERST"),
                          {{"NAME", 'C', 20, 0}, {"NR", 'N', 5, 0}, {"WERT", 'N', 8, 2}, {"ORT", 'C', 10, 0}});
    ASSERT_TRUE(t);
    const struct {
      const char* name;
      int nr;
      double wert;
      const char* ort;
    } rows[] = {{"Meier", 3, 1.5, "Bonn"}, {"Abel", 7, -2.25, "Aachen"}, {"Meierhof", 3, 10, "Zell"},
                {"Zorn", 1, 0, "Bonn"},    {"Müller", 5, 99.99, "Ulm"},  {"meier", 2, 3, "Köln"}};
    for (const auto& r : rows) {
      ASSERT_EQ(t->AppendBlank(), db::kSuccess);
      t->GetField("NAME").Assign(r.name);
      t->GetField("NR").AssignLong(r.nr);
      t->GetField("WERT").AssignDouble(r.wert);
      t->GetField("ORT").Assign(r.ort);
    }
    ASSERT_EQ(t->Flush(), db::kSuccess);
    name = t->GetField("NAME");
    nr = t->GetField("NR");
  }

  std::vector<std::string> Walk() {
    std::vector<std::string> out;
    for (int rc = t->Top(); rc == db::kSuccess; rc = t->Skip()) out.push_back(name.Trimmed());
    return out;
  }
  std::vector<std::string> WalkBack() {
    std::vector<std::string> out;
    for (int rc = t->Bottom(); rc == db::kSuccess; rc = t->Skip(-1)) out.push_back(name.Trimmed());
    return out;
  }

  std::unique_ptr<db::Table> t;
  db::Field name, nr;
};

TEST_F(TagTest, CharacterTagOrdersByBytesAndWalksBothWays) {
  ASSERT_EQ(t->AddTag({"NAME", "NAME"}), db::kSuccess);
  ASSERT_EQ(t->SelectTag("name"), db::kSuccess);
  // Byte order of Windows-1252: upper case before lower case, ü (0xFC) after every ASCII letter.
  std::vector<std::string> order = {"Abel", "Meier", "Meierhof", "Müller", "Zorn", "meier"};
  EXPECT_EQ(Walk(), order);
  std::reverse(order.begin(), order.end());
  EXPECT_EQ(WalkBack(), order);
  EXPECT_EQ(t->Skip(-1), db::kBof);
  EXPECT_EQ(name.Trimmed(), "Abel");
  t->SelectTag(nullptr);
  EXPECT_EQ(t->Top(), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Meier");  // record order again
}

TEST_F(TagTest, PartialSeekFindsTheFirstKeyBeginningWithTheText) {
  t->CreateTags({{"NAME", "UPPER(NAME)"}});
  t->SelectTag("NAME");
  EXPECT_EQ(t->Seek("MEI"), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 1);  // MEIER (record 1) before MEIER (record 6) before MEIERHOF
  EXPECT_EQ(t->SeekNext("MEI"), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 6);
  EXPECT_EQ(t->SeekNext("MEI"), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Meierhof");
  EXPECT_EQ(t->SeekNext("MEI"), db::kAfter);
  EXPECT_EQ(name.Trimmed(), "Müller");
  // A key padded to its full width matches only the exact name.
  EXPECT_EQ(t->Seek("MEIER               "), db::kSuccess);
  EXPECT_EQ(t->SeekNext("MEIER               "), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 6);
  EXPECT_EQ(t->SeekNext("MEIER               "), db::kAfter);
  EXPECT_EQ(name.Trimmed(), "Meierhof");
  EXPECT_EQ(t->Seek("MEIERX"), db::kAfter);
  EXPECT_EQ(name.Trimmed(), "Müller");
  EXPECT_EQ(t->Seek("ZZZ"), db::kEof);
  EXPECT_TRUE(t->Eof());
  EXPECT_EQ(t->Seek("Müller"), db::kAfter);  // the key is upper case: MÜLLER
  EXPECT_EQ(t->Seek("MÜLLER"), db::kSuccess);
  EXPECT_EQ(t->Seek(""), db::kSuccess);  // an empty text matches every key
  EXPECT_EQ(name.Trimmed(), "Abel");
  // A text longer than the key is cut to the key length.
  EXPECT_EQ(t->Seek("ZORN                          und mehr"), db::kSuccess);
}

TEST_F(TagTest, NumericTagsSortByValueAndSeekExactly) {
  t->CreateTags({{"NR", "NR"}, {"WERT", "WERT"}});
  t->SelectTag("WERT");
  EXPECT_EQ(Walk(), (std::vector<std::string>{"Abel", "Zorn", "Meier", "meier", "Meierhof", "Müller"}));
  t->SelectTag("NR");
  EXPECT_EQ(t->SeekDouble(3), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 1);
  EXPECT_EQ(t->SeekNextDouble(3), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 3);
  EXPECT_EQ(t->SeekNextDouble(3), db::kAfter);
  EXPECT_EQ(nr.Long(), 5);
  EXPECT_EQ(t->SeekDouble(4), db::kAfter);
  EXPECT_EQ(nr.Long(), 5);
  EXPECT_EQ(t->SeekDouble(100), db::kEof);
  EXPECT_EQ(t->Seek(" 7"), db::kSuccess);  // text on a numeric tag is read as a number
  EXPECT_EQ(name.Trimmed(), "Abel");
  t->SelectTag("WERT");
  EXPECT_EQ(t->SeekDouble(-2.25), db::kSuccess);
  EXPECT_EQ(t->SeekDouble(99.99), db::kSuccess);
}

TEST_F(TagTest, SeekWithoutSelectionUsesTheFirstTagAndFailsWithoutTags) {
  EXPECT_EQ(t->Seek("A"), db::kNoTag);
  t->CreateTags({{"ORT", "ORT"}, {"NAME", "NAME"}});
  EXPECT_EQ(t->Seek("Ulm"), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Müller");
  EXPECT_EQ(t->SeekDouble(1), db::kErrParameter);  // character tag
}

TEST_F(TagTest, CompositeKeysMatchTheProgramsFormattedSeeks) {
  // Key "%-20s%10d" against NAME+STR(NR), and "%s%2d" against TRIM(NAME)+STR(NR,2,0).
  t->CreateTags({{"NAME_NR", "NAME+STR(NR)"}, {"TRIM_NR", "TRIM(NAME)+STR(NR,2,0)"}});
  t->SelectTag("NAME_NR");
  EXPECT_EQ(t->Tags()[0]->KeyLength(), 30);
  EXPECT_EQ(t->Seek(plat::Format("%-20s%10d", "Meierhof", 3)), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Meierhof");
  EXPECT_EQ(t->Seek(plat::Format("%-20s%10d", "Meier", 2)), db::kAfter);
  t->SelectTag("TRIM_NR");
  EXPECT_EQ(t->Tags()[1]->KeyLength(), 22);
  EXPECT_EQ(t->Seek(plat::Format("%s%2d", "Zorn", 1)), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Zorn");
  EXPECT_EQ(t->Seek(plat::Format("%s%2d", "Meier", 3)), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 1);
}

TEST_F(TagTest, DescendingTagReversesOrderAndSeeks) {
  t->CreateTags({{"D", "NAME", "", 0, true}, {"DN", "NR", "", 0, true}});
  t->SelectTag("D");
  EXPECT_EQ(Walk(), (std::vector<std::string>{"meier", "Zorn", "Müller", "Meierhof", "Meier", "Abel"}));
  EXPECT_EQ(t->Seek("Mei"), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Meierhof");
  EXPECT_EQ(t->Seek("N"), db::kAfter);  // next in descending order
  EXPECT_EQ(name.Trimmed(), "Müller");
  t->SelectTag("DN");
  EXPECT_EQ(t->SeekDouble(3), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 1);  // equal keys keep record order
  EXPECT_EQ(t->SeekNextDouble(3), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 3);
  EXPECT_EQ(t->SeekDouble(4), db::kAfter);
  EXPECT_EQ(nr.Long(), 3);
}

TEST_F(TagTest, FilteredTagHoldsOnlyMatchingRecordsAndFollowsChanges) {
  t->CreateTags({{"BONN", "NAME", "ORT = 'Bonn'"}});
  t->SelectTag("BONN");
  EXPECT_EQ(Walk(), (std::vector<std::string>{"Meier", "Zorn"}));
  EXPECT_EQ(t->Seek("Abel"), db::kAfter);
  t->Go(5);  // Müller, Ulm: outside the tag
  EXPECT_EQ(t->Skip(1), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Zorn");  // the next key after Müller's place
  t->Go(5);
  t->GetField("ORT").Assign("Bonn");
  ASSERT_EQ(t->Flush(), db::kSuccess);
  EXPECT_EQ(Walk(), (std::vector<std::string>{"Meier", "Müller", "Zorn"}));
  t->Go(1);
  t->GetField("ORT").Assign("Berlin");
  t->Flush();
  EXPECT_EQ(Walk(), (std::vector<std::string>{"Müller", "Zorn"}));
  EXPECT_EQ(t->AddTag({"BAD", "NAME", "NR + 1"}), db::kErrExpression);  // filter not logical
}

TEST_F(TagTest, TagsFollowAppendsAndChangedKeys) {
  t->CreateTags({{"NAME", "NAME"}, {"NR", "NR"}});
  t->SelectTag("NAME");
  t->AppendBlank();
  name.Assign("Baum");
  nr.AssignLong(4);
  t->Flush();
  EXPECT_EQ(Walk(), (std::vector<std::string>{"Abel", "Baum", "Meier", "Meierhof", "Müller", "Zorn", "meier"}));
  ASSERT_EQ(t->Seek("Zorn"), db::kSuccess);
  name.Assign("Aaron");
  EXPECT_EQ(t->Skip(1), db::kSuccess);  // writes first, then moves on from the new place
  EXPECT_EQ(name.Trimmed(), "Abel");
  t->SelectTag("NR");
  EXPECT_EQ(t->SeekDouble(4), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Baum");
  EXPECT_EQ(t->Reindex(), db::kSuccess);
  EXPECT_EQ(t->SeekDouble(4), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Baum");
}

// A tag is built when it is first used. Writes made while a tag is unused (appends, changed
// keys, deletions, a unique tag refusing a duplicate) are all in it when it is used, in the same
// order a rebuild from the records gives.
TEST_F(TagTest, TagUsedFirstAfterWritesHoldsThem) {
  t->CreateTags({{"NAME", "NAME"}, {"NR", "NR"}, {"U", "ORT", "", db::kUniqueContinue}});
  t->SelectTag("NR");
  ASSERT_EQ(t->SeekDouble(5), db::kSuccess);  // builds NR only
  name.Assign("Baum");
  t->AppendBlank();  // writes the change, then appends
  name.Assign("Aaron");
  nr.AssignLong(9);
  t->GetField("ORT").Assign("Bonn");  // a duplicate for the unique tag
  ASSERT_EQ(t->Flush(), db::kSuccess);
  t->Go(4);
  ASSERT_EQ(t->Delete(), db::kSuccess);
  ASSERT_EQ(t->Flush(), db::kSuccess);

  t->SelectTag("NAME");
  const std::vector<std::string> byName = Walk();
  EXPECT_EQ(byName, (std::vector<std::string>{"Aaron", "Abel", "Baum", "Meier", "Meierhof", "Zorn", "meier"}));
  t->SelectTag("U");
  EXPECT_EQ(t->Tags()[2]->KeyCount(), 5);  // Bonn three times: the first one stays
  const std::vector<std::string> byPlace = Walk();
  t->SelectTag("NR");
  const std::vector<std::string> byNumber = Walk();

  ASSERT_EQ(t->Reindex(), db::kSuccess);
  t->SelectTag("NAME");
  EXPECT_EQ(Walk(), byName);
  t->SelectTag("U");
  EXPECT_EQ(Walk(), byPlace);
  t->SelectTag("NR");
  EXPECT_EQ(Walk(), byNumber);
  EXPECT_EQ(t->SeekDouble(9), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Aaron");
}

TEST_F(TagTest, UniqueTagsRefuseOrLeaveOutDuplicates) {
  t->CreateTags({{"U25", "STR(NR,5,0)", "", db::kUniqueContinue}});
  t->SelectTag("U25");
  EXPECT_EQ(t->Tags()[0]->KeyCount(), 5);  // NR 3 twice: the later record stays out
  EXPECT_EQ(t->Seek("    3"), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 1);
  EXPECT_EQ(t->SeekNext("    3"), db::kAfter);
  // A record with a duplicate key is stored but not found through the tag.
  t->AppendBlank();
  name.Assign("Doppelt");
  nr.AssignLong(7);
  EXPECT_EQ(t->Flush(), db::kSuccess);
  EXPECT_EQ(t->RecCount(), 7);
  EXPECT_EQ(t->Tags()[0]->KeyCount(), 5);
  // When the first record leaves the key, the duplicate takes its place.
  t->Go(1);
  nr.AssignLong(8);
  t->Flush();
  EXPECT_EQ(t->Seek("    3"), db::kSuccess);
  EXPECT_EQ(t->RecNo(), 3);

  t->CreateTags({{"U20", "NAME", "", db::kUnique}});
  t->SelectTag("U20");
  t->AppendBlank();
  name.Assign("Abel");
  EXPECT_EQ(t->Flush(), db::kUnique);  // refused: the appended record is dropped
  EXPECT_EQ(t->RecCount(), 7);
  EXPECT_TRUE(t->Eof());
  t->Go(4);
  name.Assign("Abel");
  EXPECT_EQ(t->Flush(), db::kUnique);  // refused: the record keeps its stored name
  EXPECT_EQ(name.Trimmed(), "Zorn");
  t->AppendBlank();
  name.Assign("Neu");
  EXPECT_EQ(t->Flush(), db::kSuccess);
  EXPECT_EQ(t->RecCount(), 8);
}

TEST_F(TagTest, BadTagsAreReportedAndTheOthersBuilt) {
  int rc = t->CreateTags({{"GUT", "NAME"}, {"FALSCH", "NICHTDA+NAME"}, {"AUCH", "STR(NR"}, {"GUT2", "NR"}});
  EXPECT_EQ(rc, db::kErrExpression);
  ASSERT_EQ(t->Tags().size(), 2u);
  EXPECT_EQ(t->Tags()[0]->Name(), "GUT");
  EXPECT_EQ(t->Tags()[1]->Name(), "GUT2");
  ASSERT_GE(messages.size(), 2u);
  EXPECT_NE(messages[0].find("FALSCH"), std::string::npos);
  EXPECT_NE(messages[0].find("HERST.DBF"), std::string::npos);
  EXPECT_EQ(t->GetTag("FEHLT"), nullptr);
  EXPECT_EQ(ctx.errorCode, db::kErrTagName);
  EXPECT_EQ(t->SelectTag("FEHLT"), db::kErrTagName);
  EXPECT_EQ(t->AddTag({"gut", "ORT"}), db::kErrTagName);  // names compare without case
  EXPECT_EQ(t->TagDefs().size(), 2u);
}

TEST_F(TagTest, ExpressionKeysFromTheProgramsTables) {
  // Keys of the shapes the tables use: STR with width and decimals, LEFT, UPPER(LEFT()).
  t->CreateTags({{"K_WEITE", "STR(WERT, 5, 3)+STR(NR, 5, 3)"},
                 {"PRIM", "LEFT(NAME,3)+STR(NR,10,1)"},
                 {"KEYORT", "UPPER(LEFT(ORT,1))"}});
  t->SelectTag("K_WEITE");
  EXPECT_EQ(t->Tags()[0]->KeyLength(), 10);
  EXPECT_EQ(t->Seek("1.5003.000"), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "Meier");
  EXPECT_EQ(t->Seek("99.993.000"), db::kAfter);  // 99.99 does not fit 3 decimals in 5
  EXPECT_EQ(t->Seek("99.995.000"), db::kSuccess);
  t->SelectTag("PRIM");
  EXPECT_EQ(t->Seek("Mei       3.0"), db::kSuccess);
  t->SelectTag("KEYORT");
  EXPECT_EQ(t->Tags()[2]->KeyLength(), 1);
  EXPECT_EQ(t->Seek("K"), db::kSuccess);
  EXPECT_EQ(name.Trimmed(), "meier");
}

}  // namespace
