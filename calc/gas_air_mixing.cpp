/*
 * Works out temperature, water vapour and CO2 of flue gas joined by air from its arguments alone.
 */
#include "calc/gas_air_mixing.h"

#include "foundation/physical_constants.h"

GasLuftMischung MischeAbgasMitLuft(const CGasBlock& gas, double mGas, double mLuft, double cpLuft, double tLuft,
                                   double rLuft) {
  GasLuftMischung r;
  // Equal heat capacity flows at 200 °C and 0 °C give 100 °C; both flows must not be zero.
  r.t = (cpLuft * mLuft * phys::Kelvin(tLuft) + gas.m_dCp * mGas * phys::Kelvin(gas.m_dT)) /
            (cpLuft * mLuft + gas.m_dCp * mGas) -
        phys::kKelvinOffset;
  r.h2o = (gas.m_dH2O * gas.m_dR * mGas + phys::kAirWaterVapour * rLuft * mLuft) / (gas.m_dR * mGas + rLuft * mLuft);
  const double trockenGas = (100.0 - gas.m_dH2O) * gas.m_dR * mGas;
  r.co2 = gas.m_dCO2 * trockenGas / (trockenGas + (100.0 - r.h2o) * rLuft * mLuft);
  return r;
}
