#include "uilib/core/dialog_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uilib::Point;
using uilib::Rect;

TEST(DialogGeometry, CornerBitmap) {
  // 40 x 30 in a client area of 300 x 200 without a prompt line.
  auto p = uilib::PlaceCornerBitmap(300, 200, 0, 40, 30);
  EXPECT_EQ(p.bitmap, (Point{256, 166}));
  EXPECT_EQ(p.frameCorner, (Point{255, 165}));
  EXPECT_EQ(p.frameEnd, (Point{296, 196}));
  // A prompt line of 20 pixels lifts it.
  EXPECT_EQ(uilib::PlaceCornerBitmap(300, 200, 20, 40, 30).bitmap, (Point{256, 146}));
  // A bitmap larger than the client area is clamped to the origin.
  EXPECT_EQ(uilib::PlaceCornerBitmap(30, 20, 0, 40, 30).bitmap, (Point{0, 0}));
}

TEST(DialogGeometry, FitIntoTab) {
  struct Case {
    uilib::TabSide side;
    Rect expected;
  };
  // Client 400 x 300, tab items 24 deep in 2 rows.
  const std::vector<Case> cases = {
      {uilib::TabSide::Top, {4, 52, 392, 244}},
      {uilib::TabSide::Bottom, {4, 4, 392, 244}},
      {uilib::TabSide::Left, {52, 4, 344, 292}},
      {uilib::TabSide::Right, {4, 4, 344, 292}},
  };
  for (const Case& c : cases) EXPECT_EQ(uilib::FitIntoTab(400, 300, c.side, 24, 2), c.expected);
}

TEST(ListSizing, RowsUpToTheMaximumThenScroll) {
  const int w = 300, h = 25, sb = 17;
  uilib::ListBoxSizer s(10, false, sb);
  for (int i = 0; i < 3; ++i) s.AddRow(w, h);
  EXPECT_EQ(s.Size(), (Rect{0, 0, w, 3 * h + 2}));
  for (int i = 3; i < 10; ++i) s.AddRow(w, h);
  EXPECT_EQ(s.Size(), (Rect{0, 0, w, 10 * h + 4}));
  s.AddRow(w, h);  // the eleventh: height stays, room for the scroll bar
  EXPECT_EQ(s.Size(), (Rect{0, 0, w + sb, 10 * h + 4}));
  s.AddRow(w, h);  // and only once
  EXPECT_EQ(s.Size(), (Rect{0, 0, w + sb, 10 * h + 4}));
}

TEST(ListSizing, FixedHeight) {
  uilib::ListBoxSizer s(4, true, 17);
  EXPECT_EQ(s.AddRow(200, 20), (Rect{0, 0, 217, 82}));
  EXPECT_EQ(s.AddRow(200, 20), (Rect{0, 0, 217, 82}));
}

TEST(ListSizing, RowColoursAlternate) {
  EXPECT_TRUE(uilib::RowIsYellow(0));   // row 1
  EXPECT_FALSE(uilib::RowIsYellow(1));  // row 2
  EXPECT_TRUE(uilib::RowIsYellow(2));   // row 3
}

TEST(DialogGeometry, EnterTable) {
  struct Case {
    bool option, alt, button, onOk, movesOn;
  };
  const std::vector<Case> cases = {
      {true, false, false, false, true},    // a field: next control
      {true, true, false, false, false},    // Alt+Enter accepts
      {true, false, false, true, false},    // Enter on OK accepts
      {true, false, true, false, false},    // left button down
      {false, false, false, false, false},  // option off
  };
  for (const Case& c : cases) EXPECT_EQ(uilib::EnterMovesOn(c.option, c.alt, c.button, c.onOk), c.movesOn);
}

}  // namespace
