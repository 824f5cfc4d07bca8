// Expressions and templates of the forms, and the reading of rich text.
#include <gtest/gtest.h>

#include <map>

#include "platform/report/expression.h"

namespace {

using namespace plat::report;

// Answers lookups from a map and records each miss, so a test can check both the result of an
// expression and the names it asked for in vain.
class MapScope : public Scope {
 public:
  // The transparent comparator lets find() take a string_view without building a std::string
  // first.
  std::map<std::string, Value, std::less<>> values;
  // One entry per failed lookup, in order and with repeats, so its size also tells how often an
  // unknown name was asked for.
  std::vector<std::string> missing;
  int page = 3;
  const Value* Lookup(std::string_view name) override {
    auto it = values.find(name);
    // The pointer leads into the map itself. Adding other names leaves it valid, but a Set() of
    // the same name changes the value behind it.
    if (it != values.end()) return &it->second;
    missing.emplace_back(name);
    return nullptr;
  }
  int PageNumber() const override { return page; }
  void Set(const std::string& name, const std::string& text, ValueKind kind = ValueKind::Text) {
    values[name] = Value{kind, text, {}};
  }
};

// Parses and evaluates in one step. A parse error is recorded with EXPECT, because gtest's ASSERT
// macros cannot be used in a function that returns a value.
ExprValue Eval(const std::string& source, MapScope& scope) {
  Expression e;
  std::string error;
  EXPECT_TRUE(Expression::Parse(source, e, error)) << source << ": " << error;
  return e.Evaluate(scope);
}

// Every call builds a new scope, so changed values and recorded misses do not carry over from one
// test to another.
MapScope StandardScope() {
  MapScope s;
  s.Set("Kopfdruck", "1", ValueKind::Boolean);
  s.Set("Bemerk", "0", ValueKind::Boolean);
  s.Set("FktNW", "0");  // a flag handed over as text
  s.Set("InfoFlag", "0", ValueKind::Number);
  s.Set("Wert", "12,5", ValueKind::Number);
  // Point for the thousands and comma for the decimals: the case "Betrag = 1234.5" holds only if
  // both are read that way.
  s.Set("Betrag", "1.234,50", ValueKind::Number);
  // Six characters but seven bytes in UTF-8. The Len, Left and Mid cases therefore fail if the
  // functions count bytes.
  s.Set("Name", "Müller");
  // Only blanks, which Empty() is expected to treat like no text at all.
  s.Set("Leer", "  ");
  s.Set("Zahltext", "7");
  return s;
}

TEST(ReportExpression, EvaluatesConditionsAsTheFormsUseThem) {
  // Some cases also pin down rules of the language. "+" binds tighter than "=", so "Mül" and "er"
  // are joined before the comparison. Mid counts from 1, so Mid(Name, 2, 3) starts at the "ü". A
  // division by zero gives 0 instead of an error, and "and", "or" and "not" may also be written as
  // symbols.
  const struct {
    const char* expr;
    bool truth;
  } cases[] = {
      {"Kopfdruck", true},
      {"not Kopfdruck", false},
      {"Bemerk", false},
      {"FktNW", false},  // text "0" is false
      {"FktNW = \"0\"", true},
      {"Kopfdruck = \"1\"", true},
      {"Kopfdruck = 1", true},
      {"Kopfdruck = true", true},
      {"InfoFlag = 0", true},
      {"InfoFlag <> 0", false},
      {"InfoFlag = 0 and not Bemerk", true},
      {"Bemerk or InfoFlag > 0", false},
      {"Wert > 12", true},  // "12,5" read with a decimal comma
      {"Wert < 12.6", true},
      {"Betrag = 1234.5", true},
      {"Zahltext = 7", true},         // a number on one side compares numerically
      {"Zahltext = \"7.0\"", false},  // two texts compare as texts
      {"Name = \"Müller\"", true},
      {"Name = \"müller\"", false},
      {"Empty(Leer)", true},
      {"Empty(Name)", false},
      {"Empty(Unbekannt)", true},
      {"Len(Name) = 6", true},
      {"Upper(Name) = \"MÜLLER\"", true},
      {"Left(Name, 3) + Right(Name, 2) = \"Müler\"", true},
      {"Mid(Name, 2, 3) = \"üll\"", true},
      {"If(Bemerk, 1, 2) = 2", true},
      {"Page() = 3", true},
      {"(1 + 2) * 3 = 9", true},
      {"10 / 0 = 0", true},
      {"-InfoFlag = 0", true},
      {"Str(Wert, 2) = \"12.50\"", true},
      {"Val(\"3,5\") * 2 = 7", true},
      {"\"a\" < \"b\"", true},
      {"Kopfdruck && !Bemerk", true},
      {"OR_Feld", false},  // a name beginning like a keyword is a name
  };
  for (const auto& c : cases) {
    MapScope scope = StandardScope();
    EXPECT_EQ(Eval(c.expr, scope).Truth(), c.truth) << c.expr;
  }
}

TEST(ReportExpression, ValuesPrintAsTheirTextAndArithmeticIsFormatted) {
  MapScope scope = StandardScope();
  EXPECT_EQ(Eval("Wert", scope).text, "12,5");  // a number value prints as the program formatted it
  // The decimal comma is understood on reading, but a computed result is written with a point:
  // "12,5" becomes 12.5, and adding 1 gives "13.5".
  EXPECT_EQ(Eval("Wert + 1", scope).text, "13.5");
  EXPECT_EQ(Eval("InfoFlag + 2", scope).text, "2");
  // With a text on one side "+" joins instead of adding, and the number contributes its text "0".
  EXPECT_EQ(Eval("Name + \"/\" + InfoFlag", scope).text, "Müller/0");
  // Inside single quotes a doubled quote stands for one quote character.
  EXPECT_EQ(Eval("'it''s'", scope).text, "it's");
  EXPECT_EQ(Eval("1 / 3", scope).text, "0.3333333333");
}

TEST(ReportExpression, UnknownNamesAreEmptyAndReported) {
  MapScope scope;
  EXPECT_EQ(Eval("Fehlt + \"x\"", scope).text, "x");
  // ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(scope.missing.size(), 1u);
  EXPECT_EQ(scope.missing[0], "Fehlt");
  // names keep their letter case: the forms have names that differ only in it
  scope.Set("AbschnittArt", "1");
  // Only the "a" of "art" differs from the name just set. A lookup ignoring case would give "1"
  // here.
  EXPECT_EQ(Eval("Abschnittart", scope).text, "");
}

TEST(ReportExpression, SyntaxErrorsNameTheColumn) {
  // Besides plain syntax errors the list holds an unknown function and wrong argument counts: Left
  // with one argument, Page with one too many. These too are found while parsing, before any value
  // is known.
  const char* bad[] = {"a = = b", "(a", "\"offen", "Foo(1)", "Left(a)", "a +", "1..2", "a b", "Page(1)"};
  for (const char* source : bad) {
    Expression e;
    std::string error;
    EXPECT_FALSE(Expression::Parse(source, e, error)) << source;
    // Only the word for "column" is looked for, so the column number itself is not checked here.
    EXPECT_NE(error.find("Spalte"), std::string::npos) << source << ": " << error;
  }
  // a deeply nested expression is refused instead of overflowing the stack
  Expression e;
  std::string error;
  // The parentheses match, so nothing but the depth can be the reason for the refusal.
  EXPECT_FALSE(Expression::Parse(std::string(5000, '(') + "1" + std::string(5000, ')'), e, error));
  // Signs nest without any parenthesis and need the same limit.
  EXPECT_FALSE(Expression::Parse(std::string(5000, '-') + "1", e, error));
  EXPECT_TRUE(Expression::Parse("   ", e, error));
  // The same object went through two refused parses before, so this also shows that nothing of
  // them is left in it.
  EXPECT_TRUE(e.Empty());
}

TEST(ReportTemplate, FillsBracesAndKeepsLiteralText) {
  MapScope scope = StandardScope();
  const struct {
    const char* source;
    const char* expected;
  } cases[] = {
      {"Projekt {Name}, Seite {Page()}", "Projekt Müller, Seite 3"},
      {"{{wörtlich}} {Wert}", "{wörtlich} 12,5"},
      {"{\"}\"}", "}"},  // a brace inside a quoted text does not end the expression
      {"ohne Ausdruck", "ohne Ausdruck"},
      {"{If(Bemerk, \"ja\", \"nein\")}", "nein"},
  };
  for (const auto& c : cases) {
    Template t;
    std::string error;
    ASSERT_TRUE(Template::Parse(c.source, t, error)) << c.source << ": " << error;
    EXPECT_EQ(t.EvaluatePlain(scope), c.expected) << c.source;
  }
  // "{}" is refused although a blank source is a valid Expression: braces in a template must
  // contain something.
  for (const char* bad : {"{offen", "zu}", "{}", "{a = }"}) {
    Template t;
    std::string error;
    EXPECT_FALSE(Template::Parse(bad, t, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ReportTemplate, RichTextKeepsItsStylesAndPlainTextStaysPlain) {
  MapScope scope;
  // \b ends with its group, \par becomes a line break, and the font table gives no text. A \'
  // escape takes exactly two hex digits, so in \'dfe the "e" is an ordinary letter after the "ß".
  scope.Set("Bemerkung", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Sehr {\\b geehrte}\\par Gr\\'fc\\'dfe}",
            ValueKind::RichText);
  // Set as Text, not RichText: the kind decides whether RTF is read, not how the value begins.
  scope.Set("Text", "{\\rtf ist hier kein RTF");
  Template t;
  std::string error;
  ASSERT_TRUE(Template::Parse("{Bemerkung}", t, error));
  const Runs runs = t.Evaluate(scope);
  // A new run starts where the style changes: normal, bold, normal. The line break belongs to the
  // third run.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Sehr ");
  EXPECT_FALSE(runs[0].bold);
  EXPECT_EQ(runs[1].text, "geehrte");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].text, "\nGrüße");
  ASSERT_TRUE(Template::Parse("{Text}", t, error));
  EXPECT_EQ(t.EvaluatePlain(scope), "{\\rtf ist hier kein RTF");
}

TEST(ReportRichText, ReadsTheRtfOfARemark) {
  const struct {
    const char* rtf;
    const char* plain;
  } cases[] = {
      {"{\\rtf1 a\\line b\\tab c}", "a\nb\tc"},
      {"{\\rtf1 \\u8364? und \\u-4064?}", "€ und \xEF\x80\xA0"},
      {"{\\rtf1{\\*\\generator Riched20;}{\\colortbl ;\\red0\\green0\\blue0;}Text\\par}", "Text"},
      {"{\\rtf1 offen {\\b fett", "offen fett"},  // broken RTF keeps what was read
      {"{\\rtf1 \\{\\}\\\\}", "{}\\"},
      {"{\\rtf1 Gr\xC3\xBC\xC3\x9F"
       "e}",
       "Grüße"},  // handed on as UTF-8 by the program
      {"{\\rtf1 Gr\xFC\xDF"
       "e}",
       "Grüße"},  // raw Windows-1252 bytes of a file
      {"Zeile 1\r\nZeile 2\rZeile 3", "Zeile 1\nZeile 2\nZeile 3"},
  };
  // The last case does not begin with {\rtf and is taken as plain text; only its line ends are
  // unified to "\n".
  for (const auto& c : cases) EXPECT_EQ(RunsToPlain(RichTextToRuns(c.rtf)), c.plain) << c.rtf;
}

}  // namespace
