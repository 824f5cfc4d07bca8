// "Lage": divides one pipe run into the part before and the part after a component that sits in
// it (secondary-air device, breeches piece, heat exchanger). The user sets the stretched length and
// the effective height of one part, the other part keeps the rest of the run's totals, and the
// single resistances are moved piece by piece between the parts. For a breeches piece the page
// also takes the cross-section of the part after. The page changes no module: its owner fills it
// and reads the parts back.
#pragma once

#include "calc/single_resistances.h"
#include "foundation/values.h"
#include "pages/page_base.h"

class CDlgSplittRohr : public CZntDialog {
 public:
  static constexpr int kVorlage = 450;
  static constexpr int kHilfe = 0;
  enum Modus { NEBENLUFT = 0, HOSENSTUECK = 1, WAERMETAUSCHER = 2 };

  explicit CDlgSplittRohr(CQUARNBase* daten = nullptr);

  // Filled by the owner, then Aktualisiere.
  double m_dGesamtL = 0.0;  // [m]
  double m_dGesamtH = 0.0;  // [m], negative for a descending run
  CZeta m_Liste1;           // resistances of the part before
  CZeta m_Liste2;           // resistances of the part after
  CWDouble m_L1, m_H1, m_L2, m_H2;
  CWDouble m_Dm, m_S1, m_S2;  // cross-section of the part after (breeches piece)
  int m_nForm = 0;            // 0 round, 1 square, 2 rectangular, 3 oval
  int m_nModus = NEBENLUFT;
  bool m_bSchornstein = false;  // the part before is a chimney section: entry 0 is not shown

  // Refills both lists, sets the limits and shows the values.
  void Aktualisiere();
  // Stores the fields; false on a syntax error. l2 and h2 then follow l1 and h1.
  bool Lies();
  void Uebernehmen() override;
  // The limits of the shown values: false with the first faulty field focused and its message in
  // the prompt line.
  bool PruefeGrenzen();
  // Moves one piece of the selected line from the part before to the part after (nach == true)
  // or back; false (with a beep) when nothing moved.
  bool Verschiebe(bool nach);
  void WaehleZeile(bool vorher, int zeile);
  std::vector<int> ZeilenEintraege(bool vorher) const;
  void SetzeForm(int form);

 protected:
  void OnInitDialog() override;

 private:
  void FuelleListen(int zeileVor, int zeileNach);
  void SetzeGrenzen();
  std::intptr_t HalteSummen(CWerte* wert);
  void OnPaint(wxPaintEvent& e);
  std::vector<int> m_Zeilen1, m_Zeilen2;  // entry index of each line
};
