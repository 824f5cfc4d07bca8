// The tool bar table, the help topics, the window placement, the combo-box logic, the size rewrite
// of article numbers and the product pictures' paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tender/ui/core/article_number.h"
#include "tender/ui/core/combo_helper.h"
#include "tender/ui/core/help_topics.h"
#include "tender/ui/core/picture_path.h"
#include "tender/ui/core/tool_bar_table.h"
#include "tender/ui/core/window_placement.h"
#include "tests/support/test_folder.h"

namespace {

TEST(Werkzeugleiste, TwelveButtonsWithTheirCaptionsAndPictures) {
  const auto knoepfe = velkui::WerkzeugKnoepfe();
  ASSERT_EQ(knoepfe.size(), 12u);
  const std::vector<std::string> texte = {"Neu",    "Öffnen", "Speichern", "Projekt", "Bemerkung", "Fußtext",
                                          "Kosten", "Import", "Erstellen", "Drucken", "Info",      "Hilfe"};
  // Pictures 8, 9 and 12 belong to no button, so a button's picture cannot be worked out from its
  // place in the bar.
  const std::vector<int> bilder = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14};
  for (std::size_t i = 0; i < knoepfe.size(); ++i) {
    EXPECT_EQ(knoepfe[i].text, texte[i]) << i;
    EXPECT_EQ(knoepfe[i].bild, bilder[i]) << i;
    // Just the button with command 32781 opens a drop-down.
    EXPECT_EQ(knoepfe[i].ausklappbar, knoepfe[i].befehl == 32781) << i;
  }
  // The lookup also knows texts that are no button caption, such as this one; an unknown command
  // gives an empty text.
  EXPECT_EQ(velkui::WerkzeugText(11008), "von CAD");
  EXPECT_EQ(velkui::WerkzeugText(10999), "");
}

TEST(Werkzeugleiste, CommandToIndexCountsSeparatorsAndMissesUnknownCommands) {
  // Separators take up an index of their own, which is how twelve buttons reach index 15. These
  // values are therefore no indexes into WerkzeugKnoepfe(). Commands that are not in the bar give
  // -1.
  struct Fall {
    int befehl;
    int index;
  } const faelle[] = {{57600, 0}, {57603, 2}, {32779, 4}, {32777, 9}, {32781, 12}, {57669, 15}, {40001, -1}, {1, -1}};
  for (const Fall& f : faelle) EXPECT_EQ(velkui::CommandToIndex(f.befehl), f.index) << f.befehl;
  // The minimum depends on the argument: 1300 gives 50, while 520 gives 40.
  const auto b = velkui::KnopfBreiten(1300);
  EXPECT_EQ(b.maximum, 100);
  EXPECT_EQ(b.minimum, 50);
  EXPECT_EQ(velkui::KnopfBreiten(520).minimum, 40);
}

TEST(Hilfethemen, TheTableMapsCommandsAreasAndControls) {
  using velkui::HilfeArt;
  // A number is looked up within its kind. Some are mapped, as command 32777 to topic 56; others,
  // such as command 40004 or control 1005, are the topic themselves. Window areas 2, 8 and 17 lead
  // to topic 1, but 18 keeps its own.
  struct Fall {
    HilfeArt art;
    int nummer;
    int thema;
  } const faelle[] = {
      {HilfeArt::Kontext, 0, 1},         {HilfeArt::Kontext, 50, 50},       {HilfeArt::Befehl, 32777, 56},
      {HilfeArt::Befehl, 32779, 45},     {HilfeArt::Befehl, 32780, 48},     {HilfeArt::Befehl, 32781, 85},
      {HilfeArt::Befehl, 32786, 49},     {HilfeArt::Befehl, 32787, 57},     {HilfeArt::Befehl, 32788, 68},
      {HilfeArt::Befehl, 57600, 6},      {HilfeArt::Befehl, 57601, 5},      {HilfeArt::Befehl, 57603, 38},
      {HilfeArt::Befehl, 57664, 1},      {HilfeArt::Befehl, 40004, 40004},  {HilfeArt::Fensterbereich, 2, 1},
      {HilfeArt::Fensterbereich, 8, 1},  {HilfeArt::Fensterbereich, 17, 1}, {HilfeArt::Fensterbereich, 18, 18},
      {HilfeArt::Steuerung, 0xE800, 5},  {HilfeArt::Steuerung, 0xE801, 1},  {HilfeArt::Steuerung, 0xE81B, 1},
      {HilfeArt::Steuerung, 1005, 1005},
  };
  for (const Fall& f : faelle) EXPECT_EQ(velkui::HilfeThema(f.art, f.nummer), f.thema) << f.nummer;
}

TEST(Fensterplatz, RectIsFourNumbersOnAScreenOrTheDefault) {
  // With a single screen of 1280 x 1024, a rectangle may stick out, as the maximised window does
  // by 8 pixels on each side, but it may not lie wholly outside, as the one ending at -100, -100
  // does.
  const std::vector<velkui::CRechteck> schirm = {{0, 0, 1280, 1024}};
  struct Fall {
    const char* wert;
    bool gilt;
  } const faelle[] = {
      {"0010 0020 0810 0620", true},
      {"10 20 810 620", true},          // other spacing
      {"-0008 -0008 1288 1032", true},  // a maximised window's border
      {"0010 0020 0810", false},        // short
      {"", false},
      {"abcd 0020 0810 0620", false},  // garbage
      {"0010 0020 0810 0620 7", false},
      {"0810 0020 0010 0620", false},  // inverted
      {"3000 3000 3800 3600", false},  // on no screen
      {"-900 -700 -100 -100", false},
  };
  // A text that cannot be used gives no value, so the caller has to supply the default placement.
  for (const Fall& f : faelle) EXPECT_EQ(velkui::Platzierung(f.wert, schirm).has_value(), f.gilt) << f.wert;
  const velkui::CRechteck r{10, 20, 810, 620};
  // Numbers are padded with zeros to four digits, and reading the text back must give the same
  // rectangle.
  EXPECT_EQ(velkui::SchreibeRect(r), "0010 0020 0810 0620");
  EXPECT_EQ(velkui::LiesRect(velkui::SchreibeRect(r)), r);
}

TEST(ComboHelfer, FillFromStringKeepsEmptyPiecesButNotAnEmptyLastOne) {
  velkui::CTextListe liste;
  velkui::CComboHelper h;
  // The helper works on the list through this pointer, so the list must stay alive while it is
  // attached.
  h.Attach(&liste);
  h.FillFromString("a||b|", '|', true, false);
  EXPECT_EQ(liste.eintraege, (std::vector<std::string>{"a", "", "b"}));
  // Entry 2 is "b", and the next fill contains a "b" again.
  liste.auswahl = 2;
  // The old entries are replaced, and with the last argument true the blanks around a piece are
  // dropped: " 80 " becomes "80".
  h.FillFromString(" 80 | 130| b |150", '|', true, true);
  EXPECT_EQ(liste.eintraege, (std::vector<std::string>{"80", "130", "b", "150"}));
  EXPECT_EQ(h.GetSelText(), "b") << "the entry selected before is selected again";
  // Without a list, filling does nothing and the selected text is empty.
  h.Attach(nullptr);
  h.FillFromString("x", '|', true, true);
  EXPECT_EQ(h.GetSelText(), "");
}

TEST(ComboHelfer, InsertSortedAndSelectValueAndSelectText) {
  velkui::CTextListe liste{{"60", "90"}, 1};
  velkui::CComboHelper h;
  h.Attach(&liste);
  // The order is by number: compared as text, "100" would land before "60". The empty piece after
  // the last separator adds no entry.
  h.InsertSorted("100|80|", '|', true);
  EXPECT_EQ(liste.eintraege, (std::vector<std::string>{"60", "80", "90", "100"}));
  // The selection stays with the entry and not with the index: "90" moves from 1 to 2 because "80"
  // is inserted before it.
  EXPECT_EQ(h.GetSelText(), "90") << "the selection does not change";

  velkui::CTextListe zahlen{{"1", "1,5", "2,5,0"}, -1};
  h.Attach(&zahlen);
  h.SelectValue(1.5);
  EXPECT_EQ(zahlen.auswahl, 1) << "a decimal comma";
  h.SelectValue(2.5);
  EXPECT_EQ(zahlen.auswahl, 2) << "read up to the second comma";
  h.SelectValue(7);
  EXPECT_EQ(zahlen.auswahl, 2) << "no match changes nothing";
  // Blanks around the text are ignored, so this finds "1".
  h.SelectText("  1 ");
  EXPECT_EQ(zahlen.auswahl, 0);
  // Unlike SelectValue, which leaves the selection alone when nothing matches, SelectText clears
  // it.
  h.SelectText("3");
  EXPECT_EQ(zahlen.auswahl, -1);
}

TEST(Artikelnummer, TheSizeGroupFollowsTheDiameter) {
  const velkui::CGroessenRegeln regeln{{"DV- 840 0200"}, {"DV- 971 0000 0130 10"}};
  // The size moves by the difference of the diameters: 0190 from 130 to 200 becomes 190 + 70 =
  // 260. A family number stops at 150, but only if it ends in "00"; with "10" it goes on to 200. A
  // size of zero or one that is not numeric, a fixed article, and any number that does not have
  // exactly the five groups come back unchanged.
  struct Fall {
    const char* nummer;
    int alt, neu;
    const char* ergebnis;
  } const faelle[] = {
      {"DV- 110 0500 0130 00", 130, 150, "DV- 110 0500 0150 00"},  // the section's diameter
      {"DV- 110 0500 0190 00", 130, 150, "DV- 110 0500 0210 00"},  // a wider part: + 60
      {"DV- 840 0200 0130 00", 130, 150, "DV- 840 0200 0150 00"},  // a family
      {"DV- 840 0200 0130 00", 130, 120, "DV- 840 0200 0120 00"},
      {"DV- 840 0200 0130 00", 130, 200, "DV- 840 0200 0150 00"},  // families at most 150
      {"DV- 840 0200 0130 10", 130, 200, "DV- 840 0200 0200 10"},  // a family only with "00"
      {"DV- 110 0500 0130 00", 130, 200, "DV- 110 0500 0200 00"},
      {"DV- 110 0500 0190 00", 130, 200, "DV- 110 0500 0260 00"},
      {"DV- 120 0000 0000 00", 130, 150, "DV- 120 0000 0000 00"},  // no size
      {"DV- 120 0000 xxxx 00", 130, 150, "DV- 120 0000 xxxx 00"},
      {"DV- 971 0000 0130 10", 130, 150, "DV- 971 0000 0130 10"},    // a fixed article
      {"12345678", 130, 150, "12345678"},                            // eight digits
      {"1234567890", 130, 150, "1234567890"},                        // ten digits
      {"DV- 110 0500 01300 00", 130, 150, "DV- 110 0500 01300 00"},  // typed, not of the form
      {"DV-  110 0500 0130 0", 130, 150, "DV-  110 0500 0130 0"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(velkui::AdjustArtNrSize(f.nummer, f.alt, f.neu, regeln), f.ergebnis) << f.nummer << " " << f.neu;
}

TEST(Produktbild, PathsByProductLineAndOnlyForPlainMatchCodes) {
  // The system picks the folder and the match code, in lower case, becomes the file name. A code
  // that is empty, is ".." or contains a slash or backslash gives no path, because it could not be
  // a plain file name in that folder.
  struct Fall {
    int sys;
    const char* match;
    const char* pfad;  // nullptr: none
  } const faelle[] = {
      {78, "AB12", "/db/BMP/DOLVEX/ab12.bmp"},
      {185, "x1", "/db/BMP/ZIRO/x1.bmp"},
      {180, "x1", "/db/BMP/ZIRO-Plus/x1.bmp"},
      {999, "x1", "/db/BMP/x1.bmp"},  // a system without a folder
      {78, "../etc/x", nullptr},
      {78, "a/b", nullptr},
      {78, "..", nullptr},
      {78, "a\\b", nullptr},
      {78, "", nullptr},
  };
  for (const Fall& f : faelle) {
    const auto p = velkui::BildPfad("/db", f.sys, f.match);
    // A missing path is checked on its own; in the other branch "-" stands for it, which equals
    // none of the expected paths.
    if (f.pfad == nullptr)
      EXPECT_FALSE(p.has_value()) << f.match;
    else
      EXPECT_EQ(p.value_or("-"), f.pfad) << f.match;
  }
}

TEST(Produktbild, FilesAreFoundWithoutRegardToCase) {
  const std::string dir = qktest::NeuerTestordner("bild").string();
  // The folders and the file are spelled differently from what BildPfad builds
  // ("BMP/DOLVEX/ab12.bmp"), so on a case-sensitive file system each part has to be matched
  // without regard to case. The result carries the spelling on disk.
  std::filesystem::create_directories(dir + "/bmp/Dolvex");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // search.
  std::ofstream(dir + "/bmp/Dolvex/AB12.BMP") << "BM";
  EXPECT_EQ(velkui::FindeBild(dir, 78, "ab12").value_or(""), dir + "/bmp/Dolvex/AB12.BMP");
  EXPECT_FALSE(velkui::FindeBild(dir, 78, "cd34").has_value());
  // The same match code under another system finds nothing: the search does not look in other
  // systems' folders.
  EXPECT_FALSE(velkui::FindeBild(dir, 80, "ab12").has_value());
  // This path would lead to the existing file, so an empty result shows that the match code itself
  // is refused.
  EXPECT_FALSE(velkui::FindeBild(dir, 78, "../Dolvex/ab12").has_value());
  std::filesystem::remove_all(dir);
}

}  // namespace
