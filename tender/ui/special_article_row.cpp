/*
 * Builds the row editor from template 142 and hands its base pointers into the given line's own
 * values.
 */
#include "tender/ui/special_article_row.h"

#include "tender/model/article_line.h"

CListDlgSonder::CListDlgSonder(CQUARNGrid* grid) : CAnzeigeZeile(grid, 142) {
  SetBackgroundColour(wxColour(134, 134, 245));
  Einrichten();
}

std::vector<CWerte*> CListDlgSonder::Werte(CVelkArtikel& a) {
  return {&a.Bezeichnung1, &a.Bezeichnung2, &a.EP, &a.ArtNr};
}
