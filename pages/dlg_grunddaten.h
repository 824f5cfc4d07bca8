// The basic-data page: the geodetic height of the site (the only field the user enters; F4 takes
// a place's height from the place table, F2 makes it the proposal of new calculations), the two
// safety constants, the outside air temperatures and the ambient temperatures of the case of
// back-ventilation chosen in the combo, all bound to the module's working copy.
#pragma once

#include <functional>

#include "pages/page_base.h"

class CGrunddaten;
class CTabPlzOrt;

class CDlgGrunddaten : public CZntDialog {
 public:
  static constexpr int kVorlage = 153;
  static constexpr int kHilfe = 117;
  explicit CDlgGrunddaten(CQUARNBase* daten);

  // The place search of F4: answers the chosen record of the place table (0: none). The page
  // opens the place search dialog unless a test sets its own.
  std::function<long(CTabPlzOrt&)> m_Ortsuche;
  // The place table F4 reads (the program's own unless a test sets one).
  CTabPlzOrt* m_pOrte = nullptr;
  // Hides the outside air temperature of the secondary air (single occupancy only).
  bool m_bNebenluftVerbergen = false;

  void SaveAndEnd() override;
  int Fall() const { return m_nFall; }
  // Shows the ambient temperatures of case `fall` (0..2) in the per-case fields.
  void WechsleFall(int fall);
  // F4 on the height: the place search; true when the height was taken.
  bool OrtAuswahl();
  // F2 on the height: the entered height becomes the proposal of new calculations.
  void HoeheAlsVorschlag();

 protected:
  void OnInitDialog() override;

 private:
  void BindeFallWerte(int fall, bool binden);
  void SetzeBeschriftung();
  void OnPaint(wxPaintEvent& e);
  CGrunddaten* m_pDaten;
  int m_nFall = 0;
  int m_nVorigerFall = 0;
};
