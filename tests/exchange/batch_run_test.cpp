#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "document/transfer_import.h"
#include "exchange/batch_run.h"
#include "exchange/portal.h"
#include "foundation/helpers.h"
#include "platform/profile/profile.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/exchange_test_support.h"
#include "tests/exchange/partner_run_test_support.h"

namespace {

using partnertest::Partnerlauf;
using partnertest::PartnerlaufAnfrage;
using partnertest::PartnerlaufBerechnet;

TEST_F(Partnerlauf, WarningFileSplitsLinesAndReplacesTabs) {
  std::string fehler;
  ASSERT_TRUE(SchreibePartnerWarnungen(Pfad("w.txt"), "Erste Zeile\r\nZweite\tZeile", &fehler)) << fehler;
  EXPECT_EQ(exchange_support::LiesDatei(Pfad("w.txt")),
            "*\tWARNING\tErste Zeile\r\n*\tWARNING\tZweite Zeile\r\ni\tlieferbar\t0");
  EXPECT_FALSE(SchreibePartnerWarnungen(Pfad("fehlt/w.txt"), "x", &fehler));
}

TEST_F(Partnerlauf, WarningFileNeverReplacesWhatItMustProtect) {
  namespace fs = std::filesystem;
  // A program folder of its own with a table folder and the settings in it.
  const std::string prog = Pfad("prog");
  fs::create_directories(prog + "/daten");
  plat::SetProgramFolder(prog);
  exchange_support::SchreibeDatei(prog + "/daten/BRST.DBF", "tabelle");
  exchange_support::SchreibeDatei(Pfad("qk13384.INI"), "[Datenbank]\nPfad=daten\n");
  plat::FlushProfileCache();
  ResetDataPathCache();
  exchange_support::SchreibeDatei(Pfad("eigen.ini"), "einstellung");
  fs::create_symlink(Pfad("eigen.ini"), Pfad("verweis.txt"));
  fs::create_symlink(prog + "/daten", Pfad("zu-daten"));
  struct Fall {
    const char* name;
    std::string ziel;
    bool erlaubt;
  };
  const Fall faelle[] = {
      {"neue Datei", Pfad("neu.txt"), true},
      {"Verweis wird ersetzt", Pfad("verweis.txt"), true},
      {"Einstellungen", Pfad("qk13384.INI"), false},
      {"eigene Endung", Pfad("eigen.ini"), false},
      {"Tabelle", prog + "/daten/BRST.DBF", false},
      {"neue Datei im Tabellenordner", prog + "/daten/antwort.txt", false},
      {"Tabellenordner über Verweis", Pfad("zu-daten/antwort.txt"), false},
      {"Programmordner", prog + "/antwort.txt", false},
      {"Ordner", Pfad("prog"), false},
  };
  for (const Fall& f : faelle) {
    std::string fehler;
    EXPECT_EQ(SchreibePartnerWarnungen(f.ziel, "Achtung", &fehler), f.erlaubt) << f.name << ": " << fehler;
    EXPECT_EQ(fehler.empty(), f.erlaubt) << f.name;
  }
  // What was protected is as it was; the link became the warning file, its target untouched.
  EXPECT_EQ(exchange_support::LiesDatei(prog + "/daten/BRST.DBF"), "tabelle");
  EXPECT_EQ(exchange_support::LiesDatei(Pfad("eigen.ini")), "einstellung");
  EXPECT_FALSE(fs::is_symlink(Pfad("verweis.txt")));
  EXPECT_EQ(exchange_support::LiesDatei(Pfad("verweis.txt")), "*\tWARNING\tAchtung\r\ni\tlieferbar\t0");
  EXPECT_FALSE(fs::exists(prog + "/daten/antwort.txt"));
  ResetDataPathCache();
}

TEST_F(Partnerlauf, MissingOrEmptyRequestEndsWithoutOutputFile) {
  auto doc = exchange_support::NeuesDokument();
  EXPECT_FALSE(RunBatch(*doc));
  EXPECT_EQ(beendet_, 1);
  exchange_support::SchreibeDatei(AustauschModus().partnerEin, std::string("\0P\tdHw\t3\r\n", 10));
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
  auto doc = exchange_support::NeuesDokument();
  EXPECT_EQ(FuehrePartnerLaufAus(*doc, [](CZenthorDoc&) { FAIL() << "must not calculate"; }), 1);
  const std::string aus = exchange_support::LiesDatei(AustauschModus().partnerAus);
  EXPECT_EQ(aus.rfind("*\tWARNING\t", 0), 0u) << aus;
  EXPECT_EQ(aus.substr(aus.size() - 15), "\r\ni\tlieferbar\t0");
  EXPECT_EQ(beendet_, 1);
  // The request stays as it was.
  EXPECT_EQ(exchange_support::LiesDatei(AustauschModus().partnerEin),
            exchange_support::LiesDatei(std::string(QK_TEST_DATA) + "/exchange/request_bad.txt"));
}

TEST_F(Partnerlauf, RequestBuildsTheInstallation) {
  Anfrage("request_gas.txt");
  auto doc = exchange_support::NeuesDokument();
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
  auto doc = exchange_support::NeuesDokument();
  HandOverVelk(*doc);  // not calculated
  EXPECT_EQ(exchange_support::LiesDatei(AustauschModus().partnerAus),
            "*\tWARNING\tEs wurde keine rechnerische L\xF6sung gefunden.\r\ni\tlieferbar\t0");
  EXPECT_TRUE(gestartet_.empty());
}

// A log-wood stove on an insulated double-wall chimney, calculated (the sample fuels).
std::unique_ptr<CZenthorDoc> KaminofenBerechnet() {
  run_support::Einfach e = run_support::Kaminofen();
  auto doc = run_support::BaueEinfach(e);
  doc->OnBerechnung();
  return doc;
}

TEST_F(PartnerlaufBerechnet, DebuggingPartnerSeesEveryRequestLine) {
  exchange_support::SchreibeDatei(AustauschModus().partnerEin, "P\tdHw\t3\r\nP\tBRE_LAND\tD\r\n");
  for (const int debug : {0, 1}) {
    AustauschModus().debug = debug;
    meldungsScope_.texte.clear();
    auto doc = exchange_support::NeuesDokument();
    RunBatch(*doc);
    int zeilen = 0;
    for (const std::string& t : meldungsScope_.texte)
      if (t.rfind("P\t", 0) == 0) ++zeilen;
    EXPECT_EQ(zeilen, debug != 0 ? 2 : 0) << "debug " << debug;
  }
  AustauschModus().debug = 0;
}

TEST_F(PartnerlaufBerechnet, PassingInstallationAppendsTheFiveResultLines) {
  auto doc = KaminofenBerechnet();
  ASSERT_TRUE(doc->m_bBerechnet);
  if (doc->m_SKopf.GetGesamtErgebnis() == 0) GTEST_SKIP() << "the sample installation does not pass";
  doc->m_pImportWaerme = std::make_unique<CImportWaerme>();
  doc->m_pImportWaerme->m_dTwVL1 = 150.0;
  doc->m_pImportWaerme->m_dTwTL2 = 160.5;
  Anfrage("request_gas.txt");
  const std::string vorher = exchange_support::LiesDatei(AustauschModus().partnerEin);
  exchange_support::SchreibeDatei(AustauschModus().partnerAus, "alt");
  HandOverVelk(*doc);
  const std::string nachher = exchange_support::LiesDatei(AustauschModus().partnerEin);
  ASSERT_EQ(nachher.substr(0, vorher.size()), vorher);
  const CSchorn& s = *doc->m_arrSchorn.Get(0);
  EXPECT_EQ(
      nachher.substr(vorher.size()),
      plat::Format("R\tVERB_Temp\t160.500\r\nR\tdDhcalc\t%.3f\r\nR\tdDicke\t%.3f\r\nR\tsDha\t%.3f\r\nR\tsH\t%.3f\r\n",
                   s.m_Dh.m_dWert, s.m_s.m_dWert, s.m_Dha.m_dWert, s.m_L.m_dWert));
  ASSERT_EQ(gestartet_.size(), 1u);
  // The warning file of an earlier failed run is gone: the partner must not read an old failure.
  EXPECT_FALSE(std::filesystem::exists(AustauschModus().partnerAus));

  // A tender program that cannot be started is reported in the output file.
  startErfolg_ = false;
  HandOverVelk(*doc);
  EXPECT_NE(exchange_support::LiesDatei(AustauschModus().partnerAus).find("Starten Angebotsmodul fehlgeschlagen."),
            std::string::npos);
}

}  // namespace

namespace {

using partnertest::PartnerlaufAnfrage;

// The request's fittings: "VERB_Bogen" 2 and "VERB_Bogen45" 0 give one entry of two 90° bends in
// the connecting piece and none of 45°; the chimney gets its 45° inlet branch. Without a
// connecting piece ("VERB_Laenge" 0) no bend is entered anywhere.
TEST_F(PartnerlaufAnfrage, FittingsComeFromTheResistanceTable) {
  Anfrage("request_gas.txt");
  auto doc = exchange_support::NeuesDokument();
  ASSERT_TRUE(RunBatch(*doc)) << exchange_support::LiesDatei(AustauschModus().partnerAus);
  ASSERT_GT(doc->m_arrVerb.GetSize(), 0);
  EXPECT_EQ(Eintraege(doc->m_arrVerb.Get(0)->m_Zeta), std::vector<std::string>{"23:2"});
  const CZeta& schorn = doc->m_arrSchorn.Get(0)->m_Zeta;
  const auto abzweig =
      std::find_if(std::begin(schorn.m_Eintrag), std::end(schorn.m_Eintrag),
                   [](const CEinzelWiderstand& w) { return w.m_nTyp == 12 && w.m_Anzahl.m_nWert == 1; });
  ASSERT_NE(abzweig, std::end(schorn.m_Eintrag)) << ::testing::PrintToString(Eintraege(schorn));
  EXPECT_DOUBLE_EQ(abzweig->m_Winkel.m_dWert, 45.0);

  std::string ohneVerb = exchange_support::LiesDatei(std::string(QK_TEST_DATA) + "/exchange/request_gas.txt");
  ohneVerb.replace(ohneVerb.find("VERB_Laenge\t1.5"), 16, "VERB_Laenge\t0");
  exchange_support::SchreibeDatei(AustauschModus().partnerEin, ohneVerb);
  auto doc2 = exchange_support::NeuesDokument();
  RunBatch(*doc2);
  EXPECT_EQ(doc2->m_AufBau.m_AbsVerb.m_nWert, -1);
  for (int i = 0; i < doc2->m_arrVerb.GetSize(); ++i) EXPECT_TRUE(Eintraege(doc2->m_arrVerb.Get(i)->m_Zeta).empty());
}

// A 20 kW gas condensing boiler (60 Pa fan pressure) on a free-standing insulated chimney of 9 m:
// at part load (2.2 g/s at 35 °C) the flue gas cools so far on the way up that the inner wall
// at the outlet freezes at the coldest outside temperature. No solution, so the program ends with
// the one warning and the request stays as it was.
TEST_F(PartnerlaufAnfrage, GasBoilerOnATallFreeStandingChimneyHasNoSolution) {
  Anfrage("request_gas.txt");
  auto doc = exchange_support::NeuesDokument();
  const int rc = FuehrePartnerLaufAus(*doc);
  EXPECT_TRUE(doc->m_bBerechnet);
  EXPECT_DOUBLE_EQ(doc->m_arrSchorn.Get(0)->m_s.m_dWert, 0.0311);
  EXPECT_EQ(rc, 1);
  // Full load passes; the part-load state fails its temperature condition only.
  ASSERT_EQ(doc->m_SKopf.GetErgebnisAnzahl(), 2);
  const CErgebnis& voll = doc->m_SKopf.GetErgebnis(0);
  const CErgebnis& teil = doc->m_SKopf.GetErgebnis(1);
  EXPECT_TRUE(voll.Erfuellt);
  EXPECT_TRUE(teil.IstDruckErfuellt());
  EXPECT_FALSE(teil.IstTemperaturErfuellt());
  EXPECT_LT(teil.Tiob, teil.Tg);
  EXPECT_LT(teil.Tiob, voll.Tiob);
  EXPECT_EQ(exchange_support::LiesDatei(AustauschModus().partnerAus),
            "*\tWARNING\tEs wurde keine rechnerische L\xF6sung gefunden.\r\ni\tlieferbar\t0");
  EXPECT_EQ(exchange_support::LiesDatei(AustauschModus().partnerEin),
            exchange_support::LiesDatei(std::string(QK_TEST_DATA) + "/exchange/request_gas.txt"));
  EXPECT_TRUE(gestartet_.empty());
}

// The same boiler on a chimney of 5 m, with a part load of 3.0 g/s at 40 °C: the wall stays
// above freezing in every state, the installation passes, the five result lines are appended to
// the request and the tender program runs; no output file is written.
TEST_F(PartnerlaufAnfrage, GasBoilerOnAShortChimneyPassesAndHandsOver) {
  Anfrage("request_gas_passing.txt");
  const std::string anfrage = exchange_support::LiesDatei(AustauschModus().partnerEin);
  auto doc = exchange_support::NeuesDokument();
  const int rc = FuehrePartnerLaufAus(*doc);
  EXPECT_EQ(rc, 0) << exchange_support::LiesDatei(AustauschModus().partnerAus);
  ASSERT_TRUE(doc->m_bBerechnet);
  ASSERT_EQ(doc->m_SKopf.GetErgebnisAnzahl(), 2);
  for (int i = 0; i < 2; ++i) {
    const CErgebnis& r = doc->m_SKopf.GetErgebnis(i);
    EXPECT_TRUE(r.Erfuellt) << i;
    EXPECT_GT(r.Tiob, r.Tg) << i;
  }
  // Less flue gas, colder: the part-load outlet wall is the colder one.
  EXPECT_LT(doc->m_SKopf.GetErgebnis(1).Tiob, doc->m_SKopf.GetErgebnis(0).Tiob);
  const std::string ergebnis = exchange_support::LiesDatei(AustauschModus().partnerEin);
  ASSERT_EQ(ergebnis.substr(0, anfrage.size()), anfrage);
  exchange_support::VergleicheGolden("request_gas_passing.result", ergebnis.substr(anfrage.size()));
  ASSERT_EQ(gestartet_.size(), 1u);
  EXPECT_EQ(gestartet_[0].size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(AustauschModus().partnerAus));
  EXPECT_EQ(beendet_, 0);
}

}  // namespace
