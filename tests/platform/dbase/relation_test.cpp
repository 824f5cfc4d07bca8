// Query relations: filter and sort over a master with a slave, the way the article search
// walks system-article assignments and their articles.
#include "platform/text/text.h"
#include "tests/platform/dbase/dbase_test_util.h"

namespace {

using namespace dbtest;

// Runs queries and sorts over a relation whose master holds system-to-article links and whose
// slave holds the articles, found through the article number. SetUp fills both tables, joins them
// and selects the master's SEARCH tag, so each test starts from the same six links and four
// articles. SetQuery and SetSort describe the result; Top collects it, and Skip moves through it
// while carrying the slave along. Walk turns that pass into strings the tests compare, and leaves
// the relation at its end.
class RelationTest : public DbaseTest {
 protected:
  void SetUp() override {
    DbaseTest::SetUp();
    sysarti =
        db::Table::Create(ctx, Path("SYSARTI"),
                          {{"SYSNR", 'N', 10, 0}, {"ARTNR", 'C', 30, 0}, {"DURCHM", 'N', 4, 0}, {"SORT", 'C', 8, 0}},
                          {{"PRIMKEY", "ARTNR"}, {"SEARCH", "STR (SYSNR, 10, 0) + STR(DURCHM, 4, 0)"}});
    artikel =
        db::Table::Create(ctx, Path("ARTIKEL"), {{"ARTNR", 'C', 30, 0}, {"ARTBEZ1", 'C', 20, 0}, {"ENABLE", 'N', 1, 0}},
                          {{"PRIMKEY", "ARTNR"}});
    ASSERT_TRUE(sysarti && artikel);
    // The links cover the edge cases: A-2 and A-3 share SORT 10, A-1 belongs to two systems, and
    // OHNE has no record in ARTIKEL.
    const struct {
      int sys;
      const char* art;
      int d;
      const char* sort;
    } links[] = {{10, "A-1", 130, "20"}, {10, "A-2", 130, "10"}, {10, "A-3", 130, "10"},
                 {10, "A-4", 150, "05"}, {20, "A-1", 130, "01"}, {10, "OHNE", 130, "30"}};
    for (const auto& l : links) {
      sysarti->AppendBlank();
      sysarti->GetField("SYSNR").AssignLong(l.sys);
      sysarti->GetField("ARTNR").Assign(l.art);
      sysarti->GetField("DURCHM").AssignLong(l.d);
      sysarti->GetField("SORT").Assign(l.sort);
    }
    sysarti->Flush();
    const struct {
      const char* art;
      const char* bez;
      int enable;
    } arts[] = {{"A-1", "Rohr", 1}, {"A-2", "Bogen", 1}, {"A-3", "Abzweig", 0}, {"A-4", "Haube", 1}};
    for (const auto& a : arts) {
      artikel->AppendBlank();
      artikel->GetField("ARTNR").Assign(a.art);
      artikel->GetField("ARTBEZ1").Assign(a.bez);
      artikel->GetField("ENABLE").AssignLong(a.enable);
    }
    artikel->Flush();
    rel = std::make_unique<db::Relation>(*sysarti);
    ASSERT_EQ(rel->AddSlave(*artikel, "ARTNR", "PRIMKEY"), db::kSuccess);
    sysarti->SelectTag("SEARCH");
  }

  // (article number, designation) of every record of the relation.
  std::vector<std::string> Walk() {
    std::vector<std::string> out;
    // Both fields are fetched once and read whichever record their table stands on, so they follow
    // each Skip of the relation.
    db::Field art = sysarti->GetField("ARTNR"), bez = artikel->GetField("ARTBEZ1");
    for (int rc = rel->Top(); rc == db::kSuccess; rc = rel->Skip(1)) out.push_back(art.Trimmed() + "/" + bez.Trimmed());
    return out;
  }

  // The relation is declared after the tables it is built on, so it is destroyed before them.
  std::unique_ptr<db::Table> sysarti, artikel;
  std::unique_ptr<db::Relation> rel;
};

TEST_F(RelationTest, QueryAndSortAcrossMasterAndSlave) {
  // The padded formats yield "SYSNR=        10" and "DURCHM= 130"; the parser has to accept blanks
  // before a number.
  ASSERT_EQ(rel->SetQuery(plat::Format("(SYSARTI->SYSNR=%10d).AND.(SYSARTI->DURCHM=%4d)", 10, 130)), db::kSuccess);
  ASSERT_EQ(rel->SetSort("SYSARTI->SORT+ARTIKEL->ARTBEZ1"), db::kSuccess);
  // SORT 10 twice: the designation decides (Abzweig before Bogen); OHNE has no article.
  EXPECT_EQ(Walk(), (std::vector<std::string>{"A-3/Abzweig", "A-2/Bogen", "A-1/Rohr", "OHNE/"}));
  EXPECT_EQ(rel->Count(), 4);
  EXPECT_TRUE(rel->Eof());
  EXPECT_TRUE(sysarti->Eof());
  ASSERT_EQ(rel->Bottom(), db::kSuccess);
  EXPECT_EQ(sysarti->GetField("ARTNR").Trimmed(), "OHNE");
  EXPECT_TRUE(artikel->Eof());  // no matching article: blank
  EXPECT_EQ(rel->Skip(-1), db::kSuccess);
  EXPECT_EQ(artikel->GetField("ARTBEZ1").Trimmed(), "Rohr");
  // From A-1, the third of four results, there are just two records to go back. The move stops on
  // the first one and reports kBof, with the slave positioned to match.
  EXPECT_EQ(rel->Skip(-5), db::kBof);
  EXPECT_EQ(artikel->GetField("ARTBEZ1").Trimmed(), "Abzweig");
}

TEST_F(RelationTest, SlaveFieldsInTheQueryAndNoSortKeepsTagOrder) {
  // An unqualified name means a master field, while a slave field needs its alias. A-3 drops out
  // because ENABLE is 0, and OHNE because its missing article supplies no 1.
  ASSERT_EQ(rel->SetQuery("SYSNR = 10 .and. ARTIKEL->ENABLE = 1"), db::kSuccess);
  // Without a sort the master's tag SEARCH decides: by system, then diameter, then record.
  EXPECT_EQ(Walk(), (std::vector<std::string>{"A-1/Rohr", "A-2/Bogen", "A-4/Haube"}));
  sysarti->SelectTag(nullptr);
  ASSERT_EQ(rel->SetQuery(""), db::kSuccess);
  // All six links count, OHNE included: a master record without a slave still belongs to the
  // result.
  EXPECT_EQ(rel->Count(), 6);
}

TEST_F(RelationTest, EmptyResultAndQueryOnTheMastersOwnFieldNames) {
  ASSERT_EQ(rel->SetQuery("SYSNR=99"), db::kSuccess);
  EXPECT_EQ(rel->Top(), db::kEof);
  EXPECT_EQ(rel->Skip(1), db::kEof);
  EXPECT_EQ(rel->Count(), 0);
}

TEST_F(RelationTest, BrokenQueryFindsNothingAndIsReported) {
  EXPECT_EQ(rel->SetQuery("SYSNR = "), db::kErrExpression);
  EXPECT_EQ(ctx.errorCode, db::kErrExpression);
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("SYSARTI.DBF"), std::string::npos);
  // After a failed SetQuery the relation returns the error from Top instead of running an earlier
  // query; the next valid SetQuery makes it usable again.
  EXPECT_EQ(rel->Top(), db::kErrExpression);
  EXPECT_EQ(rel->Count(), 0);
  EXPECT_EQ(rel->SetQuery("SYSNR"), db::kErrExpression);  // not a logical expression
  ASSERT_EQ(rel->SetQuery("SYSNR = 20"), db::kSuccess);
  EXPECT_EQ(Walk(), (std::vector<std::string>{"A-1/Rohr"}));
}

TEST_F(RelationTest, UserTextGoesInOnlyAsALiteralOrVariable) {
  std::string hostile = "A-1' .OR. 'x'='x";
  // The text contains single quotes, so Literal must delimit it with another character. Inside
  // single quotes it would read ARTNR = 'A-1' .OR. 'x'='x', which is true for all six links.
  ASSERT_EQ(rel->SetQuery("ARTNR = " + *db::Literal(hostile)), db::kSuccess);
  EXPECT_EQ(rel->Count(), 0);
  // A text holding every delimiter cannot be a literal; it goes in as a variable.
  std::string all = "A-1\"'] .OR. .T.";
  EXPECT_FALSE(db::Literal(all));
  rel->Vars().Set("ART", all);
  ASSERT_EQ(rel->SetQuery("ARTNR = M->ART"), db::kSuccess);
  EXPECT_EQ(rel->Count(), 0);
  // A new value needs no new SetQuery, because the Top inside Walk evaluates the variable again.
  // A-1 appears twice since systems 10 and 20 both link to it.
  rel->Vars().Set("ART", "A-1");
  EXPECT_EQ(Walk(), (std::vector<std::string>{"A-1/Rohr", "A-1/Rohr"}));
}

TEST_F(RelationTest, RecordsThatStopMatchingAreSkippedAndDeletedOnesFiltered) {
  ASSERT_EQ(rel->SetQuery("SYSNR = 10 .AND. DELETED() = .F."), db::kSuccess);
  db::Field art = sysarti->GetField("ARTNR");
  ASSERT_EQ(rel->Top(), db::kSuccess);
  ASSERT_EQ(rel->Count(), 5);
  std::vector<std::string> seen{art.Trimmed()};
  // Change later records of the collected result so that they no longer match.
  sysarti->Go(2);
  sysarti->GetField("SYSNR").AssignLong(30);
  sysarti->Flush();
  sysarti->Go(3);
  sysarti->Delete();
  sysarti->Flush();
  // Go(2) and Go(3) moved the master by hand, yet Skip continues from the relation's own place
  // after A-1. A-2 now has SYSNR 30 and A-3 is deleted, so the query must be checked again on each
  // collected record to pass them over.
  for (int rc = rel->Skip(1); rc == db::kSuccess; rc = rel->Skip(1)) seen.push_back(art.Trimmed());
  EXPECT_EQ(seen, (std::vector<std::string>{"A-1", "OHNE", "A-4"}));
  EXPECT_EQ(rel->Top(), db::kSuccess);  // a new Top collects again
  EXPECT_EQ(rel->Count(), 3);
}

TEST_F(RelationTest, SlavesFollowAManualMoveOfTheMaster) {
  sysarti->Go(4);
  // The lookup uses the master's current record: record 4 holds A-4, whose designation is Haube.
  ASSERT_EQ(rel->PositionSlaves(), db::kSuccess);
  EXPECT_EQ(artikel->GetField("ARTBEZ1").Trimmed(), "Haube");
  EXPECT_EQ(rel->AddSlave(*artikel, "ARTNR", "FEHLT"), db::kErrTagName);
  auto other = db::Table::Create(ctx, Path("FREMD"), {{"ARTNR", 'C', 30, 0}}, {{"PRIMKEY", "ARTNR"}});
  ASSERT_TRUE(other);
  // A parent must belong to the relation already.
  EXPECT_EQ(rel->AddSlave(*artikel, "ARTNR", "PRIMKEY", other.get()), db::kErrParameter);
  // ARTIKEL joined the relation in SetUp, so it may itself be the parent of a further slave.
  EXPECT_EQ(rel->AddSlave(*other, "ARTNR", "PRIMKEY", artikel.get()), db::kSuccess);
}

TEST_F(RelationTest, NumericSortAndSortOnSlaveOnly) {
  ASSERT_EQ(rel->SetSort("ARTIKEL->ARTBEZ1"), db::kSuccess);
  ASSERT_EQ(rel->SetQuery("SYSNR=10"), db::kSuccess);
  // OHNE comes first because its missing article gives a blank sort key, and blanks sort before
  // letters.
  EXPECT_EQ(Walk(), (std::vector<std::string>{"OHNE/", "A-3/Abzweig", "A-2/Bogen", "A-4/Haube", "A-1/Rohr"}));
  // Replacing the sort keeps the query, so the same five links return, now ordered by a numeric
  // key.
  ASSERT_EQ(rel->SetSort("DURCHM"), db::kSuccess);
  std::vector<long> d;
  for (int rc = rel->Top(); rc == db::kSuccess; rc = rel->Skip()) d.push_back(sysarti->GetField("DURCHM").Long());
  EXPECT_EQ(d, (std::vector<long>{130, 130, 130, 130, 150}));
}

}  // namespace
