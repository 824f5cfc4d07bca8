#include "calc/basic_data.h"

#include <cmath>

#include "foundation/physical_constants.h"

namespace {

// Preset ambient temperatures of the three sets (the document's profile may replace them later).
struct Vorgaben {
  double tl, tlNeb, tuo, tuoF, tul, tulF, tuu, tuuF, tuh, tub;  // [°C]
};
constexpr Vorgaben kVorgaben[3] = {
    {15.0, 0.0, 0.0, -15.0, 0.0, -15.0, 0.0, 0.0, 20.0, 15.0},
    {15.0, 0.0, 0.0, -15.0, 15.0, 0.0, 15.0, 0.0, 20.0, 15.0},
    {15.0, 0.0, 0.0, -15.0, 0.0, -15.0, 0.0, -15.0, 0.0, 0.0},
};

void Setze(CWDouble& v, double x) { v.m_dWert = x; }

// Reference pressure of the outside-air formula [Pa].

}  // namespace

CGrunddaten::CGrunddaten() {
  Setze(m_Tl, 15.0);
  Setze(m_Tl_neb, 0.0);
  Setze(m_TZugMax, -15.0);
  Setze(m_Se, 1.5);
  Setze(m_Sh, 0.5);
  Setze(m_R, phys::kGasConstantAir);
  Setze(m_GeoH, 325.0);
  Setze(m_ReynoldsZahl, 2300.0);
  for (auto* v : {&m_Tl, &m_Tl_neb, &m_Se, &m_Sh, &m_GeoH}) v->m_nStatus = CWerte::STATUS_VORSCHLAG;
  for (int s = 0; s < 3; ++s) {
    for (auto* v : {&m_Tuo[s], &m_Tuo_f[s], &m_Tul[s], &m_Tul_f[s], &m_Tuu[s], &m_Tuu_f[s], &m_Tuh[s], &m_Tub[s]})
      v->m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  SelectFall(0);
  SelectFall(2);
  SelectFall(3);
}

void CGrunddaten::BerechneLuftdaten() {
  const double rl = GetRL();
  const double temps[3] = {m_Tl.m_dWert, m_Tl_neb.m_dWert, m_TZugMax.m_dWert};
  for (int i = 0; i < 3; ++i) {
    const double tk = temps[i] + phys::kKelvinOffset;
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
  const Vorgaben& v = kVorgaben[s];
  auto vorschlag = [](CWDouble& w, double x) {
    if (w.m_nStatus != CWerte::STATUS_BENUTZER) w.m_dWert = x;
  };
  vorschlag(m_Tl, v.tl);
  vorschlag(m_Tl_neb, v.tlNeb);
  vorschlag(m_Tuo[s], v.tuo);
  vorschlag(m_Tuo_f[s], v.tuoF);
  vorschlag(m_Tul[s], v.tul);
  vorschlag(m_Tul_f[s], v.tulF);
  vorschlag(m_Tuu[s], v.tuu);
  vorschlag(m_Tuu_f[s], v.tuuF);
  vorschlag(m_Tuh[s], v.tuh);
  vorschlag(m_Tub[s], v.tub);
}

void CGrunddaten::GetTemperaturen(double laenge, bool nass, int art, double& tWarm, double& tKalt, double& tRaum,
                                  double& tFrei) const {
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
    if (laenge <= 5.0) return m_Tuo[1].m_dWert;
    return nass ? m_Tuo_f[1].m_dWert : m_Tuo[1].m_dWert;
  }
  if (art == 3) return nass ? m_Tuo_f[2].m_dWert : m_Tuo[2].m_dWert;
  return nass ? m_Tuo_f[0].m_dWert : m_Tuo[0].m_dWert;
}

double CGrunddaten::GetTuAbschnitt(int art, double lFrei, double lKalt, double lWarm, double lRest,
                                   int modus) const {
  const int s = SetVonArt(art);
  if (modus == 1) {
    if (lKalt == 0.0 && lWarm == 0.0) return m_Tub[s].m_dWert;
    if (lKalt == 0.0 && lRest == 0.0) return m_Tuh[s].m_dWert;
    if ((art == 2 || art == 3) && lFrei + lKalt > 5.0) return m_Tuu_f[s].m_dWert;
    return m_Tuu[s].m_dWert;
  }
  return lRest == 0.0 ? m_Tuh[s].m_dWert : m_Tub[s].m_dWert;
}
