// Headless export of the calculation report: formats, pages and texts, the page-full rule, golden
// HTML and RTF, and the failures a caller must see.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exchange/report_export.h"
#include "exchange/report_forms.h"
#include "exchange/report_print_job.h"
#include "foundation/output_line.h"
#include "tests/exchange/report_tests/report_fixture.h"

namespace report_test_cases {
namespace {

// Pages of pdftotext's output (form feeds separate them).
std::vector<std::string> Seiten(const std::string& text) {
  std::vector<std::string> s;
  std::size_t pos = 0;
  // A form feed ends a page, so "A\fB\f" gives two pages: after B, pos equals the text length and
  // the loop stops without adding an empty third page.
  while (pos < text.size()) {
    std::size_t ff = text.find('\f', pos);
    // With no form feed left, the rest of the text is the last page; pos then becomes size + 1 and
    // ends the loop.
    if (ff == std::string::npos) ff = text.size();
    s.push_back(text.substr(pos, ff - pos));
    pos = ff + 1;
  }
  return s;
}

// Returns the zero-based index of the first page that contains `text`, or -1 when none does. The
// checks compare these indexes to prove the page order.
int SeiteMit(const std::vector<std::string>& seiten, const std::string& text) {
  for (std::size_t i = 0; i < seiten.size(); ++i) {
    if (seiten[i].find(text) != std::string::npos) return int(i);
  }
  return -1;
}

using ExportTest = BerichtTest;

TEST_F(ExportTest, EveryFormatIsWrittenForBothOccupancyKinds) {
  struct Fall {
    const char* format;
    const char* datei;
    const char* kennung;  // the file starts with it
  };
  const Fall faelle[] = {{"PDF", "bericht.pdf", "%PDF"},
                         {"HTML", "bericht.html", "<!DOCTYPE html"},
                         {"RTF", "bericht.rtf", "{\\rtf1"},
                         {"JPEG", "bericht.jpg", "\xFF\xD8\xFF"}};
  // One document serves the four formats in a row, so the later exports also run on a document
  // that has already been printed.
  for (bool mehrfach : {false, true}) {
    auto doc = mehrfach ? MehrfachAnlage() : EinfacheAnlage();
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(f.format) + (mehrfach ? " multiple" : " single"));
      std::string fehler;
      std::vector<std::string> dateien;
      // ASSERT rather than EXPECT, because dateien.front() is used below and the vector must hold
      // an entry.
      ASSERT_EQ(ExportiereBericht(*doc, f.format, Path(f.datei), &fehler, &dateien), 0) << fehler << meldungen_;
      ASSERT_FALSE(dateien.empty());
      // The path read is the one the export reported, not f.datei, so the check follows the file
      // that was really written.
      const std::string inhalt = Read(dateien.front());
      // rfind with start position 0 can match only at the very beginning, so this is a "starts
      // with" test: 0 on a match, npos otherwise.
      EXPECT_EQ(inhalt.rfind(f.kennung, 0), 0u) << dateien.front();
      // Both occupancy kinds use the same file names. Removing the file keeps the single-occupancy
      // output from being taken for that of the multiple occupancy.
      std::filesystem::remove(dateien.front());
    }
  }
  EXPECT_EQ(meldungen_, "");
}

TEST_F(ExportTest, ShortPrintOfASingleOccupancyHasLetterheadRemarkAndFunctionProof) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  // No "Formular" key is written, so form kind 0 applies: one page with letterhead and remark, one
  // page with the function proof.
  auto doc = EinfacheAnlage();
  std::string fehler;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("kurz.pdf"), &fehler), 0) << fehler;
  const std::vector<std::string> seiten = Seiten(PdfText(Path("kurz.pdf")));
  // Stops here on a different page count, since seiten[0] and seiten[1] are indexed without a
  // further check.
  ASSERT_EQ(seiten.size(), 2u);
  const std::string& eins = seiten[0];
  for (const char* text : {"Ingenieurbüro Beispiel GmbH", "Berechnung der Abgasanlage", "Wohnbau Rhein GmbH",
                           "Mehrfamilienhaus Lindenweg", "P-2026-017", "Nordtherm",
                           // the remark with its placeholders filled
                           "Sehr geehrte Frau Schmitz,", "anbei die Berechnung zum Projekt P-2026-017."}) {
    EXPECT_NE(eins.find(text), std::string::npos) << text << "\n" << eins;
  }
  const std::string& zwei = seiten[1];
  for (const char* text : {"Funktionsnachweis", "erfüllt die Anforderungen der DIN EN 13384-1.", "Teillast",
                           "Nordtherm Lumatron 200-W (Baujahr 2024)", "Projekt : P-2026-017"}) {
    EXPECT_NE(zwei.find(text), std::string::npos) << text << "\n" << zwei;
  }
  // the results of the chimney top's print variables, with the user's decimal separator
  EXPECT_TRUE(zwei.find("18,6 Pa >= 9,4 Pa") != std::string::npos ||
              zwei.find("18.6 Pa >= 9.4 Pa") != std::string::npos)
      << zwei;
  // the footer numbers the pages plainly
  EXPECT_NE(zwei.find("Projekt : P-2026-017"), std::string::npos);
  EXPECT_EQ(eins.find("Berechnungsergebnisse"), std::string::npos);
}

TEST_F(ExportTest, StandardPrintAddsTheResultTable) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  Setze("Formular", "1");
  auto doc = EinfacheAnlage();
  // The job object is used directly instead of ExportiereBericht because its page count and
  // collected lines are inspected after the run.
  CZntPrint druck;
  ASSERT_EQ(druck.Print(CZntPrint::MODUS_EXPORT, *doc, "PDF", "standard.pdf", dir_), 0) << meldungen_;
  ASSERT_GE(druck.Seitenzahl(), 3);
  const std::vector<std::string> seiten = Seiten(PdfText(Path("standard.pdf")));
  const int tabelle = SeiteMit(seiten, "Berechnungsergebnisse");
  EXPECT_GT(tabelle, SeiteMit(seiten, "Funktionsnachweis"));
  // every label of the collected result lines is printed
  int gedruckt = 0;
  // Zeilen() hands out CObject pointers; the cast picks the CAusgabeZeile entries and passes over
  // the others.
  for (CObject* o : druck.Zeilen()) {
    const auto* z = dynamic_cast<const CAusgabeZeile*>(o);
    // Lines made of blanks and dashes carry no label to look for. Skipping them also guarantees
    // that the search for the first non-blank below finds a position.
    if (z == nullptr || z->m_strText.find_first_not_of(" -") == std::string::npos) continue;
    std::string alles;
    for (const std::string& s : seiten) alles += s;
    // (blanks at the margin are not looked for: the text extraction keeps them or not by font)
    const std::string label = z->m_strText.substr(z->m_strText.find_first_not_of(' '), 20);
    // Only the first 20 bytes from the first non-blank are compared, which keeps the match short;
    // the pages are joined because a label may stand on whichever page the table has reached.
    EXPECT_NE(alles.find(label), std::string::npos) << z->m_strText;
    ++gedruckt;
  }
  // Without this the loop could pass by skipping every line; at least six labels must really have
  // been compared.
  EXPECT_GT(gedruckt, 5);
}

TEST_F(ExportTest, MultipleOccupancyAlwaysGetsTheResultTable) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  // "Formular" stays unset here, the setting that gives a single occupancy only two pages; the
  // multiple occupancy still gets a third page with the table.
  auto doc = MehrfachAnlage();
  std::string fehler;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("mf.pdf"), &fehler), 0) << fehler;
  const std::vector<std::string> seiten = Seiten(PdfText(Path("mf.pdf")));
  ASSERT_GE(seiten.size(), 3u);
  EXPECT_EQ(SeiteMit(seiten, "Mehrfachbelegung"), 0);
  EXPECT_EQ(SeiteMit(seiten, "Funktionsnachweis"), 1);
  EXPECT_EQ(SeiteMit(seiten, "Berechnungsergebnisse und Funktionsnachweise"), 2);
}

TEST_F(ExportTest, DetailedMultipleOccupancyAddsTheInternalValues) {
  // Looks in the lines collected by the job, not in the written file, so this test works without
  // pdftotext. The text must be equal as a whole, not just contained.
  auto enthaelt = [](CZntPrint& druck, const std::string& text) {
    for (CObject* o : druck.Zeilen()) {
      const auto* z = dynamic_cast<const CAusgabeZeile*>(o);
      if (z != nullptr && z->m_strText == text) return true;
    }
    return false;
  };
  Setze("Formular", "1");
  for (const char* detail : {"0", "1"}) {
    Setze("Detail", detail);
    for (const bool mehrfach : {false, true}) {
      auto doc = mehrfach ? MehrfachAnlage() : EinfacheAnlage();
      CZntPrint druck;
      const std::string name = std::string("detail_") + detail + (mehrfach ? "_mf" : "_ef") + ".html";
      ASSERT_EQ(druck.Print(CZntPrint::MODUS_EXPORT, *doc, "HTML", name, dir_), 0) << meldungen_;
      // Of the four combinations only detail "1" with a multiple occupancy expects the heading:
      // "0" with multiple fails on the digit, "1" with single fails on mehrfach.
      const bool erwartet = mehrfach && detail[0] == '1';
      EXPECT_EQ(erwartet, enthaelt(druck, "Interne Werte der Berechnung"))
          << "detail " << detail << " mehrfach " << mehrfach;
    }
  }
}

TEST_F(ExportTest, LongRemarkContinuesBeforeTheFunctionProof) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  auto doc = EinfacheAnlage();
  std::string lang;
  // Numbered lines make a loss or a repetition at a page break traceable to the exact line.
  for (int i = 1; i <= 150; ++i) lang += "Hinweis " + std::to_string(i) + " zur Ausführung der Anlage.\r\n";
  doc->m_Bemerkung.m_strWert = lang;
  std::string fehler;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("lang.pdf"), &fehler), 0) << fehler;
  const std::vector<std::string> seiten = Seiten(PdfText(Path("lang.pdf")));
  // The " zur" after the number matters: plain "Hinweis 1" would also match "Hinweis 10" or
  // "Hinweis 150".
  const int erste = SeiteMit(seiten, "Hinweis 1 zur");
  const int letzte = SeiteMit(seiten, "Hinweis 150 zur");
  const int nachweis = SeiteMit(seiten, "Funktionsnachweis");
  EXPECT_EQ(erste, 0);
  EXPECT_GE(letzte, 2);  // 150 lines need three pages
  EXPECT_EQ(nachweis, letzte + 1);
  // no line lost or doubled at the breaks
  std::string alles;
  for (const std::string& s : seiten) alles += s;
  for (int i = 1; i <= 150; ++i) {
    const std::string zeile = "Hinweis " + std::to_string(i) + " zur";
    // Exactly one hit over the joined pages: 0 means a line was lost at a break, 2 that it was
    // printed on both sides of it.
    EXPECT_EQ(Count(alles, zeile + " "), 1u) << zeile;
  }
}

TEST_F(ExportTest, LongResultTableRepeatsItsHeadingOnEveryPage) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  Setze("Formular", "1");
  Setze("Detail", "1");
  auto doc = EinfacheAnlage();
  CZntPrint druck;
  ASSERT_EQ(druck.Print(CZntPrint::MODUS_EXPORT, *doc, "PDF", "detail.pdf", dir_), 0) << meldungen_;
  const std::vector<std::string> seiten = Seiten(PdfText(Path("detail.pdf")));
  const int tabelle = SeiteMit(seiten, "Berechnungsergebnisse");
  ASSERT_GE(tabelle, 2);
  int tabellenSeiten = 0;
  // From the first table page to the end, a page with content must carry the column heading
  // "Bezeichnung"; a page of only blanks and newlines is passed over and not counted.
  for (std::size_t i = std::size_t(tabelle); i < seiten.size(); ++i) {
    if (seiten[i].find_first_not_of(" \n") == std::string::npos) continue;
    ++tabellenSeiten;
    EXPECT_NE(seiten[i].find("Bezeichnung"), std::string::npos) << "page " << i + 1;
  }
  // With a single table page the repetition of the heading would not have been tested at all,
  // hence the minimum of two.
  EXPECT_GE(tabellenSeiten, 2) << "the detail lines should need more than one page";
}

TEST_F(ExportTest, RoomAirAndFanTablesFollowOnPagesOfTheirOwn) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  auto doc = EinfacheAnlage();
  doc->m_AufRaum.m_ZuluftArt.m_nWert = CAufRaum::ZULUFT_VERBUND;
  doc->m_Sauger.m_bAktiv = 1;
  // The fan page depends on the input status as well as on m_bAktiv: further down the status alone
  // goes back to 0 and the page disappears.
  doc->m_Sauger.m_nEingabeStatus = 1;
  std::string fehler;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("extra.pdf"), &fehler), 0) << fehler;
  const std::vector<std::string> seiten = Seiten(PdfText(Path("extra.pdf")));
  const int nachweis = SeiteMit(seiten, "Funktionsnachweis");
  const int sauger = SeiteMit(seiten, "Abgasventilator – Datenblatt");
  ASSERT_EQ(nachweis, 1);
  EXPECT_GT(sauger, nachweis);
  EXPECT_EQ(seiten[std::size_t(sauger)].find("Nachweise"), std::string::npos)
      << "function-proof objects on the fan page";
  // The room-air page is checked only if the root of the network has a child; its place is then
  // between the function proof and the fan sheet.
  if (doc->m_LuftVerbund.m_pWurzel != nullptr && doc->m_LuftVerbund.m_pWurzel->m_pKind != nullptr) {
    const int luft = SeiteMit(seiten, "Nachweis der Verbrennungsluftversorgung");
    EXPECT_GT(luft, nachweis);
    EXPECT_LT(luft, sauger);
  }
  // without an entered fan there is no fan page
  doc->m_Sauger.m_nEingabeStatus = 0;
  ASSERT_EQ(ExportiereBericht(*doc, "PDF", Path("ohne.pdf"), &fehler), 0) << fehler;
  EXPECT_EQ(SeiteMit(Seiten(PdfText(Path("ohne.pdf"))), "Abgasventilator – Datenblatt"), -1);
}

TEST_F(ExportTest, HtmlAndRtfMatchTheGoldenFiles) {
  auto doc = EinfacheAnlage();
  for (const char* format : {"HTML", "RTF"}) {
    // The exported file and its golden file share one name, so the same string serves for writing,
    // reading and comparing.
    const std::string name = std::string("single_occupancy_report.") + (format[0] == 'H' ? "html" : "rtf");
    std::string fehler;
    ASSERT_EQ(ExportiereBericht(*doc, format, Path(name), &fehler), 0) << fehler;
    // The project, result and sender data of the fixture go into this output, so changing them
    // there also changes what is compared here.
    EXPECT_TRUE(report_test::MatchesGolden(Read(Path(name)), name));
  }
}

TEST_F(ExportTest, MissingFormIsReportedWithTheStartMessage) {
  // The value has Windows separators and names a file that does not exist; the message below is
  // expected to show the path with forward slashes.
  Setze("Formular1", "\\nirgends\\znt1.LST");
  auto doc = EinfacheAnlage();
  std::string fehler;
  EXPECT_LT(ExportiereBericht(*doc, "PDF", Path("x.pdf"), &fehler), 0);
  EXPECT_NE(fehler.find("Es ist ein Fehler -20 bei LlPrintStart (426, zntprint) aufgetreten !"), std::string::npos)
      << fehler;
  EXPECT_NE(fehler.find("nirgends/znt1.LST"), std::string::npos) << fehler;
  EXPECT_FALSE(std::filesystem::exists(Path("x.pdf")));
  // the interactive path shows the same text
  CZntPrint druck;
  // Print called directly reports through the message box, which the fixture collects in
  // meldungen_, while ExportiereBericht returned the text in `fehler`.
  EXPECT_LT(druck.Print(CZntPrint::MODUS_EXPORT, *doc, "PDF", "x.pdf", dir_), 0);
  EXPECT_NE(meldungen_.find("LlPrintStart (426, zntprint)"), std::string::npos) << meldungen_;
}

TEST_F(ExportTest, RefusesWhatCannotBeExported) {
  auto doc = EinfacheAnlage();
  std::string fehler;
  EXPECT_EQ(ExportiereBericht(*doc, "DOCX", Path("x.docx"), &fehler), plat::report::kErrTarget);
  EXPECT_FALSE(fehler.empty());
  EXPECT_LT(ExportiereBericht(*doc, "PDF", "", &fehler), 0);
  // Everything else about this call is valid, so the cleared flag alone causes FEHLER_DOKUMENT. It
  // comes last because the document is not usable for export afterwards.
  doc->m_bBerechnet = 0;
  EXPECT_EQ(ExportiereBericht(*doc, "PDF", Path("x.pdf"), &fehler), CZntPrint::FEHLER_DOKUMENT);
  EXPECT_NE(fehler.find("nicht berechnet"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Path("x.pdf")));
}

TEST_F(ExportTest, FormPathAndKindComeFromOneReading) {
  // With no path keys in the settings, the default names are resolved against the program folder,
  // which the fixture has set to dir_.
  EXPECT_EQ(ZntFormularPfad(false), Path("znt1.LST"));
  EXPECT_EQ(ZntFormularPfad(true), Path("znt_MF2.LST"));
  EXPECT_EQ(ZntFormularPfad(ZntFormular::Oberflaeche), Path("znt_OFT.LST"));
  EXPECT_EQ(ZntFormularArt(), 0);
  // a Windows path from old settings, relative to the program folder, letter case resolved
  Setze("Formular1_MF", "formulare\\Mein.lst");
  std::filesystem::create_directories(Path("Formulare"));
  Write(Path("Formulare/MEIN.LST"), "[Layout]\nPaper=A4\n");
  // The setting says "formulare\Mein.lst" but the disk holds "Formulare/MEIN.LST"; the result must
  // carry the spelling found on disk, for the folder as well as the file.
  EXPECT_EQ(ZntFormularPfad(true), Path("Formulare/MEIN.LST"));
  Setze("Formular", "1");
  // The kind was 0 a few lines above and is 1 now, so a changed setting must take effect at the
  // next call.
  EXPECT_EQ(ZntFormularArt(), 1);
}

}  // namespace
}  // namespace report_test_cases
