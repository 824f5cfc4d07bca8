// Painting the grid's rows that the row editor does not cover: each row is drawn in the shape of
// the editor's controls (their rectangles, shifted to the row) with the row's values, on the
// report canvas, so screen and tests draw the same picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/report/canvas.h"

namespace velkui {

// The focus catchers and the marker strip of the row editor: never painted as cells.
inline constexpr int kFangVor = 4711, kFangZurueck = 4712, kMarker = 4713;

// A control of the row editor as a painted cell.
struct CZelle {
  enum class Art { Text, Knopf, Sonstige };
  int id = 0;
  Art art = Art::Text;
  plat::report::Rect rect;   // in the editor's client area [pixels]
  std::string beschriftung;  // a button's caption
};

// Row colours: the current row white; an article line with a supplement text RGB(208,220,245);
// every other row RGB(228,240,245).
plat::report::Colour ZeilenFarbe(bool aktuell, bool zusatztext);
// True for the cells whose values stand at the right edge (numbers and money).
bool RechtsBuendig(int id);
// True when a button shows its caption: the row's value reads as a whole number other than 0.
bool KnopfAktiv(const std::string& wert);

// Paints one row with its top at `oben` [pixels]: a rectangle per cell in `farbe`, the row's
// value (`wert` by control id) 2 pixels inside each text cell, a button's caption in red near its
// right edge when KnopfAktiv.
void ZeichneZeile(plat::report::Canvas& canvas, const std::vector<CZelle>& zellen, double oben,
                  plat::report::Colour farbe, const plat::report::Font& schrift,
                  const std::function<std::string(int id)>& wert);

}  // namespace velkui
