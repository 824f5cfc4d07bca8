// The pictures of the options sheet's bitmap buttons. Each button is named by a stem; its pictures
// are stem + "U" (up), stem + "D" (pressed) and stem + "X" (disabled). They are drawn here rather
// than read from files: a colour stem shows its colour, an angle stem its roof pitch, every other
// stem a short sign of what it stands for.
#pragma once

#include <string>

#include "uilib/buttons.h"

// The picture named `name` (a stem followed by "U", "D" or "X"); an invalid bitmap for an unknown
// stem or state.
wxBitmap OptionenBild(const std::string& name);
// The three pictures of the button with stem `stamm`; a focused button shows its blinking mark.
CKnopfBilder OptionenKnopfBilder(const std::string& stamm);
