// "Komponenten Feuerungsanlage" of a single occupancy: the kind of heat generator, the sections
// of the connecting piece and where a heat exchanger, a trouser piece and a secondary-air device
// sit. The position lists offer only what the connecting piece and the chimney sections allow;
// under positive pressure the secondary-air device cannot be chosen.
#pragma once

#include "pages/core/components_lists.h"
#include "pages/page_base.h"

class CAufBauE;

class CDlgKomponenten : public CZntDialog {
 public:
  static constexpr int kVorlage = 505;
  explicit CDlgKomponenten(CQUARNBase* daten);

  int UpdateData(int store) override;
  // The handlers of the lists (the tests call them as the lists do).
  void OnVerbindungsstueck();
  void OnPosition();  // heat exchanger, trouser piece or device position chosen
  void OnNebenluft();
  // Page shown: the lists follow the structure page's changes.
  void Aktualisiere();

 protected:
  void OnInitDialog() override;

 private:
  void FuelleListen();
  void ZeigeSichtbarkeit();

  CAufBauE* m_pAufbau;
  bool m_bBereit = false;
};
