#include "calc/combustion_air_duct.h"

#include <cmath>

#include "calc/gas_state.h"
#include "calc/installation_structure.h"
#include "foundation/helpers.h"

CVerbLuft::CVerbLuft(CAufBauE* aufbau) : m_Zeta(this) {
  m_r.m_dWert = 0.001;
  m_Tl.m_dWert = 15.0;
  m_Tl.m_nStatus = CWerte::STATUS_VORSCHLAG;
  m_SummeZeta.m_nStatus = CWerte::STATUS_BERECHNET;
  SetzeAufbau(aufbau);
}

void CVerbLuft::SetzeAufbau(CAufBauE* aufbau) {
  m_pAufBau = aufbau;
  m_pGrunddaten = aufbau != nullptr ? &aufbau->GetGrunddaten() : nullptr;
}

void CVerbLuft::KopiereVon(const CVerbLuft& q) {
  m_L = q.m_L;
  m_Dh = q.m_Dh;
  m_a = q.m_a;
  m_b = q.m_b;
  m_A = q.m_A;
  m_U = q.m_U;
  m_QForm = q.m_QForm;
  m_r = q.m_r;
  m_Tl = q.m_Tl;
  m_Se = q.m_Se;
  m_SummeZeta = q.m_SummeZeta;
  m_Zeta = q.m_Zeta;
  m_pAufBau = q.m_pAufBau;
  m_nReserve = q.m_nReserve;
  m_nAktErgebnis = q.m_nAktErgebnis;
  m_Ergebnisse.DeleteAll();
  for (const CObject* o : q.m_Ergebnisse) {
    const auto* w = static_cast<const CVerbLuftWerte*>(o);
    auto* neu = new CVerbLuftWerte;
    neu->m_dEta = w->m_dEta;
    neu->m_dRe = w->m_dRe;
    neu->m_dLambda = w->m_dLambda;
    neu->m_dRho = w->m_dRho;
    neu->m_dW = w->m_dW;
    neu->m_dDp = w->m_dDp;
    neu->m_dM = w->m_dM;
    neu->m_dV = w->m_dV;
    neu->m_dT = w->m_dT;
    neu->m_dDpX = w->m_dDpX;
    m_Ergebnisse.Add(neu);
  }
}

bool CVerbLuft::operator==(const CVerbLuft& o) const {
  return m_L.m_dWert == o.m_L.m_dWert && m_Dh.m_dWert == o.m_Dh.m_dWert && m_a.m_dWert == o.m_a.m_dWert &&
         m_b.m_dWert == o.m_b.m_dWert && m_A.m_dWert == o.m_A.m_dWert && m_U.m_dWert == o.m_U.m_dWert &&
         m_r.m_dWert == o.m_r.m_dWert && m_Tl.m_dWert == o.m_Tl.m_dWert && m_Se.m_dWert == o.m_Se.m_dWert &&
         m_SummeZeta.m_dWert == o.m_SummeZeta.m_dWert && m_QForm.m_nWert == o.m_QForm.m_nWert && m_Zeta == o.m_Zeta;
}

void CVerbLuft::ResetErgebnisse() {
  m_Ergebnisse.DeleteAll();
  m_nAktErgebnis = -1;
}

CVerbLuftWerte* CVerbLuft::GetErgebnis(int index) const {
  if (index < 0 || index >= m_Ergebnisse.GetSize()) return nullptr;
  return static_cast<CVerbLuftWerte*>(m_Ergebnisse.GetAt(index));
}

double CVerbLuft::BerechneRohrreibung(double re, double r, double d) const {
  if (d == 0.0) d = m_Dh.m_dWert;
  if (d <= 0.0) return 0.0;
  const double lambda0 = r > 0 ? 0.118 * std::pow(r, 0.25) / std::pow(d, 0.4) : 0.3457 / std::pow(d, 0.4);
  if (re < 2300) re = 2300;
  double lambda = lambda0;
  double alt = 0.0;
  for (int n = 0; n < 50; ++n) {
    if (RoundTo(lambda, 100000) == RoundTo(alt, 100000)) return lambda;
    alt = lambda;
    const double x = -2 * std::log10(2.51 / (re * std::sqrt(lambda)) + r / 3.71 / d);
    lambda = 1 / (x * x);
  }
  return lambda0;
}

double CVerbLuft::BerechneDruck(const CAbgasZustand& g, int index) {
  if (index == -1) {
    m_Ergebnisse.DeleteAll();
    m_nAktErgebnis = 0;
    m_Ergebnisse.Add(new CVerbLuftWerte);
  } else if (index > m_nAktErgebnis) {
    m_nAktErgebnis = index;
    do {
      m_Ergebnisse.Add(new CVerbLuftWerte);
    } while (m_Ergebnisse.GetSize() < m_nAktErgebnis + 1);
  }
  if (m_nAktErgebnis < 0) {
    m_nAktErgebnis = 0;
    m_Ergebnisse.Add(new CVerbLuftWerte);
  }
  CVerbLuftWerte& e = *GetErgebnis(m_nAktErgebnis);

  double mB = g.m_dLuftMassenstrom;
  if (m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert != 0) mB *= 2;
  const double t = m_Tl.m_dWert;
  const double eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
  const double pL = m_pGrunddaten != nullptr ? m_pGrunddaten->GetLuftdruck() : 0.0;
  const double rho = pL / (288 * (t + 273.15));
  const double a = m_A.m_dWert;
  const double w = a > 0 && rho > 0 ? (mB + g.m_dZusatzMassenstrom) / a / rho : 0.0;
  const double re = eta > 0 ? w * m_Dh.m_dWert * rho / eta : 0.0;
  const double lambda = BerechneRohrreibung(re, m_r.m_dWert, 0.0);
  m_Se.m_dWert = 1.2;
  m_SummeZeta.m_dWert = m_Zeta.BerechneGesamtZeta(a, g.m_dQuerschnitt, m_FolgeQuerschnitt.m_dWert, 1.0, 1.0, 0);

  double zetaD = 0.0, dpD = 0.0, zetaA = 0.0, dpA = 0.0;
  const double m1 = g.m_dLuftAnschluss[5];
  const double m2 = g.m_dLuftAnschluss[6];
  const double wJ = g.m_dLuftAnschluss[0];
  const double rhoJ = g.m_dLuftAnschluss[1];
  if (g.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_DURCHGANG && m1 > 0) {
    zetaD = 0.35 * (m2 / m1) * (m2 / m1);
    dpD = zetaD * rhoJ / 2 * wJ * wJ;
  } else if (g.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_ABZWEIG && m1 > 0 && g.m_dLuftAnschluss[4] != 0) {
    const double x = m2 / m1;
    const double y = g.m_dLuftAnschluss[3] / g.m_dLuftAnschluss[4];
    const double phi = g.m_dAnschlussWert * 3.141592654 / 180;
    zetaA = (1 - 2 * x * y * std::cos(phi) + (x * y) * (x * y)) * (1 - 0.3 * std::pow(x, 0.11) * std::pow(y, 0.27));
    dpA = zetaA * rhoJ / 2 * wJ * wJ;
  }
  const double se = m_Se.m_dWert;
  const double dh = m_Dh.m_dWert;
  const double reibung = dh > 0 ? m_L.m_dWert * lambda / dh : 0.0;
  double dp = se * (reibung + m_SummeZeta.m_dWert) * rho / 2 * w * w + (dpD >= 0 ? se : 1.0) * dpD +
              (dpA >= 0 ? se : 1.0) * dpA;
  dp = RoundTo(dp, 100);

  e.m_dEta = eta;
  e.m_dRe = re;
  e.m_dLambda = lambda;
  e.m_dRho = rho;
  e.m_dW = w;
  e.m_dDp = dp;
  e.m_dM = g.m_dZusatzMassenstrom + mB;
  e.m_dV = rho > 0 ? RoundTo(e.m_dM / rho * 3600, 10) : 0.0;
  e.m_dT = t;
  e.m_dDpX = 0.0;
  e.m_DpD.m_dWert = dpD;
  e.m_DpA.m_dWert = dpA;
  e.m_ZetaD.m_dWert = zetaD;
  e.m_ZetaA.m_dWert = zetaA;
  return dp;
}
