// The size of the main frame's tool-bar buttons and the captions that fit them.
//
// The buttons share the screen's width: each is as wide as the share of the screen its buttons
// leave, at most 50 pixels, so that the whole bar stands in one row on the planner's screen. A
// caption longer than its button is cut and ends in "…"; the button's tool tip keeps the whole
// text.
#pragma once

#include <functional>
#include <string>

namespace werkzeugleiste {

struct KnopfMass {
  int breite = 0;  // [px]
  int hoehe = 0;   // [px]
};

// The button size for `knoepfe` buttons out of `eintraege` table entries (separators included) on
// a screen `bildschirmBreite` pixels wide: height v = knoepfe + bildschirmBreite / knoepfe -
// eintraege (integer division), width min(v, 50).
KnopfMass KnopfGroesse(int knoepfe, int eintraege, int bildschirmBreite);

// `text` as long as it fits `breite` pixels by `miss` (the width of a text in pixels): whole when
// it fits, else cut after whole characters and ended with "…"; at least its first character.
std::string KurzerText(const std::string& text, int breite, const std::function<int(const std::string&)>& miss);

}  // namespace werkzeugleiste
