// Report export targets: what an export may replace, and that a failed export leaves the old file.
#include "app/export_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app_test_support.h"
#include "platform/profile/profile.h"

namespace {

using apptest::ReadAll;
using apptest::WriteAll;

class ExportZiel : public apptest::ProgramFolderTest {
 protected:
  void SetUp() override {
    apptest::ProgramFolderTest::SetUp();
    aus_ = folder_.Path() + "/aus";
    std::filesystem::create_directories(aus_);
  }
  std::string aus_;
};

TEST_F(ExportZiel, EigeneDateienWerdenAbgewiesen) {
  WriteAll(aus_ + "/haus.pdf", "alt");
  WriteAll(aus_ + "/Haus.JX1", "dokument");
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
  };
  for (const Fall& f : faelle) {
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
  EXPECT_EQ("Platte voll", fehler);
  EXPECT_EQ("alt", ReadAll(ziel));
  // Nothing but the old file is left in the folder.
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(aus_)) ++n;
  EXPECT_EQ(1, n);
}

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
        WriteAll(pfad.substr(0, pfad.size() - 4) + "2.jpg", "seite 2");
        return true;
      },
      fehler);
  ASSERT_TRUE(ok) << fehler;
  EXPECT_EQ("seite 1", ReadAll(ziel));
  EXPECT_EQ("seite 2", ReadAll(aus_ + "/haus2.jpg"));
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(aus_)) ++n;
  EXPECT_EQ(2, n);  // the private folder is gone
}

}  // namespace
