// The installation room of a single occupancy ("Heizraum"): the kind of combustion-air supply and,
// where the user gives it, the supply pressure. The duct kind adds the duct's item to the master's
// tree; F4 on the duct's roughness offers the roughness choice.
#pragma once

#include "pages/page_base.h"

class CAufRaum;

class CDlgAufRaum : public CZntDialog {
 public:
  static constexpr int kVorlage = 168;
  static constexpr int kHilfe = 125;
  explicit CDlgAufRaum(CQUARNBase* daten);

  // A click on the radio button of kind `art` (0..3).
  void WaehleArt(int art);
  void SaveAndEnd() override;
  void Uebernehmen() override;
  void ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) override;
  // F4 on the duct's roughness: the roughness choice (answers the chosen value, 0 for none;
  // a test may set its own).
  std::function<double()> m_RauhigkeitWahl;
  bool RauhigkeitAuswahl();
  // The picture number of the kind shown (0: none).
  int Bild() const { return m_nBild; }

 protected:
  void OnInitDialog() override;

 private:
  void WendeArtAn(bool klick);
  void LeitungsEintrag();
  void OnPaint(wxPaintEvent& e);
  CAufRaum* m_pRaum;
  int m_nBild = 0;
};
