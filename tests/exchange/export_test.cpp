// RTF table, e-mail composition and the tag text of a calculated installation.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/calculation_mail.h"
#include "exchange/installation_tag_text.h"
#include "exchange/outside_libraries.h"
#include "exchange/portal.h"
#include "exchange/project_database.h"
#include "exchange/rtf_table_export.h"
#include "platform/dynlib/dynlib.h"
#include "platform/text/text.h"
#include "tests/document/run_test_support.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

class Ausgabe : public exchange_support::Umgebung {
 protected:
  void SetUp() override {
    Umgebung::SetUp();
    run_support::LadeBeispielBrennstoffe();
    // The temporary files of the mail tests land in the test folder, where the tests can look for
    // them and the base TearDown removes them.
    plat::SetPrivateTempFolder(Pfad(""));
  }
  // Undoes SetUp in reverse: the fuel list and the temporary folder setting are released before
  // the base class deletes the folder.
  void TearDown() override {
    BrennstoffListe.Clear();
    plat::SetPrivateTempFolder({});
    Umgebung::TearDown();
  }
  // The stove of the sample data on an insulated double-wall chimney, calculated.
  std::unique_ptr<CZenthorDoc> Berechnet() {
    // The project number is set after the run, so it has no part in the calculation. Whether the
    // run succeeded is left to the callers, which check m_bBerechnet themselves.
    auto doc = run_support::BaueEinfach(run_support::Kaminofen());
    doc->OnBerechnung();
    doc->m_Projekt.m_Nummer.m_strWert = "K-8";
    return doc;
  }
  const std::string vorlage_ = std::string(QK_SOURCE_DIR) + "/resources/tabelle.rtf";
  run_support::MeldungsScope meldungsScope_;
  run_support::OberflaechenScope ui_;
};

TEST_F(Ausgabe, CalculatedInstallationTagTextMatchesGolden) {
  auto doc = Berechnet();
  ASSERT_TRUE(doc->m_bBerechnet);
  std::string text;
  WriteSystemDescription(*doc, text);
  exchange_support::VergleicheGolden("calculated_stove.tag", text);
}

TEST_F(Ausgabe, RtfTableMatchesGolden) {
  // The input lines of the fixed installation: no physics in the golden file, only the table.
  auto doc = exchange_support::NeuesDokument();
  exchange_support::FuelleEinfacheAnlage(*doc);
  // Set by hand because the export refuses a document that is not marked as calculated, as
  // RtfTableNeedsACalculationAndATemplate shows.
  doc->m_bBerechnet = 1;
  const auto rtf = ExportRtfTable(*doc, vorlage_);
  ASSERT_TRUE(rtf.has_value());
  exchange_support::VergleicheGolden("single_occupancy.rtf", *rtf);
}

TEST_F(Ausgabe, RtfTableOfACalculationFillsEveryBlock) {
  auto doc = Berechnet();
  ASSERT_TRUE(doc->m_bBerechnet);
  const auto rtf = ExportRtfTable(*doc, vorlage_);
  ASSERT_TRUE(rtf.has_value());
  // rfind with start position 0 can match at the very beginning and nowhere else, so this is a
  // prefix test.
  EXPECT_EQ(rtf->rfind("{\\rtf1", 0), 0u);
  EXPECT_EQ(plat::Trim(*rtf).back(), '}');
  // Block marks and placeholders of the template must be gone from the output; one that is left
  // over means a block was not filled or not cut out.
  for (const char* rest :
       {"<BEGIN", "END>", "<ZEILE", "/ZEILE>", "<HEADER", "<INFO", "@BEZEICHNUNG@", "@EINH@", "@HEADER@", "@INFO@"})
    EXPECT_EQ(rtf->find(rest), std::string::npos) << rest;
  EXPECT_NE(rtf->find("\\row"), std::string::npos);
}

TEST_F(Ausgabe, RtfTableNeedsACalculationAndATemplate) {
  auto doc = exchange_support::NeuesDokument();
  // A new document has not been calculated, so there is no table even though the template exists.
  EXPECT_FALSE(ExportRtfTable(*doc, vorlage_).has_value());
  auto berechnet = Berechnet();
  EXPECT_FALSE(ExportRtfTable(*berechnet, Pfad("fehlt.rtf")).has_value());
  // The value is inserted with its braces escaped, since bare ones would open and close RTF
  // groups. One call replaces the first placeholder and leaves the second.
  EXPECT_EQ(ExportRtfBlock("W1", "1{2}", "a @W1@ b @W1@"), "a 1\\{2\\} b @W1@");
  EXPECT_EQ(ExportRtfBlock("W5", "x", "ohne"), "ohne");
}

TEST_F(Ausgabe, ResultLinesOfACalculationReachTheLibraries) {
  auto doc = Berechnet();
  ASSERT_TRUE(doc->m_bBerechnet);
  // Project database: the pressure line in text 1, the temperature line in text 2.
  const CProjektErgebnis e = ErmittleProjektErgebnis(*doc, false);
  // The values themselves depend on the calculation, so the test looks for the " = " of a
  // formatted line and, below, for two different texts.
  EXPECT_NE(e.text1.find(" = "), std::string::npos) << e.text1;
  EXPECT_NE(e.text2.find(" = "), std::string::npos) << e.text2;
  EXPECT_NE(e.text1, e.text2);
  // Portal: the first group is sent as full load, its first line as the pressure condition.
  plat::DynLib steuerung;
  ASSERT_TRUE(steuerung.Open("_ZarvWEB.dll"));
  // Clears what earlier tests left in the library before the program's own handle is loaded and
  // starts to send lines.
  steuerung.Function<void()>("TestReset")();
  AustauschModus().portalProjektId = "P1";
  ASSERT_TRUE(PortalBibliothek().Laden());
  WriteErgebnis(*doc, 1);
  const std::string zeilen = steuerung.Function<const char*()>("TestZeilen")();
  // Compares the beginning of the record alone; the text after the label holds calculated values
  // and stays open.
  EXPECT_EQ(zeilen.rfind("00|Volllast|||0\n01|Druckbedingung|", 0), 0u) << zeilen;
}

TEST(MailNamen, BaseNameAndFormat) {
  struct Fall {
    const char* titel;
    const char* basis;
  };
  // The cases cover a removed extension, a title without one, a name with an inner dot, a title
  // with folders in front, and a title that is nothing but an extension, which falls back to
  // "Berechnung".
  const Fall faelle[] = {
      {"Haus.JX1", "Haus"}, {"Haus", "Haus"}, {"a.b.JX3", "a.b"}, {"../x/Haus.JX1", "Haus"}, {".JX1", "Berechnung"}};
  for (const Fall& f : faelle) EXPECT_EQ(MailBasisName(f.titel), f.basis) << f.titel;
}

TEST_F(Ausgabe, MailAttachesReportAndOnRequestTheCalculation) {
  auto doc = Berechnet();
  doc->m_Projekt.m_EName1.m_strWert = "Herr Berg";
  doc->m_Projekt.m_EEmail.m_strWert = "berg@example.org";
  std::string format;
  // Stands for the report printer: it notes the requested format and writes a small file at the
  // given path, so that the attachment really exists.
  const MailBerichtExport bericht = [&](CZenthorDoc&, const std::string& f, const std::string& datei, std::string*) {
    format = f;
    exchange_support::SchreibeDatei(datei, "%PDF-1.4 test");
    return true;
  };
  plat::MailMessage gesendet;
  // Keeps a copy of the message for the checks and reports it as handed over, so no mail leaves
  // the test.
  const auto senden = [&](const plat::MailMessage& m) {
    gesendet = m;
    plat::MailResult r;
    r.status = plat::MailStatus::Handed;
    return r;
  };
  EXPECT_EQ(OnFileSendMail(
                *doc, "Haus.JX1", bericht, [] { return true; }, senden),
            plat::MailStatus::Handed);
  EXPECT_EQ(format, "PDF");
  // The order matters to the checks below: the report comes first, the calculation second and only
  // after a yes.
  ASSERT_EQ(gesendet.attachments.size(), 2u);
  EXPECT_EQ(gesendet.attachments[0].displayName, "Haus.PDF");
  EXPECT_EQ(gesendet.attachments[1].displayName, "Haus.JX1");
  // The attachment is read after the call has returned, so the file must outlive it and hold
  // exactly the bytes of a saved calculation.
  EXPECT_EQ(exchange_support::LiesDatei(gesendet.attachments[1].path), doc->SpeichereBytes());
  ASSERT_EQ(gesendet.to.size(), 1u);
  EXPECT_EQ(gesendet.to[0].address, "SMTP:berg@example.org");
  EXPECT_EQ(gesendet.to[0].name, "Herr Berg");
  EXPECT_TRUE(gesendet.receiptRequested);
  // The composed message is what the mail layer would hand on, with both files attached.
  plat::MailResult pruefung;
  const auto argv = plat::BuildMailCommand(gesendet, pruefung);
  EXPECT_TRUE(pruefung.warning.empty()) << pruefung.warning;
  EXPECT_GE(std::count(argv.begin(), argv.end(), std::string("--attach")), 2);

  // No: only the report, the calculation file is removed; another format is used as it stands;
  // no recipient without an address.
  exchange_support::SchreibeDatei(Pfad("qk13384.INI"), "[eMail]\nFormat=rtf\n");
  // The settings were already read in the first call; without the flush the new Format entry could
  // go unnoticed.
  plat::FlushProfileCache();
  doc->m_Projekt.m_EEmail.m_strWert.clear();
  EXPECT_EQ(OnFileSendMail(
                *doc, "Haus.JX1", bericht, [] { return false; }, senden),
            plat::MailStatus::Handed);
  EXPECT_EQ(format, "rtf");
  ASSERT_EQ(gesendet.attachments.size(), 1u);
  EXPECT_EQ(gesendet.attachments[0].displayName, "Haus.rtf");
  // The first call left a file of this name in the same folder, so this also shows that a no
  // clears the earlier copy.
  EXPECT_FALSE(std::filesystem::exists(Pfad("Haus.JX1")));
  EXPECT_TRUE(gesendet.to.empty());
  EXPECT_FALSE(gesendet.receiptRequested);
}

TEST_F(Ausgabe, MailFailuresAreReportedAndAFormatIsNeverAPath) {
  auto doc = exchange_support::NeuesDokument();
  const MailBerichtExport scheitert = [](CZenthorDoc&, const std::string&, const std::string&, std::string* f) {
    *f = "kein Drucker";
    return false;
  };
  // The question's lambda sets this flag, so it shows whether the user was asked at all. A failed
  // report has to end the sending before that.
  bool gefragt = false;
  EXPECT_EQ(OnFileSendMail(
                *doc, "Haus.JX1", scheitert, [&] { return gefragt = true; },
                [](const plat::MailMessage&) { return plat::MailResult{}; }),
            plat::MailStatus::Failed);
  EXPECT_FALSE(gefragt);
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "") || !std::filesystem::exists(Pfad("Haus.JX1")));
  const MailBerichtExport ok = [](CZenthorDoc&, const std::string&, const std::string& d, std::string*) {
    exchange_support::SchreibeDatei(d, "x");
    return true;
  };
  EXPECT_EQ(OnFileSendMail(
                *doc, "Haus.JX1", ok, [] { return false; },
                [](const plat::MailMessage&) {
                  plat::MailResult r;
                  r.status = plat::MailStatus::Failed;
                  return r;
                }),
            plat::MailStatus::Failed);
  // The text arrives through the message hook that the base fixture installed.
  EXPECT_NE(meldungen_.find("Nachricht senden"), std::string::npos) << meldungen_;
  exchange_support::SchreibeDatei(Pfad("qk13384.INI"), "[eMail]\nFormat=../../x\n");
  plat::FlushProfileCache();
  // The format becomes a file extension, so an entry with path characters is replaced by the
  // default, while a plain "rtf" was taken as written above.
  EXPECT_EQ(MailBerichtFormat(), "PDF");
}

}  // namespace
