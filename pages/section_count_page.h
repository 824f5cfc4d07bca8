// "Anzahl Abschnitte Verbindungsstück": into how many sections (1 to 3) each connecting piece of
// a multiple occupancy is divided; the sketch numbers the connecting pieces.
#pragma once

#include "pages/page_base.h"

class CAufBauE;
class CListDlg;
class CMehrStatic;

class PInitAnzVerb : public CZntDialog {
 public:
  static constexpr int kVorlage = 1545;
  explicit PInitAnzVerb(CQUARNBase* daten);

  void FuelleZeilen();
  CListDlg& Liste() { return *m_pListe; }
  CMehrStatic& Skizze() { return *m_pSkizze; }

 protected:
  void OnInitDialog() override;

 private:
  CAufBauE* m_pAufbau;
  CListDlg* m_pListe = nullptr;
  CMehrStatic* m_pSkizze = nullptr;
};
