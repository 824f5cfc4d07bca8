// The row editor base (CDlgListBox) with its marker strip (CQUARNButAktiv): a borderless form,
// one grid row high, that the row grid lays over its current row. Every other row is painted in
// the shape of the editor's controls.
//
// The editor never ends itself. Tab past its last field moves to the next row and focuses the
// first field; Shift+Tab before its first field moves to the previous row and focuses the last;
// Down and Up move a row, Page Down and Page Up a page. The grid tells its parent (message 1069)
// after each move.
#pragma once

#include <vector>

#include "tender/ui/core/row_painter.h"
#include "tender/ui/quarn_form_view.h"

class CQUARNGrid;
class CQUARNListeGrid;

// The marker at the left of the row editor: a red strip with a white "-->".
class CQUARNButAktiv : public wxWindow {
 public:
  CQUARNButAktiv(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

 private:
  void OnPaint(wxPaintEvent& e);
};

class CDlgListBox : public CQUARNFormView {
 public:
  // The editor of template `templateId` inside `grid`; with `marker` the strip widens it on the left.
  CDlgListBox(CQUARNGrid* grid, int templateId, bool marker = true);
  ~CDlgListBox() override;

  // A row became current: the editor takes it (each row editor implements it).
  virtual void OnArtikelGewaehlt(CQUARNListeGrid* zeile) = 0;
  // No row is current: the editor shows empty values.
  virtual void OnKeinArtikel() = 0;
  // A row query the painting asks for each row; false here.
  virtual bool IstOhnePreis(CQUARNListeGrid& zeile);
  // Unbinds the values and shows the empty editor.
  virtual void LeereFelder();

  // The cells the grid paints for the other rows: every visible control but the catchers and the
  // marker, at its place in the editor [pixels].
  std::vector<velkui::CZelle> Zellen() const;
  CQUARNGrid* Gitter() const { return m_pGitter; }
  wxWindow* ErstesFeld() const { return m_pErstes; }
  wxWindow* LetztesFeld() const { return m_pLetztes; }
  // The row moves of the keys and the catchers.
  void NaechsteZeile();
  void VorigeZeile();

 protected:
  // Called by the derived editor once its controls stand: the marker strip, the two catchers and
  // the first and last tab-stop field.
  void Einrichten();

 private:
  void OnCharHook(wxKeyEvent& e);

  CQUARNGrid* m_pGitter;
  bool m_bMarker;
  wxWindow* m_pErstes = nullptr;
  wxWindow* m_pLetztes = nullptr;
};
