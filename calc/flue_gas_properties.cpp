/*
 * Computes flue-gas properties as a chain of small formulas that pass intermediate results through
 * the typed members of one record. Each step reads what earlier ones stored, so order matters: gas
 * constant before density, density before velocity, then velocity, density and viscosity before
 * Reynolds. The friction coefficients for the rough and the smooth wall both need Reynolds, and
 * Nusselt needs both of them and Prandtl. Fuel coefficients come from the fuel list and air data
 * from the linked site or a default one. Copying and storing walk the same values through a table
 * of member pointers.
 */
#include "calc/flue_gas_properties.h"

#include <algorithm>
#include <cmath>

#include "calc/basic_data.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace {

// Gas constant of air in the air-density formula of the heat generator [J/(kg·K)].
// Dew-point formula of EN 13384-1: t_p = A / (B − ln p_D) − C, p_D in Pa.
constexpr double kTaupunktA = 4077.9;
constexpr double kTaupunktB = 23.6448;
constexpr double kTaupunktC = 236.67;
// Water vapour from the humidity of the combustion air [% by volume].
// Floors of the DIN correction.
constexpr double kMinGeschwindigkeit = 0.5;  // [m/s]
constexpr double kMinAlphaInnen = 4.0;       // [W/(m²·K)], multiple occupancy only
// The friction formula always treats the flow as at least critical.
constexpr double kReibungReMin = 2300.0;
// Bounds the fixed-point iteration, so that input which never settles still ends.
constexpr int kReibungMaxDurchlaeufe = 50;

using Wert = CWDouble CStoff::*;
// The position in this table is the value's number. Assignment and Serialize split it into the
// ranges 0 to 22 and 23 to 41, so moving an entry changes the file layout as well as the copy
// rule.
constexpr Wert kWerte[CStoff::WERTE_ANZAHL] = {&CStoff::m_Reserve0,
                                               &CStoff::m_Cp,
                                               &CStoff::m_R,
                                               &CStoff::m_H2O,
                                               &CStoff::m_Taupunkt,
                                               &CStoff::m_KondLaenge,
                                               &CStoff::m_TaupunktErh,
                                               &CStoff::m_Lambda,
                                               &CStoff::m_Eta,
                                               &CStoff::m_Rho,
                                               &CStoff::m_W,
                                               &CStoff::m_Re,
                                               &CStoff::m_Pr,
                                               &CStoff::m_Nu,
                                               &CStoff::m_AlphaI,
                                               &CStoff::m_Psi,
                                               &CStoff::m_PsiGlatt,
                                               &CStoff::m_PD,
                                               &CStoff::m_RhoE,
                                               &CStoff::m_WE,
                                               &CStoff::m_RhoA,
                                               &CStoff::m_WA,
                                               &CStoff::m_Reserve22,
                                               &CStoff::m_RhoL,
                                               &CStoff::m_WL,
                                               &CStoff::m_LambdaL,
                                               &CStoff::m_EtaL,
                                               &CStoff::m_ReL,
                                               &CStoff::m_PrL,
                                               &CStoff::m_NuL,
                                               &CStoff::m_SpaltKorrektur,
                                               &CStoff::m_NuSpalt,
                                               &CStoff::m_AlphaAL,
                                               &CStoff::m_AlphaIL,
                                               &CStoff::m_Reserve34,
                                               &CStoff::m_PsiGlattL,
                                               &CStoff::m_PsiL,
                                               &CStoff::m_CpL,
                                               &CStoff::m_RhoLE,
                                               &CStoff::m_WLE,
                                               &CStoff::m_RhoLA,
                                               &CStoff::m_WLA};

// The site the formulas fall back on when no basic data are set: the default height with its
// computed air data, so that a record used before its owner links it never divides by zero.
const CGrunddaten& StandardGrunddaten() {
  static const CGrunddaten g = [] {
    CGrunddaten d;
    d.BerechneLuftdaten();
    return d;
  }();
  return g;
}

}  // namespace

CStoff::CStoff(CGrunddaten* grunddaten) : m_pGrunddaten(grunddaten) {
  m_bDinKorrektur = plat::GetProfileInt("Global", "DinKorrektur", 1) != 0 ? 1 : 0;
}

// Values 0 to 22 are assigned as whole typed values, the air-side values from 23 on by number
// only. The DIN switch is not assigned; the target keeps its own. The site pointer is shared, not
// duplicated.
CStoff& CStoff::operator=(const CStoff& other) {
  if (this == &other) return *this;
  for (int i = 0; i <= 22; ++i) this->*kWerte[i] = other.*kWerte[i];
  m_nFeuchte = other.m_nFeuchte;
  m_bReMin = other.m_bReMin;
  m_pGrunddaten = other.m_pGrunddaten;
  m_nBetriebsFlags = other.m_nBetriebsFlags;
  m_bReibungOffen = other.m_bReibungOffen;
  // Writing only m_dWert leaves the other attributes of the target's typed values as they were.
  for (int i = 23; i < WERTE_ANZAHL; ++i) (this->*kWerte[i]).m_dWert = (other.*kWerte[i]).m_dWert;
  return *this;
}

CWDouble& CStoff::StoffWert(int nr) { return this->*kWerte[nr]; }
const CWDouble& CStoff::StoffWert(int nr) const { return this->*kWerte[nr]; }

const CGrunddaten& CStoff::Grunddaten() const { return m_pGrunddaten ? *m_pGrunddaten : StandardGrunddaten(); }

const CBrennstoff& CStoff::Brennstoff(int index) {
  const CBrennstoff* b = BrennstoffListe.Get(index);
  if (!b) throw NoSolutionError("CStoff", {}, "Brennstoff " + std::to_string(index) + " ist nicht geladen");
  return *b;
}

// Every mode other than TROCKEN takes the wet coefficient. With zero CO2 the factor is 1 and R
// equals the R_L of the site.
double CStoff::BerechneGaskonstante(int brennstoff, double co2) {
  const CBrennstoff& b = Brennstoff(brennstoff);
  const double fr = (m_nFeuchte == TROCKEN) ? b.FR_OK : b.FR_MK;
  m_R.m_dWert = (1.0 + fr * co2) * Grunddaten().GetRL();
  return m_R.m_dWert;
}

// Computes R in both modes by switching m_nFeuchte, which BerechneGaskonstante reads, and then
// picks or blends. On return m_nFeuchte holds the mode of the result, so later calls of
// BerechneGaskonstante follow it.
double CStoff::BerechneGaskonstanteGemischt(double laenge, int brennstoff, double co2) {
  const std::int32_t modus = m_nFeuchte;
  m_nFeuchte = TROCKEN;
  const double rTrocken = BerechneGaskonstante(brennstoff, co2);
  m_nFeuchte = NASS;
  const double rNass = BerechneGaskonstante(brennstoff, co2);
  m_nFeuchte = modus;

  const double lk = m_KondLaenge.m_dWert;
  // Condensation from the inlet on means the whole section counts as wet.
  if (lk <= 0.0) {
    m_nFeuchte = NASS;
    m_R.m_dWert = rNass;
  } else if (laenge <= lk) {
    m_nFeuchte = TROCKEN;
    m_R.m_dWert = rTrocken;
  } else {
    m_nFeuchte = NASS;
    // Mean weighted by length: a 4 m section with a condensation length of 1 m takes three parts
    // wet R and one part dry R, divided by 4.
    m_R.m_dWert = (rNass * (laenge - lk) + rTrocken * lk) / laenge;
  }
  return m_R.m_dWert;
}

double CStoff::BerechneWasserdampf(int brennstoff, double co2) {
  const CBrennstoff& b = Brennstoff(brennstoff);
  // Without CO2 there is no combustion water, only the humidity of the air.
  if (co2 <= 0.0)
    m_H2O.m_dWert = phys::kAirWaterVapour;
  else
    m_H2O.m_dWert = 100.0 / (b.FW / co2 + 1.0) + phys::kAirWaterVapour;
  return m_H2O.m_dWert;
}

void CStoff::BerechneTaupunkt() {
  // Without water vapour ln 0 would push the formula to −236.67 °C, so the dew point is set to 0
  // and m_PD stays untouched.
  if (m_H2O.m_dWert == 0.0) {
    m_Taupunkt.m_dWert = 0.0;
    return;
  }
  m_PD.m_dWert = m_H2O.m_dWert / 100.0 * Grunddaten().GetLuftdruck();
  // 10 % vapour at 100000 Pa gives p_D = 10000 Pa, ln p_D = 9.210 and a dew point of about 45.8
  // °C.
  m_Taupunkt.m_dWert = kTaupunktA / (kTaupunktB - std::log(m_PD.m_dWert)) - kTaupunktC;
}

// Only stores the increase; m_Taupunkt is not changed, so a caller that wants the raised dew point
// has to add the two.
double CStoff::SetzeAusStofftabelle(int brennstoff) {
  const CBrennstoff& b = Brennstoff(brennstoff);
  if (Grunddaten().Dokument().GetEN13384A3() != 0 && b.GRUPPE == 1)
    m_TaupunktErh.m_dWert = 0.0;
  else
    m_TaupunktErh.m_dWert = b.FS1 + b.FS2 * std::log(2.0);
  return m_TaupunktErh.m_dWert;
}

// Needs a nonzero m_R from one of the gas-constant methods. For example, 96000 Pa with R = 300 at
// 126.85 °C (400 K) gives 0.8 kg/m³.
double CStoff::BerechneDichte(double t) {
  m_Rho.m_dWert = Grunddaten().GetLuftdruck() / (m_R.m_dWert * phys::Kelvin(t));
  return m_Rho.m_dWert;
}

double CStoff::BerechneLuftdichte(double tL) {
  m_RhoL.m_dWert = Grunddaten().GetLuftdruck() / (phys::kGasConstantAir * phys::Kelvin(tL));
  return m_RhoL.m_dWert;
}

// Divides by the area and by m_Rho, so both must be nonzero and BerechneDichte must have run for
// the wanted temperature.
double CStoff::BerechneGeschwindigkeit(double m, double a) {
  m_W.m_dWert = m / a / m_Rho.m_dWert;
  return m_W.m_dWert;
}

double CStoff::BerechneViskositaet(double t) {
  m_Eta.m_dWert = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
  return m_Eta.m_dWert;
}

double CStoff::BerechneReynolds(double dh, double, double) {
  double w = m_W.m_dWert;
  // The floor acts on the local copy only; m_W keeps the real velocity. With w = 0.2, D_h = 0.2, ρ
  // = 0.8 and η = 2e-5 the result is 4000 instead of 1600.
  if (m_bDinKorrektur && w < kMinGeschwindigkeit) w = kMinGeschwindigkeit;
  double re = w * dh * m_Rho.m_dWert / m_Eta.m_dWert;
  const double reMin = Grunddaten().GetReynoldsMin();
  if (m_bDinKorrektur && re < reMin) {
    re = reMin;
    // Reports the Reynolds floor alone; a raised velocity does not set it.
    m_bReMin = 1;
  } else {
    m_bReMin = 0;
  }
  m_Re.m_dWert = re;
  return re;
}

double CStoff::BerechneWaermeleitfaehigkeit(double t) {
  m_Lambda.m_dWert = 0.0223 + 6.5e-5 * t;
  return m_Lambda.m_dWert;
}

// With zero CO2 the fuel terms vanish and the polynomial for air remains.
double CStoff::BerechneCp(double t, double co2, double c, double d, double e, double f) {
  m_Cp.m_dWert = ((c + d * t + e * t * t) * co2 + 1011.0 + 0.05 * t + 0.0003 * t * t) / (1.0 + f * co2);
  return m_Cp.m_dWert;
}

// Viscosity, c_p and conductivity must already belong to the same temperature.
double CStoff::BerechnePrandtl() {
  m_Pr.m_dWert = m_Eta.m_dWert * m_Cp.m_dWert / m_Lambda.m_dWert;
  return m_Pr.m_dWert;
}

double CStoff::BerechneNusselt(double dh, double laenge) {
  // Below Re ≈ 316 the correlation turns negative; a negative heat transfer would make the gas
  // heat up on its way through a cold wall, so the number is held at 0 (no transfer) instead.
  const double reTerm = std::max(0.0, std::pow(m_Re.m_dWert, 0.8) - 100.0);
  // The last factor raises the transfer in short sections: it is 2 when the length equals D_h and
  // approaches 1 as the length grows.
  m_Nu.m_dWert = std::pow(m_Psi.m_dWert / m_PsiGlatt.m_dWert, 0.67) * 0.0214 * reTerm * std::pow(m_Pr.m_dWert, 0.4) *
                 (1.0 + std::pow(dh / laenge, 0.67));
  return m_Nu.m_dWert;
}

double CStoff::BerechneAlphaInnen(double dh, double) {
  double alpha = m_Nu.m_dWert * m_Lambda.m_dWert / dh;
  // The document is asked only when α_i is below the floor. m_Nu is left as calculated, so it may
  // no longer match a raised α_i.
  if (m_bDinKorrektur && alpha < kMinAlphaInnen && Grunddaten().Dokument().IstMehrfach()) alpha = kMinAlphaInnen;
  m_AlphaI.m_dWert = alpha;
  return alpha;
}

// Solves the implicit equation by feeding ψ back into its right-hand side until two successive
// values agree after rounding. For Re = 10000 and a smooth wall ψ runs 0.00002, 0.160, 0.024,
// 0.032 and settles near 0.031.
double CStoff::BerechneReibungszahl(double dh, double rauhigkeit) {
  const double re = std::max(m_Re.m_dWert, kReibungReMin);
  // The start value must be above 0, because the first pass divides by its square root.
  double psi = 0.00002;
  double psiAlt = 0.0;
  bool eingependelt = false;
  for (int i = 0; i < kReibungMaxDurchlaeufe; ++i) {
    if (RoundTo(psi, 100000.0) == RoundTo(psiAlt, 100000.0)) {
      eingependelt = true;
      break;
    }
    psiAlt = psi;
    const double n = -2.0 * std::log10(2.51 / (re * std::sqrt(psi)) + rauhigkeit / (3.71 * dh));
    psi = 1.0 / (n * n);
  }
  // The loop compares before each pass, so the result of the last allowed pass is still unchecked
  // here.
  if (!eingependelt) eingependelt = RoundTo(psi, 100000.0) == RoundTo(psiAlt, 100000.0);
  m_bReibungOffen = eingependelt ? 0 : 1;
  // Roughness of exactly 0 selects the smooth result. BerechneNusselt divides by it, so a smooth
  // call must come before.
  if (rauhigkeit == 0.0)
    m_PsiGlatt.m_dWert = psi;
  else
    m_Psi.m_dWert = psi;
  return psi;
}

// Reading and writing share one fixed sequence, which departs from the value numbers: 5 has its
// own version gate and 6 follows the flags. Fields that an older document lacks keep their present
// contents.
void CStoff::Serialize(plat::Archive& ar) {
  const bool laden = ar.IsLoading();
  for (int i = 0; i <= 4; ++i) StoffWert(i).Serialize(ar);
  if (DokumentVersionAb(ar, 40)) m_KondLaenge.Serialize(ar);
  for (int i = 7; i <= 22; ++i) StoffWert(i).Serialize(ar);
  if (laden) {
    ar >> m_nFeuchte;
    if (DokumentVersionAb(ar, 2)) ar >> m_bReMin;
    if (DokumentVersionAb(ar, 77)) ar >> m_nBetriebsFlags;
  } else {
    // Must match the order of the reads above.
    ar << m_nFeuchte << m_bReMin << m_nBetriebsFlags;
  }
  if (DokumentVersionAb(ar, 53)) m_TaupunktErh.Serialize(ar);
  if (DokumentVersionAb(ar, 79))
    for (int i = 23; i < WERTE_ANZAHL; ++i) StoffWert(i).Serialize(ar);
}
