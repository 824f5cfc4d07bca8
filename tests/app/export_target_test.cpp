// Report export targets: what an export may replace, and that a failed export leaves the old file.
#include "app/export_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app_test_support.h"
#include "foundation/helpers.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"

namespace {

using apptest::ReadAll;
using apptest::WriteAll;

// A report export is checked in its two steps: PruefeExportZiel returns an empty text for a
// permitted target or else the reason for refusing it, and ExportiereUeberZwischenordner lets a
// callback write to a staging path and replaces the target only if that succeeds. The fixture
// provides an ordinary output folder and a table folder that only the settings name, so that
// folder's protection is tested apart from the program folder's. The export tests mostly put "alt"
// into the target first and look at what is left of it afterwards.
class ExportZiel : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    apptest::ProgramFolderTest::SetUp();
    aus_ = folder_.Path() + "/aus";
    std::filesystem::create_directories(aus_);
    // A table folder outside the program folder, named by the settings.
    daten_ = folder_.Path() + "/tabellen";
    std::string einstellungen = apptest::SettingsText();
    // "[Global]" and its line break are 9 characters, so the new line lands directly below the
    // section header; the settings text must contain that header.
    einstellungen.insert(einstellungen.find("[Global]\n") + 9, "GlobalDBPfad=" + daten_ + "\n");
    WriteAll(prog_ + "/qk13384.INI", einstellungen);
    // The settings file was just rewritten directly, so values remembered from before must not be
    // used. Both calls therefore have to follow the write.
    plat::FlushProfileCache();
    ResetDataPathCache();
  }
  std::string aus_;
  std::string daten_;
};

TEST_F(ExportZiel, EigeneDateienWerdenAbgewiesen) {
  // These folders must exist, because a missing folder is itself a reason for refusal and the rows
  // would then pass without testing the protection.
  for (const char* ordner : {"/daten", "/velkdaten", "/samples"}) std::filesystem::create_directories(prog_ + ordner);
  std::filesystem::create_directories(daten_);
  // The path through this link looks like a part of the output folder; only resolving it shows
  // that it ends in the table folder.
  std::filesystem::create_symlink(daten_, aus_ + "/zu-daten");
  std::filesystem::create_symlink(prog_ + "/qk13384.INI", aus_ + "/verweis.pdf");
  WriteAll(aus_ + "/haus.pdf", "alt");
  WriteAll(aus_ + "/Haus.JX1", "dokument");
  // Nothing about the name .dat gives this file away as a document; it is refused because the call
  // below lists it as open.
  WriteAll(aus_ + "/offen.dat", "dokument");
  ::mkfifo((aus_ + "/rohr").c_str(), 0600);
  struct Fall {
    const char* name;
    std::string ziel;
    bool erlaubt;
  };
  const Fall faelle[] = {
      {"neue Datei", aus_ + "/neu.pdf", true},
      {"alte Ausgabe", aus_ + "/haus.pdf", true},
      {"Dokument nach Endung", aus_ + "/Haus.JX1", false},
      {"Dokument kleingeschrieben", aus_ + "/anders.jx3", false},
      {"offenes Dokument", aus_ + "/offen.dat", false},
      {"Einstellungen", plat::GetProfileFile(), false},
      {"Datei im Programmordner", prog_ + "/bericht.pdf", false},
      {"Programmordner über ..", prog_ + "/tmp/../bericht.pdf", false},
      {"Ordner fehlt", aus_ + "/fehlt/x.pdf", false},
      {"kein Name", aus_ + "/", false},
      {"keine Datei", aus_ + "/rohr", false},
      {"Ordner als Ziel", aus_, false},
      {"Tabelle im Datenordner", prog_ + "/daten/BRST.DBF", false},
      {"Bericht im Datenordner", prog_ + "/daten/bericht.pdf", false},
      {"Artikeltabelle", prog_ + "/velkdaten/ARTIKEL.DBF", false},
      {"Beispiel im Programmordner", prog_ + "/samples/values.csv", false},
      {"Tabellenordner der Einstellungen", daten_ + "/bericht.pdf", false},
      {"Tabellenordner über Verweis", aus_ + "/zu-daten/bericht.pdf", false},
      {"Tabelle nach Endung", aus_ + "/kopie.dbf", false},
      {"Bibliothek nach Endung", aus_ + "/libvelkqk.so", false},
      {"Begleitdatei nach Endung", aus_ + "/Haus.QK", false},
      {"Verweis auf eine Programmdatei", aus_ + "/verweis.pdf", true},
  };
  for (const Fall& f : faelle) {
    // The second argument names individual files to protect, here the open document and the
    // settings file.
    const std::string grund = PruefeExportZiel(f.ziel, {aus_ + "/offen.dat", plat::GetProfileFile()});
    EXPECT_EQ(f.erlaubt, grund.empty()) << f.name << ": " << grund;
  }
}

TEST_F(ExportZiel, FehlgeschlagenerExportLaesstAlteDateiStehen) {
  const std::string ziel = aus_ + "/haus.pdf";
  WriteAll(ziel, "alt");
  std::string fehler;
  const bool ok = ExportiereUeberZwischenordner(
      ziel,
      [](const std::string& pfad, std::string& f) {
        WriteAll(pfad, "halb");  // a half-written file of an export that fails
        f = "Platte voll";
        return false;
      },
      fehler);
  EXPECT_FALSE(ok);
  // The callback's own message has to reach the caller unchanged.
  EXPECT_EQ("Platte voll", fehler);
  EXPECT_EQ("alt", ReadAll(ziel));
  // Nothing but the old file is left in the folder.
  int n = 0;
  // Counts folders as well as files, so a staging folder left behind would make it 2.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(aus_)) ++n;
  EXPECT_EQ(1, n);
}

TEST_F(ExportZiel, VerweisWirdErsetztNichtDurchschrieben) {
  // A link named as target is replaced by the report; the program file it pointed to stays.
  const std::string ziel = aus_ + "/haus.pdf";
  std::filesystem::create_symlink(prog_ + "/qk13384.INI", ziel);
  const std::string vorher = ReadAll(prog_ + "/qk13384.INI");
  // Permitted although the link leads to the settings file, because the export replaces the link
  // and does not follow it.
  ASSERT_EQ("", PruefeExportZiel(ziel, {}));
  std::string fehler;
  ASSERT_TRUE(ExportiereUeberZwischenordner(
      ziel,
      [](const std::string& pfad, std::string&) {
        // The export writes into a private staging folder, whose entries need no sync of their own.
        EXPECT_TRUE(plat::IsPrivateStagingFolder(std::filesystem::path(pfad).parent_path().string())) << pfad;
        WriteAll(pfad, "bericht");
        return true;
      },
      fehler))
      << fehler;
  EXPECT_EQ("bericht", ReadAll(ziel));
  // Needed besides the content check: reading through a surviving link would also give "bericht".
  EXPECT_FALSE(std::filesystem::is_symlink(ziel));
  EXPECT_FALSE(plat::IsPrivateStagingFolder(aus_));
  EXPECT_EQ(vorher, ReadAll(prog_ + "/qk13384.INI"));
}

// A callback that returns true without writing anything still counts as failed, and a message is
// expected although the callback sets none.
TEST_F(ExportZiel, ExportOhneDateiIstFehler) {
  const std::string ziel = aus_ + "/haus.pdf";
  WriteAll(ziel, "alt");
  std::string fehler;
  EXPECT_FALSE(ExportiereUeberZwischenordner(
      ziel, [](const std::string&, std::string&) { return true; }, fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_EQ("alt", ReadAll(ziel));
}

TEST_F(ExportZiel, VollstaendigerExportErsetztZielUndSeitenDateien) {
  const std::string ziel = aus_ + "/haus.jpg";
  WriteAll(ziel, "alt");
  std::string fehler;
  const bool ok = ExportiereUeberZwischenordner(
      ziel,
      [&](const std::string& pfad, std::string&) {
        EXPECT_NE(ziel, pfad);
        EXPECT_EQ("alt", ReadAll(ziel));  // the old file is untouched while the export runs
        WriteAll(pfad, "seite 1");
        // Cuts the four characters of ".jpg" and adds the page number: haus.jpg becomes haus2.jpg.
        WriteAll(pfad.substr(0, pfad.size() - 4) + "2.jpg", "seite 2");
        return true;
      },
      fehler);
  ASSERT_TRUE(ok) << fehler;
  EXPECT_EQ("seite 1", ReadAll(ziel));
  // The second page is never named to the export, yet it must arrive beside the target. This also
  // shows that the staged file bears the target's name, since its page name is derived from it.
  EXPECT_EQ("seite 2", ReadAll(aus_ + "/haus2.jpg"));
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(aus_)) ++n;
  EXPECT_EQ(2, n);  // the private folder is gone
}

}  // namespace
