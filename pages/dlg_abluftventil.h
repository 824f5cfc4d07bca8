// The exhaust-air valves of a chimney section in a multiple occupancy with an exhaust-air system:
// volume flow and temperature of the exhaust air and one or two valves, each a product of the
// valve list or typed in (F6), with its resistance coefficient. The page edits the section's
// valve object.
#pragma once

#include <vector>

#include "pages/core/exhaust_air_rules.h"
#include "pages/page_base.h"

class CAbluftVentil;
class CMyComboBox;
class CTabSonst;

class CDlgAbluftventil : public CZntDialog {
 public:
  static constexpr int kVorlage = 400;
  static constexpr int kHilfe = 200;
  explicit CDlgAbluftventil(CQUARNBase* daten, CTabSonst* sonst = nullptr);

  // Valve `ventil` (1 or 2): the product of entry `index` of its combo chosen.
  void WaehleProdukt(int ventil, int index);
  // The second valve ticked or cleared.
  void SchalteZweites(bool an);
  // F6 on the product of valve `ventil`: list and typed input change places.
  void WechsleEingabe(int ventil);
  void SaveAndEnd() override;
  const std::vector<pages::CVentilProdukt>& Produkte() const { return m_Produkte; }
  CMyComboBox* Kombi(int ventil) const;

 protected:
  void OnInitDialog() override;

 private:
  void UebernimmProdukt(int ventil);
  void ZeigeZweites();
  CAbluftVentil* m_pVentil;
  CTabSonst* m_pSonst;
  std::vector<pages::CVentilProdukt> m_Produkte;
};
