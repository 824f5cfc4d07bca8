/*
 * Keeps the row count, the current row and the scroll position of a grid consistent with each
 * other. Changes of the row count pass through UpdateScrollRange, which derives the client height
 * and then the scroll limit; position changes end in SetPos, which clamps to that limit. Row moves
 * go through SetCurRow, which also scrolls, while VScroll and Rad move the view and leave the
 * current row alone. The row height must be set before the row count, since SetRowDialog does not
 * recompute the range.
 */
#include "tender/ui/core/grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace velkui {

int CGitterGeometrie::SichtbareZeilen(int gitterHoehe, int zeilenHoehe) {
  if (zeilenHoehe <= 0) return 1;
  // A height of 95 with rows of 20 is 4.75 and gives 5 rows.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(gitterHoehe) / zeilenHoehe)));
}

// When rows disappear, the current row falls back to the last one left. Filling an empty grid
// leaves it at -1 until a row is chosen.
void CGitterGeometrie::SetRowCount(int anzahl) {
  m_nZeilen = std::max(0, anzahl);
  if (m_nZeilen == 0) {
    m_nAktuell = -1;
  } else if (m_nAktuell >= m_nZeilen) {
    m_nAktuell = m_nZeilen - 1;
  }
  UpdateScrollRange();
}

CGitterGeometrie::Groesse CGitterGeometrie::FitToRows() {
  m_nClientHoehe = std::min(m_nSichtbar, m_nZeilen) * m_nZeilenHoehe;
  if (m_bErstesMal) {
    m_bErstesMal = false;
    m_nBreite += 2 * m_nRahmen;
  }
  return {m_nBreite, m_nClientHoehe + 2 * m_nRahmen};
}

void CGitterGeometrie::UpdateScrollRange() {
  FitToRows();
  // With 25 rows of 20 pixels and a client height of 200 the limit is 300; SetPos then pulls an
  // older, larger position back.
  m_nMax = std::max(0, m_nZeilenHoehe * m_nZeilen - m_nClientHoehe);
  SetPos(m_nPos);
}

void CGitterGeometrie::SetPos(int pos) { m_nPos = std::clamp(pos, 0, m_nMax); }

int CGitterGeometrie::SetCurRow(int index) {
  if (m_nZeilen == 0) {
    m_nAktuell = -1;
    return m_nAktuell;
  }
  const int vorher = m_nAktuell;
  m_nAktuell = std::clamp(index, 0, m_nZeilen - 1);
  if (m_nAktuell > vorher)
    ScrollDownToCur();
  else
    ScrollUpToCur();
  return m_nAktuell;
}

void CGitterGeometrie::ScrollDownToCur() {
  if (m_nAktuell < 0) return;
  // Brings the row's lower edge to the bottom of the client area: row 12 at 20 pixels and height
  // 200 gives 260 - 200 = 60. A smaller target than the present position is ignored.
  const int ziel = std::max(0, m_nZeilenHoehe * (m_nAktuell + 1) - m_nClientHoehe);
  if (ziel >= m_nPos) SetPos(ziel);
}

void CGitterGeometrie::ScrollUpToCur() {
  if (m_nAktuell < 0) return;
  // The bracket is zero when the client area holds all visible rows, so the target is the row's
  // top. With fewer rows it is negative, and SetPos turns a negative target into 0.
  const int ziel = m_nAktuell * m_nZeilenHoehe + (m_nClientHoehe - m_nSichtbar * m_nZeilenHoehe);
  if (ziel < m_nPos + m_nZeilenHoehe) SetPos(ziel);
}

int CGitterGeometrie::NextRow() {
  if (m_nAktuell + 1 < m_nZeilen) SetCurRow(m_nAktuell + 1);
  return m_nAktuell;
}

int CGitterGeometrie::PrevRow() {
  if (m_nAktuell > 0) SetCurRow(m_nAktuell - 1);
  return m_nAktuell;
}

int CGitterGeometrie::PageDown() {
  if (m_nZeilen == 0) return m_nAktuell;
  return SetCurRow(std::min(m_nAktuell + m_nSichtbar, m_nZeilen - 1));
}

int CGitterGeometrie::PageUp() {
  if (m_nZeilen == 0) return m_nAktuell;
  return SetCurRow(std::max(m_nAktuell - m_nSichtbar, 0));
}

void CGitterGeometrie::VScroll(Scroll art, int position) {
  switch (art) {
    case Scroll::ZeileAuf: SetPos(m_nPos - m_nZeilenHoehe); break;
    case Scroll::ZeileAb: SetPos(m_nPos + m_nZeilenHoehe); break;
    case Scroll::SeiteAuf: SetPos(m_nPos - m_nSichtbar * m_nZeilenHoehe); break;
    case Scroll::SeiteAb: SetPos(m_nPos + m_nSichtbar * m_nZeilenHoehe); break;
    case Scroll::Position: SetPos(position); break;
  }
}

void CGitterGeometrie::Rad(int notches, int zeilen) {
  const bool ab = notches < 0;
  for (int i = 0; i < std::abs(notches); ++i) {
    if (zeilen < 0) {
      VScroll(ab ? Scroll::SeiteAb : Scroll::SeiteAuf);
    } else {
      for (int z = 0; z < zeilen; ++z) VScroll(ab ? Scroll::ZeileAb : Scroll::ZeileAuf);
    }
  }
}

std::optional<int> CGitterGeometrie::Klick(int y) {
  if (y < 0) return std::nullopt;
  // At position 50 and row height 20, a click at 30 meets row 80 / 20 = 4.
  const int zeile = (y + m_nPos) / m_nZeilenHoehe;
  if (zeile >= m_nZeilen) return std::nullopt;
  SetCurRow(zeile);
  // Whole rows after a click: the clicked row's top stands on a row border.
  SetPos(m_nPos - m_nPos % m_nZeilenHoehe);
  return m_nAktuell;
}

CGitterGeometrie::Band CGitterGeometrie::ZeilenIn(int oben, int unten) const {
  Band b;
  if (m_nZeilen == 0 || unten <= oben) return b;
  b.erste = std::max(0, (oben + m_nPos) / m_nZeilenHoehe);
  // `unten` is exclusive: a band from 0 to 40 at position 0 with rows of 20 covers rows 0 and 1.
  b.letzte = std::min(m_nZeilen - 1, (unten - 1 + m_nPos) / m_nZeilenHoehe);
  return b;
}

}  // namespace velkui
