// The process-wide list of the active fuels.
//
// The flue-gas formulas, the chimney designation and the air admixtures read the fuel
// coefficients by index many times per calculation, so the active fuels of the document's
// fuel-list kind are copied once from the fuel table into this fixed list (at program start and
// whenever another document becomes current). The list has a fixed capacity; entries are
// addressed 0-based, and a fuel number that is not loaded has no index (-1).
#pragma once

#include <cstdint>

// One fuel with the coefficients of the flue-gas formulas, named after the fuel table's columns.
struct CBrennstoff {
  double CO2MAX = 0.0;      // maximum CO2 content σ(CO2)max [%]
  double FM1 = 0.0;         // mass-flow coefficient f_m1 [g·%/(kW·s)]
  double FM2 = 0.0;         // mass-flow coefficient f_m2 [g/(kW·s)]
  double FR_OK = 0.0;       // gas-constant factor f_R, dry operation [1/%]
  double FR_MK = 0.0;       // gas-constant factor f_R, wet operation [1/%]
  double FC0 = 0.0;         // specific-heat coefficient f_c0 [J/(kg·K·%)]
  double FC1 = 0.0;         // specific-heat coefficient f_c1 [J/(kg·K²·%)]
  double FC2 = 0.0;         // specific-heat coefficient f_c2 [J/(kg·K³·%)]
  double FC3 = 0.0;         // specific-heat coefficient f_c3 [1/%]
  double FW = 0.0;          // water-content factor f_w [%]
  std::int32_t GRUPPE = 0;  // fuel group
  double FX1 = 0.0;         // further coefficients of the fuel table
  double FX2 = 0.0;
  double FX3 = 0.0;
  double FS1 = 0.0;         // dew-point increase coefficient [K]
  double FS2 = 0.0;         // dew-point increase coefficient [K]
  std::int32_t RESID = 0;   // string number of the display name for the list's kind
  std::int32_t ATMO = 0;    // atmospheric-burner flag of the fuel table
  std::int32_t BRSTNR = 0;  // fuel number
  double HU = 0.0;          // net calorific value of the fuel table
};

class CBrennstoffListe {
 public:
  static constexpr int MAX_EINTRAEGE = 30;

  // Empties the list (last index -1).
  void Clear();
  // Appends an entry; false when the list is full (the entry is not taken).
  bool Add(const CBrennstoff& eintrag);
  // Index of the first entry with the fuel number, searched from index 0; -1 when none has it.
  int Find(int brstnr) const;
  // The entry at a 0-based index, or nullptr outside 0 .. last index.
  const CBrennstoff* Get(int index) const;
  // Number of entries (last index + 1).
  int Anzahl() const { return m_nLetzter + 1; }
  std::int16_t GetLetzterIndex() const { return m_nLetzter; }

 private:
  std::int16_t m_nLetzter = -1;  // index of the last entry, -1 when empty
  CBrennstoff m_Eintraege[MAX_EINTRAEGE];
};

// The one list of the program.
extern CBrennstoffListe BrennstoffListe;
