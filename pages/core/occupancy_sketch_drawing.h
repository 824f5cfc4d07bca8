// The occupancy sketch of the set-up pages drawn on the report canvas: the chimney as a bar, each
// occupancy as a row of heat generators connected to it (cascade, collector or double
// connection), and the numbers the flags ask for. The geometry of the heat generators is the
// structure's own layout (CAufBauE::BerechneBelegungsSkizze), so a page's hit test finds exactly
// what was drawn.
#pragma once

#include "calc/installation_structure.h"
#include "platform/report/canvas.h"

namespace pages {

// Flags of the sketch: which elements get their numbers.
enum SketchFlag : int {
  kSkizzeFeuerstaetten = 1,       // "i.k" in every heat generator
  kSkizzeVerbindungsstuecke = 2,  // " i.p" beside every connecting piece
  kSkizzeBelegungen = 4,          // the occupancy numbers and the further chimney sections' numbers
};

// Line distance of the further chimney sections' numbers [units of the sketch].
inline constexpr int kSkizzeZeilenabstand = 18;

// Draws the sketch of `aufbau` into the area (0, 0, breite, hoehe) of `canvas`, one unit of the
// canvas per pixel of the sketch, and refills the structure's rectangle list for the hit test.
// The canvas's pen, brush, font, text colour and clip are the same afterwards.
void DrawOccupancySketch(CAufBauE& aufbau, plat::report::Canvas& canvas, int breite, int hoehe, int flags);

}  // namespace pages
