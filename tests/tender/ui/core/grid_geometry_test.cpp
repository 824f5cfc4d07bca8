// The row grid's geometry: size for its rows, scroll range, scrolling to the current row, row and
// page moves at both ends and on an empty grid, wheel lines and pages, clicks.
#include <gtest/gtest.h>

#include "tender/ui/core/grid_geometry.h"

namespace {

using velkui::CGitterGeometrie;

// A grid of rows 20 pixels high, 14 visible, a frame of 2 pixels on each side, 600 pixels wide.
CGitterGeometrie Gitter(int zeilen) {
  CGitterGeometrie g;
  g.SetRowDialog(20, 14);
  g.SetRahmen(2, 600);
  g.SetRowCount(zeilen);
  return g;
}

TEST(GitterGeometrie, FitToRowsShowsAtMostTheVisibleRowsAndWidensOnlyOnce) {
  struct Fall {
    int zeilen;
    int hoehe;
    int max;
  } const faelle[] = {
      {0, 4, 0},           // an empty grid: only the frame
      {5, 5 * 20 + 4, 0},  // fewer rows than visible: all of them, nothing to scroll
      {14, 14 * 20 + 4, 0},
      {31, 14 * 20 + 4, 31 * 20 - 14 * 20},  // more rows: 14 visible, the rest scrolls
  };
  for (const Fall& f : faelle) {
    CGitterGeometrie g = Gitter(f.zeilen);
    const auto groesse = g.FitToRows();
    EXPECT_EQ(groesse.hoehe, f.hoehe) << f.zeilen;
    EXPECT_EQ(groesse.breite, 604) << "the width grows by the frame on the first call only";
    EXPECT_EQ(g.ScrollMax(), f.max) << f.zeilen;
  }
}

TEST(GitterGeometrie, SichtbareZeilenAreTheRoundedRatioOfTheHeights) {
  EXPECT_EQ(CGitterGeometrie::SichtbareZeilen(280, 20), 14);
  EXPECT_EQ(CGitterGeometrie::SichtbareZeilen(269, 20), 13);  // 13.45
  EXPECT_EQ(CGitterGeometrie::SichtbareZeilen(251, 20), 13);  // 12.55
  EXPECT_EQ(CGitterGeometrie::SichtbareZeilen(5, 20), 1);
  EXPECT_EQ(CGitterGeometrie::SichtbareZeilen(100, 0), 1);
}

TEST(GitterGeometrie, RowMovesScrollTheCurrentRowIntoView) {
  CGitterGeometrie g = Gitter(31);
  EXPECT_EQ(g.GetCurRow(), -1);
  EXPECT_EQ(g.SetCurRow(0), 0);
  EXPECT_EQ(g.ScrollPos(), 0);
  // Down to the 15th row: it stands at the bottom of the view.
  for (int i = 0; i < 14; ++i) g.NextRow();
  EXPECT_EQ(g.GetCurRow(), 14);
  EXPECT_EQ(g.ScrollPos(), 20);
  // Back up within the view: no scroll; above the view: it stands at the top.
  g.SetCurRow(5);
  EXPECT_EQ(g.ScrollPos(), 20);
  g.PrevRow();
  g.PrevRow();
  g.PrevRow();
  g.PrevRow();
  g.PrevRow();
  EXPECT_EQ(g.GetCurRow(), 0);
  EXPECT_EQ(g.ScrollPos(), 0);
  // At the ends the moves stay where they are.
  EXPECT_EQ(g.PrevRow(), 0);
  g.SetCurRow(30);
  EXPECT_EQ(g.NextRow(), 30);
  EXPECT_EQ(g.ScrollPos(), g.ScrollMax());
}

TEST(GitterGeometrie, PagesStopAtTheEndsAndDoNothingOnAnEmptyGrid) {
  struct Fall {
    int zeilen;
    int start;
    bool ab;
    int erwartet;
  } const faelle[] = {
      {31, 0, true, 14},  {31, 20, true, 30}, {31, 30, true, 30},  // near the end: the last row
      {31, 20, false, 6}, {31, 5, false, 0},  {31, 0, false, 0},   // near the start: row 0
      {0, -1, true, -1},  {0, -1, false, -1},                      // empty: nothing
  };
  for (const Fall& f : faelle) {
    CGitterGeometrie g = Gitter(f.zeilen);
    if (f.start >= 0) g.SetCurRow(f.start);
    EXPECT_EQ(f.ab ? g.PageDown() : g.PageUp(), f.erwartet) << f.zeilen << " " << f.start << " " << f.ab;
  }
}

TEST(GitterGeometrie, WheelScrollsLinesOrPagesAndStopsAtTheRange) {
  CGitterGeometrie g = Gitter(100);
  g.Rad(-1, 3);  // one notch down, three lines
  EXPECT_EQ(g.ScrollPos(), 60);
  g.Rad(1, 3);
  EXPECT_EQ(g.ScrollPos(), 0);
  g.Rad(-2, -1);  // two notches, a page each
  EXPECT_EQ(g.ScrollPos(), 2 * 14 * 20);
  g.Rad(-100, -1);
  EXPECT_EQ(g.ScrollPos(), g.ScrollMax());
  g.Rad(100, 3);
  EXPECT_EQ(g.ScrollPos(), 0);
}

TEST(GitterGeometrie, AClickMakesItsRowCurrentAndBelowTheLastRowChangesNothing) {
  CGitterGeometrie g = Gitter(5);
  g.SetCurRow(1);
  EXPECT_EQ(g.Klick(65), 3);  // the fourth row lies at 60 .. 80
  EXPECT_EQ(g.GetCurRow(), 3);
  EXPECT_FALSE(g.Klick(5 * 20 + 3).has_value());  // below the last row
  EXPECT_EQ(g.GetCurRow(), 3);
  EXPECT_FALSE(g.Klick(-1).has_value());

  CGitterGeometrie lang = Gitter(100);
  lang.VScroll(CGitterGeometrie::Scroll::Position, 205);  // between two rows
  EXPECT_EQ(lang.Klick(10), 10);                          // (10 + 205) / 20
  EXPECT_EQ(lang.ScrollPos() % 20, 0) << "the view is aligned to whole rows after a click";
}

TEST(GitterGeometrie, OnlyTheRowsInTheBandArePainted) {
  CGitterGeometrie g = Gitter(100);
  g.VScroll(CGitterGeometrie::Scroll::Position, 200);
  const auto band = g.ZeilenIn(0, 40);
  EXPECT_EQ(band.erste, 10);
  EXPECT_EQ(band.letzte, 11);
  EXPECT_EQ(g.ZeilenOben(10), 0);
  const auto leer = Gitter(0).ZeilenIn(0, 280);
  EXPECT_LT(leer.letzte, leer.erste);
}

}  // namespace
