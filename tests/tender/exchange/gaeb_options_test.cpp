// The GAEB choices in the settings and the automatic export beside a saved tender file.
#include <gtest/gtest.h>

#include "platform/profile/profile.h"
#include "tender/exchange/gaeb/gaeb_options.h"
#include "tender_output_fixture.h"

namespace velktest {
namespace {

using GaebOptionsTest = TenderOutputTest;

TEST_F(GaebOptionsTest, ChoiceIsStoredAndProposedNextTime) {
  velk::GaebWahl wahl = velk::LeseGaebWahl();
  EXPECT_EQ(wahl.phasenIndex, 0);  // first use: phase 81, Windows
  EXPECT_EQ(wahl.zeichensatz, 0);
  // Both values differ from the 0 of first use, so a choice that was not stored would be noticed.
  velk::SchreibeGaebWahl({2, 1});
  plat::FlushProfileCache();
  // The default of -1 tells a missing entry apart from a stored 0.
  EXPECT_EQ(plat::GetProfileInt("GAEB", "Phase", -1), 2);
  EXPECT_EQ(plat::GetProfileInt("GAEB", "Zeichensatz", -1), 1);
  wahl = velk::LeseGaebWahl();
  EXPECT_EQ(wahl.phasenIndex, 2);
  EXPECT_EQ(wahl.zeichensatz, 1);
}

TEST_F(GaebOptionsTest, AutoSaveNames) {
  struct Fall {
    int autoSave;
    std::string tender;
    bool aktiv;
    std::string datei;
    int phasenIndex;
    bool oem;
  };
  // The tens digit chooses the phase (1 is 81, 2 is 83) and the units digit the character set (1
  // Windows, 2 DOS), so 22 means phase 83 in DOS. Other digits, as in 13, 31 or 0, switch the
  // export off. Only an extension of the file name itself is replaced: a dot in a folder name does
  // not count, and of Anlage.alt.velk only the last part goes.
  const Fall faelle[] = {
      {11, "/daten/Anlage.velk", true, "/daten/Anlage.d81", 0, false},
      {12, "/daten/Anlage.velk", true, "/daten/Anlage.d81", 0, true},
      {21, "/daten/Anlage.velk", true, "/daten/Anlage.d83", 1, false},
      {22, "/daten/Anlage.velk", true, "/daten/Anlage.d83", 1, true},
      {22, "/daten/Projekt.2026/Anlage.velk", true, "/daten/Projekt.2026/Anlage.d83", 1, true},  // dotted folder
      {11, "/daten/Projekt.2026/Anlage", true, "/daten/Projekt.2026/Anlage.d81", 0, false},      // no extension
      {11, "/daten/Anlage.alt.velk", true, "/daten/Anlage.alt.d81", 0, false},
      {11, "", false, "", 0, false},  // no tender file yet: nothing
      {13, "/daten/Anlage.velk", false, "", 0, false},
      {0, "/daten/Anlage.velk", false, "", 0, false},
      {31, "/daten/Anlage.velk", false, "", 0, false},  // phase 84 is not reached this way
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.autoSave) + " " + f.tender);
    const velk::GaebAutoZiel z = velk::GaebAutoSaveZiel(f.autoSave, f.tender);
    EXPECT_EQ(z.aktiv, f.aktiv);
    EXPECT_EQ(z.datei, f.datei);
    // Phase and character set are compared only for an active target; an inactive one just has to
    // carry an empty file name.
    if (f.aktiv) {
      EXPECT_EQ(z.phasenIndex, f.phasenIndex);
      EXPECT_EQ(z.oem, f.oem);
    }
  }
}

TEST_F(GaebOptionsTest, AutoSaveWritesBesideTheTenderFile) {
  BeispielAngebot();
  const auto tender = dir_ / "Anlage.velk";
  // Neither value names a valid target, so the call returns false and neither file may exist
  // afterwards.
  for (int wert : {0, 13}) {
    plat::WriteProfileInt("GAEB", "AutoSave", wert);
    EXPECT_FALSE(velk::GaebAutoSpeichern(*doc_, tender.string()));
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Anlage.d81"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Anlage.d83"));
  plat::WriteProfileInt("GAEB", "AutoSave", 22);
  ASSERT_TRUE(velk::GaebAutoSpeichern(*doc_, tender.string()));
  const std::string text = LiesDatei(dir_ / "Anlage.d83");
  EXPECT_EQ(text.substr(10, 2), "83");
  // DOS character set: "Ö" of the section heading as the code page 437 byte.
  EXPECT_NE(text.find("Abgasanlage \x99lkessel"), std::string::npos);
}

TEST_F(GaebOptionsTest, CommandRecomputesTheTotalsAndWritesTheChosenPhase) {
  BeispielAngebot();
  // The view's count is compared as a difference, so the check does not depend on recomputations
  // made while the example was set up.
  const int vorher = ansicht_.summen;
  // The choice holds the phase index and the character set, so 1 and 0 mean phase 83 in Windows
  // characters.
  ASSERT_TRUE(velk::GaebBefehl(*doc_, {1, 0}, (dir_ / "a.d83").string()));
  EXPECT_EQ(ansicht_.summen, vorher + 1);
  EXPECT_EQ(LiesDatei(dir_ / "a.d83").substr(10, 2), "83");
}

}  // namespace
}  // namespace velktest

namespace velktest {
namespace {

TEST_F(GaebOptionsTest, SavingTheTenderRunsTheAutomaticExport) {
  BeispielAngebot();
  // Connects the automatic export to the program's document hooks; after that, the plain save
  // below is enough to write the second file.
  velk::GaebAutoSaveEinrichten(*app_);
  plat::WriteProfileInt("GAEB", "AutoSave", 11);
  // The dot in the folder name repeats, in a real save, the case where only the file's own
  // extension may be replaced.
  const auto tender = dir_ / "Projekt.2026" / "Anlage.velk";
  std::filesystem::create_directories(tender.parent_path());
  ASSERT_TRUE(doc_->OnSaveDocument(tender.string()));
  const std::string text = LiesDatei(tender.parent_path() / "Anlage.d81");
  // A file that was not written reads as empty, and substr at offset 10 would then throw, so the
  // test stops here first.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(10, 2), "81");
  EXPECT_NE(text.find("Abgasanlage \xd6lkessel"), std::string::npos);  // Windows-1252
  // Takes the hook out again, so that nothing after this point triggers the automatic export.
  app_->DokumentHooks().GaebAutoSave = nullptr;
}

}  // namespace
}  // namespace velktest
