// The heat generator: the first module of every flue-gas chain.
//
// minimal: only what the pipe engine needs so far; completed by the heat-generator work (firing
// data, characteristic curves, draught balance and mass-flow iteration, draught diverter, pages,
// archive, output).
//
// It turns its firing values (fuel, CO2, flue-gas temperature, mass flow) into the gas-state record
// that travels up the tree, in both calculation variants. The slots of the record's heat-generator
// values and connection flags that the pipe sections read are named here, because this module is
// the one that writes them.
#pragma once

#include <cstdint>

#include "calc/gas_state.h"
#include "calc/module.h"
#include "calc/operating_state.h"

class CAufBauE;

// Heat-generator values of the gas state's flow block (CAbgasZustand::m_dWrzWerte).
enum : int {
  WRZ_TU_B = 0,        // ambient temperature of variant B [°C]
  WRZ_RHO_LUFT = 1,    // ambient (outside) air density [kg/m³]
  WRZ_RHO_AUS_B = 4    // outlet density of variant B, written by each section [kg/m³]
};
// 32-bit values of the gas state's connection block (CAbgasZustand::m_nAnschlussWerte).
enum : int {
  ANSCHLUSS_IN_BETRIEB = 0,       // 1 while the heat generator of the branch is in operation
  ANSCHLUSS_KEIN_DURCHFLUSS = 1,  // 1: nothing flows through this branch
  ANSCHLUSS_MEHRFACH_FALL = 2,    // multiple occupancy: not 0 selects variant A
  ANSCHLUSS_DOKUMENT = 3          // a document value of the heat generator
};

class CWaerme : public CModul {
 public:
  CWaerme();

  const char* GetRuntimeClassName() const override { return "CWaerme"; }
  int GetModulTyp() const override { return MODUL_WAERME; }

  // Builds the gas-state record of the current firing values for both variants.
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) override;
  void SetzeFolgeQuerschnitt(double flaeche) override { m_dFolgeQuerschnitt = flaeche; }
  double GetEintrittsQuerschnitt() override;
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return 1; }
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }
  void GetStroemungsWerte(double& m, double& a, double& aLuft, double& mLuft, int variante) override;

  // Firing values.
  std::int32_t m_nBrennstoff = 0;    // 0-based index into BrennstoffListe
  double m_dCO2 = 0.0;               // CO2 content [% by volume]
  double m_dAbgasTemp = 0.0;         // flue-gas temperature at the connector [°C]
  double m_dMassenstrom = 0.0;       // flue-gas mass flow [kg/s]
  double m_dLuftMassenstrom = 0.0;   // combustion-air mass flow [kg/s]
  double m_dStutzenD = 0.0;          // connector diameter [m]
  std::int32_t m_bInBetrieb = 1;     // the heat generator is in operation
  double m_dZetaStutzen = 0.0;       // ζ of the transition from the connector (0 before a calculation)
  CAufBauE* m_pAufBau = nullptr;     // installation structure, not owned
  double m_dFolgeQuerschnitt = 0.0;  // inlet area of the module below [m²]
  CAbgasZustand m_Zustand;           // the module's own gas state

 private:
  CRechnen m_Stoff;  // working record for the property formulas
};
