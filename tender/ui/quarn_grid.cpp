/*
 * Shows tender rows as a scrolling list in which the current row is covered by a real editor
 * window while the others are painted. m_Geometrie holds row height, scroll position and current
 * row; clicks, keys, wheel and scroll bar change it there first. Afterwards PasseAn brings the
 * scroll bar in line, ZeigeEditor binds and places the editor, and a repaint follows. The order
 * matters, because the editor's place depends on the scroll position. Rows are kept as plain
 * pointers, and m_pEditorZeile remembers the one the editor is bound to.
 */
#include "tender/ui/quarn_grid.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <cairo.h>

#include <algorithm>

#include "platform/report/raster.h"
#include "tender/model/row_base.h"
#include "tender/ui/row_editor_base.h"
#include "uilib/window_message.h"

namespace {

// The row editor's message to the grid's parent: the current row changed.
constexpr unsigned kZeileWechsel = 1069;

}  // namespace

CQUARNGrid::CQUARNGrid(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_SUNKEN | wxWANTS_CHARS) {
  SetBackgroundColour(*wxWHITE);
  // With this style the background is not erased beforehand, so OnPaint has to cover the whole
  // update area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CQUARNGrid::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    PasseAn();
    ZeigeEditor();
  });
  for (const auto typ :
       {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
        wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(typ, &CQUARNGrid::OnScroll, this);
  Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
    // A rotation of -240 with a delta of 120 gives -2 notches; the lower bound keeps a delta of
    // zero from dividing. The call below passes -1 in place of the line count when the wheel
    // scrolls by pages.
    const int notches = e.GetWheelRotation() / std::max(1, e.GetWheelDelta());
    m_Geometrie.Rad(notches, e.IsPageScroll() ? -1 : e.GetLinesPerAction());
    PasseAn();
    ZeigeEditor();
    Refresh();
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    // The edited row is stored before the click can bind the editor to another one.
    UpdateRow(true);
    Klick(e.GetPosition().y);
    SetFocus();
  });
  // The grid hands its focus on to the row editor.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    e.Skip();
    // The focus is passed on after this event has finished, not from within it. By then the editor
    // may be hidden or replaced, so the same conditions are tested again.
    if (m_pEditor != nullptr && m_pEditor->IsShown() && m_pEditor->ErstesFeld() != nullptr)
      CallAfter([this] {
        if (m_pEditor != nullptr && m_pEditor->IsShown() && m_pEditor->ErstesFeld() != nullptr)
          m_pEditor->ErstesFeld()->SetFocus();
      });
  });
  Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
    switch (e.GetKeyCode()) {
      case WXK_DOWN: NextRow(); break;
      case WXK_UP: PrevRow(); break;
      case WXK_PAGEDOWN: PageDown(); break;
      case WXK_PAGEUP: PageUp(); break;
      default: e.Skip();
    }
  });
}

void CQUARNGrid::SetZellen(std::vector<velkui::CZelle> zellen, int zeilenHoehe) {
  m_Zellen = std::move(zellen);
  // The visible count is passed on unchanged here; PasseAn works it out anew from the new height.
  m_Geometrie.SetRowDialog(zeilenHoehe, m_Geometrie.Sichtbar());
  PasseAn();
  Refresh();
}

void CQUARNGrid::SetRowDialog(CDlgListBox* editor) {
  m_pEditor = editor;
  // With no bound row, the next ZeigeEditor treats the current row as new and loads it. Until then
  // the editor stays hidden.
  m_pEditorZeile = nullptr;
  if (editor == nullptr) return;
  editor->Hide();
  // The editor's client height becomes the row height, so that painted rows and the editor cover
  // the same space.
  SetZellen(editor->Zellen(), editor->GetClientSize().GetHeight());
}

bool CQUARNGrid::UpdateRow(bool save) {
  // Having nothing to store counts as success; false can only come from the editor's own data
  // exchange.
  return m_pEditor == nullptr || m_pEditorZeile == nullptr || m_pEditor->UpdateData(save);
}

void CQUARNGrid::SetRow(int index, CQUARNListeGrid* zeile) {
  if (index < 0 || index >= GetRowCount() || zeile == nullptr) return;
  // The editor is not told about the exchange. If this is the current row, the next ZeigeEditor
  // sees a different pointer and binds the new row.
  m_Zeilen[static_cast<std::size_t>(index)] = zeile;
  RefreshRect(wxRect(0, m_Geometrie.ZeilenOben(index), GetClientSize().GetWidth(), m_Geometrie.ZeilenHoehe()));
}

void CQUARNGrid::ZeigeEditor() {
  if (m_pEditor == nullptr) return;
  CQUARNListeGrid* zeile = Zeile(GetCurRow());
  if (zeile == nullptr) {
    m_pEditor->Hide();
    // The editor is told once that its row is gone, not at each scroll or resize of an empty list.
    if (m_pEditorZeile != nullptr) {
      m_pEditorZeile = nullptr;
      m_pEditor->OnKeinArtikel();
    }
    return;
  }
  // Rows are compared by pointer. While the row stays the same the editor is only moved, so
  // scrolling does not reload it over what was typed.
  if (zeile != m_pEditorZeile) {
    // The hook may supply another row object for editing; that one takes the place of the old
    // pointer in the list, so painting and editing use the same object. Null keeps the row.
    if (m_ZumBearbeiten) {
      CQUARNListeGrid* eigen = m_ZumBearbeiten(*zeile);
      if (eigen != nullptr && eigen != zeile) {
        m_Zeilen[static_cast<std::size_t>(GetCurRow())] = eigen;
        zeile = eigen;
      }
    }
    // Set before the editor is called, so that a ZeigeEditor reached from within that call does
    // not bind the row a second time.
    m_pEditorZeile = zeile;
    m_pEditor->OnArtikelGewaehlt(zeile);
  }
  m_pEditor->Move(0, m_Geometrie.ZeilenOben(GetCurRow()));
  m_pEditor->Show();
}

int CQUARNGrid::AddRow(CQUARNListeGrid* zeile) {
  m_Zeilen.push_back(zeile);
  m_Geometrie.SetRowCount(GetRowCount());
  PasseAn();
  Refresh();
  // The index of the new row: 0 for the first one added.
  return GetRowCount() - 1;
}

void CQUARNGrid::RemoveAllRows() {
  m_Zeilen.clear();
  m_Geometrie.SetRowCount(0);
  // The editor lets go of its row without storing it: the rows may be gone already.
  if (m_pEditor != nullptr) {
    // Cleared first, so that an UpdateRow reached from the calls below finds nothing to store.
    m_pEditorZeile = nullptr;
    m_pEditor->OnKeinArtikel();
    m_pEditor->Hide();
  }
  PasseAn();
  Refresh();
}

CQUARNListeGrid* CQUARNGrid::Zeile(int index) const {
  // Null outside 0 to count - 1, which is how ZeigeEditor notices that there is no current row.
  return index >= 0 && index < GetRowCount() ? m_Zeilen[static_cast<std::size_t>(index)] : nullptr;
}

int CQUARNGrid::SetCurRow(int index) {
  const int vorher = GetCurRow();
  m_Geometrie.SetCurRow(index);
  Gewechselt(vorher);
  // Returns the row the geometry has settled on, so callers should go by the result and not by the
  // index they passed.
  return GetCurRow();
}

void CQUARNGrid::NextRow() {
  const int vorher = GetCurRow();
  m_Geometrie.NextRow();
  Gewechselt(vorher);
}

void CQUARNGrid::PrevRow() {
  const int vorher = GetCurRow();
  m_Geometrie.PrevRow();
  Gewechselt(vorher);
}

void CQUARNGrid::PageDown() {
  const int vorher = GetCurRow();
  m_Geometrie.PageDown();
  Gewechselt(vorher);
}

void CQUARNGrid::PageUp() {
  const int vorher = GetCurRow();
  m_Geometrie.PageUp();
  Gewechselt(vorher);
}

void CQUARNGrid::Klick(int y) {
  const int vorher = GetCurRow();
  if (!m_Geometrie.Klick(y)) return;  // below the last row: nothing changes
  Gewechselt(vorher);
}

void CQUARNGrid::Gewechselt(int vorher) {
  // The shared end of the row changes. The scroll position is settled before the editor is placed
  // by it, and the parent hears of the change last, when the editor already stands on the new row.
  // Moving to the same row sends no message.
  PasseAn();
  ZeigeEditor();
  Refresh();
  if (GetCurRow() != vorher && GetParent() != nullptr)
    SendeNachricht(GetParent(), kZeileWechsel, static_cast<std::uintptr_t>(GetCurRow()));
}

void CQUARNGrid::PasseAn() {
  const int hoehe = GetClientSize().GetHeight();
  // The visible rows follow from the heights, on every screen.
  m_Geometrie.SetRowDialog(m_Geometrie.ZeilenHoehe(),
                           velkui::CGitterGeometrie::SichtbareZeilen(hoehe, m_Geometrie.ZeilenHoehe()));
  m_Geometrie.UpdateScrollRange();
  const int gesamt = m_Geometrie.ZeilenHoehe() * GetRowCount();
  // The scroll bar counts in pixels, not rows: 20 rows of 30 pixels in a window 300 high give a
  // thumb of 300 in a range of 600. The lower bounds keep both above zero when the list or the
  // window is empty.
  SetScrollbar(wxVERTICAL, m_Geometrie.ScrollPos(), std::max(1, hoehe), std::max(gesamt, 1));
}

void CQUARNGrid::OnScroll(wxScrollWinEvent& e) {
  using S = velkui::CGitterGeometrie::Scroll;
  // Top and bottom become jumps to the ends of the range. Thumb events fall through to the last
  // branch and carry their own position.
  const wxEventType t = e.GetEventType();
  if (t == wxEVT_SCROLLWIN_LINEUP)
    m_Geometrie.VScroll(S::ZeileAuf);
  else if (t == wxEVT_SCROLLWIN_LINEDOWN)
    m_Geometrie.VScroll(S::ZeileAb);
  else if (t == wxEVT_SCROLLWIN_PAGEUP)
    m_Geometrie.VScroll(S::SeiteAuf);
  else if (t == wxEVT_SCROLLWIN_PAGEDOWN)
    m_Geometrie.VScroll(S::SeiteAb);
  else if (t == wxEVT_SCROLLWIN_TOP)
    m_Geometrie.VScroll(S::Position, 0);
  else if (t == wxEVT_SCROLLWIN_BOTTOM)
    m_Geometrie.VScroll(S::Position, m_Geometrie.ScrollMax());
  else
    m_Geometrie.VScroll(S::Position, e.GetPosition());
  // Writes the new position back to the scroll bar, then moves the editor along with its row.
  PasseAn();
  ZeigeEditor();
  Refresh();
}

void CQUARNGrid::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize groesse = GetClientSize();
  // Counts the rows painted in this pass; the row under a visible editor is not among them.
  m_nGemalt = 0;
  auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
  if (cr == nullptr || groesse.GetWidth() <= 0 || groesse.GetHeight() <= 0) return;
  const wxRect bereich = GetUpdateRegion().GetBox();
  // GetBottom is the last pixel inside the box, hence the + 1: an area from 40 with height 20 has
  // its bottom at 59 and asks for the rows from 40 to 60.
  const velkui::CGitterGeometrie::Band band = m_Geometrie.ZeilenIn(bereich.GetTop(), bereich.GetBottom() + 1);
  plat::report::Font schrift;
  schrift.face = "Liberation Sans";
  // A row of several text lines (text cells standing one above the other) takes the font of one.
  int zellenHoehe = m_Geometrie.ZeilenHoehe();
  for (const velkui::CZelle& z : m_Zellen)
    if (z.art == velkui::CZelle::Art::Text && z.rect.bottom > z.rect.top)
      zellenHoehe = std::min(zellenHoehe, static_cast<int>(z.rect.bottom - z.rect.top));
  // A row 40 high with text cells 20 high holds 2 lines, and the font height becomes 40 / 2 * 6 /
  // 10 = 12. A single line of 30 gives 18, and 10 is the least. Cells without height are left out
  // above, as they would distort the line count.
  const int textZeilen = std::max(1, m_Geometrie.ZeilenHoehe() / std::max(1, zellenHoehe));
  schrift.height = std::max(10, m_Geometrie.ZeilenHoehe() / textZeilen * 6 / 10);
  plat::report::DrawOnCairo(
      [&](plat::report::Canvas& canvas, const plat::report::Rect&) {
        // The ground below the last row.
        canvas.SetPen({{255, 255, 255, 255}, 1, plat::report::LineStyle::None});
        // Filling the update area in white also removes what was painted there before, such as
        // rows that have since been deleted.
        canvas.SetBrush({{255, 255, 255, 255}, false});
        canvas.DrawRectangle({double(bereich.GetLeft()), double(bereich.GetTop()), double(bereich.GetRight() + 1),
                              double(bereich.GetBottom() + 1)});
        const bool editorDa = m_pEditor != nullptr && m_pEditor->IsShown();
        for (int i = band.erste; i <= band.letzte; ++i) {
          if (editorDa && i == GetCurRow()) continue;  // the editor stands there
          CQUARNListeGrid* zeile = m_Zeilen[static_cast<std::size_t>(i)];
          if (m_pEditor != nullptr) m_pEditor->IstOhnePreis(*zeile);
          // The hook is optional; without it a row counts as having no additional text, which only
          // affects its colour.
          const bool zusatz = m_Zusatztext && m_Zusatztext(*zeile);
          velkui::ZeichneZeile(canvas, m_Zellen, m_Geometrie.ZeilenOben(i),
                               velkui::ZeilenFarbe(i == GetCurRow(), zusatz), schrift, [zeile](int id) {
                                 std::string text;
                                 // A result of 0 from GetValue means no value for this id, and the
                                 // cell is then drawn empty.
                                 return zeile->GetValue(id, text) != 0 ? text : std::string();
                               });
          ++m_nGemalt;
        }
        // The current row's frame, where the row editor will stand.
        if (!editorDa && GetCurRow() >= band.erste && GetCurRow() <= band.letzte) {
          // The half-pixel offsets put the one-pixel line on pixel centres, so it is drawn sharp:
          // a row at 40 with height 30 is framed from 40.5 to 69.5.
          const double oben = m_Geometrie.ZeilenOben(GetCurRow());
          canvas.SetPen({{0, 0, 0, 255}, 1, plat::report::LineStyle::Dot});
          canvas.SetBrush({{255, 255, 255, 255}, true});
          canvas.DrawRectangle(
              {0.5, oben + 0.5, double(groesse.GetWidth()) - 0.5, oben + m_Geometrie.ZeilenHoehe() - 0.5});
        }
      },
      cr, plat::report::Rect{0, 0, double(groesse.GetWidth()), double(groesse.GetHeight())});
}
