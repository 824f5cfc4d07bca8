// The row editor of the article choice's grid (CLstDlgArtikel, template 1080): article number,
// match code, designation 1, system, diameter and list price of a found line, read-only. A double
// click on the row sends message 1070 to the editor, which hands it on to the dialog that holds
// the grid.
#pragma once

#include "tender/ui/display_row_editor.h"

class CLstDlgArtikel : public CAnzeigeZeile {
 public:
  static constexpr unsigned kNachricht1070 = 1070;
  explicit CLstDlgArtikel(CQUARNGrid* grid);

 protected:
  std::vector<CWerte*> Werte(CVelkArtikel& zeile) override;
};
