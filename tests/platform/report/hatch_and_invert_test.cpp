// Hatched brushes and inverted rectangles of the canvas, checked on the raster image they make.
#include <gtest/gtest.h>

#include "platform/report/raster.h"

namespace {

namespace rep = plat::report;

// Counts the dark pixels from x0, y0 up to but not including x1, y1. Only the red byte is looked
// at, which is enough for black on white. The area must lie inside the image, since nothing is
// clipped.
int Dunkel(const rep::Image& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (img.rgba[std::size_t(y * img.width + x) * 4] < 128) ++n;
  return n;
}

TEST(CanvasHatch, HatchesDrawLinesOverWhatIsBelowAndInvertingTwiceRestores) {
  struct Fall {
    rep::Hatch hatch;
    // One fully dark row or column is enough. The crossed diagonals have neither, which tells them
    // from Cross.
    bool waagerecht, senkrecht;  // whole rows / columns dark
  };
  const Fall faelle[] = {{rep::Hatch::Horizontal, true, false},
                         {rep::Hatch::Vertical, false, true},
                         {rep::Hatch::Cross, true, true},
                         {rep::Hatch::DiagCross, false, false}};
  for (const Fall& f : faelle) {
    const rep::Image img = rep::RasterizeDrawing(
        [&](rep::Canvas& c, const rep::Rect&) {
          // No pen, because a black outline would itself make whole rows and columns dark and hide
          // the difference between the hatches.
          c.SetPen({{0, 0, 0, 255}, 0, rep::LineStyle::None});
          c.SetBrush({{0, 0, 0, 255}, false, f.hatch});
          c.DrawRectangle({0, 0, 64, 64});
        },
        64, 64);
    ASSERT_FALSE(img.Empty());
    const int dunkel = Dunkel(img, 0, 0, 64, 64);
    // Lines, not a solid fill, and not nothing.
    EXPECT_GT(dunkel, 64) << int(f.hatch);
    EXPECT_LT(dunkel, 64 * 64 / 2) << int(f.hatch);
    bool zeile = false, spalte = false;
    for (int i = 0; i < 64; ++i) {
      // A strip one pixel high holds 64 pixels, so a count of 64 means the row is dark from edge
      // to edge.
      zeile = zeile || Dunkel(img, 0, i, 64, i + 1) == 64;
      spalte = spalte || Dunkel(img, i, 0, i + 1, 64) == 64;
    }
    EXPECT_EQ(zeile, f.waagerecht) << int(f.hatch);
    EXPECT_EQ(spalte, f.senkrecht) << int(f.hatch);
  }
  // A hatched fill leaves the solid fill beneath visible between its lines.
  const rep::Image ueber = rep::RasterizeDrawing(
      [](rep::Canvas& c, const rep::Rect&) {
        c.SetPen({{0, 0, 0, 255}, 0, rep::LineStyle::None});
        c.SetBrush({{255, 0, 0, 255}, false, rep::Hatch::None});
        c.DrawRectangle({0, 0, 32, 32});
        c.SetBrush({{0, 0, 0, 255}, false, rep::Hatch::BDiagonal});
        c.DrawRectangle({0, 0, 32, 32});
      },
      32, 32);
  int rot = 0;
  // Counts pixels that are still red: the black lines fail on the red byte, white background would
  // fail on the green one.
  for (std::size_t i = 0; i < ueber.rgba.size(); i += 4) rot += ueber.rgba[i] > 200 && ueber.rgba[i + 1] < 50;
  EXPECT_GT(rot, 32 * 32 / 2);

  const rep::Image inv = rep::RasterizeDrawing(
      [](rep::Canvas& c, const rep::Rect&) {
        // The left square is inverted once and the right one twice, starting from the white
        // background.
        c.InvertRectangle({0, 0, 10, 10});
        c.InvertRectangle({10, 0, 20, 10});
        c.InvertRectangle({10, 0, 20, 10});
      },
      20, 10);
  EXPECT_EQ(Dunkel(inv, 0, 0, 10, 10), 100) << "white turns black";
  EXPECT_EQ(Dunkel(inv, 10, 0, 20, 10), 0) << "twice restores";
  // PNG round trip of the image.
  const rep::Image zurueck = rep::PngToImage(rep::ImageToPng(inv));
  EXPECT_EQ(zurueck.width, 20);
  // PNG is lossless, so the bytes must match exactly.
  EXPECT_EQ(zurueck.rgba, inv.rgba);
  // A width of 0 gives an empty image, even with no drawing function set.
  EXPECT_TRUE(rep::RasterizeDrawing({}, 0, 10).Empty());
}

}  // namespace
