/*
 * Feeds the RTF reader with stored documents and short inline strings and compares the paragraphs,
 * runs, plain text and damage flag it gives. Read builds a Document and reports through ReadInfo
 * whether the input was RTF and whether it was damaged; PlainText flattens a Document, while
 * RtfToPlainText and RTFinText go from the bytes to text in one call. Tests of structure compare
 * runs and paragraph flags, the tables of small cases compare flattened text. Dump is added to
 * failure messages because the plain text does not show formats.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtf/rtf.h"
#include "rtf_test_support.h"

namespace {

using plat::rtf::Align;
using plat::rtf::Document;
using plat::rtf::ReadInfo;
using RtfRun = plat::rtf::Run;  // "Run" alone would name testing::Test::Run
using Runs = std::vector<RtfRun>;
using rtftest::Dump;
using rtftest::Format;

TEST(RtfReader, WordPadRemarkKeepsStylesSizesFontsAndCharacters) {
  ReadInfo info;
  const Document doc = plat::rtf::Read(rtftest::ReadData("wordpad_remark.rtf"), &info);
  EXPECT_TRUE(info.rtf);
  EXPECT_FALSE(info.damaged);
  ASSERT_EQ(doc.paragraphs.size(), 5u) << Dump(doc);

  // Sizes are in half-points, so 20 means 10 pt.
  const auto arial = [](bool b, bool i, bool u) { return Format(b, i, u, 20, "Arial"); };
  EXPECT_EQ(doc.paragraphs[0].runs, (Runs{{"Die Abgasanlage wurde für ", arial(false, false, false)},
                                          {"Gebäude A", arial(true, false, false)},
                                          {" berechnet.", arial(false, false, false)}}))
      << Dump(doc);
  EXPECT_EQ(doc.paragraphs[1].runs, (Runs{{"Hinweis:", arial(false, true, false)},
                                          {" Die ", arial(false, false, false)},
                                          {"Mindesthöhe", arial(false, false, true)},
                                          {" über Dach beträgt 0,40 m.", arial(false, false, false)}}))
      << Dump(doc);
  EXPECT_EQ(doc.paragraphs[2].align, Align::Center);
  // A line break stays a \n inside the run and starts no new paragraph; RTFinText below writes it
  // as \r\n, just like a paragraph end.
  EXPECT_EQ(doc.paragraphs[2].runs, (Runs{{"Straße\tNr.\n12", Format(false, false, false, 28, "Times New Roman")}}));
  // A Cyrillic font (\fcharset204) decodes its \'xx bytes in code page 1251.
  EXPECT_EQ(doc.paragraphs[3].align, Align::Left);
  EXPECT_EQ(doc.paragraphs[3].runs, (Runs{{"Пример", Format(false, false, false, 20, "Courier New CYR")}}));
  // The empty last paragraph is kept. It is why the text below ends with a line end: five
  // paragraphs are joined by four separators.
  EXPECT_TRUE(doc.paragraphs[4].runs.empty());

  EXPECT_EQ(plat::rtf::RTFinText(rtftest::ReadData("wordpad_remark.rtf")),
            "Die Abgasanlage wurde für Gebäude A berechnet.\r\nHinweis: Die Mindesthöhe über Dach beträgt 0,40 m.\r\n"
            "Straße\tNr.\r\n12\r\nПример\r\n");
}

TEST(RtfReader, WordDocumentGivesItsTextAndSkipsEverythingElse) {
  ReadInfo info;
  const std::string rtf = rtftest::ReadData("word_offer.rtf");
  EXPECT_EQ(plat::rtf::RtfToPlainText(rtf),
            "Angebot Nr. 2004-17\n"
            "Sehr geehrte Damen und Herren,\n"
            "wir bieten Ihnen die Abgasanlage für Ihr Bauvorhaben an. Preis: 1.250,00 € – netto.\n"
            "Griechisch: αβ, Euro €, Grad 20°C.\n"
            "Edelstahlrohr DN 150\n"
            "Siehe www.example.com.\n"
            "Bauteil\tMenge\n"
            "Rohr\t12 m\n"
            "Mit freundlichen Grüßen\n"
            "Anlage: Bild \n"
            "Binär: Ende.");
  const Document doc = plat::rtf::Read(rtf, &info);
  EXPECT_FALSE(info.damaged);
  // A table row is one paragraph with its cells parted by tabs, so the eleven lines of text above
  // stand for eleven paragraphs.
  ASSERT_EQ(doc.paragraphs.size(), 11u) << Dump(doc);
  EXPECT_EQ(doc.paragraphs[0].runs, (Runs{{"Angebot Nr. 2004-17", Format(true, false, false, 28, "Arial")}}));
  EXPECT_EQ(doc.paragraphs[5].runs, (Runs{{"Siehe ", Format(false, false, false, 24, "Arial")},
                                          {"www.example.com", Format(false, false, true, 24, "Arial")},
                                          {".", Format(false, false, false, 24, "Arial")}}))
      << Dump(doc);
  // The break is stored on the paragraph that follows it, here "Anlage: Bild ", and not on the one
  // it ends.
  EXPECT_TRUE(doc.paragraphs[9].pageBreakBefore);
  EXPECT_FALSE(doc.paragraphs[8].pageBreakBefore);
}

TEST(RtfReader, BytesInEveryEncodingTheTextMayArriveIn) {
  struct Case {
    const char* name;
    std::string input;
    std::string text;
  };
  const Case cases[] = {
      {"escaped 1252", "{\\rtf1\\ansi Gr\\'fc\\'dfe \\'80}", "Grüße €"},
      {"raw 1252 bytes",
       "{\\rtf1\\ansi Gr\xfc\xdf"
       "e \x80}",
       "Grüße €"},
      {"converted to UTF-8", "{\\rtf1\\ansi Grüße €}", "Grüße €"},
      {"\\u with fallback", "{\\rtf1\\uc1 \\u1055?\\u1088?}", "Пр"},
      {"\\uc2 fallback pairs", "{\\rtf1\\uc2 \\u1055\\'3f\\'3fx}", "Пx"},
      {"\\uc0 no fallback", "{\\rtf1\\uc0 \\u1055 x}", "Пx"},
      {"negative \\u", "{\\rtf1 \\u-3913?}", "\xEF\x82\xB7"},
      {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
      {"lone surrogates", "{\\rtf1 \\u-10179?a\\u-8704?}",
       "\xEF\xBF\xBD"
       "a\xEF\xBF\xBD"},
      {"escaped braces", "{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
      {"symbols", "{\\rtf1 a\\~b\\-c\\_d\\emdash\\bullet\\lquote x\\rquote}",
       "a\xC2\xA0"
       "bc\xE2\x80\x91"
       "d—•‘x’"},
      {"backslash newline is \\par", "{\\rtf1 a\\\nb}", "a\nb"},
      {"hidden text", "{\\rtf1 a{\\v geheim}b\\v c\\v0 d}", "abd"},
      {"code page 437", "{\\rtf1\\pc \\'84\\'81}", "äü"},
      {"\\ansicpg1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf}", "П"},
      {"plain text", "Zeile 1\r\nZeile 2\rZeile 3\n", "Zeile 1\nZeile 2\nZeile 3"},
      {"plain 1252 text",
       "Gr\xfc\xdf"
       "e",
       "Grüße"},
      {"BOM and blanks before RTF", "\xEF\xBB\xBF \r\n{\\rtf1 x}", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::rtf::RtfToPlainText(c.input), c.text) << c.name;
}

// The flag and the text are checked separately, since damage does not mean that the text is lost:
// an unclosed group still gives what was read, and surplus closing braces end the document without
// raising the flag.
TEST(RtfReader, MalformedInputIsReadWithinBoundsAndFlagged) {
  struct Case {
    const char* name;
    std::string input;
    std::string text;
    bool damaged;
  };
  // Deep enough to exhaust the stack of a reader that recursed once per group. The expected result
  // loses the "x" inside but still has the "y" behind the groups, so the braces must be counted
  // even where the content is dropped.
  const std::string deep = std::string(100000, '{') + "x" + std::string(100000, '}');
  // With the outer group this makes 201 open levels, which the reader must accept without loss or
  // flag.
  const std::string nested200 = std::string(200, '{') + "x" + std::string(200, '}');
  // \bin takes its count of raw bytes whatever they are: with \bin3 the three "{" are data, and
  // the next "}" closes the group. A count beyond the end uses up the rest and raises the flag, a
  // negative one skips nothing. The case with a zero byte passes its length, 14, because a
  // std::string made from a plain literal would stop at that byte.
  const Case cases[] = {
      {"missing closing brace", "{\\rtf1 abc", "abc", true},
      {"only the header", "{\\rtf", "", true},
      {"cut inside the font table", "{\\rtf1{\\fonttbl{\\f0 Arial", "", true},
      {"extra closing braces end the document", "{\\rtf1 abc}}}def", "abc", false},
      {"unclosed inner groups", "{\\rtf1 {\\b abc} {{{{ x", "abc  x", true},
      {"nesting far too deep", "{\\rtf1 " + deep + "y}", "y", true},
      {"nesting within the limit", "{\\rtf1 " + nested200 + "y}", "xy", false},
      {"huge \\bin count", "{\\rtf1 a\\bin999999999999 xyz}", "a", true},
      {"\\bin skips braces", "{\\rtf1 a{\\*\\objdata \\bin3 {{{}b}", "ab", false},
      {"negative \\bin", "{\\rtf1 a\\bin-5 b}", "ab", false},
      {"bad hex escape", "{\\rtf1 a\\'zzb}", "azzb", true},
      {"hex escape cut off", "{\\rtf1 a\\'4", "a4", true},
      {"backslash at the end", "{\\rtf1 a\\", "a", true},
      // \u of a clamped number keeps its low 16 bits: 1000000000 % 65536 = 0xCA00.
      {"huge numbers", "{\\rtf1 \\fs99999999999999999999 x\\f-99999999999 y\\u99999999999?}", "xy\xEC\xA8\x80", false},
      {"endless control word", "{\\rtf1 \\" + std::string(10000, 'a') + " x}", "x", false},
      {"zero and control bytes",
       std::string("{\\rtf1 a\0b\x01\x1f"
                   "c}",
                   14),
       "abc", false},
      {"star outside a group start", "{\\rtf1 a\\*b}", "a", false},
      {"empty text", "", "", false},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a flag raised by one input cannot carry over to the next.
    ReadInfo info;
    const Document doc = plat::rtf::Read(c.input, &info);
    EXPECT_EQ(plat::rtf::PlainText(doc), c.text) << c.name;
    EXPECT_EQ(info.damaged, c.damaged) << c.name;
  }
}

// Traces one paragraph through odd values. Without \fs the size is 24 and the font is the one
// \deff names, Arial. \fs0 leaves 24, so "a" and "b" merge into one run; \fs99999 is limited to
// 3276; \f7 is not in the font table and leaves Arial, so "c" and "d" merge too. \plain brings
// back size 24 and the default font.
TEST(RtfReader, SizesAndFontsOfRuns) {
  const Document doc = plat::rtf::Read(
      "{\\rtf1\\deff1{\\fonttbl{\\f0 Courier New;}{\\f1\\fcharset0 Arial;}}"
      "a\\fs0 b\\fs99999 c\\f7 d\\f0 e\\plain f}");
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  EXPECT_EQ(doc.paragraphs[0].runs, (Runs{{"ab", Format(false, false, false, 24, "Arial")},
                                          {"cd", Format(false, false, false, 3276, "Arial")},
                                          {"e", Format(false, false, false, 3276, "Courier New")},
                                          {"f", Format(false, false, false, 24, "Arial")}}))
      << Dump(doc);
}

TEST(RtfReader, ParagraphsAlignmentAndPageBreaks) {
  // \page inside a paragraph ends it, so "b" and "c" become two paragraphs. After the second \par
  // the current paragraph is still empty, and \page there just marks it: "d" gets the flag and no
  // further empty paragraph appears. \pard takes back the centring of "a".
  const Document doc = plat::rtf::Read("{\\rtf1 \\qc a\\par\\pard b\\page c\\par\\par\\page\\qr d}");
  ASSERT_EQ(doc.paragraphs.size(), 5u) << Dump(doc);
  EXPECT_EQ(doc.paragraphs[0].align, Align::Center);
  EXPECT_EQ(doc.paragraphs[1].align, Align::Left);
  EXPECT_FALSE(doc.paragraphs[1].pageBreakBefore);
  EXPECT_TRUE(doc.paragraphs[2].pageBreakBefore);
  EXPECT_TRUE(doc.paragraphs[3].runs.empty());
  EXPECT_TRUE(doc.paragraphs[4].pageBreakBefore);
  EXPECT_EQ(doc.paragraphs[4].align, Align::Right);
  // The second argument replaces the line feed between paragraphs; the empty fourth one shows as
  // "||".
  EXPECT_EQ(plat::rtf::PlainText(doc, "|"), "a|b|c||d");
}

}  // namespace
