// The transfer opening of an air-flue chimney section ("Überströmöffnung"): shape, width(s) and
// zeta of the opening through which combustion air passes between the room and the annular gap.
// The page edits the opening of the section's working copy; the section's take-over writes it
// back.
#pragma once

#include "pages/page_base.h"

class CUeberStroem;

class CDlgUeberStroem : public CZntDialog {
 public:
  static constexpr int kVorlage = 1539;
  static constexpr int kHilfe = 257;
  explicit CDlgUeberStroem(CUeberStroem* oeffnung);

  // The shape chosen in the combo (0 round, 1 square, 2 rectangular).
  void WaehleForm(int form);
  // A step of the spin control beside the first width (+1 up, -1 down).
  void Schritt(int richtung);

 protected:
  void OnInitDialog() override;

 private:
  void WendeFormAn();
  CUeberStroem* m_pOeffnung;
  bool m_bInit = false;
};
