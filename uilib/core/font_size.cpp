/*
 * Converts font sizes from tenths of a point to whole device pixels and builds pango descriptions
 * from them; the 0.0 that PrinterPixelsPerInch gives for a page without width makes
 * CreateFontDescription return null.
 */
#include "uilib/core/font_size.h"

#include <pango/pango.h>

#include <cmath>
#include <cstdlib>

namespace uilib {

int PointsToPixels(int tenthsOfPoint, double pixelsPerInch) {
  // Device tenths of a pixel, cut to an integer as a device point is.
  const long long tenths = static_cast<long long>(std::abs(tenthsOfPoint) * pixelsPerInch / 72.0);
  // 85 tenths of a point at 96 per inch are 113 tenths of a pixel, so (113 + 5) / 10 = 11.
  return static_cast<int>((tenths + 5) / 10);
}

double PrinterPixelsPerInch(int pixels, double millimetres) {
  if (millimetres <= 0) return 0.0;
  return pixels * 25.4 / millimetres;
}

PangoFontDescription* CreateFontDescription(const std::string& face, int tenthsOfPoint, double pixelsPerInch,
                                            unsigned style) {
  if (face.empty() || pixelsPerInch <= 0) return nullptr;
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, face.substr(0, 31).c_str());
  // Absolute sizes count device units, PANGO_SCALE to the pixel, so pango applies no resolution of
  // its own.
  pango_font_description_set_absolute_size(desc, PointsToPixels(tenthsOfPoint, pixelsPerInch) * PANGO_SCALE);
  pango_font_description_set_weight(desc, style & FONT_FETT ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, style & FONT_KURSIV ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return desc;
}

}  // namespace uilib
