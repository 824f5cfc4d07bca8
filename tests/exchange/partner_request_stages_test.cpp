// Partner requests that describe one burner stage only, and the output file of an earlier run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "document/transfer_import.h"
#include "exchange/batch_run.h"
#include "tests/exchange/exchange_test_support.h"
#include "tests/exchange/partner_run_test_support.h"

namespace {

using partnertest::PartnerlaufAnfrage;

// The passing gas-boiler request of tests/data with the lines of one stage left out.
std::string OhneStufe(int stufe) {
  const std::string alle = exchange_support::LiesDatei(std::string(QK_TEST_DATA) + "/exchange/request_gas_passing.txt");
  const std::string weg = "BRST" + std::to_string(stufe) + "_";
  std::string text;
  std::size_t start = 0;
  while (start < alle.size()) {
    std::size_t ende = alle.find('\n', start);
    ende = ende == std::string::npos ? alle.size() : ende + 1;
    const std::string zeile = alle.substr(start, ende - start);
    if (zeile.find(weg) == std::string::npos) text += zeile;
    start = ende;
  }
  return text;
}

TEST(ImportStufen, ParsingNotesWhichStagesTheTextDescribes) {
  struct Fall {
    const char* text;
    bool stufe1, stufe2;
  } faelle[] = {
      {"P\tBRST1_MassVL\t0.01\r\n", true, false},
      {"P\tBRST2_TWVL\t80\r\n", false, true},
      {"P\tBRST1_TYPNR\t1\r\nP\tBRST2_SG\t0.5\r\n", true, true},
      {"P\tdHw\t5\r\nP\tbrst2_MassVL\t0.01\r\n", false, false},  // keys are compared exactly
      {"P\tBRST2_MassVL\r\n", false, false},                     // no value column: nothing set
  };
  for (const Fall& f : faelle) {
    CImportWaerme imp;
    imp.ParseText(f.text);
    EXPECT_EQ(imp.m_bStufe1Beschrieben, f.stufe1) << f.text;
    EXPECT_EQ(imp.m_bStufe2Beschrieben, f.stufe2) << f.text;
  }
}

// A request of one stage: the stage it leaves out is neither taken over nor checked, the heat
// generator takes the stage described, the installation calculates and passes and the partner
// gets the five result lines.
TEST_F(PartnerlaufAnfrage, OneStageRequestIsAnsweredWithTheFiveResultLines) {
  const std::string anfrage = OhneStufe(2);
  exchange_support::SchreibeDatei(AustauschModus().partnerEin, anfrage);
  auto doc = exchange_support::NeuesDokument();
  const int rc = FuehrePartnerLaufAus(*doc);
  ASSERT_EQ(rc, 0) << exchange_support::LiesDatei(AustauschModus().partnerAus);
  EXPECT_FALSE(std::filesystem::exists(AustauschModus().partnerAus));
  const CWaerme& w = *doc->m_arrWaerme.Get(0);
  EXPECT_DOUBLE_EQ(w.m_MVL.m_dWert, 0.0089);
  EXPECT_DOUBLE_EQ(w.m_TwVL.m_dWert, 55.0);
  // The stage left out was not touched: it keeps the values of a new heat generator.
  EXPECT_EQ(doc->m_pImportWaerme->m_Stufe2.m_MVL.m_dWert, CWaerme().m_MVL.m_dWert);

  const std::string ergebnis = exchange_support::LiesDatei(AustauschModus().partnerEin);
  ASSERT_EQ(ergebnis.substr(0, anfrage.size()), anfrage);
  const std::string zeilen = ergebnis.substr(anfrage.size());
  const char* namen[] = {"R\tVERB_Temp\t", "R\tdDhcalc\t", "R\tdDicke\t", "R\tsDha\t", "R\tsH\t"};
  std::size_t pos = 0;
  for (const char* name : namen) {
    const std::size_t p = zeilen.find(name, pos);
    ASSERT_NE(p, std::string::npos) << name << " in\n" << zeilen;
    pos = p + 1;
  }
  EXPECT_EQ(zeilen.rfind("R\tVERB_Temp\t55.000\r\n", 0), 0u) << zeilen;  // the largest temperature given
  EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), '\n'), 5);
  EXPECT_EQ(gestartet_.size(), 1u);
}

// Only stage 2 described: the heat generator takes stage 2, stage 1 is not checked.
TEST_F(PartnerlaufAnfrage, RequestOfStageTwoAloneGivesTheHeatGeneratorStageTwo) {
  exchange_support::SchreibeDatei(AustauschModus().partnerEin, OhneStufe(1));
  auto doc = exchange_support::NeuesDokument();
  ASSERT_TRUE(RunBatch(*doc)) << exchange_support::LiesDatei(AustauschModus().partnerAus);
  const CWaerme& w = *doc->m_arrWaerme.Get(0);
  EXPECT_DOUBLE_EQ(w.m_MVL.m_dWert, 0.0070);
  EXPECT_DOUBLE_EQ(w.m_TwVL.m_dWert, 50.0);
}

// A passing run removes the warning file that an earlier failed run left behind; a failing run
// writes its own.
TEST_F(PartnerlaufAnfrage, PassingRunRemovesTheOutputFileOfAnEarlierFailure) {
  exchange_support::SchreibeDatei(AustauschModus().partnerEin, OhneStufe(2));
  exchange_support::SchreibeDatei(AustauschModus().partnerAus, "*\tWARNING\talt\r\ni\tlieferbar\t0");
  auto doc = exchange_support::NeuesDokument();
  ASSERT_EQ(FuehrePartnerLaufAus(*doc), 0);
  EXPECT_FALSE(std::filesystem::exists(AustauschModus().partnerAus));

  // The partner naming one file for both: the request is never removed.
  AustauschModus().partnerAus = AustauschModus().partnerEin;
  auto doc2 = exchange_support::NeuesDokument();
  exchange_support::SchreibeDatei(AustauschModus().partnerEin, OhneStufe(2));
  ASSERT_EQ(FuehrePartnerLaufAus(*doc2), 0);
  EXPECT_TRUE(std::filesystem::exists(AustauschModus().partnerEin));
}

}  // namespace
