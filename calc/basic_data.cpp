/*
 * Fills the basic data with presets, computes outside-air pressure and density for three air-data
 * sets, and answers ambient temperatures by shaft kind, length and wet operation. Shaft kinds map
 * to three temperature sets through SetVonArt. The engine's air getters read a current copy, so
 * BerechneLuftdaten has to run after a change of site or air temperature.
 */
#include "calc/basic_data.h"

#include <cmath>

#include "foundation/physical_constants.h"

namespace {

void Setze(CWDouble& v, double x) { v.m_dWert = x; }

}  // namespace

CGrunddaten::CGrunddaten() {
  m_nEingabeStatus = EINGABE_NEU;
  LeseFallVorgaben();
  LeseGrenzwerte();
  Setze(m_Tl, 15.0);
  Setze(m_Tl_neb, 0.0);
  Setze(m_TZugMax, -15.0);
  Setze(m_Se, 1.5);
  Setze(m_Sh, 0.5);
  Setze(m_R, phys::kGasConstantAir);
  m_dVorschlagSe = 1.5;
  m_dVorschlagSh = 0.5;
  m_dFaktor09 = 0.9;
  // The height proposal and the height come from "GeoHoehe"; then every input gets its
  // attributes with the proposal mark, and the per-set values their presets.
  LeseGrenzwerte();
  InitWerte();
  // Kinds 0, 2 and 3 reach sets 0, 1 and 2. The outside-air temperatures are not per set, so the
  // last call decides m_Tl and m_Tl_neb.
  SelectFall(0);
  SelectFall(2);
  SelectFall(3);
}

void CGrunddaten::BerechneLuftdaten() {
  const double rl = GetRL();
  const double temps[3] = {m_Tl.m_dWert, m_Tl_neb.m_dWert, m_TZugMax.m_dWert};
  for (int i = 0; i < 3; ++i) {
    const double tk = phys::Kelvin(temps[i]);
    // At height 0 the exponent is 0 and all three pressures equal the reference pressure. R_L and
    // the absolute temperature must not be zero.
    const double p = phys::kReferencePressure * std::exp(-phys::kGravity * GetHoehe() / rl / tk);
    m_Luftdruck[i].m_dWert = p;
    m_Luftdichte[i].m_dWert = p / rl / tk;
  }
  SetzeLuftdaten(0);
}

void CGrunddaten::SetzeLuftdaten(int set) {
  if (set < 0 || set > 2) return;
  const double temps[3] = {m_Tl.m_dWert, m_Tl_neb.m_dWert, m_TZugMax.m_dWert};
  m_dAktTemp = temps[set];
  m_dAktDichte = m_Luftdichte[set].m_dWert;
  m_dAktDruck = m_Luftdruck[set].m_dWert;
}

int CGrunddaten::SetVonArt(int art) {
  if (art == 2) return 1;
  if (art == 3) return 2;
  return 0;
}

void CGrunddaten::SelectFall(int art) {
  const int s = SetVonArt(art);
  for (int k = 0; k < V_ANZAHL; ++k) m_dAktVorgabe[k] = m_dVorgaben[s][k];
  auto vorschlag = [](CWDouble& w, double x) {
    // A value entered by the user survives a change of kind.
    if (w.m_nStatus != CWerte::STATUS_BENUTZER) w.m_dWert = x;
  };
  vorschlag(m_Tl, m_dAktVorgabe[V_TL]);
  vorschlag(m_Tl_neb, m_dAktVorgabe[V_TL_NEB]);
  vorschlag(m_Tuo[s], m_dAktVorgabe[V_TUO]);
  vorschlag(m_Tuo_f[s], m_dAktVorgabe[V_TUO_F]);
  vorschlag(m_Tul[s], m_dAktVorgabe[V_TUL]);
  vorschlag(m_Tul_f[s], m_dAktVorgabe[V_TUL_F]);
  vorschlag(m_Tuu[s], m_dAktVorgabe[V_TUU]);
  vorschlag(m_Tuu_f[s], m_dAktVorgabe[V_TUU_F]);
  vorschlag(m_Tuh[s], m_dAktVorgabe[V_TUH]);
  vorschlag(m_Tub[s], m_dAktVorgabe[V_TUB]);
}

void CGrunddaten::GetTemperaturen(double laenge, bool nass, int art, double& tWarm, double& tKalt, double& tRaum,
                                  double& tFrei) const {
  // The outputs stay untouched for an invalid kind, so the caller must initialise them.
  if (art < 0 || art > 3) return;
  const int s = SetVonArt(art);
  tWarm = m_Tuh[s].m_dWert;
  tRaum = m_Tub[s].m_dWert;
  const double tMuendung = nass ? m_Tuo_f[s].m_dWert : m_Tuo[s].m_dWert;
  if (art <= 1) {
    tKalt = m_Tuu[s].m_dWert;
    tFrei = tMuendung;
  } else if (laenge <= 5.0) {
    tKalt = m_Tuu[s].m_dWert;
    tFrei = m_Tul[s].m_dWert;
  } else if (art == 2) {
    tKalt = m_Tuu_f[s].m_dWert;
    tFrei = tMuendung;
  } else {
    tKalt = tMuendung;
    tFrei = tMuendung;
  }
}

double CGrunddaten::GetTu(int art, bool nass, double laenge) const {
  if (art == 2) {
    // A short length makes kind 2 ignore wet operation.
    if (laenge <= 5.0) return m_Tuo[1].m_dWert;
    return nass ? m_Tuo_f[1].m_dWert : m_Tuo[1].m_dWert;
  }
  if (art == 3) return nass ? m_Tuo_f[2].m_dWert : m_Tuo[2].m_dWert;
  return nass ? m_Tuo_f[0].m_dWert : m_Tuo[0].m_dWert;
}

double CGrunddaten::GetTuAbschnitt(int art, double lFrei, double lKalt, double lWarm, double lRest, int modus) const {
  const int s = SetVonArt(art);
  if (modus == 1) {
    // The order of the tests matters: with neither cold nor warm length the room temperature wins,
    // even if lRest is 0 too.
    if (lKalt == 0.0 && lWarm == 0.0) return m_Tub[s].m_dWert;
    if (lKalt == 0.0 && lRest == 0.0) return m_Tuh[s].m_dWert;
    // Outdoor and cold lengths count together: 3 m + 2.5 m exceeds the limit.
    if ((art == 2 || art == 3) && lFrei + lKalt > 5.0) return m_Tuu_f[s].m_dWert;
    return m_Tuu[s].m_dWert;
  }
  return lRest == 0.0 ? m_Tuh[s].m_dWert : m_Tub[s].m_dWert;
}
