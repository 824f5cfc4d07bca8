// The row editor of the catalogue dialogs' grids (CAnzeigeZeile): a row whose fields are bound
// to values of the current article line, so that the current row shows them; the grid paints the
// other rows in the shape of its fields. The derived editors name the values of their fields.
#pragma once

#include <vector>

#include "foundation/values.h"
#include "tender/ui/row_editor_base.h"

class CVelkArtikel;
class CWerte;

class CAnzeigeZeile : public CDlgListBox {
 public:
  // The editor of template `templateId` inside `grid`, laid out once its fields stand.
  CAnzeigeZeile(CQUARNGrid* grid, int templateId);
  ~CAnzeigeZeile() override;

  // The fields of the line shown so far are stored into it (a value typed in the row stays in
  // that row's line); then the fields show `zeile`.
  void OnArtikelGewaehlt(CQUARNListeGrid* zeile) override;
  // No line: every field shows one blank value.
  void OnKeinArtikel() override;

  CVelkArtikel* Zeile() const { return m_pZeile; }

 protected:
  // The values of `zeile` the fields show, each bound to the field of its control id.
  virtual std::vector<CWerte*> Werte(CVelkArtikel& zeile) = 0;

 private:
  CVelkArtikel* m_pZeile = nullptr;
  CWDouble m_Leer;  // the blank value every field shows without a line
};
