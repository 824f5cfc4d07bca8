// The window-free parts of the start-up windows: the recent-file list, the texts of the start
// picture and the address a link opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "shell/core/recent_file_list.h"
#include "shell/core/start_picture.h"
#include "tests/app/app_test_support.h"

namespace {

using ZuletztGeoeffnet = apptest::ProgramFolderTest;

TEST_F(ZuletztGeoeffnet, NewestFirstNoTwiceAtMostSixteenAndKeptInItsFile) {
  CRecentFileList liste;
  for (int i = 1; i <= 18; ++i) liste.Hinzufuegen("/daten/p" + std::to_string(i) + ".jx1");
  ASSERT_EQ(16u, liste.Anzahl());
  EXPECT_EQ("/daten/p18.jx1", liste.Eintraege().front());
  EXPECT_EQ("/daten/p3.jx1", liste.Eintraege().back());
  // The same name moves to the top instead of appearing twice; a name in other letters is
  // another file here.
  liste.Hinzufuegen("/daten/p10.jx1");
  EXPECT_EQ(16u, liste.Anzahl());
  EXPECT_EQ("/daten/p10.jx1", liste.Eintraege().front());
  liste.Hinzufuegen("/DATEN/P10.JX1");
  EXPECT_EQ("/DATEN/P10.JX1", liste.Eintraege().front());
  EXPECT_EQ("/daten/p10.jx1", liste.Eintraege()[1]);
  ASSERT_TRUE(liste.Schreiben());

  CRecentFileList gelesen;
  gelesen.Lesen();
  EXPECT_EQ(liste.Eintraege(), gelesen.Eintraege());

  // A shorter list leaves no old entries behind.
  gelesen.Entfernen(0);
  for (int i = 0; i < 14; ++i) gelesen.Entfernen(1);
  gelesen.Schreiben();
  CRecentFileList kurz;
  kurz.Lesen();
  EXPECT_EQ(1u, kurz.Anzahl());
}

TEST_F(ZuletztGeoeffnet, NamesOutsideLatin1AndRelativePathsComeBackAsTheSameFile) {
  const std::string ordner = prog_ + "/Łódź Ørsted";
  std::filesystem::create_directories(ordner + "/projekte");
  apptest::WriteAll(ordner + "/projekte/Schule.JX1", "");
  CRecentFileList liste;
  // Written with "." and ".." and relative to the current folder: stored as the one absolute name.
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(ordner);
  liste.Hinzufuegen("projekte/../projekte/./Schule.JX1");
  std::filesystem::current_path(vorher);
  ASSERT_EQ(1u, liste.Anzahl());
  EXPECT_EQ(ordner + "/projekte/Schule.JX1", liste.Eintraege()[0]);
  liste.Hinzufuegen(ordner + "/projekte/Schule.JX1");
  EXPECT_EQ(1u, liste.Anzahl()) << "the same file once";
  ASSERT_TRUE(liste.Schreiben());
  // The settings file (Windows-1252) is not where the list goes: it keeps its bytes.
  std::string einstellungen;
  ASSERT_TRUE(plat::ReadFile(prog_ + "/qk13384.INI", einstellungen));
  EXPECT_EQ(std::string::npos, einstellungen.find("Schule.JX1"));
  CRecentFileList gelesen;
  gelesen.Lesen();
  ASSERT_EQ(1u, gelesen.Anzahl());
  EXPECT_EQ(ordner + "/projekte/Schule.JX1", gelesen.Eintraege()[0]) << "UTF-8 names come back unchanged";
  // A name no line of the file can hold is not taken.
  liste.Hinzufuegen(ordner + "/zwei\nZeilen.JX1");
  EXPECT_EQ(1u, liste.Anzahl());
}

TEST_F(ZuletztGeoeffnet, AListOfAnOlderVersionIsReadFromTheSettings) {
  plat::WriteProfileString("Recent File List", "File1", "/daten/alt.jx1");
  plat::WriteProfileString("Recent File List", "File2", "/daten/aelter.jx1");
  CRecentFileList liste;
  liste.Lesen();
  EXPECT_EQ((std::vector<std::string>{"/daten/alt.jx1", "/daten/aelter.jx1"}), liste.Eintraege());
  liste.Hinzufuegen("/daten/neu.jx1");
  ASSERT_TRUE(liste.Schreiben());
  CRecentFileList gelesen;
  gelesen.Lesen();
  EXPECT_EQ(3u, gelesen.Anzahl());
}

TEST(AnzeigeName, RelativeInTheCurrentFolderElseShortenedKeepingTheName) {
  struct Fall {
    std::string pfad, ordner;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"/daten/Haus.jx1", "/daten", "Haus.jx1"},
      {"/daten/Haus.jx1", "/daten/", "Haus.jx1"},
      {"/daten/alt/Haus.jx1", "/daten", "/daten/alt/Haus.jx1"},
      {"/home/anwender/projekte/2024/kunden/Schule.jx3", "/tmp", "/home/.../kunden/Schule.jx3"},
      {"/home/anwender/projekte/2024/kunden/Ein_sehr_langer_Projektname.jx3", "/tmp",
       "Ein_sehr_langer_Projektname.jx3"},
      {"/kurz/x.jx1", "/tmp", "/kurz/x.jx1"},
  };
  for (const Fall& f : faelle) {
    CRecentFileList liste;
    liste.Hinzufuegen(f.pfad);
    EXPECT_EQ(f.erwartet, liste.AnzeigeName(0, f.ordner)) << f.pfad;
  }
  // Umlauts count as one character each.
  EXPECT_EQ("/ä/.../ü/Öl.jx1", KuerzePfad("/ä/b/c/d/e/f/g/h/i/j/k/l/m/ü/Öl.jx1", 15));
}

TEST(StartBild, TextsAddressBlockVersionAndBuildDate) {
  const std::vector<CStartText> de = StartBildTexte(false, 312, "Apr 16 2013");
  const std::vector<CStartText> at = StartBildTexte(true, 312, "Apr  6 2013");
  ASSERT_EQ(de.size(), at.size());
  EXPECT_EQ("Harlen 13384", de[0].text);
  EXPECT_EQ(CStartText::Schrift::Titel, de[0].schrift);
  EXPECT_EQ(280, de[0].x);
  // Six address lines at x = 280 from y = 83 in steps of 14; the setting chooses the block.
  int adresse = 0;
  for (std::size_t i = 0; i < de.size(); ++i) {
    if (de[i].x == 280 && de[i].y >= 83 && de[i].y <= 153) {
      EXPECT_EQ(83 + 14 * adresse, de[i].y);
      EXPECT_NE(de[i].text, at[i].text);
      ++adresse;
    }
  }
  EXPECT_EQ(6, adresse);
  EXPECT_EQ("( V. 6.27 / 312", de[de.size() - 2].text);
  EXPECT_EQ("  vom 16. Apr 2013 )", de.back().text);
  EXPECT_EQ("  vom 6. Apr 2013 )", at.back().text);
  EXPECT_EQ(196, de.back().y);
}

TEST(Homepage, OnlyWebAddressesAreOpened) {
  struct Fall {
    const char* text;
    const char* ziel;
  };
  const Fall faelle[] = {
      {"www.example.com", "http://www.example.com"},
      {"http://www.example.com/info", "http://www.example.com/info"},
      {"https://www.example.com", "https://www.example.com"},
      {"HTTPS://www.example.com", "HTTPS://www.example.com"},
      {"www.example.com:8080/a", "http://www.example.com:8080/a"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"mailto:info@example.com", ""},
      {"www.example.com\" --foo", ""},
      {"-oProxyCommand=x", "http://-oProxyCommand=x"},
      {"", ""},
      {"http://", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.ziel, HomepageZiel(f.text)) << f.text;
}

}  // namespace
