// "Maßnahmenkatalog" of a single occupancy: twelve toggles choose which remedies the optimiser may
// apply when the pressure or the temperature condition is not met. "&Lösung" accepts the choice.
#pragma once

#include "calc/optimiser_measures.h"
#include "pages/measure_buttons.h"
#include "uilib/xrc_dialog.h"

class CDlgMassnahmeE : public CQuarnXrcDialog {
 public:
  static constexpr int kVorlage = 375;
  static constexpr int kHilfe = 238;
  // The dialog works on its own copy of `opti`; the caller reads Opti() after "&Lösung".
  CDlgMassnahmeE(wxWindow* parent, const COpti_E& opti);

  const COpti_E& Opti() const { return m_Opti; }
  CQUARNBitmapButton* Knopf(int id) const { return m_Knoepfe.Knopf(id); }

 private:
  COpti_E m_Opti;
  CMassnahmeKnoepfe m_Knoepfe;
};
