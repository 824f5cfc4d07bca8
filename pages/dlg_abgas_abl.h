// The exhaust-air opening of a combined flue-gas and exhaust-air system ("Abluftöffnung"): the
// opening's shape and dimensions, the exhaust air's temperature and humidity, with the sum of the
// opening's single resistances and, after a calculation, the exhaust-air volume flow shown.
#pragma once

#include <string>

#include "pages/page_base.h"

class CAbgasAbluft;

class CDlgAbgasABL : public CZntDialog {
 public:
  static constexpr int kVorlage = 434;
  static constexpr int kHilfe = 199;
  explicit CDlgAbgasABL(CQUARNBase* daten);

  // The shape chosen in the combo (0 round, 1 square, 2 rectangular).
  void WaehleForm(int form);
  void SaveAndEnd() override;
  // The exhaust-air volume flow shown ("*" before a calculation).
  std::string m_strVolumenstrom = "*";

 protected:
  void OnInitDialog() override;

 private:
  void WendeFormAn();
  CAbgasAbluft* m_pOeffnung;
};
