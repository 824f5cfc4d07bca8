// A duct that brings combustion air to a heat generator, and the annular gap of a concentric
// pipe section.
//
// minimal: only what the pipe engine needs so far; completed by the combustion-air-duct work
// (input values with limits and units, output lines, check, value lines, archive).
//
// The duct is no module of its own: its owners (the installation room, a concentric pipe section)
// call its pressure calculation once per operating state and keep one result record per state.
// Its Colebrook-White routine also serves the pipe step kernels for the air in the annular gap.
#pragma once

#include <cstdint>

#include "calc/single_resistances.h"
#include "foundation/object.h"
#include "foundation/object_array.h"
#include "foundation/values.h"

class CAbgasZustand;
class CAufBauE;
class CGrunddaten;

// Result of one operating state.
class CVerbLuftWerte : public CObject {
 public:
  double m_dEta = 0.0;     // dynamic viscosity [Pa·s]
  double m_dRe = 0.0;      // Reynolds number
  double m_dLambda = 0.0;  // friction coefficient
  double m_dRho = 0.0;     // air density [kg/m³]
  double m_dW = 0.0;       // air velocity [m/s]
  double m_dDp = 0.0;      // pressure loss of the duct [Pa], rounded to 0.01
  double m_dM = 0.0;       // air mass flow [kg/s]
  double m_dV = 0.0;       // air volume flow [m³/h], rounded to 0.1
  double m_dT = 0.0;       // air temperature used [°C]
  double m_dDpX = 0.0;     // additional pressure term [Pa]; always 0
  CWDouble m_DpD, m_DpA;   // junction losses of the straight passage and of the branch [Pa]
  CWDouble m_ZetaD, m_ZetaA;
};

class CVerbLuft : public CObject {
 public:
  explicit CVerbLuft(CAufBauE* aufbau = nullptr);
  CVerbLuft(const CVerbLuft&) = delete;
  CVerbLuft& operator=(const CVerbLuft&) = delete;
  ~CVerbLuft() override = default;

  // Copies the inputs, fittings, owner structure and results of `quelle`.
  void KopiereVon(const CVerbLuft& quelle);
  bool operator==(const CVerbLuft& other) const;

  void SetzeAufbau(CAufBauE* aufbau);
  // Pressure loss of the duct [Pa] for the record `g` in operating state `index` (-1 starts a new
  // list of results).
  double BerechneDruck(const CAbgasZustand& g, int index);
  // Colebrook-White friction coefficient for Re, roughness r [m] and diameter d [m] (0 = own D_h).
  double BerechneRohrreibung(double re, double r, double d) const;
  void ResetErgebnisse();
  // Result record of state `index`, or null.
  CVerbLuftWerte* GetErgebnis(int index) const;

  CWDouble m_L;            // stretched length [m]
  CWDouble m_Dh;           // hydraulic diameter [m]
  CWDouble m_a, m_b;       // clear widths [m]
  CWShort m_QForm;         // shape of the outer contour
  CWDouble m_A;            // area [m²]
  CWDouble m_U;            // wetted perimeter [m]
  CWDouble m_r;            // roughness [m]
  CWDouble m_Tl;           // air temperature [°C]
  CWDouble m_Se;           // flow safety coefficient (1.2 in every pressure calculation)
  CWDouble m_SummeZeta;    // Σζ of the fittings
  CZeta m_Zeta;            // fittings
  CWDouble m_FolgeQuerschnitt;  // air-side inlet area of the module below [m²]
  std::int32_t m_nReserve = 0;
  CObjektArray m_Ergebnisse;    // CVerbLuftWerte, one per operating state
  CAufBauE* m_pAufBau = nullptr;         // owner structure, not owned
  CGrunddaten* m_pGrunddaten = nullptr;  // its basic data, not owned
  std::int32_t m_nAktErgebnis = -1;      // current result index
};
