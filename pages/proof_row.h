// One row of the table of how each heat generator enters the six calculation cases: the heat
// generator's label and six choices "Norm", "Aus", "-". A change goes into the structure at once.
#pragma once

#include "pages/core/setup_rules.h"
#include "uilib/list_dialog.h"

class CDlfFSTNachweis : public CListDialog {
 public:
  CDlfFSTNachweis(int zeile, CAufBauE& aufbau, const pages::ProofRow& row);
  bool Erzeuge(CListDlg* list, int rowsBefore) override;
  int UpdateData(int store) override;
  const pages::ProofRow& Wert() const { return m_Zeile; }

  static constexpr int kErsteWahl = 1782;  // the six choices are 1782 to 1787

 private:
  CAufBauE& m_Aufbau;
  pages::ProofRow m_Zeile;
};
