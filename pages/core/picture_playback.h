// Plays a picture of the picture table (a checked enhanced metafile) onto the report canvas,
// stretched over a rectangle, as the pages show their sketches and the report prints them.
//
// The sketches use the basic drawing records only: the current position with lines, polylines
// and polygons, rectangles and ellipses, and pens and brushes made, selected and deleted by
// handle (stock pens and brushes included). Other records are passed over, so a picture drawn
// with more than that still shows what it can.
#pragma once

#include "foundation/tab_pictures.h"
#include "platform/report/canvas.h"

namespace pages {

// Draws `bild` into `ziel`: its bounds are mapped onto the rectangle, each axis on its own.
// Answers the number of drawing records played (0 for a picture with nothing to draw).
int SpieleBild(const CEnhMetafile& bild, plat::report::Canvas& canvas, const plat::report::Rect& ziel);

}  // namespace pages
