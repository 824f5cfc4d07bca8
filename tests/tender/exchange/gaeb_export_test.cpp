// GAEB 90 export: golden files of the three phases in both character sets, the fields of single
// records, text blocks and the exports that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender_output_fixture.h"

namespace velktest {
namespace {

// The step of 82 skips the CR LF that the 80 characters taken here leave out, so 164 characters
// give two records. An empty text gives an empty list, and a short rest still comes back as a
// last, shorter entry.
std::vector<std::string> Saetze(const std::string& text) {
  std::vector<std::string> saetze;
  for (std::size_t i = 0; i < text.size(); i += 82) saetze.push_back(text.substr(i, 80));
  return saetze;
}

// The hits keep the order of the text, so index i is the i-th record of that type. A type that
// does not occur gives an empty list, which the tests use to show that a record is absent.
std::vector<std::string> SaetzeVom(const std::string& text, const std::string& typ) {
  std::vector<std::string> treffer;
  for (const std::string& s : Saetze(text))
    if (s.compare(0, 2, typ) == 0) treffer.push_back(s);
  return treffer;
}

// Every record is 80 characters and CR LF, numbered from 000001 on.
void PruefeAufbau(const std::string& text) {
  // A fatal assertion in a helper returns from the helper only, so the calling test goes on. The
  // length check comes first because the loop cuts full pieces of 82.
  ASSERT_EQ(text.size() % 82, 0u);
  for (std::size_t i = 0; i < text.size() / 82; ++i) {
    const std::string satz = text.substr(i * 82, 82);
    ASSERT_EQ(satz.substr(80), "\r\n") << "record " << i + 1;
    // The running number fills the last six of the 80 characters, so the twelfth record must end
    // in 000012.
    ASSERT_EQ(satz.substr(74, 6), plat::Format("%06zu", i + 1));
    // The cast matters where char is signed: an umlaut byte such as 0xE4 would be negative there
    // and fail the comparison with 0x20.
    for (std::size_t k = 0; k < 80; ++k) ASSERT_GE(static_cast<unsigned char>(satz[k]), 0x20u) << satz;
  }
}

class GaebExportTest : public TenderOutputTest {
 protected:
  // Takes the phase itself (81, 83, 84), whereas Export takes its index (0, 1, 2). The date is
  // fixed so that the text does not change from day to day and can be compared with the golden
  // files.
  std::string Erzeuge(int phase, bool oem = false) {
    CGaebExport e;
    e.m_bOEM = oem;
    e.SetDatum("17.12.26");
    return e.Erzeuge(phase, *doc_);
  }
};

TEST_F(GaebExportTest, PhasesMatchTheirGoldenFilesInBothCharacterSets) {
  BeispielAngebot();
  // Renew with: QK_RENEW_GOLDEN=1 build/tests/tender/exchange/test_tender_exchange --gtest_filter=*Golden*
  const bool erneuern = std::getenv("QK_RENEW_GOLDEN") != nullptr;
  // Three phases in two character sets make six golden files.
  for (int phase : {81, 83, 84}) {
    for (bool oem : {false, true}) {
      const std::string text = Erzeuge(phase, oem);
      PruefeAufbau(text);
      const std::filesystem::path golden = std::filesystem::path(QK_TEST_DATA) / "tender/gaeb" /
                                           plat::Format("beispiel_%s.d%d", oem ? "dos" : "win", phase);
      // When renewing, the output itself becomes the expectation, so the comparison is skipped and
      // only the structure check can fail.
      if (erneuern) {
        std::ofstream(golden, std::ios::binary) << text;
        continue;
      }
      const std::string erwartet = LiesDatei(golden);
      // A missing golden file reads as an empty string, so this assertion also catches a file that
      // was never created.
      ASSERT_FALSE(erwartet.empty()) << golden;
      const auto a = Saetze(erwartet), b = Saetze(text);
      // Runs to the longer of the two lists, so a missing or surplus record shows up as <fehlt>
      // against its number instead of being read past the end.
      for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        EXPECT_EQ(i < a.size() ? a[i] : "<fehlt>", i < b.size() ? b[i] : "<fehlt>")
            << golden.filename() << " record " << i + 1;
      }
      // Covers the whole bytes again, because Saetze leaves out the line ends of the golden file.
      EXPECT_EQ(erwartet, text) << golden;
    }
  }
  // The fixture tender as a tender file: a seed of the tender-output fuzz target.
  if (erneuern) {
    ASSERT_TRUE(doc_->OnSaveDocument((std::filesystem::path(QK_TEST_DATA) / "tender/beispiel.velk").string()));
  }
}

TEST_F(GaebExportTest, HeadRecordsDependOnThePhase) {
  BeispielAngebot();
  struct Fall {
    int phase;
    bool hat04, hat07, hat23, hat25;
    // Character expected at offset 71 of record 01, which is column 72 counted from 1.
    char spalte72;
  };
  for (const Fall& f : {Fall{81, false, true, false, true, ' '}, Fall{83, false, false, true, true, 'X'},
                        Fall{84, true, false, true, false, 'X'}}) {
    const std::string text = Erzeuge(f.phase);
    SCOPED_TRACE(f.phase);
    EXPECT_EQ(SaetzeVom(text, "00")[0].substr(10, 3), std::to_string(f.phase) + "L");
    EXPECT_EQ(SaetzeVom(text, "00")[0].substr(62, 11), "11PPP000090");
    EXPECT_EQ(SaetzeVom(text, "01")[0][71], f.spalte72);
    // Comparing with the flag checks both directions: phase 84 must have a record 04, and phases
    // 81 and 83 must not.
    EXPECT_EQ(!SaetzeVom(text, "04").empty(), f.hat04);
    EXPECT_EQ(!SaetzeVom(text, "07").empty(), f.hat07);
    EXPECT_EQ(!SaetzeVom(text, "23").empty(), f.hat23);
    EXPECT_EQ(!SaetzeVom(text, "25").empty(), f.hat25);
    // Record 99 counts the written positions and carries the running number of the last record.
    const std::string s99 = SaetzeVom(text, "99")[0];
    // The net total is written in hundredths with twelve digits, so 1234.56 becomes 000000123456.
    // It is rounded, since the product with 100 can lie just below the whole number.
    EXPECT_EQ(s99.substr(2, 12), plat::Format("%012lld", std::llround(doc_->NettoNachRabatt * 100)));
    // Without this, a total of zero on both sides would pass the comparison above.
    EXPECT_GT(doc_->NettoNachRabatt, 0);
    // The example tender has three positions; a change to their number in the fixture has to be
    // followed here.
    EXPECT_EQ(s99.substr(69, 5), "00003");
    // Numbering starts at 1, so the number in the last record equals the count of records.
    EXPECT_EQ(std::stoi(s99.substr(74, 6)), static_cast<int>(Saetze(text).size()));
  }
}

TEST_F(GaebExportTest, PositionAndPriceFields) {
  auto& s = NeuerAbschnitt("Abgasanlage", "Kervo", 130);
  s.Nummer.m_nWert = 3;
  struct Fall {
    double menge, ep, rabatt;
    const char *mengeText, *epText, *rabattText;
  };
  // Quantities are expected in thousandths, prices in hundredths and discounts in ten-thousandths
  // of a percent: 2.5 gives 2500, 19.99 gives 1999 and 12.5 gives 125000, each padded with zeros.
  // Values such as 2.3 have no exact binary form, so cutting off 2.3 times 100 instead of rounding
  // it would give 229.
  const Fall faelle[] = {
      {2.5, 19.99, 5, "00000002500", "0000001999", "0050000"}, {1, 2.3, 12.5, "00000001000", "0000000230", "0125000"},
      {2.3, 0.07, 50, "00000002300", "0000000007", "0500000"}, {1, 100, 100, "00000001000", "0000010000", "1000000"},
      {0.001, 0, 0, "00000000001", "0000000000", "0000000"},
  };
  int pos = 12;
  for (const Fall& f : faelle) Zeile(s, pos++, "A1", "Teil", f.menge, f.ep, f.rabatt);
  const std::string text = Erzeuge(83);
  const auto s21 = SaetzeVom(text, "21");
  const auto s23 = SaetzeVom(text, "23");
  // The sizes must hold before the loop indexes both lists. They also show that the line with
  // price 0 still gets its record 23.
  ASSERT_EQ(s21.size(), std::size(faelle));
  ASSERT_EQ(s23.size(), std::size(faelle));
  // Two digits of section, three of position, then four blanks: section 3 and position 12 give
  // 03012.
  EXPECT_EQ(s21[0].substr(2, 9), "03012    ");
  EXPECT_EQ(s21[1].substr(2, 9), "03013    ");
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s21[i].substr(23, 11), faelle[i].mengeText);
    EXPECT_EQ(s21[i].substr(34, 4), "St  ");
    EXPECT_EQ(s23[i].substr(12, 10), faelle[i].epText);
    EXPECT_EQ(s23[i].substr(48, 7), faelle[i].rabattText);
  }
  // Section records carry the section number alone.
  EXPECT_EQ(SaetzeVom(text, "11")[0].substr(2, 10), "03       N");
  EXPECT_EQ(SaetzeVom(text, "11")[0].substr(16, 14), "Abschnitt 3   ");
  EXPECT_EQ(SaetzeVom(text, "31")[0].substr(2, 9), "03       ");
  // Phase 81 carries no prices.
  EXPECT_TRUE(SaetzeVom(Erzeuge(81), "23").empty());
}

TEST_F(GaebExportTest, LongDesignationsAreCutIntoShortAndLongTextRecords) {
  auto& s = NeuerAbschnitt("A", "Kervo", 130);
  // The change from a to b at character 100 lies inside the second piece of both splits (70 to 139
  // and 55 to 109), so a cut that is off by a few characters there shows in the comparison.
  const std::string lang = std::string(100, 'a') + std::string(50, 'b');
  Zeile(s, 1, "KD-1", lang, 1, 10);
  const std::string text = Erzeuge(83);
  const auto s25 = SaetzeVom(text, "25");
  ASSERT_EQ(s25.size(), 4u);  // article number, then 70 + 70 + 10
  EXPECT_EQ(s25[0].substr(2, 72), "KD-1" + std::string(68, ' '));
  EXPECT_EQ(s25[1].substr(2, 70), lang.substr(0, 70));
  EXPECT_EQ(s25[2].substr(2, 70), lang.substr(70, 70));
  EXPECT_EQ(s25[3].substr(2, 72), lang.substr(140) + std::string(62, ' '));
  const auto s26 = SaetzeVom(text, "26");
  ASSERT_EQ(s26.size(), 4u);  // 55 + 55 + 40, then the article number line
  EXPECT_EQ(s26[0].substr(2, 3), "   ");
  EXPECT_EQ(s26[0].substr(5, 55), lang.substr(0, 55));
  EXPECT_EQ(s26[1].substr(5, 55), lang.substr(55, 55));
  EXPECT_EQ(s26[2].substr(5, 55), lang.substr(110) + std::string(15, ' '));
  EXPECT_EQ(s26[3].substr(5, 55), "Artikel Nr.: KD-1" + std::string(38, ' '));
}

TEST_F(GaebExportTest, TextBlocksBreakAtLineEndsAndAfter55Characters) {
  struct Fall {
    std::string bemerkung;
    std::vector<std::string> zeilen;
  };
  const std::string x120(120, 'x');
  const Fall faelle[] = {
      {"erste Zeile\r\nzweite Zeile", {"erste Zeile", "zweite Zeile"}},
      {x120, {x120.substr(0, 55), x120.substr(55, 55), x120.substr(110)}},
      {"Tab\tgetrennt", {"Tab getrennt"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.bemerkung);
    doc_->Bemerkungen.m_strWert = f.bemerkung;
    // Phase 81 is used because its six head records put the remark block at index 6. The test adds
    // no sections, so record 99 follows the block directly.
    const auto saetze = Saetze(Erzeuge(81));
    // Head 00 01 02 03 07 08, then the remark block.
    ASSERT_EQ(saetze[6].substr(0, 2), "20");
    for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
      EXPECT_EQ(saetze[7 + i].substr(0, 5), "26   ");
      // Expected lines may have at most 55 characters, otherwise the unsigned subtraction for the
      // padding would wrap around.
      EXPECT_EQ(saetze[7 + i].substr(5, 55), f.zeilen[i] + std::string(55 - f.zeilen[i].size(), ' '));
    }
    // Finding 99 right after the last expected line proves that no extra text record was written.
    EXPECT_EQ(saetze[7 + f.zeilen.size()].substr(0, 2), "99");
  }
}

TEST_F(GaebExportTest, EmptyRemarkAndSiteAndCharacterSets) {
  doc_->Projekt.SName1.m_strWert = "";
  doc_->Projekt.ProjektNr.m_strWert = "Bär";
  // Phase 84 is needed here, since record 04 is absent from the other two phases.
  std::string text = Erzeuge(84);
  EXPECT_EQ(SaetzeVom(text, "03")[0].substr(2, 13), "nicht bekannt");
  EXPECT_EQ(SaetzeVom(text, "04")[0].substr(2, 13), "nicht bekannt");
  EXPECT_TRUE(SaetzeVom(text, "20").empty());
  EXPECT_EQ(SaetzeVom(text, "99")[0].substr(69, 5), "00000");
  // The umlaut must take one byte, so that three letters and a blank fill four places. The hex
  // escape ends before the r only because r is no hex digit; a letter from a to f would be read as
  // part of it.
  EXPECT_EQ(SaetzeVom(text, "02")[0].substr(2, 4), "B\xe4r ");               // Windows-1252
  EXPECT_EQ(SaetzeVom(Erzeuge(84, true), "02")[0].substr(2, 4), "B\x84r ");  // code page 437
}

TEST_F(GaebExportTest, NumbersThatDoNotFitRefuseTheExport) {
  struct Fall {
    int abschnitt, pos;
    double menge, ep, rabatt;
    const char* erwartet;
  };
  // Each case breaks one limit: a section above two digits, a position above three, then negative
  // values. The price 1e9 is 100000000000 in hundredths, twelve digits for a field of ten.
  const Fall faelle[] = {
      {100, 1, 1, 1, 0, "Abschnitt 100"},          {1, 1000, 1, 1, 0, "Abschnitt 1, Position 1000"},
      {2, 5, -1, 1, 0, "Abschnitt 2, Position 5"}, {2, 5, 1, -3, 0, "Einheitspreis"},
      {2, 5, 1, 1e9, 0, "Einheitspreis"},          {2, 5, 1, 1, -5, "Rabatt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erwartet);
    // The cases share one document, so the section of the previous case has to go or it would be
    // refused in place of the new one.
    doc_->DeleteAbschnitte();
    auto& s = NeuerAbschnitt("A", "Kervo", 130);
    s.Nummer.m_nWert = f.abschnitt;
    Zeile(s, f.pos, "X", "Teil", f.menge, f.ep, f.rabatt);
    try {
      Erzeuge(83);
      // This failure is not fatal, so the check of Export below still runs for the same case.
      ADD_FAILURE() << "no refusal";
    } catch (const velk::GaebFehler& e) {
      EXPECT_NE(std::string(e.what()).find(f.erwartet), std::string::npos) << e.what();
    }
    // The export shows the message and leaves the existing file as it was.
    const auto ziel = dir_ / "alt.d83";
    // The temporary stream closes at the end of the statement, so the old content is on disk
    // before the export starts.
    std::ofstream(ziel) << "alt";
    meldungen_.clear();
    CGaebExport e;
    EXPECT_FALSE(e.Export(1, ziel.string(), *doc_));
    EXPECT_EQ(LiesDatei(ziel), "alt");
    ASSERT_EQ(meldungen_.size(), 1u);
  }
}

TEST_F(GaebExportTest, ExportWritesTheGivenFileAndNeedsATargetOtherwise) {
  BeispielAngebot();
  const auto ziel = dir_ / "angebot.d84";
  std::ofstream(ziel) << "alt";
  CGaebExport e;
  // Index 2 is phase 84. The target already holds other text, and the structure check below would
  // fail if any of it remained.
  ASSERT_TRUE(e.Export(2, ziel.string(), *doc_));
  const std::string text = LiesDatei(ziel);
  PruefeAufbau(text);
  EXPECT_EQ(text.substr(10, 2), "84");
  EXPECT_FALSE(e.Export(7, (dir_ / "x.d81").string(), *doc_));  // no such phase
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.d81"));

  // Without a file name the save dialog is asked; cancelled, nothing is written.
  std::string vorschlag;
  // Answers with a path for d81 and with an empty string, which means cancelled, for the other
  // phases. The lambda refers to a local variable, so it has to be taken out again before the test
  // ends.
  velk::SetGaebDateiDialog([&](const std::string&, const std::string& endung, const std::string& v) {
    vorschlag = v;
    return endung == "d81" ? (dir_ / "gewaehlt.d81").string() : std::string();
  });
  EXPECT_TRUE(e.Export(0, "", *doc_));
  EXPECT_EQ(vorschlag, "P-2026-017");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "gewaehlt.d81"));
  EXPECT_FALSE(e.Export(1, "", *doc_));
  // With a data folder in the settings the dialog proposes the file there.
  plat::WriteProfileString("Global", "DatPfad", dir_.string().c_str());
  EXPECT_TRUE(e.Export(0, "", *doc_));
  EXPECT_EQ(vorschlag, (dir_ / "P-2026-017").string());
  velk::SetGaebDateiDialog(nullptr);
  // With no dialog set, an empty file name leaves no target and the export is refused.
  EXPECT_FALSE(e.Export(0, "", *doc_));

  // An unwritable target gives the message.
  meldungen_.clear();
  // The folder fehlt is never created, so the file cannot be opened.
  EXPECT_FALSE(e.Export(0, (dir_ / "fehlt" / "x.d81").string(), *doc_));
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0], "Datei kann nicht geöffnet werden.");
}

}  // namespace
}  // namespace velktest
