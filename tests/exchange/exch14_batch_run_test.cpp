#include <gtest/gtest.h>

#include <filesystem>

#include "document/transfer_import.h"
#include "exchange/batch_run.h"
#include "exchange/portal.h"
#include "tests/document/runs13_test_support.h"
#include "tests/exchange/exch14_support.h"

namespace {

class Partnerlauf : public exch14::Umgebung {
 protected:
  void SetUp() override {
    Umgebung::SetUp();
    AustauschModus().partner = 1;
    AustauschModus().partnerEin = Pfad("anfrage.txt");
    AustauschModus().partnerAus = Pfad("antwort.txt");
  }
  void Anfrage(const std::string& name) {
    std::filesystem::copy_file(std::string(QK_TEST_DATA) + "/exchange/" + name, AustauschModus().partnerEin);
  }
};

TEST_F(Partnerlauf, WarningFileSplitsLinesAndReplacesTabs) {
  std::string fehler;
  ASSERT_TRUE(SchreibePartnerWarnungen(Pfad("w.txt"), "Erste Zeile\r\nZweite\tZeile", &fehler)) << fehler;
  EXPECT_EQ(exch14::LiesDatei(Pfad("w.txt")),
            "*\tWARNING\tErste Zeile\r\n*\tWARNING\tZweite Zeile\r\ni\tlieferbar\t0");
  EXPECT_FALSE(SchreibePartnerWarnungen(Pfad("fehlt/w.txt"), "x", &fehler));
}

TEST_F(Partnerlauf, MissingOrEmptyRequestEndsWithoutOutputFile) {
  auto doc = exch14::NeuesDokument();
  EXPECT_FALSE(RunBatch(*doc));
  EXPECT_EQ(beendet_, 1);
  exch14::SchreibeDatei(AustauschModus().partnerEin, std::string("\0P\tdHw\t3\r\n", 10));
  EXPECT_FALSE(RunBatch(*doc));  // empty once cut at its first zero byte
  EXPECT_FALSE(std::filesystem::exists(AustauschModus().partnerAus));
  // With debug the file name is shown and the program stays open.
  AustauschModus().debug = 1;
  beendet_ = 0;
  meldungen_.clear();
  EXPECT_FALSE(RunBatch(*doc));
  EXPECT_EQ(beendet_, 0);
  EXPECT_NE(meldungen_.find("anfrage.txt"), std::string::npos);
}

TEST_F(Partnerlauf, FaultyRequestLeavesWarnings) {
  Anfrage("request_bad.txt");
  auto doc = exch14::NeuesDokument();
  EXPECT_EQ(FuehrePartnerLaufAus(*doc, [](CZenthorDoc&) { FAIL() << "must not calculate"; }), 1);
  const std::string aus = exch14::LiesDatei(AustauschModus().partnerAus);
  EXPECT_EQ(aus.rfind("*\tWARNING\t", 0), 0u) << aus;
  EXPECT_EQ(aus.substr(aus.size() - 15), "\r\ni\tlieferbar\t0");
  EXPECT_EQ(beendet_, 1);
  // The request stays as it was.
  EXPECT_EQ(exch14::LiesDatei(AustauschModus().partnerEin),
            exch14::LiesDatei(std::string(QK_TEST_DATA) + "/exchange/request_bad.txt"));
}

TEST_F(Partnerlauf, RequestBuildsTheInstallation) {
  Anfrage("request_gas.txt");
  auto doc = exch14::NeuesDokument();
  RunBatch(*doc);  // whether the checks pass depends on the sample tables; the build does not
  ASSERT_NE(doc->m_pImportWaerme, nullptr);
  EXPECT_EQ(doc->m_AufBau.m_Betriebsart.m_nWert, 1);
  EXPECT_EQ(doc->m_AufBau.m_Lage.m_nWert, 2);
  EXPECT_DOUBLE_EQ(doc->GetGrunddaten().m_Se.m_dWert, 1.1);
  EXPECT_DOUBLE_EQ(doc->GetGrunddaten().m_GeoH.m_dWert, 300.0);
  ASSERT_GT(doc->m_arrSchorn.GetSize(), 0);
  const CSchorn& s = *doc->m_arrSchorn.Get(0);
  EXPECT_DOUBLE_EQ(s.m_L.m_dWert, 9.0);
  EXPECT_DOUBLE_EQ(s.m_Aufbauhoehe.m_dWert, 10.0);
  ASSERT_GT(doc->m_arrVerb.GetSize(), 0);
  EXPECT_DOUBLE_EQ(doc->m_arrVerb.Get(0)->m_L.m_dWert, 1.5);
  // Stage 1 has the larger full-load mass flow, so the heat generator takes stage 1.
  ASSERT_GT(doc->m_arrWaerme.GetSize(), 0);
  EXPECT_DOUBLE_EQ(doc->m_arrWaerme.Get(0)->m_TwVL.m_dWert, 55.0);
}

TEST_F(Partnerlauf, NoSolutionGivesOneWarning) {
  Anfrage("request_gas.txt");
  auto doc = exch14::NeuesDokument();
  HandOverVelk(*doc);  // not calculated
  EXPECT_EQ(exch14::LiesDatei(AustauschModus().partnerAus),
            "*\tWARNING\tEs wurde keine rechnerische L\xF6sung gefunden.\r\ni\tlieferbar\t0");
  EXPECT_TRUE(gestartet_.empty());
}

// A log-wood stove on an insulated double-wall chimney, calculated (the sample fuels).
std::unique_ptr<CZenthorDoc> KaminofenBerechnet() {
  runs13::Einfach e = runs13::Kaminofen();
  auto doc = runs13::BaueEinfach(e);
  doc->OnBerechnung();
  return doc;
}

class PartnerlaufBerechnet : public Partnerlauf {
 protected:
  void SetUp() override {
    Partnerlauf::SetUp();
    runs13::LadeBeispielBrennstoffe();
  }
  void TearDown() override {
    BrennstoffListe.Clear();
    Partnerlauf::TearDown();
  }
  runs13::MeldungsScope meldungsScope_;
  runs13::OberflaechenScope ui_;
};

TEST_F(PartnerlaufBerechnet, PassingInstallationAppendsTheFiveResultLines) {
  auto doc = KaminofenBerechnet();
  ASSERT_TRUE(doc->m_bBerechnet);
  if (doc->m_SKopf.GetGesamtErgebnis() == 0) GTEST_SKIP() << "the sample installation does not pass";
  doc->m_pImportWaerme = std::make_unique<CImportWaerme>();
  doc->m_pImportWaerme->m_dTwVL1 = 150.0;
  doc->m_pImportWaerme->m_dTwTL2 = 160.5;
  Anfrage("request_gas.txt");
  const std::string vorher = exch14::LiesDatei(AustauschModus().partnerEin);
  exch14::SchreibeDatei(AustauschModus().partnerAus, "alt");
  HandOverVelk(*doc);
  const std::string nachher = exch14::LiesDatei(AustauschModus().partnerEin);
  ASSERT_EQ(nachher.substr(0, vorher.size()), vorher);
  const CSchorn& s = *doc->m_arrSchorn.Get(0);
  EXPECT_EQ(nachher.substr(vorher.size()),
            plat::Format("R\tVERB_Temp\t160.500\r\nR\tdDhcalc\t%.3f\r\nR\tdDicke\t%.3f\r\nR\tsDha\t%.3f\r\nR\tsH\t%.3f\r\n",
                         s.m_Dh.m_dWert, s.m_s.m_dWert, s.m_Dha.m_dWert, s.m_L.m_dWert));
  ASSERT_EQ(gestartet_.size(), 1u);
  EXPECT_EQ(exch14::LiesDatei(AustauschModus().partnerAus), "alt");

  // A tender program that cannot be started is reported in the output file.
  startErfolg_ = false;
  HandOverVelk(*doc);
  EXPECT_NE(exch14::LiesDatei(AustauschModus().partnerAus).find("Starten Angebotsmodul fehlgeschlagen."),
            std::string::npos);
}

}  // namespace

namespace {

// The whole partner run on a request file: the installation is built, checked and calculated;
// this request has no solution, so the program ends with the one warning and the request stays
// as it was. (Product systems of the request stand in for the sample tables.)
TEST_F(PartnerlaufBerechnet, RequestIsBuiltCalculatedAndJudged) {
  CWdw::SetSystemQuelle([](SystemSuche art, long nr, const std::string&, CSystemDaten& d) {
    if (art != SystemSuche::Nummer || (nr != 51744 && nr != 51722)) return false;
    d = CSystemDaten();  // wall thickness, resistance and roughness of the sample table's rows
    d.sysnr = static_cast<int>(nr);
    d.wa = nr == 51744 ? 0.0311 : 0.002;
    d.wdw = nr == 51744 ? 0.55 : 0.0;
    d.rauhigkeit = 0.001;
    return true;
  });
  Anfrage("request_gas.txt");
  auto doc = exch14::NeuesDokument();
  const int rc = FuehrePartnerLaufAus(*doc);
  CWdw::SetSystemQuelle({});
  EXPECT_TRUE(doc->m_bBerechnet);
  EXPECT_DOUBLE_EQ(doc->m_arrSchorn.Get(0)->m_s.m_dWert, 0.0311);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(exch14::LiesDatei(AustauschModus().partnerAus),
            "*\tWARNING\tEs wurde keine rechnerische L\xF6sung gefunden.\r\ni\tlieferbar\t0");
  EXPECT_EQ(exch14::LiesDatei(AustauschModus().partnerEin),
            exch14::LiesDatei(std::string(QK_TEST_DATA) + "/exchange/request_gas.txt"));
  EXPECT_TRUE(gestartet_.empty());
}

}  // namespace
