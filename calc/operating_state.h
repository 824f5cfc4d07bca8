// The calculation record of one section for one operating state.
#pragma once

#include <cstdint>
#include <string>

#include "calc/flue_gas_properties.h"

// Heat-transfer, cooling, temperature and pressure results of one section in one operating state,
// on top of its flue-gas properties.
//
// The pipe kernels, the checks, the output and the document all read and write the same record,
// so the results are public typed values (shown and stored with unit and state) and the formulas
// of EN 13384-1 are operations that write one value each. The condensation model of wet sections
// lives here too because it works on the record's own k, α and temperatures.
class CRechnen : public CStoff {
 public:
  static constexpr int WERTE_ANZAHL = 61;

  explicit CRechnen(CGrunddaten* grunddaten = nullptr);
  // Copy construction duplicates the record completely (containers move records with it);
  // assignment follows the record's own copy rules (kernel working values stay, see operator=).
  CRechnen(const CRechnen& other) = default;
  CRechnen& operator=(const CRechnen& other);
  ~CRechnen() override = default;

  void Serialize(plat::Archive& ar) override;

  // Own value by its number 1..61 (the numbering of the record's documentation and file).
  CWDouble& Wert(int nr);
  const CWDouble& Wert(int nr) const;

  // k := 1 / (1/(α_i + α_x) + S_H · (1/Λ + D_h / (D_ha · α_a))) [W/(m²·K)].
  //   wandWiderstand 1/Λ [m²·K/W], alphaA [W/(m²·K)], dh, dha [m]
  double BerechneKWert(double wandWiderstand, double alphaA, double dh, double dha, double sh);
  // k of a section in the open air: α_a above 8 counts as 23, plus the additional resistance
  // zusatz [m²·K/W].
  double BerechneKWertAussen(double wandWiderstand, double alphaA, double dh, double dha, double sh, double zusatz);
  // K := k · U · L / (m · c_p); U perimeter [m], L length [m], m mass flow [kg/s].
  double BerechneAbkuehlzahl(double umfang, double laenge, double m);
  // t_m := t_u + (t_e − t_u) · (1 − e^(−K)) / K [°C]; t_e when K is 0.
  double BerechneMittlereTemperatur(double tu, double te);
  // t_o := t_u + (t_e − t_u) · e^(−K) [°C].
  double BerechneAustrittsTemperatur(double tu, double te);
  // Friction and single-resistance loss (ψ · L / D_h + Σζ) · ρ/2 · w² [Pa].
  double BerechneDruckverlust(double laenge, double dh, double summeZeta);
  // P_R := S_E · loss + f(P_G)·P_G + f(P13)·P13 + f(P23)·P23, f(x) = S_E for x > 0, else 1 [Pa].
  double BerechneGesamtDruckverlust();
  // P_G from the densities and velocities at inlet and outlet [Pa].
  double BerechneGeschwindigkeitsaenderungEA();
  // P_G := ρ2/2·w2² − ρ/2·w² (0 when ρ2 = 0) [Pa]; ρ2 [kg/m³], w2 [m/s].
  double BerechneGeschwindigkeitsaenderung(double rho2, double w2);
  // P_H := H · 9.81 · (ρ_L − ρ) [Pa]; H effective height [m], ρ_L air density [kg/m³].
  double BerechneAuftrieb(double hoehe, double rhoL);
  // Distance from the inlet at which the inner wall reaches the dew point (0 °C with the
  // wet-operation switch), limited to 0 .. L; stored as the condensation length of the base.
  //   tu ambient [°C], tw wall-side ambient [°C], m [kg/s], laenge L [m]
  double BerechneKondensationsLaenge(double umfang, double tu, double tw, double m, double laenge, bool nass);
  // Flue-gas temperature (value 33) and inner wall temperature (value 34) at position x [m].
  void BerechneWandtemperatur(double umfang, double m, double x, double tu, double tw, double te);
  // Heat contents at inlet, outlet and mean temperature (values 59..61) [W].
  void BerechneWaermeinhalte(double m);
  // Condensation model of a wet section (variant A), stepwise over the length. Throws the integer
  // 1 when a step finds no wall temperature. Arguments: L [m], t_u [°C], condensation mass flow
  // m_c [kg/s] (0 = the full flow m), m [kg/s], t_e [°C], 1/Λ [m²·K/W], α_a [W/(m²·K)], D_h,
  // D_ha [m], U [m], A [m²], S_H.
  void BerechneKondensation(double laenge, double tu, double mKond, double m, double te, double wandWiderstand,
                            double alphaA, double dh, double dha, double umfang, double flaeche, double sh);
  // The condensation model as a section runs it: when a step finds no wall temperature, the values
  // the model had already changed (mean and outlet temperature, cooling number, k, density,
  // velocity) are put back, the section counts without condensation (α_x = 0) and the result is
  // false. Arguments as BerechneKondensation.
  bool BerechneKondensationOderBehalte(double laenge, double tu, double mKond, double m, double te,
                                       double wandWiderstand, double alphaA, double dh, double dha, double umfang,
                                       double flaeche, double sh);
  // Stores the operating-state flags and builds the description " (state, ...)".
  const std::string& GetBezeichnung(int flags);

  // Saturation pressure of water vapour over a wall at T [K] used by the condensation model [Pa].
  static double Saettigungsdruck(double tKelvin);
  // Condensation factor of the model from the step's inlet temperature [°C], limited to 0.1..0.8.
  static double KondensationsFaktor(double t0, int variante);

  // --- typed values, numbered 1..61 ---
  CWDouble m_KWert;              //  1 coefficient of heat transmission k [W/(m²·K)]
  CWDouble m_KWertAussen;        //  2 k of a section in the open air [W/(m²·K)]
  CWDouble m_Abkuehlzahl;        //  3 cooling number K
  CWDouble m_TMittel;            //  4 mean flue-gas temperature t_m [°C]
  CWDouble m_TAustritt;          //  5 outlet temperature t_o [°C]
  CWDouble m_TEintritt;          //  6 inlet temperature t_e [°C]
  CWDouble m_TOberflaeche;       //  7 inner wall (surface) temperature at the outlet [°C]
  CWDouble m_DruckReibung;       //  8 friction + single resistances before S_E [Pa]
  CWDouble m_PR;                 //  9 resistance pressure P_R [Pa]
  CWDouble m_PH;                 // 10 theoretical draught P_H [Pa]
  CWDouble m_PG;                 // 11 pressure change from the change of velocity P_G [Pa]
  CWDouble m_P13;                // 12 junction pressure P13 [Pa]
  CWDouble m_P23;                // 13 junction pressure P23 [Pa]
  CWDouble m_Zeta23;             // 14 junction coefficient ζ23
  CWDouble m_Zeta13;             // 15 junction coefficient ζ13
  CWDouble m_TSchichtMittel[5];  // 16..20 layer-boundary temperatures at t_m [°C]
  CWDouble m_TSchichtEin[5];     // 21..25 the same at the inlet [°C]
  CWDouble m_TSchichtAus[5];     // 26..30 the same at the outlet [°C]
  CWDouble m_TWandEintritt;      // 31 inner wall temperature at the inlet [°C]
  CWDouble m_TWandAustritt;      // 32 inner wall temperature at the outlet (with k) [°C]
  CWDouble m_TPosition;          // 33 flue-gas temperature at a given position [°C]
  CWDouble m_TWandPosition;      // 34 inner wall temperature at that position [°C]
  CWDouble m_WandWiderstand;     // 35 thermal resistance 1/Λ [m²·K/W]
  CWDouble m_LuftWert36;         // 36 value of the air-side calculation
  CWDouble m_LuftWert37;         // 37 value of the air-side calculation
  CWDouble m_TLuftMittel;        // 38 mean combustion-air temperature in the air gap [°C]
  CWDouble m_TLuftAustritt;      // 39 combustion-air temperature at the air-gap outlet [°C]
  CWDouble m_TLuftEintritt;      // 40 combustion-air temperature at the air-gap inlet [°C]
  CWDouble m_LuftWert41;         // 41 value of the air-side calculation
  CWDouble m_Luftzufuhr;         // 42 air-supply code 1.0 / 2.0
  CWDouble m_KernB43;            // 43 working value of the variant-B kernel
  CWDouble m_KernB44;            // 44 working value of the variant-B kernel
  CWDouble m_Zeta23L;            // 45 ζ23 of the air side
  CWDouble m_Zeta13L;            // 46 ζ13 of the air side
  CWDouble m_PHL;                // 47 theoretical draught of the air side [Pa]
  CWDouble m_PGL;                // 48 velocity-change pressure of the air side [Pa]
  CWDouble m_P13L;               // 49 P13 of the air side [Pa]
  CWDouble m_P23L;               // 50 P23 of the air side [Pa]
  CWDouble m_DruckReibungL;      // 51 friction + single-resistance loss of the air side [Pa]
  CWDouble m_PRL;                // 52 resistance pressure of the air side [Pa]
  CWDouble m_KernB[6];           // 53..58 working values of the variant-B kernel
  CWDouble m_WaermeEintritt;     // 59 heat content at the inlet [W] ("Wärmeinhalt - Eintritt", "J/s")
  CWDouble m_WaermeAustritt;     // 60 heat content at the outlet [W]
  CWDouble m_WaermeMittel;       // 61 heat content at the mean temperature [W]

  // --- plain fields ---
  double m_dPruefwert = 0.0;        // check value of the heat-generator and section checks
  double m_dMassenstrom = 0.0;      // flue-gas mass flow of this state [kg/s]
  double m_dLuftMassenstrom = 0.0;  // combustion-air mass flow [kg/s]
  double m_dPruef[4] = {};          // check values; [3] actually required draught of the supply air [Pa]
  double m_dCO2 = 0.0;              // CO2 content σ(CO2) from the incoming gas state [%]
  double m_dPruef2[2] = {};         // check values
  std::int32_t m_nWert = 1;         // integer value of the checks
  double m_dKondWerte[3] = {};      // check values of the condensation group
  double m_dAlphaX = 0.0;           // condensation share α_x of the inner heat transfer [W/(m²·K)]
  double m_dKondMassenstrom = 0.0;  // set by the condensation model, handed on in the gas state [kg/s]
  std::int32_t m_nIntern = 0;       // cleared, never copied or stored
  double m_dC = 0.0;                // c_p coefficients c, d, e, f from the incoming gas state
  double m_dD = 0.0;
  double m_dE = 0.0;
  double m_dF = 0.0;
  double m_dGrenzwert = 1e18;       // limit value
  std::int32_t m_nLetzterWert = 0;  // integer stored from file version 80
  std::string m_strBezeichnung;     // description of the operating state
};
