// The gas-state record that travels along the module tree, and one single-resistance entry.
#pragma once

#include <cstdint>

#include "foundation/values.h"

class CSKopf;

// One single resistance (knee, bend, branch, Y-piece, transition ...) of a section.
//
// A plain record: seven of them make a section's resistance list and one describes the fitting
// at a module's connection. Its zeta is computed by the resistance list, not here; the typed
// values are kept so that the list's page can edit the entry in place.
class CEinzelWiderstand {
 public:
  // Entry types (m_nTyp).
  enum : std::int16_t {
    TYP_LEER = 0,
    TYP_KNIE_1 = 1,
    TYP_KNIE_2 = 2,
    TYP_BOGEN_ERSTER = 3,
    TYP_BOGEN_LETZTER = 11,
    TYP_ABZWEIG = 12,           // branch, computed by the branch formula
    TYP_HOSENSTUECK = 14,       // Y-piece (also 29 and 30)
    TYP_UEBERGANG_ERSTER = 15,  // transitions 15..18
    TYP_ERWEITERUNG = 17,       // enlargement, from the area ratio
    TYP_VERENGUNG = 18,         // contraction, from the area ratio
    TYP_KNIE_WEITERES = 19,
    TYP_PRODUKT_ERSTER = 20,  // 20..23 taken from the product table
    TYP_PRODUKT_LETZTER = 23,
    TYP_HOSENSTUECK_2 = 29,
    TYP_HOSENSTUECK_3 = 30
  };

  CEinzelWiderstand() = default;
  CEinzelWiderstand(const CEinzelWiderstand& other) { *this = other; }
  CEinzelWiderstand& operator=(const CEinzelWiderstand& other);
  ~CEinzelWiderstand() = default;

  std::int16_t m_nTyp = TYP_LEER;   // entry type, 0 = empty
  CWShort m_Anzahl;                 // number of identical pieces
  CWString m_Bezeichnung;           // text of the entry
  CWDouble m_Winkel;                // angle [°] (45 for an inserted Y-piece)
  CWDouble m_Zeta;                  // resistance coefficient of the entry (count × per piece)
  std::int32_t m_bHosenstueck = 0;  // 1 for an inserted Y-piece of type 14
  double m_dZetaStueck = 0.0;       // zeta per piece; first Y-piece parameter (10 when inserted)
  double m_dParameter2 = 0.0;       // second Y-piece parameter (90 when inserted)
  std::int32_t m_nReserviert = 0;   // kept and copied only
  std::int32_t m_bAutomatisch = 0;  // 1 = inserted automatically, 0 = entered by the user
};

// The flue-gas values of one variant at a module's outlet.
struct CGasBlock {
  double m_dCO2 = 0.0;  // CO2 content σ(CO2) [% by volume]
  double m_dH2O = 0.0;  // water-vapour content σ(H2O) [% by volume]
  double m_dR = 0.0;    // gas constant R [J/(kg·K)]
  double m_dT = 0.0;    // flue-gas temperature at the outlet [°C]
  double m_dCp = 0.0;   // specific heat c_p at that temperature [J/(kg·K)]
  double m_dC = 0.0;    // c_p coefficients c, d, e, f of the fuel (a junction mixes them)
  double m_dD = 0.0;
  double m_dE = 0.0;
  double m_dF = 0.0;
  double m_dKondMassenstrom = 0.0;  // mass flow the next condensation balance starts from [kg/s]; 0 = full flow
  double m_dLuftTemp = 0.0;         // combustion-air temperature at the upper connection [°C]
  double m_dLuftzufuhr = 0.0;       // air-supply code 1.0 / 2.0 (variant A block only)
  double m_dAlphaSpalt = 0.0;       // outer heat-transfer coefficient of the air gap [W/(m²·K)] (A only)
  double m_dZustandIndex = 0.0;     // operating-state index as a double (A only)
};

// The plain record that a module hands to the module it feeds.
//
// Each module's calculation copies the record of its feeder, changes what it changes and keeps
// the result as its own; the check pass sends the same type back down. Both calculation variants
// travel side by side, so the record holds two gas blocks and one validity flag per variant. It is
// copied field by field and owns nothing but the embedded resistance entry.
class CAbgasZustand {
 public:
  // Check entries (1-based numbers, see Pruef()).
  enum : int {
    PR_DRUCKBILANZ = 1,        // accumulated (resistance pressure − draught) [Pa]
    PR_DRUCKBILANZ_2 = 2,      // accumulated (draught − resistance pressure), other direction [Pa]
    PR_ALPHA_INNEN = 3,        // inner heat-transfer coefficient incl. condensation [W/(m²·K)]
    PR_K = 4,                  // coefficient of heat transmission [W/(m²·K)]
    PR_WANDWIDERSTAND = 5,     // thermal resistance 1/Λ [m²·K/W]
    PR_DH = 6,                 // hydraulic diameter [m]
    PR_WANDDICKE = 7,          // wall thickness [m]
    PR_ALPHA_AUSSEN = 8,       // outer heat-transfer coefficient [W/(m²·K)]
    PR_T_AUSTRITT = 9,         // outlet temperature [°C]
    PR_RAUHIGKEIT = 10,        // wall roughness [m]
    PR_WIRKSAME_HOEHE = 11,    // accumulated effective height [m]
    PR_TAUPUNKT = 12,          // dew point [°C]
    PR_WRZ_WERT = 13,          // value written by the heat generator
    PR_W_MITTEL = 14,          // mean velocity [m/s]
    PR_W_AUSTRITT = 15,        // velocity at the outlet [m/s]
    PR_DRUCK_SUMME = 16,       // total (resistance pressure − draught) [Pa]
    PR_LUFTDRUCK = 17,         // check value 2: accumulated combustion-air side pressure [Pa]
    PR_LUFTDRUCK_2 = 18,       // second sum of the air-side pressures [Pa]
    PR_LUFTTEMP_REFERENZ = 19  // reference combustion-air temperature at the air inlet [°C]
  };
  static constexpr int PRUEF_ANZAHL = 19;

  // Connection kinds (m_nAnschlussArt).
  enum : std::int32_t { ANSCHLUSS_KEIN = 0, ANSCHLUSS_DURCHGANG = 1, ANSCHLUSS_ABZWEIG = 2 };

  CAbgasZustand() = default;
  CAbgasZustand(const CAbgasZustand& other) { *this = other; }
  CAbgasZustand& operator=(const CAbgasZustand& other);
  ~CAbgasZustand() = default;

  // Variant selector as passed down the walks: nonzero = variant A, 0 = variant B.
  CGasBlock& Gas(int variante) { return variante ? m_Gas[0] : m_Gas[1]; }
  const CGasBlock& Gas(int variante) const { return variante ? m_Gas[0] : m_Gas[1]; }
  std::uint8_t& VariantenFlag(int variante) { return variante ? m_bVarianteA : m_bVarianteB; }
  std::uint8_t VariantenFlag(int variante) const { return variante ? m_bVarianteA : m_bVarianteB; }
  // Check entry by its number 1..19.
  double& Pruef(int nr) { return m_dPruef[nr - 1]; }
  double Pruef(int nr) const { return m_dPruef[nr - 1]; }

  // The pressures the chimney top judges. They are the accumulated check entries and not fields
  // of their own, so whatever the chain writes (the heat generator starts the required pressure
  // with the appliance's draught requirement, connecting pieces add their net resistance to it,
  // chimney sections add their net draught, air ducts their air-side pressure) is what the top
  // reads, in the calculation pass and in the check pass alike.
  // Available draught, accumulated over the chimney sections [Pa] (check entry 2).
  double& Zug() { return Pruef(PR_DRUCKBILANZ_2); }
  double Zug() const { return Pruef(PR_DRUCKBILANZ_2); }
  // Required pressure: draught requirement plus the accumulated connecting-piece balance [Pa]
  // (check entry 1).
  double& DruckBedarf() { return Pruef(PR_DRUCKBILANZ); }
  double DruckBedarf() const { return Pruef(PR_DRUCKBILANZ); }
  // Accumulated pressure of the combustion-air side [Pa] (check entry 17).
  double& LuftseitenDruck() { return Pruef(PR_LUFTDRUCK); }
  double LuftseitenDruck() const { return Pruef(PR_LUFTDRUCK); }

  // Gas blocks: [0] variant A, [1] variant B.
  CGasBlock m_Gas[2];
  // Check block, entry n at index n − 1.
  double m_dPruef[PRUEF_ANZAHL] = {};

  // Flow block.
  double m_dQuerschnitt = 0.0;        // flow area at the outlet [m²]
  double m_dLuftQuerschnitt = 0.0;    // area of the air gap [m²], 0 without
  double m_dMassenstrom = 0.0;        // flue-gas mass flow [kg/s]
  double m_dZusatzMassenstrom = 0.0;  // additional mass flow [kg/s]
  double m_dLuftMassenstrom = 0.0;    // combustion-air mass flow [kg/s]
  double m_dWrzWerte[5] = {};         // heat-generator values handed to the chain
  std::int32_t m_nBrennstoff = 0;     // 0-based index into BrennstoffListe
  std::int32_t m_nFeuchte = 0;        // 1 dry, 2 wet operation of the writing section

  // Connection block.
  double m_dAnschlussWert = 0.0;  // last argument of the junction zeta formulas
  std::int32_t m_nAnschlussArt = ANSCHLUSS_KEIN;
  CEinzelWiderstand m_Anschluss;           // fitting at the connection
  double m_dAnschlussMassenstrom = 0.0;    // mass flow of the module [kg/s]
  double m_dAndererMassenstrom = 0.0;      // mass flow of the other inlet [kg/s]
  double m_dAnschlussFlaeche = 0.0;        // area of the module [m²]
  double m_dAndereFlaeche = 0.0;           // area of the other inlet [m²]
  double m_dAnschlussGeschw = 0.0;         // velocity [m/s]
  double m_dAnschlussDichte = 0.0;         // density [kg/m³]
  std::int32_t m_nAnschlussWerte[4] = {};  // flags and a document value of the heat generator
  double m_dLuftAnschluss[7] = {};         // air-side values at the connection
  CSKopf* m_pSKopf = nullptr;              // chimney top, not owned

  // Further values read by the chimney top's evaluation.
  double m_dTaupunktZuschlag = 0.0;  // addition to the dew point for the limit temperature [K]
  double m_dUmgebungsTemp = 0.0;     // ambient air temperature at the top, written by the top [°C]

  // Trailer.
  std::uint32_t m_nPruefFlags = 0;  // nonzero = all checks of the subtree passed
  std::uint8_t m_bVarianteB = 1;    // 1 = variant B calculated successfully
  std::uint8_t m_bVarianteA = 1;    // 1 = variant A calculated successfully
  std::uint8_t m_bIteration = 0;    // 1 = the driver iterates the combustion-air temperatures
};
