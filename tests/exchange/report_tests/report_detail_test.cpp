// The detailed report (form 1, detail lines): the basic data print with their units, and long
// numbers stay on one line in their value column.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "exchange/report_export.h"
#include "foundation/fuel_list.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/report_tests/report_fixture.h"

namespace report_test_cases {
namespace {

class DetailBerichtTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    run_support::LadeBeispielBrennstoffe();
  }
  void TearDown() override {
    BrennstoffListe.Clear();
    BerichtTest::TearDown();
  }
  run_support::OberflaechenScope ui_;
};

// The printed line of `label` (the first one), empty when there is none.
// The line of the extracted text that begins with `label`. Blanks at the start of a label are
// not looked for: whether the text extraction keeps a blank at the margin depends on the font.
std::string Zeile(const std::string& text, const std::string& label) {
  const std::string gesucht = label.substr(std::min(label.find_first_not_of(' '), label.size()));
  std::size_t pos = 0;
  while ((pos = text.find(gesucht, pos)) != std::string::npos) {
    std::size_t anfang = pos;
    while (anfang > 0 && text[anfang - 1] == ' ') --anfang;
    if (anfang == 0 || text[anfang - 1] == '\n') {
      const std::size_t ende = text.find('\n', pos);
      return text.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
    }
    ++pos;
  }
  return {};
}

TEST_F(DetailBerichtTest, BasicDataPrintWithUnitsAndNumbersOnOneLine) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  auto doc = run_support::BaueEinfach(run_support::OelStahl());
  FuelleProjekt(*doc);
  doc->OnBerechnung();
  if (doc->m_bBerechnet != 1) GTEST_SKIP() << "the installation did not calculate: " << meldungen_;
  Setze("Formular", "1");
  Setze("Detail", "1");
  std::string fehler;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("detail.pdf"), &fehler, nullptr), 0) << fehler;
  const std::string text = PdfText(Path("detail.pdf"));
  ASSERT_NE(text.find("Grunddaten der Berechnung"), std::string::npos) << text;
  struct Fall {
    const char* label;
    const char* muster;  // the whole line: label, number(s), unit
  } faelle[] = {
      {"geodätische Höhe", R"(^geodätische Höhe\s+[0-9.,]+\s+m$)"},
      {"Außenlufttemperatur ", R"(^Außenlufttemperatur\s+-?[0-9.,]+\s+°C$)"},
      {" - an der Mündung", R"(^- an der Mündung(\s+-?[0-9.,]+){3}\s+°C$)"},
      {" - im Freien", R"(^- im Freien(\s+-?[0-9.,]+){3}\s+°C$)"},
      {" - im Kaltbereich", R"(^- im Kaltbereich(\s+-?[0-9.,]+){3}\s+°C$)"},
      {" - im Warmbereich", R"(^- im Warmbereich(\s+-?[0-9.,]+){3}\s+°C$)"},
      {" - im Aufstellraum", R"(^- im Aufstellraum(\s+-?[0-9.,]+){3}\s+°C$)"},
      // the outside air pressure has ten characters: the whole number on the line of its label
      {"Außenluftdruck", R"(^Außenluftdruck\s+[0-9]{5}[.,][0-9]+\s+Pa$)"},
  };
  for (const Fall& f : faelle) {
    const std::string zeile = Zeile(text, f.label);
    EXPECT_TRUE(std::regex_search(zeile, std::regex(f.muster))) << f.label << ": \"" << zeile << "\"";
  }
  std::string druck = doc->GetGrunddaten().m_Luftdruck[0].GetShortText();
  druck.erase(druck.find_last_not_of(' ') + 1);
  EXPECT_NE(Zeile(text, "Außenluftdruck").find(druck), std::string::npos) << druck;
  // No line holds only the rest of a number broken in its column.
  const std::regex rest(R"(^\s+[0-9]+(\s+[0-9]+)*\s*$)");
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t ende = std::min(text.find('\n', start), text.size());
    const std::string zeile = text.substr(start, ende - start);
    EXPECT_FALSE(std::regex_match(zeile, rest))
        << "\"" << zeile << "\" after \""
        << text.substr(0, start).substr(text.substr(0, start).rfind('\n', start >= 2 ? start - 2 : 0) + 1) << "\"";
    start = ende + 1;
  }
}

}  // namespace
}  // namespace report_test_cases
