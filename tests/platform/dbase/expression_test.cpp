// The dBASE expression evaluator as a table of cases, and literal quoting.
#include "platform/dbase/expression_program.h"
#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"
#include "tests/platform/dbase/dbase_test_util.h"

namespace {

using namespace dbtest;

// Evaluates dBASE expressions against a one-record table and compares type, value and static
// length with expected results. SetUp creates and fills the table, and its single record stays
// current while tests parse expressions against it. Parse returns nothing and fills an error text
// when an expression is refused; otherwise the result is evaluated on demand. Further tests cover
// values supplied as variables, the quoting of text into literals, and the conversion between date
// texts and Julian day numbers.
class ExpressionTest : public DbaseTest {
 protected:
  void SetUp() override {
    // The base class creates the folder and the message hook, which Path and ctx rely on below.
    DbaseTest::SetUp();
    t = db::Table::Create(ctx, Path("WAERME"),
                          {{"HERSTELLER", 'C', 12, 0},
                           {"TYP", 'C', 6, 0},
                           {"BRST", 'N', 2, 0},
                           {"QN", 'N', 12, 5},
                           {"HAND", 'L', 1, 0},
                           {"DATUM", 'D', 8, 0},
                           {"NOTIZ", 'M', 10, 0}});
    ASSERT_TRUE(t);
    t->AppendBlank();
    t->GetField("HERSTELLER").Assign("Müller");
    t->GetField("TYP").Assign("AB 12");
    t->GetField("BRST").AssignLong(7);
    t->GetField("QN").AssignDouble(12.5);
    t->GetField("HAND").AssignBool(true);
    t->GetField("DATUM").Assign("20240301");
    ASSERT_EQ(t->Flush(), db::kSuccess);
  }
  // TearDown runs CloseAll while this pointer still holds the table. The pointer is then destroyed
  // before ctx, because members of a derived class go before those of its base.
  std::unique_ptr<db::Table> t;
};

TEST_F(ExpressionTest, CasesEvaluateToTheDbaseResult) {
  struct Case {
    const char* expr;
    char type;
    const char* text;  // UTF-8 for C results; numbers with %.15g; dates YYYYMMDD; .T./.F.
  } cases[] = {
      // fields and concatenation (widths are the field widths)
      {"HERSTELLER", 'C', "Müller      "},
      {"HERSTELLER+TYP", 'C', "Müller      AB 12 "},
      {"HERSTELLER-TYP", 'C', "MüllerAB 12       "},
      {"TRIM(HERSTELLER)+'/'", 'C', "Müller/"},
      {"brst", 'N', "7"},
      {"QN*2+1", 'N', "26"},
      {"-QN", 'N', "-12.5"},
      {"QN/0", 'N', "0"},
      // STR and the other functions
      {"STR(BRST)", 'C', "         7"},
      {"STR (BRST, 4, 0)", 'C', "   7"},
      {"STR(QN,10,1)", 'C', "      12.5"},
      {"STR(QN,4,2)", 'C', "12.5"},
      {"STR(12345,3)", 'C', "***"},
      {"STR(-0.001,5,2)", 'C', " 0.00"},
      {"UPPER(HERSTELLER)", 'C', "MÜLLER      "},
      {"LOWER(TYP)", 'C', "ab 12 "},
      {"LEFT(HERSTELLER,3)", 'C', "Mül"},
      {"RIGHT(TYP,3)", 'C', "12 "},
      {"SUBSTR(TYP,4,2)", 'C', "12"},
      {"SUBSTR(TYP,4)", 'C', "12 "},
      {"LTRIM('  x ')", 'C', "x "},
      {"ALLTRIM('  x ')", 'C', "x"},
      {"RTRIM(TYP)", 'C', "AB 12"},
      {"SPACE(3)+'|'", 'C', "   |"},
      {"VAL('  3.5abc')", 'N', "3.5"},
      {"IIF(HAND, 'ja', 'no')", 'C', "ja"},
      {"DTOS(DATUM)", 'C', "20240301"},
      {"DATUM + 1", 'D', "20240302"},
      {"DATUM - 1", 'D', "20240229"},
      {"RECNO()", 'N', "1"},
      {"RECCOUNT()", 'N', "1"},
      {"ABS(-2)+INT(2.7)", 'N', "4"},
      // comparisons: texts over the length of the right side
      {"HERSTELLER = 'Mü'", 'L', ".T."},
      {"'Mü' = HERSTELLER", 'L', ".F."},
      {"HERSTELLER = ''", 'L', ".T."},
      {"HERSTELLER == 'Müller'", 'L', ".T."},
      {"HERSTELLER == 'Mü'", 'L', ".F."},
      {"HERSTELLER <> 'Meier'", 'L', ".T."},
      {"HERSTELLER # 'Mü'", 'L', ".F."},
      {"HERSTELLER > 'Ma' .AND. HERSTELLER < 'N'", 'L', ".T."},
      {"HERSTELLER < 'Mz'", 'L', ".F."},  // bytes: ü (0xFC) sorts after z
      {"TYP >= 'AB 12' .and. TYP <= 'AB 12\xC3\xBF\xC3\xBF'", 'L', ".T."},
      {"'B 1' $ TYP", 'L', ".T."},
      {"'b' $ TYP", 'L', ".F."},
      {"QN >= 12.500000 .and. QN <= 12.5", 'L', ".T."},
      {"QN > 12.5", 'L', ".F."},
      {"BRST=7 .AND. HAND=.T.", 'L', ".T."},
      {"HAND = .F. .OR. BRST <> 7", 'L', ".F."},
      {".NOT. HAND", 'L', ".F."},
      {"DELETED()=.F.", 'L', ".T."},
      {"(BRST=1 .or. BRST=7) .and. HAND", 'L', ".T."},
      {"DATUM > DATUM - 1", 'L', ".T."},
      {"WAERME->BRST = 7", 'L', ".T."},
      {"[a'b\"c] = 'a'", 'L', ".T."},  // [..] may hold both quotes; 'a' compares over 1 char
  };
  for (const Case& c : cases) {
    std::string error;
    auto e = db::Expression::Parse(c.expr, {t.get()}, nullptr, &error);
    ASSERT_TRUE(e) << c.expr << ": " << error;
    EXPECT_EQ(e->Type(), c.type) << c.expr;
    // Numbers are formatted here with 15 significant digits; texts, dates and logicals use the
    // expression's own text form.
    std::string got = c.type == 'N' ? plat::Format("%.15g", e->Number()) : e->TextUtf8();
    EXPECT_EQ(got, c.text) << c.expr;
  }
}

// Length is fixed at parse time from field widths and constant arguments, not from the current
// record. TRIM(HERSTELLER)+STR(BRST,2,0) gives 12 + 2 = 14 although its value now has 8
// characters. LEFT with 15 stays at the field's 12, and IIF takes the longer branch, 6 against 1.
TEST_F(ExpressionTest, StaticLengthsGiveTheKeyWidth) {
  struct Case {
    const char* expr;
    int length;
  } cases[] = {{"HERSTELLER", 12},        {"TRIM(HERSTELLER)+STR(BRST,2,0)", 14},
               {"STR(QN)", 10},           {"LEFT(HERSTELLER,15)", 12},
               {"LEFT(HERSTELLER,4)", 4}, {"SUBSTR(TYP,2,3)", 3},
               {"UPPER(LEFT(TYP,1))", 1}, {"DTOS(DATUM)+TYP", 14},
               {"IIF(HAND,TYP,'x')", 6}};
  for (const Case& c : cases) {
    std::string error;
    auto e = db::Expression::Parse(c.expr, {t.get()}, nullptr, &error);
    ASSERT_TRUE(e) << c.expr << ": " << error;
    EXPECT_EQ(e->Length(), c.length) << c.expr;
  }
}

// Covers syntax errors, unknown names, wrong argument types and counts, a memo field used as a
// value, and M->WERT, which fails because no variables are passed. Each refusal must also give an
// error text.
TEST_F(ExpressionTest, BadExpressionsAreRefusedWithAReason) {
  const char* cases[] = {
      "",      "NICHTDA", "HERSTELLER +",    "STR(HERSTELLER)", "BRST = 'x'", "HAND > .T.", "(BRST = 1",     "'offen",
      "NOTIZ", "FOO(1)",  "BRST .AND. HAND", "STR(1,2,3,4)",    "X->BRST",    "M->WERT",    "BRST = 1 BRST", ".X."};
  for (const char* c : cases) {
    std::string error;
    EXPECT_FALSE(db::Expression::Parse(c, {t.get()}, nullptr, &error)) << c;
    EXPECT_FALSE(error.empty()) << c;
  }
}

TEST_F(ExpressionTest, VariablesCarryValuesOutsideTheText) {
  db::Variables vars;
  vars.Set("NAME", "Müller");
  vars.SetNumber("N", 7);
  vars.SetLogical("B", true);
  std::string error;
  // m->n finds the variable set as "N", so variable names ignore case.
  auto e = db::Expression::Parse("HERSTELLER = M->NAME .AND. BRST = m->n .AND. HAND = M->B", {t.get()}, &vars, &error);
  ASSERT_TRUE(e) << error;
  EXPECT_TRUE(e->Logical());
  // The parsed expression reads the variable again at each evaluation, so vars must outlive e.
  // Pasted between single quotes into the text, this value would make the condition true through
  // 'a'='a'.
  vars.Set("NAME", "x' .OR. 'a'='a");
  EXPECT_FALSE(e->Logical());  // the value is compared, never parsed
}

// Double quotes are tried first, then single quotes, then brackets. Brackets fail only when the
// text contains a closing one, so a text with both quotes and ] has no literal and gives nullopt.
// Callers must handle that case.
TEST(LiteralTest, PicksADelimiterTheTextLacks) {
  EXPECT_EQ(db::Literal("abc"), "\"abc\"");
  EXPECT_EQ(db::Literal("a\"b"), "'a\"b'");
  EXPECT_EQ(db::Literal("a\"b'c"), "[a\"b'c]");
  EXPECT_EQ(db::Literal("a[b"), "\"a[b\"");
  EXPECT_EQ(db::Literal("a\"b'c]"), std::nullopt);
  EXPECT_EQ(db::Literal(""), "\"\"");
}

TEST_F(ExpressionTest, LiteralsNeverChangeTheExpression) {
  // Whatever a user types, the quoted text is one string literal.
  const char* inputs[] = {"x' .OR. 'a'='a", "x\" .OR. \"a\"=\"a", "x] .OR. [a]=[a", "O'Neil \"Bob\"", "a'b\"c"};
  for (const char* in : inputs) {
    auto lit = db::Literal(in);
    ASSERT_TRUE(lit) << in;
    std::string error;
    auto e = db::Expression::Parse("HERSTELLER = " + *lit, {t.get()}, nullptr, &error);
    ASSERT_TRUE(e) << in << ": " << error;
    // If part of an input escaped its literal, the added .OR. would make the result true; the node
    // count below also catches changes that leave the result false.
    EXPECT_FALSE(e->Logical()) << in;
    const auto& prog = e->Compiled();
    EXPECT_EQ(prog.nodes.size(), 3u) << in;  // field, literal, comparison
  }
}

// Date texts and Julian day numbers: the reference day 1970-01-01 is JD 2440588; a day beyond the
// month's end counts on into the next month; the range ends at the years 1 and 9999.
TEST(DbaseDates, JulianDayNumbersOfTheCivilCalendar) {
  struct Fall {
    const char* text;
    double julian;
  };
  for (const Fall& f : {Fall{"19700101", 2440588}, Fall{"20000229", 2451604}, Fall{"20240301", 2460371},
                        Fall{"00010101", 1721426}, Fall{"99991231", 5373484}}) {
    EXPECT_EQ(db::DateTextToJulian(f.text), f.julian) << f.text;
    EXPECT_EQ(db::JulianToDateText(f.julian), f.text) << f.text;
  }
  // 2023 has no 29 February, so the day counts on to 1 March.
  EXPECT_EQ(db::JulianToDateText(db::DateTextToJulian("20230229")), "20230301");
  EXPECT_EQ(db::JulianToDateText(db::DateTextToJulian("20240431")), "20240501");
  // Wrong lengths, non-digits, month 13, day 0 and day 32 give 0, as does a blank date. Only days
  // up to 31 may run over into the next month.
  for (const char* falsch : {"", "2024011", "2024-1-1", "20241301", "20240100", "20240132", "        "})
    EXPECT_EQ(db::DateTextToJulian(falsch), 0.0) << falsch;
  EXPECT_EQ(db::JulianToDateText(0), std::string(8, ' '));
  // 5373485 is one day past 31 December 9999, so it gives eight blanks, just as 0 does.
  EXPECT_EQ(db::JulianToDateText(5373485), std::string(8, ' '));
}

}  // namespace
