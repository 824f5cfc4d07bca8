/*
 * Sets up the price maintenance's row editor and picks the five article values its base class
 * receives.
 */
#include "tender/ui/price_row.h"

#include "tender/model/article_line.h"

CDlgPreisArtikel::CDlgPreisArtikel(CQUARNGrid* grid) : CAnzeigeZeile(grid, 2000) {
  SetBackgroundColour(wxColour(134, 134, 245));
  Einrichten();
}

std::vector<CWerte*> CDlgPreisArtikel::Werte(CVelkArtikel& a) {
  return {&a.Bezeichnung1, &a.EP, &a.ArtNr, &a.Durchm, &a.Match};
}
