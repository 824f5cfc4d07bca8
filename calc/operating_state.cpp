/*
 * Works out the heat loss, temperatures, pressures and condensation of one section and keeps every
 * result in the record itself. Most formulas take their inputs from fields that earlier calls have
 * filled, so order matters: the gas properties and inner heat transfer come first, then k, the
 * cooling number, and from that the mean and outlet temperatures. The total pressure loss likewise
 * needs the friction, velocity and junction terms beforehand. The condensation model replaces k,
 * the cooling number, the temperatures, the density and the velocity with its own stepwise
 * results, and a wrapper puts them back if it fails. Copying and file storage address many of the
 * values by number.
 */
#include "calc/operating_state.h"

#include <cmath>
#include <stdexcept>

#include "calc/basic_data.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace {

// Condensation model constants.
constexpr double kKondStartGrenze = 80.0;      // inlet temperature from which nothing condenses [°C]
constexpr double kKondMaxSchritt = 0.05;       // longest step of the stepwise balance [m]
constexpr double kRWasserdampfModell = 496.0;  // divisor turning the vapour ratio into a mass ratio
// Limit on the passes spent on the wall temperature of one step, restarts included; reaching it
// raises NoSolutionError.
constexpr int kKondMaxIterationen = 10000;

// The texts of the operating-state description; the literal is used when the string table lacks
// the number, so a description is never empty.
using Wert = CWDouble CRechnen::*;
// Values 1..15 and 31..52 (the layer arrays and the kernel array are mapped separately).
constexpr Wert kWerte1bis15[15] = {&CRechnen::m_KWert,        &CRechnen::m_KWertAussen,  &CRechnen::m_Abkuehlzahl,
                                   &CRechnen::m_TMittel,      &CRechnen::m_TAustritt,    &CRechnen::m_TEintritt,
                                   &CRechnen::m_TOberflaeche, &CRechnen::m_DruckReibung, &CRechnen::m_PR,
                                   &CRechnen::m_PH,           &CRechnen::m_PG,           &CRechnen::m_P13,
                                   &CRechnen::m_P23,          &CRechnen::m_Zeta23,       &CRechnen::m_Zeta13};
// The position in this table is the value number minus 31, so 43 picks index 12, m_KernB43. Moving
// an entry would change what assignment and the file loops reach under that number.
constexpr Wert kWerte31bis52[22] = {&CRechnen::m_TWandEintritt,
                                    &CRechnen::m_TWandAustritt,
                                    &CRechnen::m_TPosition,
                                    &CRechnen::m_TWandPosition,
                                    &CRechnen::m_WandWiderstand,
                                    &CRechnen::m_LuftWert36,
                                    &CRechnen::m_LuftWert37,
                                    &CRechnen::m_TLuftMittel,
                                    &CRechnen::m_TLuftAustritt,
                                    &CRechnen::m_TLuftEintritt,
                                    &CRechnen::m_LuftWert41,
                                    &CRechnen::m_Luftzufuhr,
                                    &CRechnen::m_KernB43,
                                    &CRechnen::m_KernB44,
                                    &CRechnen::m_Zeta23L,
                                    &CRechnen::m_Zeta13L,
                                    &CRechnen::m_PHL,
                                    &CRechnen::m_PGL,
                                    &CRechnen::m_P13L,
                                    &CRechnen::m_P23L,
                                    &CRechnen::m_DruckReibungL,
                                    &CRechnen::m_PRL};

}  // namespace

CRechnen::CRechnen(CGrunddaten* grunddaten) : CStoff(grunddaten) {}

// Numbers start at 1 and the arrays at 0, hence the offsets: 23 gives m_TSchichtEin[2]. The
// reference points into the record, so writing through it changes the stored value; a number
// outside 1..61 throws.
CWDouble& CRechnen::Wert(int nr) {
  if (nr >= 1 && nr <= 15) return this->*kWerte1bis15[nr - 1];
  if (nr >= 16 && nr <= 20) return m_TSchichtMittel[nr - 16];
  if (nr >= 21 && nr <= 25) return m_TSchichtEin[nr - 21];
  if (nr >= 26 && nr <= 30) return m_TSchichtAus[nr - 26];
  if (nr >= 31 && nr <= 52) return this->*kWerte31bis52[nr - 31];
  if (nr >= 53 && nr <= 58) return m_KernB[nr - 53];
  if (nr == 59) return m_WaermeEintritt;
  if (nr == 60) return m_WaermeAustritt;
  if (nr == 61) return m_WaermeMittel;
  throw CalcIndexError("CRechnen::Wert: Nummer außerhalb 1..61");
}

// Casting const away is harmless here because the other overload merely selects a member and
// changes nothing.
const CWDouble& CRechnen::Wert(int nr) const { return const_cast<CRechnen*>(this)->Wert(nr); }

// Values 43, 44 and 53..58 and m_nIntern are left out on purpose: the target keeps its own. A new
// field must be added here by hand, whereas copy construction picks it up by itself.
CRechnen& CRechnen::operator=(const CRechnen& other) {
  if (this == &other) return *this;
  CStoff::operator=(other);
  for (int nr = 1; nr <= 35; ++nr) Wert(nr) = other.Wert(nr);
  for (int nr = 59; nr <= 61; ++nr) Wert(nr) = other.Wert(nr);
  // For the air-side values just the number is taken over; whatever else the target's typed value
  // holds stays as it was.
  for (int nr = 36; nr <= 42; ++nr) Wert(nr).m_dWert = other.Wert(nr).m_dWert;
  for (int nr = 45; nr <= 52; ++nr) Wert(nr).m_dWert = other.Wert(nr).m_dWert;

  m_dPruefwert = other.m_dPruefwert;
  m_dMassenstrom = other.m_dMassenstrom;
  m_dLuftMassenstrom = other.m_dLuftMassenstrom;
  for (int i = 0; i < 4; ++i) m_dPruef[i] = other.m_dPruef[i];
  m_dCO2 = other.m_dCO2;
  for (int i = 0; i < 2; ++i) m_dPruef2[i] = other.m_dPruef2[i];
  m_nWert = other.m_nWert;
  for (int i = 0; i < 3; ++i) m_dKondWerte[i] = other.m_dKondWerte[i];
  m_dAlphaX = other.m_dAlphaX;
  m_dKondMassenstrom = other.m_dKondMassenstrom;
  m_dC = other.m_dC;
  m_dD = other.m_dD;
  m_dE = other.m_dE;
  m_dF = other.m_dF;
  m_dGrenzwert = other.m_dGrenzwert;
  m_nLetzterWert = other.m_nLetzterWert;
  m_strBezeichnung = other.m_strBezeichnung;
  return *this;
}

// --- heat transfer and temperatures ----------------------------------------------------------------

double CRechnen::BerechneKWert(double wandWiderstand, double alphaA, double dh, double dha, double sh) {
  // Adds the resistances from gas to ambient, all referred to the inner surface, which is why the
  // outer film is scaled by dh/dha. With α_i 10, α_x 0, wall 0.1, dh/dha 0.8, α_a 8 and S_H 0.5
  // this is 1 / (0.1 + 0.5 · 0.2) = 5. A leftover α_x from the condensation model raises k.
  m_KWert.m_dWert = 1.0 / (1.0 / (m_AlphaI.m_dWert + m_dAlphaX) + sh * (wandWiderstand + dh / (dha * alphaA)));
  return m_KWert.m_dWert;
}

double CRechnen::BerechneKWertAussen(double wandWiderstand, double alphaA, double dh, double dha, double sh,
                                     double zusatz) {
  // Outdoors the wind sets the outer heat transfer; an entered still-air value stays as it is.
  const double aa = (alphaA > 8.0) ? 23.0 : alphaA;
  // The limit is exclusive: an α_a of 8 is used as it stands, 9 becomes 23. The result goes to its
  // own field, so m_KWert, which the cooling number reads, is untouched.
  m_KWertAussen.m_dWert =
      1.0 / (1.0 / (m_AlphaI.m_dWert + m_dAlphaX) + sh * (wandWiderstand + zusatz + dh / (dha * aa)));
  return m_KWertAussen.m_dWert;
}

// Uses m_KWert and m_Cp as they stand, so both must be up to date, and m must not be 0. For k 2, U
// 0.6, L 5, m 0.006 and c_p 1000 the result is 6 / 6 = 1.
double CRechnen::BerechneAbkuehlzahl(double umfang, double laenge, double m) {
  m_Abkuehlzahl.m_dWert = m_KWert.m_dWert * umfang * laenge / (m * m_Cp.m_dWert);
  return m_Abkuehlzahl.m_dWert;
}

// Averages the exponential cooling curve over the length. With K = 1, t_u = 0 and t_e = 100 the
// mean is about 63.2, while the outlet temperature for the same values is about 36.8.
double CRechnen::BerechneMittlereTemperatur(double tu, double te) {
  const double k = m_Abkuehlzahl.m_dWert;
  // Without cooling (no length or no heat transmission) the mean is the inlet temperature, the
  // limit of the formula for K -> 0.
  if (k == 0.0)
    m_TMittel.m_dWert = te;
  else
    m_TMittel.m_dWert = tu + (te - tu) * (1.0 - std::exp(-k)) / k;
  return m_TMittel.m_dWert;
}

double CRechnen::BerechneAustrittsTemperatur(double tu, double te) {
  m_TAustritt.m_dWert = tu + (te - tu) * std::exp(-m_Abkuehlzahl.m_dWert);
  return m_TAustritt.m_dWert;
}

// The gas cools towards tu, but the wall drop is measured against tw, so the two ambients may
// differ. With a gas temperature of 100, k 2, α_i 8 and tw 20 the wall lies at 100 - 0.25 · 80 =
// 80. The condensation share α_x is not part of this ratio.
void CRechnen::BerechneWandtemperatur(double umfang, double m, double x, double tu, double tw, double te) {
  const double k = m_KWert.m_dWert;
  const double tx = tu + (te - tu) * std::exp(-k * umfang * x / (m * m_Cp.m_dWert));
  m_TPosition.m_dWert = tx;
  m_TWandPosition.m_dWert = tx - (k / m_AlphaI.m_dWert) * (tx - tw);
}

void CRechnen::BerechneWaermeinhalte(double m) {
  // m_Cp is kept here and put back at the end, so that evaluating c_p at the inlet and outlet
  // temperatures cannot disturb later formulas. The mean heat content uses this kept value.
  const double cpVorher = m_Cp.m_dWert;
  const double tm = m_TMittel.m_dWert;
  m_WaermeMittel.m_dWert = phys::Kelvin(tm) * m * cpVorher;
  const double te = m_TEintritt.m_dWert;
  m_WaermeEintritt.m_dWert = phys::Kelvin(te) * m * BerechneCp(te, m_dCO2, m_dC, m_dD, m_dE, m_dF);
  const double to = m_TAustritt.m_dWert;
  m_WaermeAustritt.m_dWert = phys::Kelvin(to) * m * BerechneCp(to, m_dCO2, m_dC, m_dD, m_dE, m_dF);
  m_Cp.m_dWert = cpVorher;
}

double CRechnen::BerechneKondensationsLaenge(double umfang, double tu, double tw, double m, double laenge, bool nass) {
  const double tGrenze = nass ? 0.0 : m_Taupunkt.m_dWert;
  const double k = m_KWert.m_dWert;
  // Share of the temperature difference that falls between gas and inner wall. With h 0.25, tw 0
  // and a limit of 45 the gas may cool to 45 / 0.75 = 60 before the wall reaches the limit.
  const double h = k / (m_AlphaI.m_dWert + m_dAlphaX);
  // Flue-gas temperature at which the inner wall just reaches the limit temperature.
  const double tStern = (tGrenze - h * tw) / (1.0 - h);
  // Ratio of the inlet excess over ambient to the excess at the limit. Zero or below means the
  // limit gas temperature is on the other side of ambient, which cooling never reaches, so the
  // whole length is returned.
  const double r = (m_TEintritt.m_dWert - tu) / (tStern - tu);
  double lk;
  if (r <= 0.0) {
    lk = laenge;
  } else {
    // Inverts the cooling curve for the length. A ratio of 2 with m · c_p = 6 and U · k = 1.2
    // gives ln 2 · 5, about 3.47 m. A ratio below 1 gives a negative logarithm: the wall is
    // already under the limit at the inlet, so the length becomes 0.
    lk = std::log(r) * m * m_Cp.m_dWert / (umfang * k);
    if (!(lk >= 0.0)) lk = (lk < 0.0) ? 0.0 : laenge;  // NaN: no usable length, the whole section
    if (lk > laenge) lk = laenge;
  }
  m_KondLaenge.m_dWert = lk;
  return lk;
}

// --- pressures ------------------------------------------------------------------------------------------

double CRechnen::BerechneDruckverlust(double laenge, double dh, double summeZeta) {
  const double w = m_W.m_dWert;
  // For ψ 0.03, length 10, dh 0.2, Σζ 0.5, density 0.8 and velocity 2 this is (1.5 + 0.5) · 0.4 ·
  // 4 = 3.2 Pa. The safety coefficient is left to the total.
  m_DruckReibung.m_dWert = (m_Psi.m_dWert * laenge / dh + summeZeta) * m_Rho.m_dWert / 2.0 * w * w;
  return m_DruckReibung.m_dWert;
}

double CRechnen::BerechneGesamtDruckverlust() {
  const double se = Grunddaten().GetSE();
  // Pressure gains (negative terms) are not made safer by the safety coefficient.
  auto f = [se](double x) { return x > 0.0 ? se : 1.0; };
  const double pg = m_PG.m_dWert, p13 = m_P13.m_dWert, p23 = m_P23.m_dWert;
  // With S_E 1.5, friction 4, P_G -2, P13 1 and P23 0 the sum is 6 - 2 + 1.5 + 0 = 5.5 Pa.
  m_PR.m_dWert = se * m_DruckReibung.m_dWert + f(pg) * pg + f(p13) * p13 + f(p23) * p23;
  return m_PR.m_dWert;
}

// Writes the same m_PG as the variant with given outlet values, so whichever ran last feeds the
// total pressure loss.
double CRechnen::BerechneGeschwindigkeitsaenderungEA() {
  const double wa = m_WA.m_dWert, we = m_WE.m_dWert;
  m_PG.m_dWert = m_RhoA.m_dWert / 2.0 * wa * wa - m_RhoE.m_dWert / 2.0 * we * we;
  return m_PG.m_dWert;
}

double CRechnen::BerechneGeschwindigkeitsaenderung(double rho2, double w2) {
  const double w = m_W.m_dWert;
  // Without the test, a density of 0 would yield the full negative dynamic pressure of this
  // section, a gain that the total would then subtract.
  m_PG.m_dWert = (rho2 == 0.0) ? 0.0 : rho2 / 2.0 * w2 * w2 - m_Rho.m_dWert / 2.0 * w * w;
  return m_PG.m_dWert;
}

double CRechnen::BerechneAuftrieb(double hoehe, double rhoL) {
  // Turns negative when the flue gas is denser than the air, which then counts against the
  // draught.
  m_PH.m_dWert = hoehe * phys::kGravity * (rhoL - m_Rho.m_dWert);
  return m_PH.m_dWert;
}

// --- condensation model ----------------------------------------------------------------------------------

double CRechnen::Saettigungsdruck(double tKelvin) {
  // The exponential gives hPa and the factor 100 turns it into Pa; at 273.15 K the result is about
  // 608 Pa. The temperature must be in kelvin and above 0 because of the division and the
  // logarithm.
  return 100.0 * std::exp(56.88 - 6891.3 / tKelvin - 5.32 * std::log(tKelvin));
}

double CRechnen::KondensationsFaktor(double t0, int variante) {
  // Variant 0 at 40 °C gives (132.7 - 104 + 21.28) / 100 = 0.4998; at 20 °C the 0.86 is cut to
  // 0.8. Any other variant number selects the second polynomial.
  double f =
      (variante == 0) ? (132.7 - 2.6 * t0 + 0.0133 * t0 * t0) / 100.0 : (182.0 - 2.95 * t0 + 0.01 * t0 * t0) / 100.0;
  if (f < 0.1) f = 0.1;
  if (f > 0.8) f = 0.8;
  return f;
}

bool CRechnen::BerechneKondensationOderBehalte(double laenge, double tu, double mKond, double m, double te,
                                               double wandWiderstand, double alphaA, double dh, double dha,
                                               double umfang, double flaeche, double sh) {
  // Taken before the model runs, because it writes its interim results into these same fields step
  // by step. The result is also true when the model returns early without doing anything.
  const double tm = m_TMittel.m_dWert, to = m_TAustritt.m_dWert, abkuehlzahl = m_Abkuehlzahl.m_dWert,
               k = m_KWert.m_dWert, rho = m_Rho.m_dWert, w = m_W.m_dWert;
  try {
    BerechneKondensation(laenge, tu, mKond, m, te, wandWiderstand, alphaA, dh, dha, umfang, flaeche, sh);
    return true;
  } catch (const NoSolutionError&) {
    m_TMittel.m_dWert = tm;
    m_TAustritt.m_dWert = to;
    m_Abkuehlzahl.m_dWert = abkuehlzahl;
    m_KWert.m_dWert = k;
    m_Rho.m_dWert = rho;
    m_W.m_dWert = w;
    // Clearing the share matters for later k values, which add it to α_i.
    m_dAlphaX = 0.0;
    return false;
  }
}

void CRechnen::BerechneKondensation(double laenge, double tu, double mKond, double m, double te, double wandWiderstand,
                                    double alphaA, double dh, double dha, double umfang, double flaeche, double sh) {
  // -1 stands for "no position found" and is also what the step loop tests to record just the
  // first one. It remains if the model returns early.
  m_KondLaenge.m_dWert = -1.0;
  if (te >= kKondStartGrenze) return;

  // Halving keeps the step a whole fraction of the section: 3 m becomes 3/64 = 0.046875 m.
  double dx = laenge;
  while (dx > kKondMaxSchritt) dx /= 2.0;
  // A section of no length has no balance to draw; its outlet is its inlet.
  if (!(dx > 0.0)) return;

  const int variante = plat::GetProfileInt("Kondensation", "Variante", 0);
  const double pL = Grunddaten().GetLuftdruck();
  const double rGas = m_R.m_dWert;
  const double cp = m_Cp.m_dWert;
  const double alphaI = m_AlphaI.m_dWert;
  const double rTh = dh / (dha * alphaA) + wandWiderstand;

  double t = te;
  double x = 0.0;
  // The gas state hands on 0 for "the full flow": a section that did not condense before.
  double mc = (mKond > 0.0) ? mKond : m;
  // With k at 0 the first wall estimate equals the gas temperature. Later steps start from the k
  // and α of the step before, which shortens the search.
  double k = 0.0;
  double alpha = alphaI;
  double alphaX = 0.0;
  double kSumme = 0.0;

  // Ratio of vapour pressure to the remaining gas pressure at a wall temperature; 5000 Pa in
  // 100000 Pa gives 5000 / 95000, about 0.053.
  auto dampfVerhaeltnis = [pL](double tWand) {
    const double ps = Saettigungsdruck(phys::Kelvin(tWand));
    return ps / (pL - ps);
  };

  do {
    const double t0 = t;
    // The outlet is first assumed 0.4 K below the inlet; the balance below replaces this guess on
    // every pass.
    t = t0 - 0.4;
    const double tMitte = t0 - 0.2;
    const double f = KondensationsFaktor(t0, variante);

    double tw = tMitte - (tMitte - tu) * k / alpha;
    double twAlt = 0.0, t1Alt = 0.0;
    bool erste = true;
    double t1 = 0.0, twAus = 0.0, mc1 = mc;
    for (int it = 0;; ++it) {
      if (it >= kKondMaxIterationen)
        throw NoSolutionError("CRechnen", "Kondensation", "die Wandtemperatur schwingt nicht ein");
      // α carries the condensation share found in the previous pass, so k, the wall temperatures
      // and the condensate settle together.
      k = 1.0 / (1.0 / alpha + sh * rTh);
      const double h = k / alpha;
      const double twEin = t0 - (t0 - tu) * h;
      twAus = t - (t - tu) * h;
      // Vapour lost per unit of gas between the wall temperatures at the start and end of the
      // step, taking the gas next to the wall as saturated.
      const double dS = (dampfVerhaeltnis(twEin) - dampfVerhaeltnis(twAus)) * rGas / kRWasserdampfModell;
      const double qKond = phys::kLatentHeatWater * m * dS * f;
      // Heat leaving through the wall less the latent heat released on it; the rest must come from
      // cooling the gas.
      const double d = (tw - tu) * umfang * dx / rTh - qKond;
      const double tg = tw + d / (umfang * alphaI * dx);
      alphaX = qKond / ((tg - tw) * umfang * dx);
      alpha = alphaI + alphaX;
      mc1 = mc - dS * m;
      t = (mc * cp * t0 - d) / (mc1 * cp);
      // The mean gas temperature tg and the outlet t imply an inlet temperature. The wall guess is
      // right when this agrees with the real inlet t0.
      t1 = 2.0 * tg - t;
      // A balance that is no longer a number cannot settle; fail at once instead of after the
      // full pass limit.
      if (!std::isfinite(t1) || !std::isfinite(t))
        throw NoSolutionError("CRechnen", "Kondensation", "die Abgastemperatur ist keine Zahl");
      if (RoundTo(t1, 100.0) == RoundTo(t0, 100.0)) break;

      if (erste) {
        twAlt = tw;
        t1Alt = t1;
        // The secant needs two points, so the second is set 0.2 K away, upwards if the implied
        // inlet was too cold.
        tw += (t0 > t1) ? 0.2 : -0.2;
        erste = false;
        continue;
      }
      // Draws a line through the last two guesses to where the implied inlet meets t0. Guesses 40
      // and 40.2 with implied inlets 49 and 49.5 and t0 = 50 lead to 40.4.
      double twNeu = twAlt - (t1Alt - t0) * (tw - twAlt) / (t1 - t1Alt);
      if (twNeu > phys::kKelvinOffset) twNeu = tw - 0.1;
      if (!std::isfinite(twNeu) || twNeu == tw || twNeu == twAlt) {
        // The secant no longer moves: start this step again from the inlet wall temperature.
        tw = twEin;
        // Drops the condensation share of the failed search as well. The pass counter runs on, so
        // repeated restarts still end at the limit.
        alpha = alphaI;
        t = t0 - 0.2;
        erste = true;
        continue;
      }
      twAlt = tw;
      t1Alt = t1;
      tw = twNeu;
    }

    // k must be stored before the cooling number is formed, since that reads it from the record.
    m_KWert.m_dWert = k;
    m_dAlphaX = alphaX;
    const double kSchritt = BerechneAbkuehlzahl(umfang, dx, m);
    BerechneMittlereTemperatur(tu, t1);
    BerechneAustrittsTemperatur(tu, t1);
    // Records the start of the first step whose inner wall is below 0 °C at its end.
    if (twAus < 0.0 && m_KondLaenge.m_dWert == -1.0) m_KondLaenge.m_dWert = x;
    kSumme += kSchritt;
    mc = mc1;
    x += dx;
  } while (x <= laenge);

  m_dKondMassenstrom = mc;
  // Replaces the outlet temperature left by the last step's exponential formula with the one from
  // the heat balance.
  m_TAustritt.m_dWert = t;
  m_Abkuehlzahl.m_dWert = kSumme;
  // Uses the summed cooling number and the section's own inlet temperature, so the mean covers the
  // whole length. Density follows from that mean and has to be renewed before the velocity, which
  // is given just mass flow and area.
  BerechneMittlereTemperatur(tu, te);
  BerechneDichte(m_TMittel.m_dWert);
  BerechneGeschwindigkeit(m, flaeche);
}

// --- description and file ------------------------------------------------------------------------------

const std::string& CRechnen::GetBezeichnung(int flags) {
  // If both load bits are set, full load wins. The returned reference is to the member, so the
  // next call changes the text a caller still holds; a typical result is " (TL, mit
  // Kondensation)".
  m_nBetriebsFlags = flags;
  std::string zustand;
  if (flags & BZ_VOLLLAST)
    zustand = LoadStringOr(139, "VL/Einstellwert");
  else if (flags & BZ_TEILLAST)
    zustand = LoadStringOr(140, "TL");
  else
    zustand = LoadStringOr(141, "Wrz. aus");
  m_strBezeichnung = " (" + zustand;
  if (m_nFeuchte == NASS) m_strBezeichnung += ", " + LoadStringOr(137, "mit Kondensation");
  if ((flags & BZ_NEBENLUFT) && Grunddaten().Dokument().HatNebenluftGeraet())
    m_strBezeichnung += ", " + LoadStringOr(138, "NL aktiv");
  m_strBezeichnung += ")";
  return m_strBezeichnung;
}

// Reading and writing must go through the fields in the same order, as nothing in the stream names
// them. Fields behind a version test that fails keep the value they had before loading. New fields
// need a test of their own, or older files would be read out of step.
void CRechnen::Serialize(plat::Archive& ar) {
  const bool laden = ar.IsLoading();
  for (int nr : {1, 3, 4, 5, 8, 9, 10, 11}) Wert(nr).Serialize(ar);
  if (DokumentVersionAb(ar, 2)) m_TOberflaeche.Serialize(ar);
  if (laden)
    ar >> m_strBezeichnung;
  else
    ar << m_strBezeichnung;

  if (DokumentVersionAb(ar, 5)) {
    m_KWertAussen.Serialize(ar);
    if (laden) {
      // Two slots hold the mass flow; the second one wins.
      ar >> m_dMassenstrom >> m_dMassenstrom;
      for (double& v : m_dPruef) ar >> v;
      ar >> m_nWert;
      for (double& v : m_dKondWerte) ar >> v;
      if (DokumentVersionAb(ar, 12)) ar >> m_dPruefwert >> m_dCO2 >> m_dPruef2[0] >> m_dPruef2[1];
    } else {
      // Written twice to fill both slots that loading reads.
      ar << m_dMassenstrom << m_dMassenstrom;
      for (double v : m_dPruef) ar << v;
      ar << m_nWert;
      for (double v : m_dKondWerte) ar << v;
      ar << m_dPruefwert << m_dCO2 << m_dPruef2[0] << m_dPruef2[1];
    }
    m_P13.Serialize(ar);
    m_P23.Serialize(ar);
    if (DokumentVersionAb(ar, 117)) {
      m_Zeta23.Serialize(ar);
      m_Zeta13.Serialize(ar);
    }
    if (DokumentVersionAb(ar, 12)) m_TEintritt.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 34)) {
    m_TWandEintritt.Serialize(ar);
    m_TWandAustritt.Serialize(ar);
    // Stored layer by layer, mean, inlet, outlet, and not in the order of the value numbers
    // 16..30.
    for (int i = 0; i < 5; ++i) {
      m_TSchichtMittel[i].Serialize(ar);
      m_TSchichtEin[i].Serialize(ar);
      m_TSchichtAus[i].Serialize(ar);
    }
  }
  if (DokumentVersionAb(ar, 53)) {
    m_TPosition.Serialize(ar);
    m_TWandPosition.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 61)) {
    if (laden)
      ar >> m_dC >> m_dD >> m_dE >> m_dF;
    else
      ar << m_dC << m_dD << m_dE << m_dF;
  }
  if (DokumentVersionAb(ar, 64)) m_WandWiderstand.Serialize(ar);
  if (DokumentVersionAb(ar, 79)) {
    // 43 and 44 are skipped here because they are stored further down, behind a later version
    // test.
    for (int nr = 36; nr <= 42; ++nr) Wert(nr).Serialize(ar);
    for (int nr = 45; nr <= 52; ++nr) Wert(nr).Serialize(ar);
    if (laden)
      ar >> m_dLuftMassenstrom;
    else
      ar << m_dLuftMassenstrom;
  }
  if (DokumentVersionAb(ar, 80)) {
    if (laden)
      ar >> m_nLetzterWert;
    else
      ar << m_nLetzterWert;
  }
  if (DokumentVersionAb(ar, 84)) {
    m_WaermeEintritt.Serialize(ar);
    m_WaermeAustritt.Serialize(ar);
    m_WaermeMittel.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 115)) {
    for (auto& v : m_KernB) v.Serialize(ar);
    m_KernB43.Serialize(ar);
    m_KernB44.Serialize(ar);
  }
  // The base part comes last in the stream, after all values of this class.
  CStoff::Serialize(ar);
}
