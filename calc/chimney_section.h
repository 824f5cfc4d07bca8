// The chimney section ("Abgasanlage senkrecht"): a vertical part of the flue system between the
// connecting pieces and the chimney outlet.
//
// minimal: only what the pipe engine needs so far; completed by the pipe-section work (limits and
// units from the profile, input pages, navigator, tag text, dimension block, result pass over its
// branch).
//
// Like the connecting piece it is a pipe section whose data and calculation are the base's; for a
// chimney section the occupancy number is also its section number.
#pragma once

#include "calc/pipe.h"

class CSchorn : public CRohr {
 public:
  CSchorn();

  const char* GetRuntimeClassName() const override { return "CSchorn"; }
  int GetModulTyp() const override { return MODUL_SCHORN; }
  int GetStatus() override { return m_nEingabeStatus; }
  int GetBauteilTyp() override { return (m_nArt == 1 || m_nArt == 2) ? 9 : 1; }
  bool IstBefehlErlaubt(int, int, int) override { return true; }
  int IstSchornstein() override { return 1; }

  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
};
