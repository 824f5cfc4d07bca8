// The row editor of an article line (CListDlgArtikel, template 999): the line's position, article
// number, tender position number, match code, designation, list price, quantity, discount,
// surcharge, total and alternative flag in one grid row. Quantity, discount, surcharge and the
// tender position number are typed in place; the article number, match code, designation and list
// price are changed through an edit laid over their field by a command. When a line becomes
// current its product picture is shown in the list view.
#pragma once

#include <functional>
#include <string>

#include "foundation/values.h"
#include "tender/ui/row_editor_base.h"

class CVELKDoc;
class CVelkArtikel;
class wxImage;

class CListDlgArtikel : public CDlgListBox {
 public:
  CListDlgArtikel(CQUARNGrid* grid, CVELKDoc& doc);
  ~CListDlgArtikel() override;

  void OnArtikelGewaehlt(CQUARNListeGrid* zeile) override;
  void OnKeinArtikel() override;
  // True when the line's euro list price is 0 (the painting takes no notice of the answer).
  bool IstOhnePreis(CQUARNListeGrid& zeile) override;
  bool UpdateData(bool save) override;

  CVelkArtikel* Zeile() const { return m_pZeile; }
  // The focus into the quantity.
  void FocusListe();
  // Lays the overlay edit `overlay` (1299 article number, 1300 match code, 1301 designation 1,
  // 1302 list price) over its field with the line's value and focuses it; false without a line.
  bool ZeigeUeberlagerung(int overlay);
  // The overlay was left: its text goes into the line (the list price with its DM and euro price).
  void UeberlagerungFertig(int overlay);
  // The product picture of the current line (none: the picture is cleared).
  void LoadBild();

  // The section page's hint line.
  std::function<void(const std::string&)> m_Hinweis;
  // Message 1066 to the active view.
  std::function<void()> m_Summen;
  // The picture control of the view (null image: no picture).
  std::function<void(const wxImage*)> m_Bild;

 private:
  void OnAlternativ();

  CVELKDoc& m_Doc;
  CVelkArtikel* m_pZeile = nullptr;
  CWDouble m_Leer;  // the blank value every edit shows without a line
};

namespace velkui {
// The DM and euro list prices of a list price typed in a tender of currency `waehrung`: in euro
// (or without a home currency) the DM price is the price x 1.95583 rounded to cents, otherwise the
// euro price is the price / 1.95583 rounded to cents.
struct CListenpreise {
  double dm = 0.0;
  double eur = 0.0;
};
CListenpreise ListenpreiseAus(double preis, bool inEuro);
}  // namespace velkui
