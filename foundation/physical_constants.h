// The physical constants of the flue-gas calculation, each defined here and nowhere else.
//
// Every value states its unit and where it comes from. Values that EN 13384-1 fixes are taken as
// the standard writes them (g = 9.81, not 9.80665), so that hand calculations after the standard
// and our results agree to the last digit.
#pragma once

namespace phys {

// Offset between the Celsius and the Kelvin scale: T [K] = t [°C] + 273.15 (definition of the
// Celsius scale, ITS-90).
inline constexpr double kKelvinOffset = 273.15;  // [K]

// Gravitational acceleration as EN 13384-1 uses it for draught and pressure with height.
inline constexpr double kGravity = 9.81;  // [m/s²]

// Gas constant of the outside (combustion) air R_L after EN 13384-1 (moist air; dry air would be
// 287.05). The basic data start with it and may be edited; the air density ρ_L always uses it.
inline constexpr double kGasConstantAir = 288.0;  // [J/(kg·K)]

// Air pressure at sea level from which EN 13384-1 derives the pressure at the site's height:
// p_L = 97000 · exp(−g · z / (R_L · T_L)).
inline constexpr double kReferencePressure = 97000.0;  // [Pa]

// Stefan–Boltzmann constant, rounded to three digits as EN 13384-1 gives it for the radiation
// between the inner and outer wall of an air gap.
inline constexpr double kStefanBoltzmann = 5.67e-8;  // [W/(m²·K⁴)]

// Latent heat of evaporation of water, the rounded value the condensation balance uses.
inline constexpr double kLatentHeatWater = 2.5e6;  // [J/kg]

// Water vapour that the humidity of the combustion air brings into the flue gas, as a share of
// the volume (a fixed assumption of EN 13384-1 for the outside air).
inline constexpr double kAirWaterVapour = 1.1;  // [% by volume]

// π to ten digits. All cross-sections, perimeters and angles of the calculation use this value,
// so that areas match the ones printed in earlier reports exactly (std::numbers::pi would move the
// seventh digit of some results).
inline constexpr double kPi = 3.141592654;

// T [K] for t [°C].
inline constexpr double Kelvin(double celsius) { return celsius + kKelvinOffset; }

}  // namespace phys
