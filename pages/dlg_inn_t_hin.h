// "Ergänzen Querschnittstabelle": one new cross-section for the list of standard inner
// dimensions (and for the product-system dialog): dimension a, for rectangular and oval shapes
// the width b, and on request a wall thickness.
#pragma once

#include <string>

#include "foundation/values.h"
#include "uilib/xrc_dialog.h"

class CDlgInnTHin : public CQuarnXrcDialog {
 public:
  static constexpr int kVorlage = 142;
  explicit CDlgInnTHin(wxWindow* parent);

  // Set by the caller before Zeige: the list prefix ("R", "Q", "O"), followed by "*" when a
  // wall thickness is asked; " x " between a and b instead of tab, "x", tab.
  std::string m_strModus = "R";
  bool m_bMitX = false;
  // After OK: the text of the new cross-section, numbers with a decimal point.
  std::string m_strErgebnis;

  CWDouble m_A;      // 1175 [m]
  CWDouble m_B;      // 1178 [m]
  CWDouble m_Dicke;  // 1182 [m]

  // Shows the rows the mode asks for.
  void Zeige();
  void SaveAndEnd() override;
  char Modus() const { return m_cModus; }

 private:
  char m_cModus = 'R';
  bool m_bDicke = false;
};
