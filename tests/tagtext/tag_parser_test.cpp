#include "tagtext/tag_parser.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace {

std::string OptionsText(const CTagParser& p) {
  std::string s;
  for (const TagOption& o : p.GetOptions()) s += o.first + "=[" + o.second + "] ";
  return s;
}

TEST(TagParser, ReadsRootTagWithBareAndQuotedOptions) {
  const std::string text = "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Harlen 13384 Windows\">";
  CTagParser p;
  int pos = 0;
  ASSERT_TRUE(p.ReadTag(text, pos));
  EXPECT_EQ(p.GetName(), "ABGASANLAGE");
  EXPECT_FALSE(p.IsEndTag());
  EXPECT_EQ(OptionsText(p), "FORMAT=[1] ERZEUGER=[Harlen 13384 Windows] ");
  EXPECT_EQ(pos, static_cast<int>(text.size()));
  EXPECT_EQ(p.GetError(), TagError::None);
  EXPECT_EQ(p.GetTagPos(), 0);
}

TEST(TagParser, EndTagsInAnyCaseAndSpacing) {
  for (const std::string text : {"</ABGASANLAGE>", "<  /  abgasanlage  >"}) {
    CTagParser p;
    int pos = 0;
    ASSERT_TRUE(p.Parse(text, pos)) << text;
    EXPECT_TRUE(p.IsEndTag()) << text;
    EXPECT_EQ(p.GetName(), "ABGASANLAGE") << text;
    EXPECT_EQ(pos, static_cast<int>(text.size())) << text;
  }
  CTagParser p;
  int pos = 0;
  ASSERT_TRUE(p.Parse("<  /  abgasanlage  >", pos));
  EXPECT_EQ(p.GetRawName(), "abgasanlage");
  EXPECT_EQ(p.GetTagPos(), 2);  // the character before the name: the last blank after "<"
}

TEST(TagParser, OptionLookUpIgnoresCaseAndTakesTheFirst) {
  CTagParser p;
  int pos = 0;
  ASSERT_TRUE(p.ReadTag("<BELEGUNG ERZEUGER=\"x\" POS=1 POS=2 FLAG OTHER=2>", pos));
  std::string v = "preset";
  EXPECT_TRUE(p.GetOption("erzeuger", v));
  EXPECT_EQ(v, "x");
  EXPECT_EQ(p.GetIntOption("pos", 0), 1);
  EXPECT_TRUE(p.GetOption("FLAG", v));  // a bare name without "=" has an empty value
  EXPECT_EQ(v, "");
  EXPECT_EQ(p.GetIntOption("OTHER", 0), 2);
  v = "preset";
  EXPECT_FALSE(p.GetOption("MISSING", v));
  EXPECT_EQ(v, "preset");  // callers preset the value and rely on it staying
  EXPECT_FALSE(p.TestOption("MISSING"));
  EXPECT_EQ(p.GetNumOption("MISSING", 7.5), 7.5);
  EXPECT_EQ(p.GetIntOption("MISSING", -3), -3);
}

TEST(TagParser, UmlautsInNamesAndValues) {
  CTagParser p;
  int pos = 0;
  ASSERT_TRUE(p.Parse("<straße Maß=\"Größe ä\">", pos));
  EXPECT_EQ(p.GetName(), "STRAßE");
  std::string v;
  EXPECT_TRUE(p.GetOption("MAß", v));
  EXPECT_EQ(v, "Größe ä");
}

// Values as the callers read them: numbers with "%lf" rules, integers as "0x" hex or decimal.
TEST(TagParser, NumericLookUps) {
  struct Case {
    const char* value;
    double num;   // GetNumOption with default -1
    int integer;  // GetIntOption with default -1
  };
  const Case cases[] = {
      {"12", 12, 12},
      {"-12.5", -12.5, -12},
      {"0.15", 0.15, 0},
      {"0x1F", 0, 31},        // "%lf" reads no hexadecimal: the "0" before the x
      {"0X1F", 0, 0},         // the literal "0x" of the hex form is lower case
      {"0xFFFFFFFF", 0, -1},  // the hex form keeps 32 bits
      {"0x", 0, 0},
      {"1,5", 1, 1},  // a comma ends the number
      {"1.5e3", 1500, 1},
      {"1e", 1, 1},
      {".5", 0.5, -1},
      {"+3", 3, 3},
      {" 7", 7, 7},  // leading blanks (possible in a quoted value) are skipped
      {"abc", -1, -1},
      {"", -1, -1},
      {"nan", -1, -1},
      {"inf", -1, -1},
      {"1e999", -1, 1},  // beyond a double: unreadable rather than infinite
      {"99999999999", 99999999999.0, INT_MAX},
      {"-99999999999", -99999999999.0, INT_MIN},
  };
  for (const Case& c : cases) {
    CTagParser p;
    int pos = 0;
    const std::string text = std::string("<T V=\"") + c.value + "\">";
    ASSERT_TRUE(p.Parse(text, pos)) << text;
    EXPECT_EQ(p.GetNumOption("V", -1), c.num) << c.value;
    EXPECT_EQ(p.GetIntOption("V", -1), c.integer) << c.value;
  }
  CTagParser p;
  int pos = 0;
  ASSERT_TRUE(p.Parse("<T A=-12.5 B=0x1F C=1,5>", pos));  // the same as bare values
  EXPECT_EQ(p.GetNumOption("A", 0), -12.5);
  EXPECT_EQ(p.GetIntOption("B", 0), 31);
  EXPECT_EQ(p.GetIntOption("A", 0), -12);
  EXPECT_EQ(p.GetNumOption("C", 0), 1);
}

TEST(TagParser, QuotedValuesHoldStructureCharacters) {
  struct Case {
    const char* text;
    const char* value;
  };
  const Case cases[] = {
      {"<T A=\"a>b\">", "a>b"},
      {"<T A=\"a\n>b\">", "a\n>b"},
      {"<T A=\"</ABGASANLAGE>\">", "</ABGASANLAGE>"},
      {"<T A=\"x=1 y=2\">", "x=1 y=2"},
      {"<T A=\"12/3\">", "12/3"},
      {"<T A=\"\">", ""},
      {"<T A=>", ""},
      {"<T A= \"  x \" >", "  x "},
      {"<T\r\n\tA\r\n=\r\n\"v\"\r\n>", "v"},
  };
  for (const Case& c : cases) {
    CTagParser p;
    int pos = 0;
    ASSERT_TRUE(p.Parse(c.text, pos)) << c.text;
    std::string v = "unset";
    EXPECT_TRUE(p.GetOption("A", v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(pos, static_cast<int>(std::string(c.text).size())) << c.text;
  }
}

// Every way a tag can be malformed gives false, a reason and a position that never passes the
// end of the text, so a loop over the text always ends.
TEST(TagParser, MalformedTags) {
  struct Case {
    const char* what;
    std::string text;
    int start;
    bool readTag;  // ReadTag instead of Parse
    TagError error;
    int endPos;  // position after the call
    int errorPos;
  };
  using E = TagError;
  const Case cases[] = {
      {"empty text", "", 0, true, E::NoTag, 0, 0},
      {"only blanks", "   \r\n", 0, true, E::NoTag, 0, 5},
      {"no tag at the position", "abc<A>", 0, false, E::NoTag, 0, 0},
      {"position past the end", "<A>", 10, true, E::NoTag, 10, 3},
      {"negative position", "<A>", -1, true, E::NoTag, -1, 0},
      {"truncated after the name", "<ABSCHNITT", 0, false, E::Truncated, 10, 10},
      {"truncated after a value", "<A B=1", 0, false, E::Truncated, 6, 6},
      {"truncated after the equals sign", "<A B=", 0, false, E::Truncated, 5, 5},
      {"truncated after a quoted value", "<A B=\"x\"", 0, false, E::Truncated, 8, 8},
      {"truncated after the opening bracket", "<", 0, false, E::Truncated, 1, 1},
      {"missing closing quote", "<A B=\"xyz", 0, false, E::UnclosedQuote, 9, 5},
      {"control character in a quoted value", "<A B=\"x\x01y\">", 0, false, E::UnclosedQuote, 7, 5},
      {"slash before the closing bracket", "<A/>", 0, false, E::UnexpectedCharacter, 3, 2},
      {"slash in a bare value", "<T A=a/b>", 0, false, E::UnexpectedCharacter, 7, 6},
      {"two equals signs", "<A B==1>", 0, false, E::UnexpectedCharacter, 6, 5},
      {"quote in place of an option name", "<A \"x\">", 0, false, E::UnexpectedCharacter, 4, 3},
      {"opening bracket inside the tag", "<A <B>>", 0, false, E::UnexpectedCharacter, 4, 3},
      {"control character in the tag", "<A\x01>", 0, false, E::ControlCharacter, 2, 2},
      {"zero byte in the tag", std::string("<A\0>", 4), 0, false, E::ControlCharacter, 2, 2},
      {"zero byte before the tag", std::string("  \0<A>", 6), 0, true, E::ControlCharacter, 0, 2},
  };
  for (const Case& c : cases) {
    CTagParser p;
    int pos = c.start;
    const bool ok = c.readTag ? p.ReadTag(c.text, pos) : p.Parse(c.text, pos);
    EXPECT_FALSE(ok) << c.what;
    EXPECT_EQ(p.GetError(), c.error) << c.what << ": " << TagErrorText(p.GetError());
    EXPECT_EQ(pos, c.endPos) << c.what;
    EXPECT_EQ(p.GetErrorPos(), c.errorPos) << c.what;
  }
}

TEST(TagParser, MalformedTagKeepsWhatWasRead) {
  CTagParser p;
  int pos = 0;
  EXPECT_FALSE(p.Parse("<T A=a/b>", pos));
  std::string v;
  EXPECT_TRUE(p.GetOption("A", v));
  EXPECT_EQ(v, "a");
  EXPECT_FALSE(p.Parse("<T/>", (pos = 0)));
  EXPECT_EQ(p.GetName(), "T");
}

TEST(TagParser, EmptyTagIsWellFormed) {
  CTagParser p;
  int pos = 0;
  ASSERT_TRUE(p.Parse("<>", pos));
  EXPECT_EQ(p.GetName(), "");
  EXPECT_EQ(pos, 2);
}

// Callers loop `while (ReadTag(...))`: the loop ends at the end of the text or at a malformed
// tag, and GetError tells the two apart.
TEST(TagParser, ReadTagLoopStopsAtTheEndOrAtAMalformedTag) {
  const std::string good = "  <A X=1> text between <B Y=\"2\"></B>\r\n";
  CTagParser p;
  int pos = 0;
  std::vector<std::string> names;
  while (p.ReadTag(good, pos)) names.push_back((p.IsEndTag() ? "/" : "") + p.GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "/B"}));
  EXPECT_EQ(p.GetError(), TagError::NoTag);
  EXPECT_EQ(p.GetName(), "B");  // the last tag stays readable after the end

  const std::string bad = "<A X=1><B/><C>";
  pos = 0;
  names.clear();
  while (p.ReadTag(bad, pos)) names.push_back(p.GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"A"}));
  EXPECT_EQ(p.GetError(), TagError::UnexpectedCharacter);
  EXPECT_EQ(pos, 10);  // behind the slash
}

TEST(TagParser, Cp1252AndUtf8TextsReadAlike) {
  // Every byte from 0x80 up in a name, a bare value and a quoted value.
  std::string high;
  for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
  const std::string cp1252 = "<N" + high + " B=" + high + " Q=\"" + high + "<>/\"></N" + high + ">";
  const std::string utf8 = plat::Cp1252ToUtf8(cp1252);
  CTagParser a, u;
  int pa = 0, pu = 0;
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(a.ReadTag(cp1252, pa));
    ASSERT_TRUE(u.ReadTag(utf8, pu));
    EXPECT_EQ(plat::Cp1252ToUtf8(a.GetRawName()), u.GetRawName());
    EXPECT_EQ(a.IsEndTag(), u.IsEndTag());
    ASSERT_EQ(a.GetOptions().size(), u.GetOptions().size());
    for (std::size_t i = 0; i < a.GetOptions().size(); ++i) {
      EXPECT_EQ(plat::Cp1252ToUtf8(a.GetOptions()[i].second), u.GetOptions()[i].second);
    }
  }
  EXPECT_EQ(pa, static_cast<int>(cp1252.size()));
  EXPECT_EQ(pu, static_cast<int>(utf8.size()));
}

TEST(TagWriter, WritesTagsAsTheReadersExpect) {
  CTagParser w;
  w.GenerateTag("ABSCHNITT", true);
  EXPECT_EQ(w.GetTagText(), "</ABSCHNITT>");
  w.GenerateTag("T", false);
  w.AddNumOption("D", 0.15);
  w.AddStrOption("S", "JA");
  EXPECT_EQ(w.GetTagText(), "<T D=0.15 S=\"JA\">");
  int pos = 0;
  w.Parse("<X>", pos);
  EXPECT_EQ(w.GetTagText(), "<>");  // reading empties the text being written
}

// Text a user typed must read back as the same value (a double quote as an apostrophe) and must
// never change the structure around it.
TEST(TagWriter, TextValuesRoundTrip) {
  struct Case {
    const char* value;
    const char* readBack;
  };
  const Case cases[] = {
      {"Müller \"Söhne\" GmbH", "Müller 'Söhne' GmbH"},
      {"\"", "'"},
      {"a<b>c", "a<b>c"},
      {"12/3", "12/3"},
      {"</ABGASANLAGE>", "</ABGASANLAGE>"},
      {"x=\"y\" z=1>", "x='y' z=1>"},
      {"Zeile 1\r\nZeile 2", "Zeile 1\r\nZeile 2"},
      {"tab\there", "tab\there"},
      {"ctl\x01z\x1f", "ctl z "},
      {"", ""},
      {"  leading and trailing  ", "  leading and trailing  "},
      {"€ ß Ä ö ü 1,5 m²", "€ ß Ä ö ü 1,5 m²"},
  };
  for (const Case& c : cases) {
    CTagParser w;
    w.GenerateTag("PROJEKT", false);
    w.AddStrOption("NUMMER", c.value);
    w.AddNumOption("N", 1);
    const std::string text = w.GetTagText() + "<NEXT>";
    CTagParser r;
    int pos = 0;
    ASSERT_TRUE(r.ReadTag(text, pos)) << text;
    std::string v;
    EXPECT_TRUE(r.GetOption("NUMMER", v));
    EXPECT_EQ(v, c.readBack);
    EXPECT_EQ(r.GetIntOption("N", 0), 1) << text;
    ASSERT_TRUE(r.ReadTag(text, pos)) << text;
    EXPECT_EQ(r.GetName(), "NEXT") << text;
  }
}

TEST(TagWriter, NumbersWithPointAndSixDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.15, "0.15"},           {1.0, "1"},      {-2.5, "-2.5"},      {0.0, "0"}, {100000, "100000"},
      {1234567, "1.23457e+06"}, {1e-7, "1e-07"}, {2.5e-5, "2.5e-05"},
  };
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;  // when installed
  for (const Case& c : cases) {
    CTagParser w;
    w.GenerateTag("T", false);
    w.AddNumOption("V", c.value);
    EXPECT_EQ(w.GetTagText(), std::string("<T V=") + c.text + ">") << "locale with comma: " << comma;
    CTagParser r;
    int pos = 0;
    ASSERT_TRUE(r.Parse(w.GetTagText(), pos));
    EXPECT_NEAR(r.GetNumOption("V", -1), c.value, std::fabs(c.value) * 5e-6);
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TagWriter, NonFiniteNumberKeepsTheStructure) {
  for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    CTagParser w;
    w.GenerateTag("T", false);
    w.AddNumOption("V", v);
    w.AddNumOption("W", 2);
    CTagParser r;
    int pos = 0;
    ASSERT_TRUE(r.Parse(w.GetTagText(), pos)) << w.GetTagText();
    EXPECT_EQ(r.GetNumOption("V", -1), -1) << w.GetTagText();
    EXPECT_EQ(r.GetNumOption("W", -1), 2);
  }
}

TEST(TagWriter, NamesThatWouldBreakTheTagAreMadeReadable) {
  CTagParser w;
  w.GenerateTag("A B", false);
  w.AddStrOption("x=y", "1");
  w.AddNumOption("", 2);
  w.AddStrOption("q\"<>/", "3");
  EXPECT_EQ(w.GetTagText(), "<A_B x_y=\"1\" _=2 q____=\"3\">");
  CTagParser r;
  int pos = 0;
  EXPECT_TRUE(r.Parse(w.GetTagText(), pos));
  EXPECT_EQ(r.GetOptions().size(), 3u);

  CTagParser unnamed;  // options without a tag name would be read as the name
  unnamed.AddNumOption("A", 1);
  EXPECT_EQ(unnamed.GetTagText(), "<_ A=1>");
  unnamed.GenerateTag("", true);
  EXPECT_EQ(unnamed.GetTagText(), "</_>");
}

TEST(TagWriter, RawOptionsAreKeptOnlyWhenTheyReadBack) {
  struct Case {
    const char* raw;
    const char* written;  // the tag text after GenerateTag("T") and AddOption(raw)
  };
  const Case cases[] = {
      {"A=1 B=\"x y\"", "<T A=1 B=\"x y\">"},
      {"FLAG", "<T FLAG>"},
      {"C=a/b>", "<T C=\"a/b>\">"},
      {"D=\"q", "<T D=\"'q\">"},
      {" E = \"1 > 0\" ", "<T  E = \"1 > 0\" >"},
      {"F/G", "<T F_G>"},
      {"<H>", "<T _H_>"},
      {"A=", "<T A=\"\">"},  // kept bare, "A=" would take the next option as its value
      {"A= ", "<T A=\"\">"},
  };
  for (const Case& c : cases) {
    CTagParser w;
    w.GenerateTag("T", false);
    w.AddOption(c.raw);
    EXPECT_EQ(w.GetTagText(), c.written) << c.raw;
    w.AddNumOption("NEXT", 1);  // an option that follows is never swallowed
    CTagParser r;
    int pos = 0;
    EXPECT_TRUE(r.Parse(w.GetTagText(), pos)) << c.raw;
    EXPECT_EQ(pos, static_cast<int>(w.GetTagText().size())) << c.raw;
    EXPECT_EQ(r.GetOptions().back(), TagOption("NEXT", "1")) << c.raw;
  }
}

TEST(TagParser, LongInputsReadInOnePass) {
  // Many options in one tag and many tags: linear, no recursion, no limit of its own.
  std::string tag = "<T";
  for (int i = 0; i < 20000; ++i) tag += " O" + std::to_string(i) + "=\"v\"";
  tag += ">";
  CTagParser p;
  int pos = 0;
  ASSERT_TRUE(p.Parse(tag, pos));
  EXPECT_EQ(p.GetOptions().size(), 20000u);
  EXPECT_TRUE(p.TestOption("o19999"));

  std::string many;
  for (int i = 0; i < 50000; ++i) many += "<A>";
  pos = 0;
  int n = 0;
  while (p.ReadTag(many, pos)) ++n;
  EXPECT_EQ(n, 50000);
}

}  // namespace
