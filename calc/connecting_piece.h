// The connecting piece ("Verbindungsstück"): the flue pipe between a heat generator and the
// chimney.
//
// minimal: only what the pipe engine needs so far; completed by the pipe-section work (limits and
// units from the profile, input pages, navigator, tag text, dimension block, optimiser helpers).
//
// All data and the whole calculation are the pipe section's; the connecting piece adds its
// defaults and answers its class-specific questions.
#pragma once

#include "calc/pipe.h"

class CVerb : public CRohr {
 public:
  CVerb();

  const char* GetRuntimeClassName() const override { return "CVerb"; }
  int GetModulTyp() const override { return MODUL_VERB; }
  int GetStatus() override { return m_nEingabeStatus; }
  // The area counted toward the heat generator.
  double GetVerbQuerschnitt() override { return m_A.m_dWert; }
  bool IstBefehlErlaubt(int, int, int) override { return true; }
  void GetZetaFilter(int& code) override { code = m_nSystem != 0 ? 9 : 128; }

  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  double m_dVorschlagDurchmesser = 0.0;  // proposal for the diameter [m]
};
