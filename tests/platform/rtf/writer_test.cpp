/*
 * Checks the RTF writer from two sides: the exact output, through a golden file and a table of
 * escapes, and the meaning, by reading the output back with the RTF reader. One sample document,
 * built step by step with Writer, serves both the golden file test and the read-back test. A
 * second round trip starts from a Document and expects an equal one after Write and Read, so a
 * change to the reader can fail these tests as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtf/rtf.h"
#include "rtf_test_support.h"

namespace {

using plat::rtf::Align;
using plat::rtf::CharFormat;
using plat::rtf::Document;
using plat::rtf::Paragraph;
using RtfRun = plat::rtf::Run;  // "Run" alone would name testing::Test::Run
using Runs = std::vector<RtfRun>;
using rtftest::Dump;
using rtftest::Format;

// Shared by two tests: a change here needs a new golden file and new expected text in the
// read-back test.
std::string ExportSample() {
  plat::rtf::Writer w("Arial", 20);
  // The empty font name stands for the writer's default, so this run reads back as Arial.
  w.Text("Interne Werte", Format(true, false, false, 28, ""));
  w.EndParagraph(Align::Center);
  w.Text("Normal, ");
  w.Text("kursiv", Format(false, true, false, 0, ""));
  w.Text(" und ");
  w.Text("unterstrichen", Format(false, false, true, 24, "Times New Roman"));
  w.EndParagraph();
  w.Text("Zeichen: \\ { } Tab\tZeile\nÄÖÜ äöü ß € – Пример 中 😀");
  w.EndParagraph(Align::Justify);
  const CharFormat bold = Format(true, false, false, 0, "");
  w.Row({{3000, {{"Bezeichnung", bold}}, Align::Left},
         {1000, {{"Einheit", bold}}, Align::Center},
         {1500, {{"Wert", bold}}, Align::Right}});
  w.Row({{3000, {{"Abgastemperatur", {}}}, Align::Left},
         {1000, {{"°C", {}}}, Align::Center},
         {1500, {{"180.5", {}}}, Align::Right}},
        false);
  w.PageBreak();
  // No EndParagraph follows, so Finish has to complete this text. It reads back as the sixth and
  // last paragraph and carries the page break.
  w.Text("Seite 2");
  return w.Finish();
}

TEST(RtfWriter, OutputMatchesGoldenFile) {
  const std::string rtf = ExportSample();
  rtftest::ExpectGolden(rtf, "writer_golden.rtf");
  // The cast matters where char is signed: a byte such as 0xE4 would be negative there and pass
  // the comparison.
  for (const char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "the writer writes 7-bit text only";
}

TEST(RtfWriter, OwnOutputReadsBackAsWritten) {
  plat::rtf::ReadInfo info;
  const Document doc = plat::rtf::Read(ExportSample(), &info);
  EXPECT_TRUE(info.rtf);
  EXPECT_FALSE(info.damaged);
  EXPECT_EQ(plat::rtf::PlainText(doc),
            "Interne Werte\nNormal, kursiv und unterstrichen\nZeichen: \\ { } Tab\tZeile\nÄÖÜ äöü ß € – Пример 中 😀\n"
            "Bezeichnung\tEinheit\tWert\nAbgastemperatur\t°C\t180.5\nSeite 2");
  // Three text paragraphs, two table rows at one paragraph each, and the text behind the page
  // break make six.
  ASSERT_EQ(doc.paragraphs.size(), 6u) << Dump(doc);
  EXPECT_EQ(doc.paragraphs[0].align, Align::Center);
  EXPECT_EQ(doc.paragraphs[0].runs, (Runs{{"Interne Werte", Format(true, false, false, 28, "Arial")}}));
  EXPECT_EQ(doc.paragraphs[1].runs.back(),
            (RtfRun{"unterstrichen", Format(false, false, true, 24, "Times New Roman")}));
  EXPECT_EQ(doc.paragraphs[2].align, Align::Justify);
  EXPECT_TRUE(doc.paragraphs[5].pageBreakBefore);
}

TEST(RtfWriter, StyledRunsSurviveARoundTrip) {
  Document doc;
  auto para = [&doc](Runs runs, Align align = Align::Left, bool page = false) {
    Paragraph p;
    p.runs = std::move(runs);
    p.align = align;
    p.pageBreakBefore = page;
    doc.paragraphs.push_back(std::move(p));
  };
  // The paragraphs collect what is easily lost: a page break before the first one, empty
  // paragraphs in the middle and at the end, and a font name containing ";" and braces, which have
  // a meaning of their own in the font table.
  para({{"Bemerkung", Format(true, false, true, 32, "Arial")}}, Align::Center, true);
  para({});
  para({{"fett ", Format(true, false, false, 20, "Arial")},
        {"kursiv ", Format(false, true, false, 20, "Arial")},
        {"beides", Format(true, true, false, 20, "Arial")},
        {" klein", Format(false, false, false, 16, "Arial")},
        {" Courier;{x}", Format(false, false, false, 20, "Courier; {New}")}},
       Align::Right);
  // Leading blanks are at risk because RTF takes one blank after a control word as its delimiter.
  // 3276 is also the size to which the reader limits larger ones.
  para({{"  führende Leerzeichen\tund Tab\nneue Zeile {\\} ", Format(false, false, false, 3276, "Times New Roman")}},
       Align::Justify);
  para({{"Ελληνικά Русский 中文 😀 €‰ŒŸ", Format(false, false, false, 1, "Symbol Ä")}});
  para({}, Align::Left, true);

  const std::string rtf = plat::rtf::Write(doc);
  const Document back = plat::rtf::Read(rtf);
  EXPECT_EQ(back, doc) << "written:\n" << rtf << "\nread:\n" << Dump(back) << "expected:\n" << Dump(doc);
}

TEST(RtfWriter, EscapesText) {
  struct Case {
    std::string utf8;
    std::string rtf;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a\\b{c}", "a\\\\b\\{c\\}"},
      {"a\tb", "a\\tab b"},
      {"a\r\nb\rc\nd", "a\\line b\\line c\\line d"},
      {"äÄß", "\\'e4\\'c4\\'df"},
      {"€–‰", "\\'80\\'96\\'89"},
      {"П", "\\u1055?"},
      {"\xEF\x80\x80", "\\u-4096?"},
      {"😀", "\\u-10179?\\u-8704?"},
      {std::string("a\x01\x1f\x7f"
                   "b"),
       "ab"},
      {"\xE4", "\\'e4"},  // a byte that is no UTF-8 is taken as Windows-1252
  };
  for (const Case& c : cases) EXPECT_EQ(plat::rtf::EscapeText(c.utf8), c.rtf) << c.utf8;
}

TEST(RtfWriter, PlainTextBecomesParagraphs) {
  const std::string rtf = plat::rtf::PlainTextToRtf("Zeile 1\r\nZeile {2}\n\nZeile 4", "Arial", 20);
  const Document doc = plat::rtf::Read(rtf);
  // \r\n counts as one line end, and the blank line stays as an empty paragraph of its own.
  ASSERT_EQ(doc.paragraphs.size(), 4u) << rtf;
  EXPECT_EQ(plat::rtf::PlainText(doc), "Zeile 1\nZeile {2}\n\nZeile 4");
  EXPECT_EQ(doc.paragraphs[0].runs[0].format, Format(false, false, false, 20, "Arial"));
  // An empty text gives no paragraph at all, not a single empty one.
  EXPECT_TRUE(plat::rtf::Read(plat::rtf::PlainTextToRtf("")).paragraphs.empty());
}

}  // namespace
