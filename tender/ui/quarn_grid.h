// The row grid (CQUARNGrid): one window that shows a list of rows (sections or article lines),
// painted on the report canvas in the shape of the row editor's controls, with the current row
// marked, scrolling by rows, pages and wheel notches, the arrow and page keys and clicks.
//
// Geometry and painting are the window-free CGitterGeometrie and ZeichneZeile; this class only
// turns the toolkit's events into their operations. Only the rows in the part of the window that
// needs painting are painted. The row editor (a CDlgListBox, owned by the grid as its child window)
// is laid over the current row; without one the current row is painted in its own colour.
#pragma once

#include <wx/window.h>

#include <functional>
#include <vector>

#include "tender/ui/core/grid_geometry.h"
#include "tender/ui/core/row_painter.h"

class CQUARNListeGrid;
class CDlgListBox;

class CQUARNGrid : public wxWindow {
 public:
  CQUARNGrid(wxWindow* parent, wxWindowID id);

  // The cells of a row (the row editor's controls) and the row height [pixels].
  void SetZellen(std::vector<velkui::CZelle> zellen, int zeilenHoehe);
  // The row editor (a child of the grid, destroyed with it): the cells and the row height become
  // its controls and client height.
  void SetRowDialog(CDlgListBox* editor);
  CDlgListBox* Editor() const { return m_pEditor; }
  // The row editor's data exchange (store or show).
  bool UpdateRow(bool save);
  // Replaces row `index` (the same line taken into its own section before a change).
  void SetRow(int index, CQUARNListeGrid* zeile);
  // Asked before a row goes into the editor: the row to edit in its place (the row itself when
  // it needs no copy).
  std::function<CQUARNListeGrid*(CQUARNListeGrid&)> m_ZumBearbeiten;
  const std::vector<velkui::CZelle>& Zellen() const { return m_Zellen; }

  // Appends a row (not owned); its index.
  int AddRow(CQUARNListeGrid* zeile);
  // Empties the grid (the rows are not deleted); no row is current.
  void RemoveAllRows();
  int GetRowCount() const { return static_cast<int>(m_Zeilen.size()); }
  int GetCurRow() const { return m_Geometrie.GetCurRow(); }
  // Makes row `index` current and scrolls to it; the new current row.
  int SetCurRow(int index);
  CQUARNListeGrid* Zeile(int index) const;
  const velkui::CGitterGeometrie& Geometrie() const { return m_Geometrie; }

  // Row moves of the keys: each tells the parent (message 1069) when the current row changed.
  void NextRow();
  void PrevRow();
  void PageDown();
  void PageUp();
  // A click at `y` of the client area.
  void Klick(int y);

  // Whether a row is drawn in the colour of a line with a supplement text.
  std::function<bool(CQUARNListeGrid&)> m_Zusatztext;

  // The rows painted by the last paint (for the tests).
  int GemalteZeilen() const { return m_nGemalt; }

 private:
  void Gewechselt(int vorher);
  // Lays the editor over the current row and gives it the row when that changed.
  void ZeigeEditor();
  void PasseAn();
  void OnPaint(wxPaintEvent& e);
  void OnScroll(wxScrollWinEvent& e);

  velkui::CGitterGeometrie m_Geometrie;
  std::vector<velkui::CZelle> m_Zellen;
  std::vector<CQUARNListeGrid*> m_Zeilen;
  int m_nGemalt = 0;
  CDlgListBox* m_pEditor = nullptr;
  CQUARNListeGrid* m_pEditorZeile = nullptr;  // the row the editor holds
};
