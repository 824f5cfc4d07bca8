// The row editor of the stored special articles' grid (CListDlgSonder, template 142): article
// number, the two designations one above the other and the list price of a stored special
// article, read-only, two text lines per row.
#pragma once

#include "tender/ui/display_row_editor.h"

class CListDlgSonder : public CAnzeigeZeile {
 public:
  explicit CListDlgSonder(CQUARNGrid* grid);

 protected:
  std::vector<CWerte*> Werte(CVelkArtikel& zeile) override;
};
