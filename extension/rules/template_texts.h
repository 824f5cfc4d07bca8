// The texts a chimney template shows: the designations of its two sections and its notes.
#pragma once

#include <string>

// 8 chimney section, 9 connecting piece, 11 and 15 boiler-connection notes (one or several
// occupancies), 16 trapezoid consoles for a wide wall distance; empty for any other number.
std::string VorlagenText(int nr);
