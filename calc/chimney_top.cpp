#include "calc/chimney_top.h"

#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "foundation/helpers.h"

CSKopf::CSKopf() = default;

CAbgasZustand* CSKopf::Berechnen(const CAbgasZustand* ein, std::int16_t, std::int16_t, const CAbgasZustand*, int) {
  m_Zustand = ein != nullptr ? *ein : CAbgasZustand();
  return &m_Zustand;
}

CAbgasZustand* CSKopf::Pruefe(const CAbgasZustand* ein, std::int16_t, std::int16_t, int) {
  m_Zustand = ein != nullptr ? *ein : CAbgasZustand();
  m_Zustand.m_nPruefFlags = 1;
  if (m_pAufBau != nullptr)
    m_Zustand.Pruef(CAbgasZustand::PR_LUFTTEMP_REFERENZ) = m_pAufBau->GetGrunddaten().GetLufttemperatur();
  return &m_Zustand;
}

void CSKopf::IteriereWandwiderstand(double d, double dAussen, double tAus, double alphaA, double wdw, double alphaI) {
  double q68 = 0.0;
  QueryDocumentDouble(DQ_LAENGE_SCHORNSTEIN, q68);
  const auto* aufbau = reinterpret_cast<const CAufBauE*>(QueryDocumentFact(DQ_AUFBAU));
  if (aufbau == nullptr) aufbau = m_pAufBau;
  double tRef = 20.0;
  if (aufbau != nullptr) {
    const int art = m_nAufsatz != AUFSATZ_KEIN ? 0 : aufbau->GetSchachtArt();
    tRef = aufbau->GetGrunddaten().GetTu(art, true, q68);
  }
  m_Wdw.m_Wdw.m_dWert = 0.0;
  m_Wdw.m_Dicke.m_dWert = 0.0;
  double sZus = 0.0, rZus = 0.0;
  double tiwAlt = 0.0;
  for (int n = 0; n < 50; ++n) {
    const double k = 1 / (d / (dAussen + 2 * sZus) / alphaA + wdw + rZus + 1 / alphaI);
    const double tiw = tAus - k / alphaI * (tAus - tRef);
    const int r = m_Wdw.BerechneWdw(d, dAussen, m_nQForm, tAus, k, tRef, tiw - (tAus - tRef) * wdw * k, 1.0, 0);
    sZus = m_Wdw.GetDicke();
    rZus = m_Wdw.GetWdw();
    if (r == 0 || (n > 0 && RoundTo(tiw, 1000) == RoundTo(tiwAlt, 1000))) break;
    tiwAlt = tiw;
  }
  m_ZusatzWdw.m_dWert = rZus;
  m_dZusatzDicke = sZus;
}

void CSKopf::UebernehmeWandwiderstand(double) { m_dWandWiderstand = m_ZusatzWdw.m_dWert; }
