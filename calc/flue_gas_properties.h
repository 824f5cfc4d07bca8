// Flue-gas and air properties of one section and one operating state (EN 13384-1 formulas).
#pragma once

#include <cstdint>

#include "foundation/object.h"
#include "foundation/values.h"

class CGrunddaten;
struct CBrennstoff;

// Holds the flue-gas properties as typed values and computes them.
//
// The results are CWDouble values, not plain doubles, because the result pages and the document
// show and store them with unit and state like inputs; each operation writes only the number. The
// pipe kernels call the operations in a fixed order and read the members, so the operations keep
// the formulas' own argument lists (some arguments are unused but kept for the callers).
// Fuel coefficients come from BrennstoffListe by the 0-based fuel index of the gas-state record;
// an index that is not loaded throws the integer 1 ("no solution"), never reads outside the list.
class CStoff : public CObject {
 public:
  static constexpr int WERTE_ANZAHL = 42;
  // Moisture modes.
  enum : std::int32_t { TROCKEN = 1, NASS = 2 };

  explicit CStoff(CGrunddaten* grunddaten = nullptr);
  // Copy construction duplicates the record completely (containers move records with it);
  // assignment follows the record's own copy rules (the air-side values by number only).
  CStoff(const CStoff& other) = default;
  CStoff& operator=(const CStoff& other);
  ~CStoff() override = default;

  void Serialize(plat::Archive& ar) override;

  // Value by its number 0..41 (the numbering of the record's documentation and file).
  CWDouble& StoffWert(int nr);
  const CWDouble& StoffWert(int nr) const;

  // R := (1 + f_R · σ(CO2)) · R_L, f_R of the current moisture mode [J/(kg·K)]; σ(CO2) in %.
  double BerechneGaskonstante(int brennstoff, double co2);
  // R over a section of length L [m] that condenses from the condensation length on.
  double BerechneGaskonstanteGemischt(double laenge, int brennstoff, double co2);
  // σ(H2O) := 100 / (f_w / σ(CO2) + 1) + 1.1 [%]; 1.1 without CO2.
  double BerechneWasserdampf(int brennstoff, double co2);
  // p_D and t_p from σ(H2O) and p_L.
  void BerechneTaupunkt();
  // Δt_p := FS1 + FS2 · ln 2 [K] (0 for fuel group 1 under the A3 switch).
  double SetzeAusStofftabelle(int brennstoff);
  // ρ := p_L / (R · (t + 273.15)) [kg/m³], t in °C.
  double BerechneDichte(double t);
  // ρ_L := p_L / (288 · (t_L + 273.15)) [kg/m³].
  double BerechneLuftdichte(double tL);
  // w := m / A / ρ [m/s]; m in kg/s, A in m².
  double BerechneGeschwindigkeit(double m, double a);
  // η := 1.5e-5 + 4.7e-8·t − 2e-11·t² [N·s/m²].
  double BerechneViskositaet(double t);
  // Re := w'·D_h·ρ/η with the DIN correction's minimum velocity and minimum Reynolds number.
  double BerechneReynolds(double dh, double unbenutzt1 = 0.0, double unbenutzt2 = 0.0);
  // λ := 0.0223 + 6.5e-5·t [W/(m·K)].
  double BerechneWaermeleitfaehigkeit(double t);
  // c_p := ((c + d·t + e·t²)·σ(CO2) + 1011 + 0.05·t + 0.0003·t²) / (1 + f·σ(CO2)) [J/(kg·K)].
  double BerechneCp(double t, double co2, double c, double d, double e, double f);
  // Pr := η·c_p/λ.
  double BerechnePrandtl();
  // Nu := (ψ/ψ_smooth)^0.67 · 0.0214 · (Re^0.8 − 100) · Pr^0.4 · (1 + (D_h/L)^0.67), never below 0.
  double BerechneNusselt(double dh, double laenge);
  // α_i := Nu·λ/D_h [W/(m²·K)], at least 4 in a multiple occupancy with the DIN correction.
  double BerechneAlphaInnen(double dh, double unbenutzt = 0.0);
  // Colebrook-White friction coefficient; rough wall (r ≠ 0) into ψ, smooth (r = 0) into ψ_smooth.
  double BerechneReibungszahl(double dh, double rauhigkeit);

  // The basic data in use, or the engine's default site when none is set.
  const CGrunddaten& Grunddaten() const;

  // Values in declared (file) order.
  CWDouble m_Reserve0;        //  0 reserved, only stored and copied
  CWDouble m_Cp;              //  1 specific heat of the flue gas c_p [J/(kg·K)]
  CWDouble m_R;               //  2 gas constant of the flue gas R [J/(kg·K)]
  CWDouble m_H2O;             //  3 water-vapour content σ(H2O) [%]
  CWDouble m_Taupunkt;        //  4 dew point t_p [°C]
  CWDouble m_KondLaenge;      //  5 condensation length from the section inlet [m]
  CWDouble m_TaupunktErh;     //  6 dew-point increase Δt_p [K]
  CWDouble m_Lambda;          //  7 thermal conductivity λ [W/(m·K)]
  CWDouble m_Eta;             //  8 dynamic viscosity η [N·s/m²]
  CWDouble m_Rho;             //  9 density ρ [kg/m³]
  CWDouble m_W;               // 10 mean velocity w [m/s]
  CWDouble m_Re;              // 11 Reynolds number
  CWDouble m_Pr;              // 12 Prandtl number
  CWDouble m_Nu;              // 13 Nusselt number
  CWDouble m_AlphaI;          // 14 inner heat-transfer coefficient α_i [W/(m²·K)]
  CWDouble m_Psi;             // 15 friction coefficient, rough wall ψ
  CWDouble m_PsiGlatt;        // 16 friction coefficient, smooth wall ψ_smooth
  CWDouble m_PD;              // 17 partial pressure of water vapour p_D [Pa]
  CWDouble m_RhoE;            // 18 density at the section inlet [kg/m³]
  CWDouble m_WE;              // 19 velocity at the section inlet [m/s]
  CWDouble m_RhoA;            // 20 density at the section outlet [kg/m³]
  CWDouble m_WA;              // 21 velocity at the section outlet [m/s]
  CWDouble m_Reserve22;       // 22 reserved
  CWDouble m_RhoL;            // 23 density of the air ρ_L [kg/m³]
  CWDouble m_WL;              // 24 velocity of the combustion air in the air gap [m/s]
  CWDouble m_LambdaL;         // 25 thermal conductivity of the air [W/(m·K)]
  CWDouble m_EtaL;            // 26 dynamic viscosity of the air [N·s/m²]
  CWDouble m_ReL;             // 27 Reynolds number of the air
  CWDouble m_PrL;             // 28 Prandtl number of the air
  CWDouble m_NuL;             // 29 Nusselt number of the air
  CWDouble m_SpaltKorrektur;  // 30 correction factor of the annular-gap heat transfer
  CWDouble m_NuSpalt;         // 31 Nusselt number of the annular gap
  CWDouble m_AlphaAL;         // 32 outer heat-transfer coefficient on the air side [W/(m²·K)]
  CWDouble m_AlphaIL;         // 33 inner heat-transfer coefficient on the air side [W/(m²·K)]
  CWDouble m_Reserve34;       // 34 reserved
  CWDouble m_PsiGlattL;       // 35 friction coefficient of the air gap, smooth
  CWDouble m_PsiL;            // 36 friction coefficient of the air gap, rough
  CWDouble m_CpL;             // 37 specific heat of the air [J/(kg·K)]
  CWDouble m_RhoLE;           // 38 density of the air at the air-gap inlet [kg/m³]
  CWDouble m_WLE;             // 39 velocity of the air at the air-gap inlet [m/s]
  CWDouble m_RhoLA;           // 40 density of the air at the air-gap outlet [kg/m³]
  CWDouble m_WLA;             // 41 velocity of the air at the air-gap outlet [m/s]

  std::int32_t m_nFeuchte = TROCKEN;     // moisture mode: 1 dry, 2 wet (selects f_R)
  std::int32_t m_bReMin = 0;             // 1 when the last Reynolds number was raised to the minimum
  std::int32_t m_nBetriebsFlags = 0;     // flags of the operating state of this record
  std::uint8_t m_bDinKorrektur = 1;      // [Global] "DinKorrektur": minimum velocity, Re and α_i
  CGrunddaten* m_pGrunddaten = nullptr;  // basic data of the site, not owned
  // 1 when the last friction calculation ended at its pass limit without settling; the result
  // and the report show it. Copied with the results, not stored in the document.
  std::uint8_t m_bReibungOffen = 0;

 protected:
  // The fuel at the index; throws the integer 1 when the index is not loaded.
  static const CBrennstoff& Brennstoff(int index);
};
