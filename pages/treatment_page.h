// "Wie sollen Feuerstätten bei der Berechnung berücksichtigt werden": for every heat generator of
// a multiple occupancy, how it enters the six calculation cases ("Norm", "Aus", "-"); the switch
// for a calculation without iterations; an explanation on light yellow and the sketch.
#pragma once

#include "pages/page_base.h"

class CAufBauE;
class CListDlg;
class CMehrStatic;
class wxCheckBox;
class wxTextCtrl;

class PInitFSTBerech : public CZntDialog {
 public:
  static constexpr int kVorlage = 1549;
  explicit PInitFSTBerech(CQUARNBase* daten);

  int UpdateData(int store) override;
  void FuelleZeilen();
  CListDlg& Liste() { return *m_pListe; }
  wxCheckBox* OhneIteration() const { return m_pOhneIteration; }
  wxTextCtrl* Erklaerung() const { return m_pErklaerung; }

 protected:
  void OnInitDialog() override;

 private:
  CAufBauE* m_pAufbau;
  CListDlg* m_pListe = nullptr;
  CMehrStatic* m_pSkizze = nullptr;
  // The rows use the ids of the switch and the explanation for their choices: the page keeps its
  // own controls by pointer.
  wxCheckBox* m_pOhneIteration = nullptr;
  wxTextCtrl* m_pErklaerung = nullptr;
  bool m_bBereit = false;
};
