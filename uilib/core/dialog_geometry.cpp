/*
 * Works out pixel rectangles for dialogs in plain integer arithmetic, without touching a window.
 * The free functions keep no state; only ListBoxSizer carries its row count and size from one
 * AddRow call to the next.
 */
#include "uilib/core/dialog_geometry.h"

#include <algorithm>

namespace uilib {

CornerBitmapPlace PlaceCornerBitmap(int clientW, int clientH, int promptHeight, int w, int h) {
  const int right = clientW - 4;
  const int bottom = clientH - promptHeight - 4;
  CornerBitmapPlace p;
  p.frameCorner = {right - w - 1, bottom - h - 1};
  p.frameEnd = {right, bottom};
  p.bitmap = {std::max(0, right - w), std::max(0, bottom - h)};
  if (p.bitmap.x < 1) p.bitmap.x = 0;
  if (p.bitmap.y < 1) p.bitmap.y = 0;
  return p;
}

Rect FitIntoTab(int clientW, int clientH, TabSide side, int itemSize, int rows) {
  const int band = rows * itemSize;
  switch (side) {
    case TabSide::Right: return {4, 4, clientW - band - 8, clientH - 8};
    case TabSide::Left: return {band + 4, 4, clientW - band - 8, clientH - 8};
    case TabSide::Bottom: return {4, 4, clientW - 8, clientH - band - 8};
    case TabSide::Top:
    default: return {4, band + 4, clientW - 8, clientH - band - 8};
  }
}

// The first row fixes the width. Without a fixed height, maxRows 3 and rowH 20 give heights 22, 42
// and 64; the fourth row adds only the scroll bar's width, and later rows change nothing.
Rect ListBoxSizer::AddRow(int rowW, int rowH) {
  ++m_rows;
  if (m_rows == 1) {
    m_size.width = rowW + (m_fixed ? m_scroll : 0);
    if (m_fixed) m_size.height = m_maxRows * rowH + 2;
  }
  if (!m_fixed) {
    if (m_rows <= m_maxRows) m_size.height = m_rows * rowH + 2;
    if (m_rows == m_maxRows) m_size.height += 2;
    if (m_rows == m_maxRows + 1) m_size.width += m_scroll;
  }
  return m_size;
}

bool RowIsYellow(int rowsBefore) { return (rowsBefore + 1) % 2 == 1; }

bool EnterMovesOn(bool enterOption, bool altHeld, bool leftButtonDown, bool focusOnOk) {
  return enterOption && !altHeld && !leftButtonDown && !focusOnOk;
}

}  // namespace uilib
