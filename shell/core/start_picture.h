// What the start screen and the about box paint: title, program lines, the maker's address
// block, the maker line, the version line and the build date line, each at its place in pixels of
// the window's client area. Kept apart from the drawing so that the texts and places can be
// checked without a display.
#pragma once

#include <string>
#include <vector>

struct CStartText {
  enum class Schrift { Titel, Normal };  // 24 pixel italic, 12 pixel
  int x = 0;
  int y = 0;
  Schrift schrift = Schrift::Normal;
  std::string text;
};

// The picture's top left corner and size [pixel].
inline constexpr int kStartBildX = 10, kStartBildY = 10, kStartBildBreite = 239, kStartBildHoehe = 132;
// Where the about box puts its link to the maker's web site.
inline constexpr int kHomepageX = 280, kHomepageY = 167;
// The link's default text: a neutral address, the installation's own can replace it.
inline constexpr const char* kHomepageText = "www.example.com";

// The texts in painting order. `oesterreich` chooses the first of the two address blocks
// ([Global] "Austria" not 0); `dbVersion` is the heat-generator table's version; `datum` the
// program's build date as the compiler gives it ("Apr 16 2013").
std::vector<CStartText> StartBildTexte(bool oesterreich, int dbVersion, const std::string& datum);

// The build date line: "Apr 16 2013" becomes "  vom 16. Apr 2013 )"; a day written with a leading
// blank ("Apr  6 2013") loses it.
std::string BuildDatumZeile(const std::string& datum);

// The address a link text leads to: "http://" is put in front of a text without a scheme. Only
// web addresses are opened: a text with another scheme ("file:", "javascript:" ...) or with
// characters that do not belong in an address answers "".
std::string HomepageZiel(const std::string& text);
