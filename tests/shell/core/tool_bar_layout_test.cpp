#include "shell/core/tool_bar_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using werkzeugleiste::KnopfGroesse;
using werkzeugleiste::KurzerText;

TEST(ToolBarLayout, ButtonsShareTheScreenWidthAtMostFiftyPixelsWide) {
  struct Fall {
    int knoepfe, eintraege, bildschirm;
    int breite, hoehe;
  } const faelle[] = {
      {18, 25, 1280, 50, 64},  // with the tender button: 18 + 71 - 25
      {17, 24, 1280, 50, 68},  // without: 17 + 75 - 24
      {18, 25, 1024, 49, 49},  // 18 + 56 - 25
      {18, 25, 800, 37, 37},   // 18 + 44 - 25
      {17, 24, 640, 30, 30},   // 17 + 37 - 24
      {0, 0, 1280, 0, 0},      // no buttons: no size
  };
  for (const Fall& f : faelle) {
    const auto m = KnopfGroesse(f.knoepfe, f.eintraege, f.bildschirm);
    EXPECT_EQ(m.breite, f.breite) << f.knoepfe << " buttons at " << f.bildschirm;
    EXPECT_EQ(m.hoehe, f.hoehe) << f.knoepfe << " buttons at " << f.bildschirm;
    // The buttons of the bar fit the screen they were sized for.
    if (f.knoepfe > 0) {
      EXPECT_LE(f.knoepfe * m.breite, f.bildschirm);
    }
  }
}

TEST(ToolBarLayout, CaptionsLongerThanTheirButtonAreCutAfterWholeCharacters) {
  // Ten pixels a character (the "…" counts as one).
  auto miss = [](const std::string& t) {
    int n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return 10 * n;
  };
  struct Fall {
    const char* text;
    int breite;
    const char* erwartet;
  } const faelle[] = {
      {"Neu", 50, "Neu"},                 // fits
      {"Speichern", 90, "Speichern"},     // fits exactly
      {"Wiederherstellen", 50, "Wied…"},  // cut, dots included in the width
      {"Rückgängig", 50, "Rück…"},        // umlauts stay whole
      {"Öffnen", 20, "Ö…"},               // the first character and the dots
      {"Öffnen", 5, "Ö"},                 // not even that: the first character
      {"", 10, ""},
  };
  for (const Fall& f : faelle) {
    const std::string kurz = KurzerText(f.text, f.breite, miss);
    EXPECT_EQ(kurz, f.erwartet) << f.text << " in " << f.breite;
    // Within the width, unless even the first character alone is wider.
    EXPECT_TRUE(miss(kurz) <= f.breite || miss(kurz) == 10) << f.text;
  }
}

}  // namespace
