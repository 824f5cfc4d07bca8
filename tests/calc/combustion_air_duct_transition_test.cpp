// Transitions of a combustion-air duct: the duct's automatic transition terms are formed against
// the neighbouring sections of the air path only. A stove's 50 mm air intake on a flue of any
// width loses exactly its friction and its entered single resistances.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/combustion_air_duct.h"
#include "calc/gas_state.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"

namespace {

double Flaeche(double d) { return phys::kPi / 4 * d * d; }

// Colebrook-White solved by plain fixed-point iteration.
double Colebrook(double re, double r, double d) {
  double l = 0.02;
  for (int i = 0; i < 200; ++i) {
    const double x = -2 * std::log10(2.51 / (re * std::sqrt(l)) + r / 3.71 / d);
    l = 1 / (x * x);
  }
  return l;
}

// Loss of a round duct [Pa] from friction and the coefficient sum `zeta` alone, with S_E = 1.2,
// air at t [°C] and pressure pL [Pa], mass flow m [kg/s].
double ReibungUndEinzelwiderstaende(double d, double l, double r, double zeta, double m, double t, double pL) {
  const double rho = pL / (288 * (t + 273.15));
  const double w = m / Flaeche(d) / rho;
  const double eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
  const double re = w * d * rho / eta;
  return 1.2 * (l * Colebrook(re, r, d) / d + zeta) * rho / 2 * w * w;
}

// A 50 mm duct, 1.5 m long, with two entered 90° bends of ζ = 0.6 and a grille of ζ = 1.0.
void SetzeLeitung(CVerbLuft& luft) {
  luft.m_QForm.m_nWert = 0;
  luft.m_Dh.m_dWert = 0.05;
  luft.m_A.m_dWert = Flaeche(0.05);
  luft.m_U.m_dWert = phys::kPi * 0.05;
  luft.m_L.m_dWert = 1.5;
  luft.m_r.m_dWert = 0.001;
  luft.m_Tl.m_dWert = 15.0;
  luft.m_Zeta.m_Eintrag[0].m_Anzahl.m_nWert = 2;
  luft.m_Zeta.m_Eintrag[0].m_Zeta.m_dWert = 2 * 0.6;  // an entry holds the ζ of all its pieces
  luft.m_Zeta.m_Eintrag[1].m_Anzahl.m_nWert = 1;
  luft.m_Zeta.m_Eintrag[1].m_Zeta.m_dWert = 1.0;
}

constexpr double kZetaEingegeben = 2 * 0.6 + 1.0;
constexpr double kLuftdruck = 96000.0;  // [Pa]
constexpr double kMassenstrom = 0.006;  // [kg/s] combustion air of a small stove

struct Fall {
  const char* name;
  double dFlue;        // flue diameter carried by the gas state [m]
  double dLuftVorher;  // air-side area's diameter of the module the gas comes from [m], 0: none
};

// The installation room's duct of a stove: the gas state it receives is the chimney top's.
TEST(CombustionAirDuctTransition, RoomDuctLosesOnlyFrictionAndEnteredResistancesWhateverTheFlue) {
  const Fall faelle[] = {
      {"100 mm flue", 0.10, 0.0},
      {"150 mm flue", 0.15, 0.0},
      {"flue as wide as the duct", 0.05, 0.0},
      {"concentric flue with its own air gap", 0.10, 0.16},
  };
  const double erwartet =
      RoundTo(ReibungUndEinzelwiderstaende(0.05, 1.5, 0.001, kZetaEingegeben, kMassenstrom, 15.0, kLuftdruck), 100);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CAufBauE aufbau;
    aufbau.m_Grunddaten.m_dAktDruck = kLuftdruck;
    CAufRaum raum;
    raum.m_ZuluftArt.m_nWert = CAufRaum::ZULUFT_LEITUNG;
    SetzeLeitung(raum.m_Leitung);
    CAbgasZustand g;
    g.m_dLuftMassenstrom = kMassenstrom;
    g.m_dQuerschnitt = Flaeche(f.dFlue);
    g.m_dLuftQuerschnitt = f.dLuftVorher > 0 ? Flaeche(f.dLuftVorher) : 0.0;
    const double pB = raum.GetPL(g, &aufbau);
    // Colebrook to machine precision against the duct's 5-decimal loop, then rounded to 0.01 Pa.
    EXPECT_NEAR(pB, erwartet, 0.011);
    EXPECT_NEAR(raum.m_Leitung.m_SummeZeta.m_dWert, kZetaEingegeben, 1e-12);
  }
}

// The air side of a section: a change of width between consecutive air-path sections still
// forms its transition, the flue's cross-section never does.
TEST(CombustionAirDuctTransition, SectionDuctFormsTransitionsAlongTheAirPathOnly) {
  CAufBauE aufbau;
  aufbau.m_Grunddaten.m_dAktDruck = kLuftdruck;
  auto rechne = [&](double dFlue, double folge, double vorher, double& summeZeta) {
    CVerbLuft luft(&aufbau);
    SetzeLeitung(luft);
    luft.m_FolgeQuerschnitt.m_dWert = folge;
    CAbgasZustand g;
    g.m_dLuftMassenstrom = kMassenstrom;
    g.m_dQuerschnitt = Flaeche(dFlue);
    g.m_dLuftQuerschnitt = vorher;
    const double p = luft.BerechneDruck(g, -1);
    summeZeta = luft.m_SummeZeta.m_dWert;
    return p;
  };
  double zGlatt = 0, zFlue = 0, zEng = 0, zWeit = 0;
  const double glatt = rechne(0.05, 0.0, 0.0, zGlatt);
  const double breiterFlue = rechne(0.20, 0.0, 0.0, zFlue);
  EXPECT_NEAR(zGlatt, kZetaEingegeben, 1e-12);
  EXPECT_EQ(breiterFlue, glatt);
  EXPECT_NEAR(zFlue, kZetaEingegeben, 1e-12);
  // Air arriving from a wider air-side section contracts into the duct.
  const double eng = rechne(0.05, Flaeche(0.1), 0.0, zEng);
  EXPECT_GT(zEng, kZetaEingegeben);
  EXPECT_GT(eng, glatt);
  // Air leaving into a wider air-side section widens out of it.
  const double weit = rechne(0.05, 0.0, Flaeche(0.1), zWeit);
  EXPECT_GT(zWeit, kZetaEingegeben);
  EXPECT_GT(weit, glatt);
}

}  // namespace
