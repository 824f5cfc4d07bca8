// What the flue gas becomes where air joins it (secondary air, exhaust air, an exhaust-air valve):
// free functions over plain values.
#pragma once

#include "calc/gas_state.h"

// c_p of air at t [°C] in J/(kg·K).
inline double CpLuft(double t) { return 1011.0 + 0.05 * t + 0.0003 * t * t; }

// The mixture of flue gas and air.
struct GasLuftMischung {
  double t = 0.0;    // temperature [°C]
  double h2o = 0.0;  // water-vapour content σ(H2O) [% by volume]
  double co2 = 0.0;  // CO2 content σ(CO2) [% by volume]
};

// Flue gas `gas` (its c_p, t, σ(H2O), σ(CO2) and R) of mass flow mGas [kg/s] mixed with mLuft [kg/s]
// of air at tLuft [°C] with c_p cpLuft [J/(kg·K)] and gas constant rLuft [J/(kg·K)]. The
// temperature follows from the heat balance (in kelvin); the contents from the volume shares
// (mass · R), where the air brings its own water vapour (phys::kAirWaterVapour) and no CO2.
GasLuftMischung MischeAbgasMitLuft(const CGasBlock& gas, double mGas, double mLuft, double cpLuft, double tLuft,
                                   double rLuft);
