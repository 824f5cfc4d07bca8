// The heat generator's firing data: how heat output, heat input, efficiency, CO2, mass flow and
// draught hang together (EN 13384-1), the proposals by fuel group and the reactions to a changed
// value.
#include <algorithm>
#include <cmath>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "platform/profile/profile.h"

// --- firing relations --------------------------------------------------------------------------

double CWaerme::BerechneMassenstrom(double qf, double co2) const {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || co2 <= 0.0) return 0.0;
  return RoundTo((b->FM1 / co2 + b->FM2) * qf / 1000.0, 100000);
}

double CWaerme::BerechneFeuerungsleistung(double m, double co2) const {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || co2 <= 0.0) return 0.0;
  const double f = b->FM1 / co2 + b->FM2;
  return f > 0.0 ? RoundTo(m / f * 1000.0, 100) : 0.0;
}

double CWaerme::MassenstromAusVolumen(double vol, double co2, double tw) {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr) return 0.0;
  double p = 101320.0;
  if (m_VolFlag == 2) {
    vol = vol * 273.15 / (tw + 273.15);
    if (m_pAufBau != nullptr) p = m_pAufBau->GetGrunddaten().GetLuftdruck();
  }
  m_MVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  return RoundTo(p * vol / 983340.0 / ((b->FR_OK * co2 + 1) * 288.0), 100000);
}

double CWaerme::VorschlagWirkungsgrad(double qn, std::int16_t& status) const {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || qn <= 0.0) return 0.0;
  const double l = std::log10(qn);
  switch (b->GRUPPE) {
    case 1:
      if (qn > 1000) return status = 1, 76.8;
      return status = 2, RoundTo(8.4 * l + 51.6, 100);
    case 2:
      if (qn > 2000) return status = 1, 83.0;
      return status = 2, RoundTo(4.35 * l + 68.65, 100);
    case 3:
    case 4:
      status = 2;
      return qn > 1000 ? 88.0 : RoundTo(l + 85, 100);
    default:
      return 0.0;
  }
}

double CWaerme::VorschlagCO2(double qn, std::int16_t& status) const {
  const CBrennstoff* b = Brennstoff();
  if (b == nullptr || qn <= 0.0) return 0.0;
  const double l = std::log10(qn);
  switch (b->GRUPPE) {
    case 1:
      if (qn > 1000) return status = 1, 12.0;
      status = 2;
      return qn > 10 ? RoundTo(b->FX1 + b->FX2 * l, 100) : 8.0;
    case 2:
      if (qn > 2000) return status = 1, 13.0;
      status = 2;
      return qn > 100 ? RoundTo(b->FX1 + b->FX2 * l, 100) : 9.5;
    case 3:
    case 4: {
      status = 2;
      if (qn > 100) return RoundTo(b->FX3, 100);
      const double n = 1 - b->FX2 * l;
      return n != 0.0 ? RoundTo(b->FX1 / n, 100) : 0.0;
    }
    default:
      return 0.0;
  }
}

double CWaerme::InterpoliereEinstellwert(double a, double b) const {
  const double dq = m_QnVL.m_dWert - m_QnTL.m_dWert;
  if (dq == 0.0) return a;
  return a + (m_QnEW.m_dWert - m_QnTL.m_dWert) * (b - a) / dq;
}

void CWaerme::BerechneAbhaengigeWerte() {
  // Heat input from output and efficiency, mass flow from heat input and CO2 (proposals only).
  auto stufe = [this](CWDouble& qn, CWDouble& qf, CWDouble& eta, CWDouble& co2, CWDouble& m) {
    if (m_QfFlag == 0 && eta.m_dWert > 0.0) qf.m_dWert = RoundTo(qn.m_dWert * 100.0 / eta.m_dWert, 100);
    if (m_QfFlag != 0 && qf.m_dWert > 0.0) eta.m_dWert = RoundTo(qn.m_dWert * 100.0 / qf.m_dWert, 100);
    if (m.m_nStatus != CWerte::STATUS_BENUTZER && m_VolFlag == 0) m.m_dWert = BerechneMassenstrom(qf.m_dWert, co2.m_dWert);
  };
  stufe(m_QnVL, m_QfVL, m_EtaVL, m_CO2VL, m_MVL);
  if (m_Teillast.m_nWert) stufe(m_QnTL, m_QfTL, m_EtaTL, m_CO2TL, m_MTL);
}

// --- value reactions -----------------------------------------------------------------------------

void CWaerme::fnGetVorschlag(CWerte* wert) {
  std::int16_t status = CWerte::STATUS_VORSCHLAG;
  if (wert == &m_EtaVL) {
    m_EtaVL.m_dWert = VorschlagWirkungsgrad(m_QnVL.m_dWert, status);
    m_EtaVL.m_nStatus = status;
  } else if (wert == &m_CO2VL) {
    m_CO2VL.m_dWert = VorschlagCO2(m_QnVL.m_dWert, status);
    m_CO2VL.m_nStatus = status;
  } else if (wert == &m_MVL) {
    m_MVL.m_dWert = BerechneMassenstrom(m_QfVL.m_dWert, m_CO2VL.m_dWert);
    m_MVL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else if (wert == &m_MTL) {
    m_MTL.m_dWert = BerechneMassenstrom(m_QfTL.m_dWert, m_CO2TL.m_dWert);
    m_MTL.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
}

int CWaerme::fnWechselEingabe(CWerte* wert) {
  if (wert == nullptr) return 0;
  wert->m_nStatus = CWerte::STATUS_BENUTZER;
  BerechneAbhaengigeWerte();
  return 1;
}
