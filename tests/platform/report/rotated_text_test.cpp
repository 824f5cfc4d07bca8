// Text written at an angle, as the title along a vertical axis is.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/report/raster.h"
#include "tests/platform/report/report_test_support.h"

namespace {

using namespace plat::report;

// Bounding box of the dark pixels.
struct Tinte {
  int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1;
  int Breite() const { return rechts - links + 1; }
  int Hoehe() const { return unten - oben + 1; }
};
Tinte Finde(const Image& bild) {
  Tinte t;
  for (int y = 0; y < bild.height; ++y) {
    for (int x = 0; x < bild.width; ++x) {
      const std::uint8_t* p = &bild.rgba[(std::size_t(y) * bild.width + x) * 4];
      if (p[0] < 128 && p[1] < 128 && p[2] < 128) {
        t.links = std::min(t.links, x), t.rechts = std::max(t.rechts, x);
        t.oben = std::min(t.oben, y), t.unten = std::max(t.unten, y);
      }
    }
  }
  return t;
}

Image Text(double winkel, int align) {
  return RasterizeDrawing(
      [&](Canvas& c, const Rect&) {
        Font f;
        f.height = 60;
        f.angle = winkel;
        c.SetFont(f);
        c.DrawText("Druck in Pa", {500, 500}, align);
      },
      Point{1000, 1000}, 0.5);
}

TEST(RotatedText, TextAtNinetyDegreesRunsUpwardsFromItsPoint) {
  const Tinte waagrecht = Finde(Text(0, kAlignLeft | kAlignTop));
  const Tinte senkrecht = Finde(Text(90, kAlignLeft | kAlignTop));
  ASSERT_GT(waagrecht.rechts, 0);
  ASSERT_GT(senkrecht.rechts, 0);
  EXPECT_GT(waagrecht.Breite(), 3 * waagrecht.Hoehe());
  EXPECT_GT(senkrecht.Hoehe(), 3 * senkrecht.Breite());
  EXPECT_NEAR(senkrecht.Hoehe(), waagrecht.Breite(), 3);
  // The text starts at the point and runs up; its top faces left, so the glyphs lie to the right.
  EXPECT_LE(senkrecht.unten, 250);
  EXPECT_GE(senkrecht.links, 249);
  EXPECT_LT(senkrecht.oben, 250 - waagrecht.Breite() + 5);
  // Centred on the point along the turned baseline.
  const Tinte mitte = Finde(Text(90, kAlignCenter | kAlignTop));
  EXPECT_NEAR((mitte.oben + mitte.unten) / 2.0, 250, 3);
}

}  // namespace
