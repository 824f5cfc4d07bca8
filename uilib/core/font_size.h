// Font sizes given in tenths of a point, turned into pixels for the device that draws them.
//
// Dialogs and reports give sizes in points; the screen and a printer differ in resolution, so the
// pixel size is computed from the device's pixels per inch. The resulting description is a pango
// one, which the window library and the report canvas both draw with.
#pragma once

#include <string>

typedef struct _PangoFontDescription PangoFontDescription;

namespace uilib {

// Style bits of a font request.
enum FontStyle : unsigned { FONT_FETT = 1, FONT_KURSIV = 2, FONT_UNTERSTRICHEN = 4, FONT_DURCHGESTRICHEN = 8 };

// Pixel height of a font `tenthsOfPoint` high on a device of `pixelsPerInch`: the device size cut
// to whole tenths of a pixel, then rounded half up to whole pixels (10 points at 96 dpi: 13).
int PointsToPixels(int tenthsOfPoint, double pixelsPerInch);

// Pixels per inch of a printer from its page size in pixels and millimetres.
double PrinterPixelsPerInch(int pixels, double millimetres);

// A pango description of `face` with an absolute pixel size for `tenthsOfPoint` at
// `pixelsPerInch`, bold with FONT_FETT and italic with FONT_KURSIV (underline and strike-out are
// text attributes in pango, not font ones). The caller frees it with pango_font_description_free.
// An empty face or a non-positive resolution gives null.
PangoFontDescription* CreateFontDescription(const std::string& face, int tenthsOfPoint, double pixelsPerInch,
                                            unsigned style);

}  // namespace uilib
