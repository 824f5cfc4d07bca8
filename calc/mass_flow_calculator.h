// Flue-gas mass-flow calculator of a steam boiler.
//
// A steam boiler is usually described by its steam production, not by its firing data; this
// calculator turns steam quantity, steam and feed-water temperatures, efficiency and calorific
// value into the fuel quantity, outputs and flue-gas volume flows that the heat generator needs.
// The saturation properties come from a small built-in steam table (30 rows, 60 to 310 °C)
// interpolated linearly, which is all the accuracy the sizing of a chimney asks for. Every heat
// generator holds one calculator and stores it with its own record; the dialog edits a copy.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/quarn_base.h"
#include "foundation/values.h"

// One row of the saturated water and steam table.
struct DampfTafelZeile {
  double t;     // saturation temperature [°C]
  double p;     // saturation pressure [bar absolute]
  double v1;    // specific volume of the water v' [dm³/kg]
  double v2;    // specific volume of the steam v'' [m³/kg]
  double rho2;  // steam density ρ'' [kg/m³]
  double h1;    // enthalpy of the water h' [kJ/kg]
  double h2;    // enthalpy of the steam h'' [kJ/kg]
  double r;     // heat of evaporation [kJ/kg]
};

// The table, in rising temperature; `anzahl` receives the number of rows.
const DampfTafelZeile* GetDampfTafel(int& anzahl);
// Linear interpolation in the table at `t` [°C]. False (and `out` untouched) when `t` lies
// outside the table's range 60..310 °C; the end points themselves are rows of the table.
bool InterpoliereDampfTafel(double t, DampfTafelZeile& out);

class CCalcMassenstrom : public CQUARNBase {
 public:
  // Bits of the lookup fault word (GetTabellenFehler).
  enum : int { FEHLER_DAMPF = 1, FEHLER_SPEISEWASSER = 2 };

  CCalcMassenstrom();
  CCalcMassenstrom(const CCalcMassenstrom& other) : CQUARNBase(other) { KopiereWerte(other); }
  CCalcMassenstrom& operator=(const CCalcMassenstrom& other) {
    if (this != &other) KopiereWerte(other);
    return *this;
  }
  ~CCalcMassenstrom() override = default;

  // Copies the fourteen values of the first group, the fuel index and the seven of the second.
  void KopiereWerte(const CCalcMassenstrom& other);
  // Compares D through h' (the fuel index and the second group are results of those).
  bool operator==(const CCalcMassenstrom& other) const;
  bool operator!=(const CCalcMassenstrom& other) const { return !(*this == other); }

  // Looks the steam and feed-water properties up and recomputes every result.
  void Berechne();
  // Lookups of the last recalculation that found their temperature outside the steam table
  // (FEHLER_* bits); that side kept its values, and the check reports the temperature so that
  // results from a side that was not looked up never pass unnoticed.
  int GetTabellenFehler() const { return m_nTabellenFehler; }

  void Serialize(plat::Archive& ar);

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  // Recalculates for any changed field; always 1.
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  // The input limits are checked by the dialog as the user leaves a field; here only a steam or
  // feed-water temperature outside the steam table is reported (message text, answer 1).
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  // First group (inputs and the first results), in stored order.
  CWDouble m_Dampfmenge;           // steam quantity D [kg/h]
  CWDouble m_Wirkungsgrad;         // boiler efficiency η [%]
  CWDouble m_Abgastemperatur;      // flue-gas temperature t_A [°C]
  CWDouble m_Dampftemperatur;      // steam temperature t_D [°C]
  CWDouble m_Speisewassertemp;     // feed-water temperature t_W [°C]
  CWDouble m_Luftmenge;            // stoichiometric air quantity L_min [m³/kg]
  CWDouble m_Lambda;               // excess-air ratio λ
  CWDouble m_Heizwert;             // calorific value H_u [kWh/kg]
  CWDouble m_Nennleistung;         // nominal heat output Q_N [kW]
  CWDouble m_Brennstoffmenge;      // fuel quantity B [kg/h or m³n/h]
  CWDouble m_Dampfdruck;           // steam pressure p_D [bar gauge]
  CWDouble m_Speisewasserdruck;    // feed-water pressure p_W [bar gauge]
  CWDouble m_EnthalpieDampf;       // steam enthalpy h'' [kJ/kg]
  CWDouble m_EnthalpieWasser;      // feed-water enthalpy h' [kJ/kg]
  std::int32_t m_nBrennstoff = 0;  // row of the heat generator's fuel list
  // Second group.
  CWDouble m_NormVolumenstrom;   // standard volume flow V_N [m³/h]
  CWDouble m_BetriebsVolumen;    // operating volume flow V_B [m³/h]
  CWDouble m_Feuerungsleistung;  // firing heat input Q_F [kW]
  CWDouble m_VolumenWasser;      // specific volume of the feed water v' [dm³/kg = m³/t]
  CWDouble m_VolumenDampf;       // specific volume of the steam v'' [m³/kg]
  CWDouble m_DichteDampf;        // steam density ρ'' [kg/m³]
  CWDouble m_Verdampfung;        // heat of evaporation r [kJ/kg]

 private:
  int m_nTabellenFehler = 0;  // FEHLER_* bits of the last recalculation
};
