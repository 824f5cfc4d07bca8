// A small fuel list for the engine tests: natural gas H, heating oil EL and wood pellets.
//
// Wood pellets carry the coefficients published in EN 13384-1:2015+A1:2019, Table B.1 (f_w, f_c0..f_c3);
// their f_R (older dry/wet form, not in that table) and the natural-gas and heating-oil rows are
// derived by stoichiometric combustion of a typical composition in fuel_fixture_derivation.py (run it
// to reproduce; it also cross-checks the pellet row: f_w 128.9 against the published 127, f_c0 11.35
// against 11.6, f_c3 0.0089 against 0.0091). FS1/FS2 of heating oil are fixture numbers for the
// dew-point increase formula only.
#pragma once

#include "foundation/fuel_list.h"

namespace fixture {

inline constexpr int kErdgasNr = 1;  // fuel numbers (BRSTNR) of the fixture
inline constexpr int kHeizoelNr = 6;
inline constexpr int kPelletsNr = 17;

inline CBrennstoff Erdgas() {
  CBrennstoff b;
  b.BRSTNR = kErdgasNr;
  b.GRUPPE = 1;
  b.CO2MAX = 12.0;
  b.FR_OK = 0.0042;   // derived
  b.FR_MK = -0.0024;  // derived
  b.FW = 52.0;        // derived: CH4 92.5, C2H6 4, C3H8 1, C4H10 0.3, N2 1.2, CO2 1 % by volume
  b.FC0 = 24.6;
  b.FC1 = 0.0113;
  b.FC2 = 0.0000029;
  b.FC3 = 0.0150;
  return b;
}

inline CBrennstoff Heizoel() {
  CBrennstoff b;
  b.BRSTNR = kHeizoelNr;
  b.GRUPPE = 2;
  b.CO2MAX = 15.3;
  b.FR_OK = 0.0004;  // derived: C 86.0, H 13.6, S 0.2, O 0.2 % by mass
  b.FR_MK = -0.0030;
  b.FW = 106.0;
  b.FC0 = 13.3;
  b.FC1 = 0.0106;
  b.FC2 = -0.0000015;
  b.FC3 = 0.0095;
  b.FS1 = 10.0;  // fixture numbers for the formula test
  b.FS2 = 5.0;
  return b;
}

inline CBrennstoff Pellets() {
  CBrennstoff b;
  b.BRSTNR = kPelletsNr;
  b.GRUPPE = 3;
  b.CO2MAX = 20.7;  // derived
  b.FM1 = 6.66;     // EN 13384-1:2015+A1:2019, Table B.1
  b.FM2 = 0.060;
  b.FR_OK = -0.0008;  // derived (the published table has only the 2015 form)
  b.FR_MK = -0.0035;
  b.FW = 127.0;  // Table B.1
  b.FC0 = 11.6;  // Table B.1
  b.FC1 = 0.015;
  b.FC2 = -0.000012;
  b.FC3 = 0.0091;
  return b;
}

// Gas and oil with round test numbers for the mass-flow coefficients and the CO2 proposal
// (FX1 + FX2·log Qn), so that proposal tests can be checked by hand.
inline CBrennstoff ErdgasFuerVorschlaege() {
  CBrennstoff b = Erdgas();
  b.FM1 = 3.4;
  b.FM2 = 0.05;
  b.FX1 = 8.0;
  b.FX2 = 1.0;
  return b;
}

inline CBrennstoff HeizoelFuerVorschlaege() {
  CBrennstoff b = Heizoel();
  b.FM1 = 4.8;
  b.FM2 = 0.08;
  b.FX1 = 10.0;
  b.FX2 = 1.0;
  return b;
}

// Loads the three fuels at indices 0 (gas), 1 (oil), 2 (pellets).
inline void LadeBrennstoffe() {
  BrennstoffListe.Clear();
  BrennstoffListe.Add(Erdgas());
  BrennstoffListe.Add(Heizoel());
  BrennstoffListe.Add(Pellets());
}

inline constexpr int kErdgas = 0;
inline constexpr int kHeizoel = 1;
inline constexpr int kPellets = 2;

}  // namespace fixture
