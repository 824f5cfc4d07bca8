// The chimney top: root of the module tree.
//
// minimal: only what the pipe engine needs so far; completed by the chimney-top work (outlet,
// evaluation of the requirements, result records, output, pages, archive).
//
// Every calculation and check walk starts here. The pipe sections read the top's additional
// insulation (its own wall build-up) and its wall resistance.
#pragma once

#include <cstdint>
#include <string>

#include "calc/gas_state.h"
#include "calc/module.h"
#include "calc/wall_resistance.h"

class CAufBauE;

class CSKopf : public CModul {
 public:
  // Top-attachment codes of the outlet.
  enum : std::int32_t { AUFSATZ_KEIN = 32, AUFSATZ_REGENHAUBE = 13, AUFSATZ_AUFSATZ = 33, AUFSATZ_LAS = 34 };

  CSKopf();

  const char* GetRuntimeClassName() const override { return "CSKopf"; }
  int GetModulTyp() const override { return MODUL_SKOPF; }

  // Hands the record of the chimney on unchanged.
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  // Starts the check pass: the reference combustion-air temperature at the installation's air
  // inlet (check entry 19) is the current outside-air temperature.
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) override;
  void SetzeFolgeQuerschnitt(double) override {}
  double GetEintrittsQuerschnitt() override { return -1.0; }
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return 1; }
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }

  // Wall resistance of the additional insulation for a flue of hydraulic diameter d [m] and outer
  // dimension dAussen [m] at outlet temperature tAus [°C]; alphaA, alphaI [W/(m²·K)], wdw the
  // section's 1/Λ [m²·K/W].
  void IteriereWandwiderstand(double d, double dAussen, double tAus, double alphaA, double wdw, double alphaI);
  // The wall resistance handed to the sections := the additional resistance.
  void UebernehmeWandwiderstand(double nichtGelesen);

  std::int32_t m_nZusatzDaemmung = 0;  // additional-insulation setting, 0 none
  std::int32_t m_bSchichten = 0;       // the additional insulation is given by m_Wdw
  double m_dWandWiderstand = 0.0;      // wall resistance handed to the sections [m²·K/W]
  CWDouble m_ZusatzWdw;                // additional resistance [m²·K/W]
  double m_dZusatzDicke = 0.0;         // additional thickness [m]
  CWdw m_Wdw;                          // layers of the additional insulation
  std::int32_t m_nQForm = 0;           // shape of the top
  std::int32_t m_nAufsatz = AUFSATZ_KEIN;  // top-attachment code of the outlet
  std::string m_strMuendung;           // designation of the outlet
  CAufBauE* m_pAufBau = nullptr;       // installation structure, not owned
  CAbgasZustand m_Zustand;
};
