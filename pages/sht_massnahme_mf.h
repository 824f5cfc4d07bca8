// "Maßnahmenkatalog" of a multiple occupancy: a sheet with the pressure, temperature and velocity
// pages on a working copy of the document's measures; its OK reads "&Lösung". Also the view's
// service that shows the catalogue of either occupancy kind and takes the choice over.
#pragma once

#include "calc/optimiser_measures.h"
#include "pages/pge_msn.h"

class CZenthorDoc;

class CShtMassnahme_MF : public CQUARNPropSheet {
 public:
  static constexpr int kHilfe = 239;
  CShtMassnahme_MF(wxWindow* parent, const COpti_M& opti, CAufBauE* aufbau, int startSeite = 0);

  // Runs the sheet; on OK the chosen heat generator's measures are written into Opti().
  int ShowModal() override;
  // What the sheet's OK does when a test ends it without a modal loop.
  void Uebernimm();
  const COpti_M& Opti() const { return m_Opti; }
  CPgeMsn_P& DruckSeite() { return *m_pDruck; }
  CPgeMsn& TemperaturSeite() { return *m_pTemperatur; }
  CPgeMsn& GeschwindigkeitSeite() { return *m_pGeschwindigkeit; }

 private:
  COpti_M m_Opti;
  CPgeMsn_P* m_pDruck;  // pages: children of the sheet's book
  CPgeMsn* m_pTemperatur;
  CPgeMsn* m_pGeschwindigkeit;
};

// Shows the measure catalogue of `doc` (the sheet or the single occupancy's dialog) on a copy of
// its measures; with a changed choice accepted, the document takes it over. Answers the command
// the view posts next (0: nothing changed).
int ZeigeMassnahmen(wxWindow* parent, CZenthorDoc& doc);
