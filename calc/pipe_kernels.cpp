// Step kernels of concentric sections (flue gas rising in the pipe, combustion air falling in the
// annular gap around it), the stand-alone heat transfer and the zone bookkeeping.
#include <algorithm>
#include <cmath>

#include "calc/basic_data.h"
#include "calc/calc_exception.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/pipe.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"

namespace {

// Pass limits of the two kernels: the pass with this number fails.
constexpr int kRsPassGrenze = 150;
constexpr int kBilanzPassGrenze = 50;
// Passes of the stand-alone heat transfer.
constexpr int kWaermeuebergangPasse = 25;
// Stefan-Boltzmann constant [W/(m²·K⁴)].
// Radiation between two concentric surfaces with emissivities 0.15 (flue pipe) and 0.93 (shell):
// 1/0.15 and 1/0.93 − 1.
constexpr double kEinsDurchEps1 = 6.666666666666667;
// Kept apart from the first term because it is multiplied by the diameter ratio dha/dIa where the
// radiation coefficient is formed.
constexpr double kEps2Term = 0.07526881720430101;

}  // namespace

// Closed-form kernel: each pass solves gas and air outlet directly. The step number is carried
// into the divergence exception.
bool CRohr::BerechneTeilstueckRS(CRechnen& rec, double h, double tu, double tIn, double tBs, double sh,
                                 const CAbgasZustand& g, int variante, bool iterieren, int schritt) {
  return Teilstueck(true, rec, h, tu, tIn, tBs, sh, g, variante, iterieren, schritt);
}

// Balance kernel: searches for the mean gas temperature at which the shell's heat balance closes.
// It has no step number, so 0 is passed.
bool CRohr::BerechneTeilstueck(CRechnen& rec, double h, double tu, double tIn, double tBs, double sh,
                               const CAbgasZustand& g, int variante, bool iterieren) {
  return Teilstueck(false, rec, h, tu, tIn, tBs, sh, g, variante, iterieren, 0);
}

// Shared body of both kernels; `rs` selects how the step is solved. tIn and tBs belong to the same
// end of the step: the gas enters there and the air, flowing the other way, leaves there. With
// `iterieren` false the quantities are evaluated once at the mean temperatures already in `rec`.
// The result is true on every return; failure is reported by exception.
bool CRohr::Teilstueck(bool rs, CRechnen& rec, double h, double tu, double tIn, double tBs, double sh,
                       const CAbgasZustand& g, int variante, bool iterieren, int schritt) {
  const bool a = variante != 0;
  const double q68 = Dokument().DoubleOder(DQ_LAENGE_SCHORNSTEIN, 0.0);
  const bool mehrfach = Dokument().IstMehrfach();
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const bool kondensation = QueryDocumentFact(DQ_KONDENSATION) != 0;

  // Prepared divergence exception; its temperatures are refreshed before every throw.
  CCalcExeption ex;
  ex.SetzeText(GetRuntimeClassName(), m_nBelegung, m_nPosition);
  ex.m_bVariante = a ? 1 : 0;
  ex.m_bVerb = m_bVerb ? 1 : 0;
  ex.m_nSchritt = rs ? schritt : 0;
  // Reads `rec` at the moment of the throw, so the exception shows the temperatures of the failing
  // pass. `grenze` is true just for the pass limit of the rs kernel.
  auto ausnahme = [&](bool grenze) {
    ex.m_dLuftEintritt = rec.m_TLuftEintritt.m_dWert;
    ex.m_dAbgasEintritt = rec.m_TEintritt.m_dWert;
    ex.m_dLuftStart = tBs;
    ex.m_dAbgasAustritt = rec.m_TAustritt.m_dWert;
    ex.m_bIterationsGrenze = grenze ? 1 : 0;
    return ex;
  };
  // A step that produced no number: the run has no solution.
  auto keineLoesung = [&](const char* grund) {
    return NoSolutionError(ex.m_strText, a ? "Variante A" : "Variante B", grund);
  };

  const CGasBlock& blk = g.Gas(variante);
  const double mSum = g.m_dMassenstrom + g.m_dZusatzMassenstrom;
  const double m = g.m_dMassenstrom;
  const double mB = g.m_dLuftMassenstrom;
  // Without a separate condensate mass flow the total gas flow is used.
  const double mc = blk.m_dKondMassenstrom > 0 ? blk.m_dKondMassenstrom : mSum;
  if (iterieren) {
    // Start values. The balance kernel begins 0.2 K below the inlet so that the first pass already
    // has a heat flow; the rs kernel starts from the mean gas temperature the caller left in
    // `rec`.
    rec.m_TLuftMittel.m_dWert = tBs;
    if (!rs) rec.m_TMittel.m_dWert = tIn - 0.2;
  }

  // The air path lives in the combustion-air duct member; a concentric section always has one.
  if (m_pVerbLuft == nullptr) ErzeugeVerbLuft(m_pAufBau);
  // Must run before the duct's area, diameter and length are read below; these are fetched once
  // and stay fixed for all passes.
  BerechneLuftQuerschnitt();
  const CVerbLuft& luft = *m_pVerbLuft;
  const double aL = luft.m_A.m_dWert;
  const double dhL = luft.m_Dh.m_dWert;
  const double lL = luft.m_L.m_dWert;
  const double rL = luft.m_r.m_dWert;
  const CGrunddaten& gd = Grunddaten();
  const double pL = gd.GetLuftdruck();
  const double rLuft = gd.GetRL();
  const double dIa = m_MantelDh.m_dWert;

  // Once the layer calculation returns 0 it is skipped in the remaining passes, and the resistance
  // it last delivered stays in use.
  bool schichtAktiv = true;
  // Previous point of the secant search: mean gas temperature and the residual found there.
  double tmAlt = 0.0, epsAlt = 0.0;
  // No loop condition: a pass ends the method by returning or throwing, or the next one starts.
  for (int pass = 1;; ++pass) {
    const double tmVorher = rec.m_TMittel.m_dWert;
    // Physical range.
    {
      const double tm = rec.m_TMittel.m_dWert;
      const double tmB = rec.m_TLuftMittel.m_dWert;
      // Rejects absolute zero or below and anything above 2600 °C. NaN passes these comparisons,
      // since each of them is then false; the isfinite checks further down catch it.
      if (tm + phys::kKelvinOffset <= 0 || tm > 2600 || tmB + phys::kKelvinOffset <= 0 || tmB > 2600)
        throw ausnahme(false);
    }
    // Condensation on the whole-length evaluation of a wet section.
    if (nass && kondensation && a && rec.m_TOberflaeche.m_dWert < 0 && !iterieren) {
      // Sets the condensation coefficient m_dAlphaX, which then adds to the convective one. It
      // applies to a single evaluation of variant A with a negative surface temperature.
      rec.BerechneKondensationOderBehalte(h, tu, mc, mSum, tIn, m_Wdw.m_dWert, m_AlphaA.m_dWert, m_Dh.m_dWert,
                                          m_Dha.m_dWert, m_U.m_dWert, m_A.m_dWert, sh);
    } else {
      // Reset so that a coefficient from an earlier evaluation can't enter this one.
      rec.m_dAlphaX = 0.0;
    }
    const double alphaKond = rec.m_dAlphaX;

    // Air in the annular gap at its mean temperature (property formulas for air).
    const double tmB = rec.m_TLuftMittel.m_dWert;
    // Ideal gas law: 95000 Pa and 288 J/(kg·K) at 20 °C give about 1.125 kg/m³.
    const double rhoL = (pL / rLuft) / phys::Kelvin(tmB);
    const double wL = aL > 0 && rhoL > 0 ? mB / (aL * rhoL) : 0.0;
    const double etaL = 1.5e-5 + 4.7e-8 * tmB - 2e-11 * tmB * tmB;
    const double lambdaL = 0.0242 + 6.7e-6 * tmB;
    const double cpL = 1011 + 0.05 * tmB + 0.0003 * tmB * tmB;
    const double prL = cpL * etaL / lambdaL;
    const bool korrektur = rec.m_bDinKorrektur != 0;
    // The floor of 0.5 m/s affects the Reynolds number; the velocity stored in `rec` stays the
    // real one. The rs kernel without the correction does without the floor.
    const double wRe = (rs && !korrektur) ? wL : std::max(wL, 0.5);
    double reL = wRe * dhL * rhoL / etaL;
    if (korrektur && reL < 2300) reL = 2300;
    // Friction with the duct's roughness and with a smooth wall; their ratio raises the Nusselt
    // number for a rough duct.
    const double psiL = luft.BerechneRohrreibung(reL, rL, 0.0);
    const double psiL0 = luft.BerechneRohrreibung(reL, 0.0, 0.0);
    // The term Re^0.8 - 100 below reaches zero at about Re 316 and would turn the heat transfer
    // negative beneath it, so low values are replaced. This comes after the friction values, which
    // still use the original number.
    if (!rs && reL < 320) reL = 2300;
    const double nuL = std::pow(psiL / psiL0, 0.67) * 0.0214 * (std::pow(reL, 0.8) - 100) * std::pow(prL, 0.4) *
                       std::pow(1 + dhL / lL, 0.67);
    const double dha = m_Dha.m_dWert;
    // The gap heats and cools on two sides with different intensity: nuLi is for the pipe's outer
    // surface, nuLa for the shell's inner surface. With dha/dIa = 0.5 the shell side gets about
    // 0.908 of nuL.
    const double faktorLi = 0.86 * std::pow(dhL / dha, 0.16);
    const double nuLi = nuL * faktorLi;
    const double nuLa = nuL * (1 - 0.14 * std::pow(dha / dIa, 0.6));
    const double alphaLi = lambdaL * nuLi / dhL;
    const double alphaLa = lambdaL * nuLa / dhL;
    // Kept in `rec` for later use. m_NuSpalt holds the pipe-side Nusselt number and
    // m_SpaltKorrektur the shell-side one.
    rec.m_RhoL.m_dWert = rhoL;
    rec.m_WL.m_dWert = wL;
    rec.m_EtaL.m_dWert = etaL;
    rec.m_LambdaL.m_dWert = lambdaL;
    rec.m_CpL.m_dWert = cpL;
    rec.m_PrL.m_dWert = prL;
    rec.m_ReL.m_dWert = reL;
    rec.m_PsiL.m_dWert = psiL;
    rec.m_PsiGlattL.m_dWert = psiL0;
    rec.m_NuL.m_dWert = nuL;
    rec.m_NuSpalt.m_dWert = nuLi;
    rec.m_SpaltKorrektur.m_dWert = nuLa;
    rec.m_AlphaIL.m_dWert = alphaLi;
    rec.m_AlphaAL.m_dWert = alphaLa;

    // Flue gas at its mean temperature.
    BerechneStoffwerte(rec, mSum);
    const double alphaI = rec.m_AlphaI.m_dWert;
    double tm = rec.m_TMittel.m_dWert;
    // Inner wall temperature from equal heat flow through film and wall, k·(tm - tu) = alpha·(tm -
    // tim). k is still the value of the previous pass. With tm 160, tu 10, k 2 and alpha 10 this
    // gives 130.
    const double tim = tm - (tm - tu) * rec.m_KWert.m_dWert / (alphaKond + alphaI);

    // Layered wall and the outer shell.
    if (m_WdwArt.m_nWert == WDW_AUS_SCHICHTEN && schichtAktiv) {
      CWDouble* grenzen[5];
      for (int i = 0; i < 5; ++i) grenzen[i] = &rec.m_TSchichtMittel[i];
      // Needs the wall temperature just estimated; the pointers let the layer boundary
      // temperatures land in `rec`.
      schichtAktiv = m_Wandaufbau.BerechneWdw(m_Dh.m_dWert, m_Dh.m_dWert, m_QForm.m_nWert, tm, rec.m_KWert.m_dWert, tu,
                                              tim, sh, m_nArt, grenzen) != 0;
      m_Wdw.m_dWert = m_Wandaufbau.GetWdw();
      m_s.m_dWert = m_Wandaufbau.GetDicke();
      // The outer diameter follows the thickness at once, because the transmission formula below
      // uses the ratio of both diameters.
      m_Dha.m_dWert = m_Dh.m_dWert + 2 * m_s.m_dWert;
      SCHICHT& s5 = m_Wandaufbau.m_Schichten[4];
      // With this flag set, the layer's stored resistance is used as it stands; otherwise it is
      // computed from conductivity and thickness.
      if (s5.m_bWlzGegeben) {
        m_MantelWdw.m_dWert = s5.m_Wdw.m_dWert;
      } else {
        // Resistance of a cylindrical wall, related to its inner surface, with 10 % added when the
        // shape code is not 0. Inner diameter 0.2 m, thickness 0.1 m and conductivity 0.5 give 0.1
        // / 0.5 · ln 2, about 0.139.
        const double f = m_MantelQForm.m_nWert != 0 ? 1.1 : 1.0;
        const double lambda5 = s5.m_Wlz.m_dWert;
        if (lambda5 > 0 && dIa > 0)
          s5.m_Wdw.m_dWert = f * (dIa / 2) / lambda5 * std::log((dIa + 2 * s5.m_Dicke.m_dWert) / dIa);
        m_MantelWdw.m_dWert = s5.m_Wdw.m_dWert;
        m_MantelDha.m_dWert = dIa + 2 * s5.m_Dicke.m_dWert;
      }
    }
    // Heat transmission through the flue pipe into the air.
    const double wdw = m_Wdw.m_dWert;
    rec.m_WandWiderstand.m_dWert = wdw;
    // Converts the coefficient on the outer surface to the pipe's inner surface, to which k
    // refers.
    const double dhDha = m_Dh.m_dWert / m_Dha.m_dWert;
    double k;
    if (rs) {
      // An unset factor of 0 counts as 1, which also avoids dividing by zero.
      const double mLuftzufuhr = rec.m_Luftzufuhr.m_dWert != 0 ? rec.m_Luftzufuhr.m_dWert : 1.0;
      // `sh` scales the resistances beyond the inner film, not the film itself.
      k = 1 / (1 / alphaI + sh * (dhDha / alphaLi / mLuftzufuhr + wdw));
    } else {
      k = 1 / (1 / (alphaI + alphaKond) + sh * (dhDha / alphaLi + wdw));
    }
    // Stored for the wall temperature estimate of the next pass.
    rec.m_KWert.m_dWert = k;
    // Outer shell to the surroundings.
    m_MantelDha.m_dWert = dIa + 2 * m_MantelS.m_dWert;
    const double dAa = m_MantelDha.m_dWert;
    const double rO = m_MantelWdw.m_dWert;
    // Related to the shell's inner surface, hence the diameter ratio on the outer film.
    const double kB = 1 / (1 / alphaLa + sh * ((dIa / dAa) / m_AlphaA.m_dWert + rO));
    rec.m_LuftWert36.m_dWert = kB;
    // Cooling numbers of gas and air.
    const double kGas = rec.BerechneAbkuehlzahl(m_U.m_dWert, h, mSum);
    // Heat passed through the shell per kelvin, relative to the heat capacity flow of the air: kB
    // 2, perimeter 1, length 0.5, 0.01 kg/s and 1000 J/(kg·K) give 0.1. Without air flow it is 0.
    const double kLuft = mB > 0 ? kB * m_MantelU.m_dWert * h / (mB * cpL) : 0.0;
    rec.m_LuftWert37.m_dWert = kLuft;

    // Step solution.
    double eps = 0.0;
    if (iterieren) {
      const double tInK = tIn + phys::kKelvinOffset;
      const double tuK = tu + phys::kKelvinOffset;
      const double tBsK = tBs + phys::kKelvinOffset;
      if (rs) {
        const double cp = rec.m_Cp.m_dWert;
        const double c = mB > 0 ? cp * m / (cpL * mB) : 0.0;
        rec.m_LuftWert41.m_dWert = c;
        // Gas and air balances with arithmetic mean temperatures, solved together for the gas
        // outlet. With tIn 150, tBs 50, kGas 0.1, kLuft 0 and c 1 the gas leaves at 140.
        const double to = (tInK * (2 - kLuft) * (2 - kGas) - (tuK * kLuft + tInK * c - 2 * tBsK) * 2 * kGas) /
                              ((2 - kLuft) * (kGas + 2) - 2 * kGas * c) -
                          phys::kKelvinOffset;
        const double toK = to + phys::kKelvinOffset;
        // The gas balance rearranged for the air inlet; kGas must not be 0. In the same example it
        // gives 40: the gas loses 10 K and the air gains 10 K.
        const double tBe = toK + tInK - tBsK - (2 / kGas) * (tInK - toK) - phys::kKelvinOffset;
        rec.m_TAustritt.m_dWert = to;
        rec.m_TLuftAustritt.m_dWert = tBs;
        rec.m_TLuftEintritt.m_dWert = tBe;
        // A step that produced no number ends the run ("no solution").
        if (!std::isfinite(to) || !std::isfinite(tBe)) throw keineLoesung("die Austrittstemperatur ist keine Zahl");
        if (tBe + phys::kKelvinOffset <= 0) throw ausnahme(false);
        // The new means feed the next pass's property values and are what the convergence test
        // compares.
        rec.m_TMittel.m_dWert = (to + tIn) / 2;
        rec.m_TLuftMittel.m_dWert = (tBe + tBs) / 2;
      } else {
        const double cp = rec.m_Cp.m_dWert;
        const double cG = cp * m;
        const double cL = cpL * mB;
        const double uO = m_MantelU.m_dWert;
        const double uOa = m_MantelUa.m_dWert;
        // Conductances in W/K: shell to surroundings, then pipe to air and air to shell.
        const double gA = uO * h / ((dIa / dAa) / m_AlphaA.m_dWert + rO);
        const double gLi = uOa * h * alphaLi;
        const double gLa = uO * h * alphaLa;
        // Radiation exchange between concentric surfaces, to be multiplied by the difference of
        // the fourth powers of the absolute temperatures.
        const double cRad = uOa * h * phys::kStefanBoltzmann / ((dha / dIa) * kEps2Term + kEinsDurchEps1);
        // tm is the searched quantity here; the outlet follows from it as the mirror image of the
        // inlet, so 159.8 with inlet 160 gives 159.6.
        const double to = 2 * tm - tIn;
        // Outer wall temperature of the pipe: the gas's heat loss divided by the conductance of
        // inner film and wall gives the drop from tm.
        const double tw = tm - (tIn - tm) * 2 * cG / (m_U.m_dWert * h / (1 / alphaI + wdw));
        const double qG = (to - tIn) * cG;  // negative while the gas cools
        // Energy balance of the step: what the gas gives off (−Q_g) warms the air and leaves through
        // the outer shell, −Q_g = C_L·(t_Bs − t_Be) + G_a·(T_s − T_u). Solved for T_s and put into
        // the air's balance G_Li·(T_w − t_mB) − G_La·(t_mB − T_s) = 2·C_L·(t_Bs − t_mB), this gives
        // t_mB and T_s below with −Q_g. Taking +Q_g would let a cooling gas cool the shell below
        // ambient, against the energy balance, and the passes would not settle.
        const double twK = tw + phys::kKelvinOffset;
        const double tmBneu = (tuK * gLa - qG * gLa / gA - 2 * (gLa * cL / gA + cL) * tBsK + twK * gLi) /
                                  (gLa - 2 * cL * gLa / gA + gLi - 2 * cL) -
                              phys::kKelvinOffset;
        // tmBneu is the mean of air inlet and outlet, and the outlet is given.
        const double tBe = 2 * tmBneu - tBs;
        const double ts = tu - qG / gA - (cL / gA) * (tBs - tBe);
        rec.m_TAustritt.m_dWert = to;
        rec.m_TLuftAustritt.m_dWert = tBs;
        rec.m_TLuftEintritt.m_dWert = tBe;
        rec.m_TLuftMittel.m_dWert = tmBneu;
        if (!std::isfinite(to) || !std::isfinite(tBe) || !std::isfinite(tmBneu) || !std::isfinite(tm))
          throw keineLoesung("die Austrittstemperatur ist keine Zahl");
        rec.m_KernB43.m_dWert = tw;
        rec.m_KernB44.m_dWert = ts;
        rec.m_KernB[0].m_dWert = qG;
        rec.m_KernB[1].m_dWert = (tw - tmBneu) * gLi;
        rec.m_KernB[2].m_dWert = (tmBneu - ts) * gLa;
        rec.m_KernB[3].m_dWert = cL * (tBs - tBe);
        rec.m_KernB[4].m_dWert = (ts - tu) * gA;
        rec.m_KernB[5].m_dWert = (std::pow(tw + phys::kKelvinOffset, 4) - std::pow(ts + phys::kKelvinOffset, 4)) * cRad;
        // Residual of the shell's balance: radiation and convection received minus heat given to
        // the surroundings. It is zero at the solution and drives the search for tm.
        eps = rec.m_KernB[5].m_dWert + rec.m_KernB[2].m_dWert - rec.m_KernB[4].m_dWert;
      }
      if (rs && (!std::isfinite(rec.m_TMittel.m_dWert) || !std::isfinite(rec.m_TLuftMittel.m_dWert)))
        throw keineLoesung("die mittlere Temperatur ist keine Zahl");
    }

    // Inner wall temperature at the step outlet.
    const double tRef = BerechneTRef(mehrfach, q68);
    const double to = rec.m_TAustritt.m_dWert;
    // Uses this pass's k and the outlet temperature; in a single evaluation the outlet is the one
    // already in `rec`.
    rec.m_TOberflaeche.m_dWert = to - k / (alphaKond + alphaI) * (to - tRef);

    // Next pass.
    if (!iterieren) return true;
    if (rs) {
      // Tested before convergence, so reaching this pass throws even if the temperature has
      // settled.
      if (pass >= kRsPassGrenze) throw ausnahme(true);
      if (RoundTo(std::fabs(tmVorher - rec.m_TMittel.m_dWert), 10) <= 0.1) return true;
    } else {
      if (pass >= kBilanzPassGrenze) throw ausnahme(false);
      // The first pass just supplies a starting point for the secant, so its residual isn't
      // accepted as a solution.
      if (pass >= 2 && RoundTo(std::fabs(eps), 1000) <= 0.001) return true;
      tm = rec.m_TMittel.m_dWert;
      if (pass == 1) {
        tmAlt = tm;
        epsAlt = eps;
        // A second point 0.2 K lower is needed before a secant can be drawn.
        rec.m_TMittel.m_dWert = tm - 0.2;
      } else {
        // Secant step to the zero of the residual. Points 159.8 with 40 and 159.6 with 30 lead to
        // 159.0.
        const double tmNeu = tmAlt - (tm - tmAlt) / (eps - epsAlt) * epsAlt;
        tmAlt = tm;
        epsAlt = eps;
        rec.m_TMittel.m_dWert = tmNeu;
      }
    }
  }
}

// --- stand-alone heat transfer -------------------------------------------------------------------

bool CRohr::BerechneWaermeuebergang(double t, int flag, CRechnen& rec) {
  // Repeats wall resistance and heat transfer in turn, since each depends on the other's
  // temperatures, at the fixed mean gas temperature `t`. Returns false, without throwing, if the
  // resistance hasn't settled after the last pass.
  const double tu = m_Tu.m_dWert;
  rec.m_TMittel.m_dWert = t;
  bool schichtAktiv = true;
  for (int pass = 0; pass < kWaermeuebergangPasse; ++pass) {
    const double wdwVorher = m_Wdw.m_dWert;
    BerechneStoffwerte(rec, rec.m_dMassenstrom);
    const double k = rec.BerechneKWert(m_Wdw.m_dWert, m_AlphaA.m_dWert, m_Dh.m_dWert, m_Dha.m_dWert, 1.0);
    const double tm = rec.m_TMittel.m_dWert;
    const double tim = tm - k / (rec.m_dAlphaX + rec.m_AlphaI.m_dWert) * (tm - tu);
    rec.m_TOberflaeche.m_dWert = tim;
    // With a nonzero `flag`, or a resistance not taken from layers, m_Wdw isn't recalculated here
    // and the comparison below succeeds in the first pass.
    if (m_WdwArt.m_nWert == WDW_AUS_SCHICHTEN && schichtAktiv && flag == 0) {
      schichtAktiv =
          m_Wandaufbau.BerechneWdw(m_Dh.m_dWert, m_Dh.m_dWert, m_QForm.m_nWert, tm, k, tu, tim, 1.0, m_nArt) != 0;
      m_Wdw.m_dWert = m_Wandaufbau.GetWdw();
      m_s.m_dWert = m_Wandaufbau.GetDicke();
      m_Dha.m_dWert = m_Dh.m_dWert + 2 * m_s.m_dWert;
    }
    rec.m_WandWiderstand.m_dWert = m_Wdw.m_dWert;
    // Compares rounded values, so tiny changes count as settled.
    if (RoundTo(m_Wdw.m_dWert, 1000) == RoundTo(wdwVorher, 1000)) return true;
  }
  return false;
}

// --- zones of the outer surface --------------------------------------------------------------------

void CRohr::BerechneRestzonen() {
  // Gives the rest of the length and of the 100 percent to one zone. Which zone takes it depends
  // on the installation room fact for this section.
  const double l = m_L.m_dWert;
  if (QueryDocumentFact(DQ_AUFSTELLRAUM, m_nBelegung) != 0) {
    // Length 10 with zones 2, 3 and 4 leaves 1. Zones that together exceed the length leave 0, not
    // a negative rest.
    m_L4.m_dWert = std::max(0.0, l - m_LK.m_dWert - m_LF.m_dWert - m_LW.m_dWert);
    m_f4.m_dWert = std::max(0.0, 100 - m_fK.m_dWert - m_fF.m_dWert - m_fW.m_dWert);
  } else {
    // Without the room the fourth zone is emptied and m_LW takes the rest, replacing its former
    // value.
    m_L4.m_dWert = 0.0;
    m_f4.m_dWert = 0.0;
    m_LW.m_dWert = std::max(0.0, l - m_LK.m_dWert - m_LF.m_dWert);
    m_fW.m_dWert = std::max(0.0, 100 - m_fK.m_dWert - m_fF.m_dWert);
  }
}

void CRohr::FasseZonenZusammen() {
  // Moves the fourth zone into m_LW and m_fW when the room no longer applies. Clearing it
  // afterwards keeps a second call from adding it again.
  if (m_L4.m_dWert > 0 && QueryDocumentFact(DQ_AUFSTELLRAUM, m_nBelegung) == 0) {
    m_LW.m_dWert += m_L4.m_dWert;
    m_fW.m_dWert += m_f4.m_dWert;
    m_L4.m_dWert = 0.0;
    m_f4.m_dWert = 0.0;
  }
}

bool CRohr::SetzeWdwNachLuftspalt() {
  const SCHICHT& s5 = m_Wandaufbau.m_Schichten[4];
  // If a condition fails, nothing has been changed yet and the caller gets false.
  if (m_nArt != 1 || QueryDocumentFact(DQ_WANDSCHICHTEN) != 0 || !s5.m_bWlzGegeben) return false;
  double s = 0.0;
  // The sum runs over all layers, shell layer included, and sets the outer diameter.
  for (const SCHICHT& schicht : m_Wandaufbau.m_Schichten) s += schicht.m_Dicke.m_dWert;
  m_s.m_dWert = s;
  m_Dha.m_dWert = m_Dh.m_dWert + 2 * s;
  const double r5 = s5.m_Wdw.m_dWert;
  const double s2 = m_s2.m_dWert;
  double wdw;
  // From 0.4 up r5 counts as it is, and so it does for s2 below 0.015. Otherwise r5 above 0.12
  // gives 0.4, and a smaller r5 gives 0.22 for s2 below 0.03, else 0.4. Thus r5 0.2 with s2 0.02
  // yields 0.4, while r5 0.1 with the same s2 yields 0.22.
  if (r5 >= 0.4)
    wdw = r5;
  else if (r5 > 0.12)
    wdw = s2 < 0.015 ? r5 : 0.4;
  else if (s2 < 0.015)
    wdw = r5;
  else
    wdw = s2 < 0.03 ? 0.22 : 0.4;
  m_Wdw.m_dWert = wdw;
  return true;
}
