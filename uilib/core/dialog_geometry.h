// Sizes and places the dialog classes compute: the corner bitmap, a page inside a tab control,
// the list of row dialogs, and the Enter key's decision.
//
// Kept apart from the windows so the arithmetic can be checked against exact numbers.
#pragma once

namespace uilib {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// Where a corner bitmap of w x h goes in a client area of clientW x clientH, with the prompt
// line's height taken off the bottom, and its frame: a grey line on the left and top, a white one
// on the right and bottom, one pixel outside the bitmap.
struct CornerBitmapPlace {
  Point bitmap;       // top-left corner of the bitmap
  Point frameCorner;  // (right-w-1, bottom-h-1): where the grey and the white lines meet
  Point frameEnd;     // (right, bottom): the other corner of the frame
};
CornerBitmapPlace PlaceCornerBitmap(int clientW, int clientH, int promptHeight, int w, int h);

// The rectangle of a page in a tab control of clientW x clientH whose tab items are `itemSize`
// deep (item height, or width for vertical tabs) in `rows` rows.
enum class TabSide { Top, Bottom, Left, Right };
Rect FitIntoTab(int clientW, int clientH, TabSide side, int itemSize, int rows);

// The list of row dialogs grows with its rows until a maximum, then scrolls.
class ListBoxSizer {
 public:
  ListBoxSizer(int maxRows, bool fixedHeight, int scrollBarWidth)
      : m_maxRows(maxRows), m_fixed(fixedHeight), m_scroll(scrollBarWidth) {}
  // One row added, whose client size is rowW x rowH; returns the list's new size.
  Rect AddRow(int rowW, int rowH);
  int Rows() const { return m_rows; }
  const Rect& Size() const { return m_size; }

 private:
  int m_maxRows;
  bool m_fixed;
  int m_scroll;
  int m_rows = 0;
  Rect m_size;
};

// The row colour of the row added after `rowsBefore` rows: light yellow for odd rows (counted
// from one), white for even ones.
bool RowIsYellow(int rowsBefore);

// Enter in a dialog: moves on to the next field (true) or accepts.
bool EnterMovesOn(bool enterOption, bool altHeld, bool leftButtonDown, bool focusOnOk);

}  // namespace uilib
