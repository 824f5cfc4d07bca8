// The tender program's tool bar: its sixteen entries, the captions of its twelve buttons and the
// position of a command in the table (the print button's drop-down looks its button up by it).
//
// The table is kept apart from the window so that the captions, which skip three unused texts of
// the numbered range, are checked without a display.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkui {

// A separator in the table.
inline constexpr int kTrenner = 1;

// The entries in the order of the bar: new, open, save | project, remarks, footer, costs |
// take-over, build chimney | print | about, context help.
inline constexpr std::array<int, 16> kWerkzeugTabelle = {57600, 57601,    57603,    kTrenner, 32779, 32780,
                                                         32786, 32788,    kTrenner, 32777,    32787, kTrenner,
                                                         32781, kTrenner, 57664,    57669};

// The command whose button carries the printer drop-down.
inline constexpr int kDruckBefehl = 32781;

struct CWerkzeugKnopf {
  int befehl = 0;
  int bild = 0;              // index of its picture in the bar's picture row
  int textNr = 0;            // number of its caption (from 11000)
  std::string text;          // its caption
  bool ausklappbar = false;  // carries the drop-down arrow
};

// The buttons of the bar in order (12): pictures count from 0 and captions from 11000 along the
// table; two pictures and texts are skipped before "build chimney" and one before "about".
std::vector<CWerkzeugKnopf> WerkzeugKnoepfe();
// The caption with number `nr` (11000 to 11014); empty for another number.
std::string WerkzeugText(int nr);
// Position of `befehl` in the table, -1 when it is not there (separators are no commands).
int CommandToIndex(int befehl);

// Width limits of the buttons on a screen `bildschirmBreite` pixels wide: the widest a button may
// be (the width shared by the buttons and one more) and the narrowest (that, at most 50).
struct CKnopfBreiten {
  int minimum = 0;
  int maximum = 0;
};
CKnopfBreiten KnopfBreiten(int bildschirmBreite);

}  // namespace velkui
