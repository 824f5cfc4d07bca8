// The geometry of the row grid: one row editor laid over the current row, every other row
// painted in its shape. Rows are as high as the editor; the grid shows a number of them and
// scrolls by rows, pages and wheel notches. Kept apart from the window so that every move and
// every scroll position is checked without a display.
#pragma once

#include <optional>

namespace velkui {

class CGitterGeometrie {
 public:
  // The window's size as FitToRows asks for it [pixels].
  struct Groesse {
    int breite = 0;
    int hoehe = 0;
  };

  // `zeilenHoehe` is the row editor's client height [pixels]; `rahmen` the border and edge width
  // on one side [pixels] (both directions alike); `breite` the placeholder's width [pixels].
  void SetRowDialog(int zeilenHoehe, int sichtbareZeilen) {
    m_nZeilenHoehe = zeilenHoehe > 0 ? zeilenHoehe : 1;
    m_nSichtbar = sichtbareZeilen > 0 ? sichtbareZeilen : 1;
  }
  void SetRahmen(int rahmen, int breite) {
    m_nRahmen = rahmen;
    m_nBreite = breite;
  }
  // The visible rows from the grid's client height and the editor's height, rounded to the
  // nearest whole number (at least one row).
  static int SichtbareZeilen(int gitterHoehe, int zeilenHoehe);

  void SetRowCount(int anzahl);
  int GetRowCount() const { return m_nZeilen; }
  int GetCurRow() const { return m_nAktuell; }
  int ZeilenHoehe() const { return m_nZeilenHoehe; }
  int Sichtbar() const { return m_nSichtbar; }
  int ScrollPos() const { return m_nPos; }
  int ScrollMax() const { return m_nMax; }
  int ClientHoehe() const { return m_nClientHoehe; }

  // The window's size for its rows: as many as are visible, at most all; the width grows by the
  // frame on the first call only.
  Groesse FitToRows();
  // FitToRows, then the scroll range 0 .. rows x row height - client height.
  void UpdateScrollRange();
  // Makes `index` current (clamped to the rows; -1 on an empty grid) and scrolls to it.
  int SetCurRow(int index);
  void ScrollDownToCur();
  void ScrollUpToCur();

  // Row moves; each answers the new current row.
  int NextRow();
  int PrevRow();
  int PageDown();
  int PageUp();

  // Scroll bar: lines and pages by rows, the thumb to a position.
  enum class Scroll { ZeileAuf, ZeileAb, SeiteAuf, SeiteAb, Position };
  void VScroll(Scroll art, int position = 0);
  // A wheel turn of `delta` notches' worth (negative scrolls down), `zeilen` lines per notch, -1
  // for a page per notch.
  void Rad(int notches, int zeilen);

  // A click at `y` in the client area: the row under it becomes current, the grid scrolls to it
  // and the position is aligned to whole rows. A click below the last row changes nothing (none).
  std::optional<int> Klick(int y);

  // The rows that lie in the band `oben` .. `unten` of the client area [pixels].
  struct Band {
    int erste = 0;
    int letzte = -1;  // below erste: none
  };
  Band ZeilenIn(int oben, int unten) const;
  // Top of row `index` in the client area [pixels].
  int ZeilenOben(int index) const { return index * m_nZeilenHoehe - m_nPos; }

 private:
  void SetPos(int pos);

  int m_nZeilenHoehe = 20;
  int m_nSichtbar = 10;
  int m_nZeilen = 0;
  int m_nAktuell = -1;
  int m_nPos = 0;
  int m_nMax = 0;
  int m_nClientHoehe = 0;
  int m_nRahmen = 0;
  int m_nBreite = 0;
  bool m_bErstesMal = true;
};

}  // namespace velkui
