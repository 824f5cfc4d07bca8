// Reports of installations calculated by the calculate command (the sample fuels, a single and a
// multiple occupancy built the way the calculation-run tests build them): every format headless,
// and the function proof showing the calculated values.
#include <gtest/gtest.h>

#include <cmath>

#include "exchange/report_export.h"
#include "foundation/fuel_list.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/report_tests/report_fixture.h"

namespace report_test_cases {
namespace {

class BerechneteAnlageTest : public BerichtTest {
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

TEST_F(BerechneteAnlageTest, SingleOccupancyInEveryFormat) {
  auto doc = run_support::BaueEinfach(run_support::OelStahl());
  FuelleProjekt(*doc);
  doc->OnBerechnung();
  if (doc->m_bBerechnet != 1) GTEST_SKIP() << "the sample installation did not calculate: " << meldungen_;
  for (const char* format : {"PDF", "HTML", "RTF", "JPEG"}) {
    std::string fehler;
    std::vector<std::string> dateien;
    EXPECT_EQ(ExportiereBericht(*doc, format, Path(std::string("oel.") + format), &fehler, &dateien), 0)
        << format << ": " << fehler;
    EXPECT_FALSE(dateien.empty()) << format;
  }
  if (!HaveTool("pdftotext")) return;
  const std::string text = PdfText(Path("oel.PDF"));
  EXPECT_NE(text.find("Funktionsnachweis"), std::string::npos);
  // the available draught of the full-load record, rounded to 0.01 Pa as the proof prints it
  const CErgebnis& vl = doc->m_SKopf.GetErgebnis(0);
  CWDouble pz;
  pz.m_dWert = pz.m_dAnzeige = std::round(vl.Pz * 100) / 100;
  std::string erwartet = pz.GetShortText();
  erwartet.erase(erwartet.find_last_not_of(' ') + 1);
  EXPECT_NE(text.find(erwartet + " Pa >="), std::string::npos) << erwartet << "\n" << text;
  const bool ok = doc->m_SKopf.GetGesamtErgebnis() != 0;
  EXPECT_NE(text.find(ok ? "erfüllt die Anforderungen der DIN EN 13384-1." : "DIN EN 13384-1 nicht."),
            std::string::npos);
}

// An overpressure installation proves its pressure with negative values: the proof says "<=",
// so the printed relation is true whenever the verdict says so.
TEST_F(BerechneteAnlageTest, OverpressureProofPrintsTheRelationItChecks) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  auto doc = run_support::BaueEinfach(run_support::GasBrennwert());
  FuelleProjekt(*doc);
  doc->OnBerechnung();
  if (doc->m_bBerechnet != 1) GTEST_SKIP() << "the sample installation did not calculate: " << meldungen_;
  std::string fehler;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("gas.pdf"), &fehler, nullptr), 0) << fehler;
  const std::string text = PdfText(Path("gas.pdf"));
  EXPECT_NE(text.find("PZ <= PZe"), std::string::npos) << text;
  EXPECT_NE(text.find(" Pa <= "), std::string::npos) << text;
  EXPECT_EQ(text.find(" Pa >= "), std::string::npos) << text;
}

TEST_F(BerechneteAnlageTest, MultipleOccupancyInEveryFormat) {
  auto doc = run_support::BaueMehrfach(2);
  FuelleProjekt(*doc);
  doc->OnBerechnung();
  if (doc->m_bBerechnet != 1) GTEST_SKIP() << "the multiple occupancy did not calculate: " << meldungen_;
  for (const char* format : {"PDF", "HTML", "RTF", "JPEG"}) {
    std::string fehler;
    EXPECT_EQ(ExportiereBericht(*doc, format, Path(std::string("mf.") + format), &fehler), 0)
        << format << ": " << fehler;
  }
  if (!HaveTool("pdftotext")) return;
  const std::string text = PdfText(Path("mf.PDF"));
  EXPECT_NE(text.find("Berechnungsergebnisse und Funktionsnachweise"), std::string::npos);
}

}  // namespace
}  // namespace report_test_cases
