// The row editor of the price maintenance's grid (CDlgPreisArtikel, template 2000): article
// number, match code, designation 1 and diameter of a found line, read-only, and its unit price,
// typed in place. Tab past the price moves to the next row's price.
#pragma once

#include "tender/ui/display_row_editor.h"

class CDlgPreisArtikel : public CAnzeigeZeile {
 public:
  explicit CDlgPreisArtikel(CQUARNGrid* grid);

 protected:
  std::vector<CWerte*> Werte(CVelkArtikel& zeile) override;
};
