/*
 * Checks how a chosen printer is checked, written to its definition file and listed in the
 * settings under a short name, and how a printer's own choices become the German offer of the
 * dialog. The name is stored only after the check and the file have succeeded, so a failure at
 * either step leaves the old name. The fixture points the configuration folder into the test
 * folder and the print server to a socket that does not exist, which makes the results independent
 * of the machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialog_test_support.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "uilib/core/printer_setup.h"

namespace {

namespace fs = std::filesystem;

class PrinterSetup : public qktest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The user's configuration folder and a print server that is not there.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    hadConfig_ = old != nullptr;
    // The value is copied because the pointer from getenv may no longer hold after the setenv
    // below. The flag keeps a variable that was not set apart from one that was set but empty.
    if (old) oldConfig_ = old;
    ::setenv("XDG_CONFIG_HOME", Path("cfg").c_str(), 1);
    plat::report::SetPrintServer(Path("no-cups.sock"));
  }
  void TearDown() override {
    // The print server and the environment belong to the whole process, so tests that run later
    // would otherwise see this test's values.
    plat::report::SetPrintServer("");
    if (hadConfig_)
      ::setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    DialogTest::TearDown();
  }
  // The printer definition file the program keeps for printer `n`.
  std::string Datei(int n) const { return Path("cfg/drucker" + std::to_string(n) + ".prt"); }
  bool hadConfig_ = false;
  std::string oldConfig_;
};

TEST_F(PrinterSetup, NamesKeepTheirFirst31Characters) {
  EXPECT_EQ(DruckerAnzeigeName("Buero"), "Buero");
  const std::string longName = "Etagendrucker_Zimmer_412_Nordfluegel_Farbe";
  EXPECT_EQ(DruckerAnzeigeName(longName), longName.substr(0, 31));
  // Whole characters are kept.
  const std::string umlauts = std::string(30, 'a') + "äöü";
  // Characters are counted, not bytes: 30 letters and one "ä" are 31 characters but 32 bytes in
  // UTF-8. A cut at 31 bytes would split the "ä".
  EXPECT_EQ(DruckerAnzeigeName(umlauts), std::string(30, 'a') + "ä");
  // A printer that was never defined gets a name made from its number.
  EXPECT_EQ(GespeicherterDruckerName(1), "Drucker 1");
  EXPECT_EQ(GespeicherterDruckerName(2), "Drucker 2");
}

TEST_F(PrinterSetup, ALongPrinterIsStoredWholeInItsFileAndShortInTheSettings) {
  plat::report::PrinterSettings choice;
  choice.name = "Etagendrucker_Zimmer_412_Nordfluegel_Farbe";
  choice.options["media"] = "A4";
  std::string shown;
  // The function passed last stands in for the check against the print server, which cannot be
  // reached here. The name has 42 characters, so the settings and shown get it cut after "Nordfl".
  ASSERT_TRUE(DefiniereDrucker(2, Datei(2), choice, &shown, [](const std::string&) { return true; }));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(shown, choice.name.substr(0, 31));
  EXPECT_EQ(GespeicherterDruckerName(2), choice.name.substr(0, 31));
  plat::report::Job job;
  ASSERT_TRUE(job.RestorePrinterConfiguration(Datei(2)));
  // The file brings back the full name and the paper option, so the short name serves only for
  // display and the settings.
  EXPECT_EQ(job.Printer(), choice);
}

TEST_F(PrinterSetup, AFailedDefinitionIsReportedAndNothingIsStored) {
  plat::report::PrinterSettings choice;
  choice.name = "Buero";
  // The print server cannot be reached.
  EXPECT_FALSE(DefiniereDrucker(1, Datei(1), choice));
  ASSERT_EQ(boxes_.size(), 1u);
  // The expected start is the message with an empty reason, and the greater length below shows
  // that a reason was filled in.
  EXPECT_EQ(boxes_[0].rfind(FormatString(19004, {"Buero", ""}), 0), 0u);
  EXPECT_GT(boxes_[0].size(), FormatString(19004, {"Buero", ""}).size());
  EXPECT_EQ(GespeicherterDruckerName(1), "Drucker 1");
  EXPECT_FALSE(fs::exists(Datei(1)));

  // A printer file that cannot be written: the name is not stored either.
  fs::create_directories(Datei(1));
  EXPECT_FALSE(DefiniereDrucker(1, Datei(1), choice, nullptr, [](const std::string&) { return true; }));
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1], FormatString(19005, {Datei(1)}));
  EXPECT_EQ(GespeicherterDruckerName(1), "Drucker 1");
  EXPECT_FALSE(fs::exists(ini_));

  // A program without a printer file refuses the definition the same way.
  EXPECT_FALSE(DefiniereDrucker(1, "", choice, nullptr, [](const std::string&) { return true; }));
  ASSERT_EQ(boxes_.size(), 3u);
  EXPECT_EQ(boxes_[2], FormatString(19005, {""}));
  EXPECT_EQ(GespeicherterDruckerName(1), "Drucker 1");
}

// The default positions are indexes into the offered lists: the Letter size is the second paper,
// so its index is 1. A default that is missing or not on offer falls back to 0, and a printer that
// names nothing gets the common sizes and sides.
TEST(PrinterOffer, ThePrintersOwnChoicesInGermanWithItsDefaultsElseTheCommonOnes) {
  plat::report::PrinterChoices eigene;
  eigene.media = {"iso_a4_210x297mm", "na_letter_8.5x11in", "na_index-4x6_4x6in"};
  eigene.sides = {"one-sided", "two-sided-long-edge"};
  eigene.defaultMedia = "na_letter_8.5x11in";
  eigene.defaultSides = "two-sided-long-edge";
  plat::report::PrinterChoices ohneStandard = eigene;
  ohneStandard.defaultMedia = "iso_a0_841x1189mm";  // a default it does not offer
  ohneStandard.defaultSides.clear();
  struct Fall {
    const char* name;
    plat::report::PrinterChoices choices;
    std::vector<DruckOption> papier;
    std::vector<DruckOption> seiten;
    int papierStandard;
    int seitenStandard;
  } const faelle[] = {
      {"own choices",
       eigene,
       {{"iso_a4_210x297mm", "A4 (210 × 297 mm)"},
        {"na_letter_8.5x11in", "Letter (8,5 × 11 Zoll)"},
        {"na_index-4x6_4x6in", "index-4x6 (4x6in)"}},
       {{"one-sided", "einseitig"}, {"two-sided-long-edge", "beidseitig, Wenden an der langen Kante"}},
       1,
       1},
      {"defaults not offered", ohneStandard, {}, {}, 0, 0},
      {"server names nothing",
       {},
       {{"A4", "A4"}, {"A3", "A3"}, {"Letter", "Letter"}},
       {{"one-sided", "einseitig"},
        {"two-sided-long-edge", "beidseitig, Wenden an der langen Kante"},
        {"two-sided-short-edge", "beidseitig, Wenden an der kurzen Kante"}},
       0,
       0},
  };
  for (const Fall& f : faelle) {
    const DruckerAngebot a = DruckerAngebotAus(f.choices);
    // An empty expected list means that the case does not compare it; "defaults not offered" has
    // the same lists as the case before and is there for the indexes.
    if (!f.papier.empty()) {
      EXPECT_EQ(a.papier, f.papier) << f.name;
    }
    if (!f.seiten.empty()) {
      EXPECT_EQ(a.seiten, f.seiten) << f.name;
    }
    EXPECT_EQ(a.papierStandard, f.papierStandard) << f.name;
    EXPECT_EQ(a.seitenStandard, f.seitenStandard) << f.name;
    // No English reaches the user for the sides the dialog offers.
    for (const DruckOption& o : a.seiten) EXPECT_EQ(o.anzeige.find("sided"), std::string::npos) << f.name;
  }
  EXPECT_EQ(SeitenAnzeige("two-sided-short-edge"), "beidseitig, Wenden an der kurzen Kante");
  // A paper name that does not follow the pattern of the others is shown unchanged instead of
  // being dropped.
  EXPECT_EQ(PapierAnzeige("custom"), "custom");  // unknown: as it is
}

// An unreachable server gives empty lists and a reason in fehler. DruckerAngebotAus turns such
// empty choices into the common offer, so the dialog still has something to show.
TEST_F(PrinterSetup, WithoutAPrintServerThePrinterNamesNoChoices) {
  std::string fehler;
  const plat::report::PrinterChoices c = plat::report::QueryPrinterChoices("Buero", &fehler);
  EXPECT_TRUE(c.media.empty());
  EXPECT_TRUE(c.sides.empty());
  EXPECT_NE(fehler.find("Druckserver"), std::string::npos) << fehler;
}

}  // namespace
