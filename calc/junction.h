// The junction of a multiple occupancy: where the flue gas of a branch (the upstream module)
// meets the gas coming along the chain (the second input).
//
// It has no inputs and no page; the document creates junctions while linking the tree. Mixing is
// done per calculation variant on the gas blocks, weighting by mass flow and heat capacity, so the
// mixed record can travel on like any other module's record.
#pragma once

#include <cstdint>
#include <string>

#include "calc/gas_state.h"
#include "calc/module.h"

// Mass-flow weighted mix of a fuel coefficient k [-] over two streams: c the mixed CO2 content
// [%], m1/m2 the mass flows [kg/s], c1/c2 their CO2 contents [%], k1/k2 the values to mix and
// e1/e2 each side's fourth coefficient.
double MischeStroeme(double c, double m1, double c1, double k1, double e1, double m2, double c2, double k2, double e2);

class CAbzweige : public CModul {
 public:
  CAbzweige() = default;

  const char* GetRuntimeClassName() const override { return "CAbzweige"; }
  int GetModulTyp() const override { return MODUL_ABZWEIG; }

  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  void SetzeFolgeQuerschnitt(double flaeche) override { m_dFolgeQuerschnitt = flaeche; }
  double GetEintrittsQuerschnitt() override { return m_dFolgeQuerschnitt; }
  void SetzeFolgeLuftQuerschnitt(double flaeche) override { m_dFolgeLuftQuerschnitt = flaeche; }
  double GetLuftQuerschnitt() override { return m_dFolgeLuftQuerschnitt; }
  int GetStatus() override { return 0; }
  // Supply pressure [Pa] and room number of the branch; a second input that is a connecting
  // piece from another room adds its pressure and makes the room number −1 (mixed).
  void UebernehmeZweigWert(double& wert, int& art, int index) override;
  void SchreibeXml(std::string& text, int art) override;
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return m_nAbzweigKennung; }
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) override;
  CAbgasZustand* PruefeAlle(const CAbgasZustand* ein, int aufruf) override;

  // True when the branch starts at a connecting piece.
  bool IsAbzweigVerb() const;
  // Mixes two gas blocks of one variant by mass flow [kg/s] into `aus`.
  static void MischeZustaende(CGasBlock* aus, const CGasBlock* b, const CGasBlock* l, double mB, double mL);
  // Recalculates the upstream subtree until its combustion-air temperature [°C] reaches `ziel`.
  CAbgasZustand* IteriereLuftTemperatur(double ziel, int aufruf, int variante, std::int16_t index);

  CAbgasZustand m_Zustand;               // own record
  double m_dZugSumme = 0.0;              // check entry 2 of the record last checked [Pa]
  double m_dFolgeQuerschnitt = 0.0;      // inlet area of the module below [m²]
  double m_dFolgeLuftQuerschnitt = 0.0;  // air-side area of the module below [m²]
  double m_dReserve1 = 0.0;
  double m_dReserve2 = 0.0;
};
