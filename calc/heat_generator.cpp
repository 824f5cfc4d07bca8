#include "calc/heat_generator.h"

#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "foundation/fuel_list.h"

CWaerme::CWaerme() = default;

double CWaerme::GetEintrittsQuerschnitt() { return m_dStutzenD * m_dStutzenD * PI_MODUL / 4; }

CAbgasZustand* CWaerme::Berechnen(const CAbgasZustand*, std::int16_t flags, std::int16_t, const CAbgasZustand*,
                                  int) {
  m_Zustand = CAbgasZustand();
  CGrunddaten* gd = m_pAufBau != nullptr ? &m_pAufBau->GetGrunddaten() : nullptr;
  m_Stoff.m_pGrunddaten = gd;
  const CGrunddaten& g = m_Stoff.Grunddaten();
  const CBrennstoff* b = BrennstoffListe.Get(m_nBrennstoff);
  if (b == nullptr) throw 1;  // a fuel that is not loaded leaves no solution

  const bool inBetrieb = m_bInBetrieb != 0 && (flags & (BZ_VOLLLAST | BZ_TEILLAST)) != 0;
  const double m = inBetrieb ? m_dMassenstrom : 0.0;
  for (int variante : {1, 0}) {
    CGasBlock& blk = m_Zustand.Gas(variante);
    m_Stoff.m_nFeuchte = CStoff::TROCKEN;
    blk.m_dCO2 = m_dCO2;
    blk.m_dH2O = m_Stoff.BerechneWasserdampf(m_nBrennstoff, m_dCO2);
    blk.m_dR = m_Stoff.BerechneGaskonstante(m_nBrennstoff, m_dCO2);
    blk.m_dT = m_dAbgasTemp;
    blk.m_dC = b->FC0;
    blk.m_dD = b->FC1;
    blk.m_dE = b->FC2;
    blk.m_dF = b->FC3;
    blk.m_dCp = m_Stoff.BerechneCp(m_dAbgasTemp, m_dCO2, b->FC0, b->FC1, b->FC2, b->FC3);
    blk.m_dKondMassenstrom = m;
    double tLuft = 0.0;
    if (QueryDocumentDouble(DQ_LUFTTEMPERATUR, tLuft, variante ? 1 : 2)) blk.m_dLuftTemp = tLuft;
  }
  m_Zustand.m_pSKopf = reinterpret_cast<CSKopf*>(QueryDocumentFact(DQ_SKOPF));
  m_Zustand.m_bVarianteA = 1;
  m_Zustand.m_bVarianteB = 1;
  m_Zustand.m_bIteration = 0;
  m_Zustand.m_nBrennstoff = m_nBrennstoff;
  m_Zustand.m_nFeuchte = CStoff::TROCKEN;
  m_Zustand.m_dQuerschnitt = GetEintrittsQuerschnitt();
  m_Zustand.m_dMassenstrom = m;
  m_Zustand.m_dLuftMassenstrom = inBetrieb ? m_dLuftMassenstrom : 0.0;
  m_Zustand.m_dWrzWerte[WRZ_TU_B] = g.GetLufttemperatur();
  m_Zustand.m_dWrzWerte[WRZ_RHO_LUFT] = g.GetLuftdichte();
  m_Zustand.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] = inBetrieb ? 1 : 0;
  return &m_Zustand;
}

CAbgasZustand* CWaerme::Pruefe(const CAbgasZustand* ein, std::int16_t, std::int16_t, int) {
  if (ein != nullptr) m_Zustand = *ein;
  m_Zustand.m_nPruefFlags = 1;
  return &m_Zustand;
}

void CWaerme::GetStroemungsWerte(double& m, double& a, double& aLuft, double& mLuft, int) {
  m = m_dMassenstrom;
  a = GetEintrittsQuerschnitt();
  aLuft = 0.0;
  mLuft = m_dLuftMassenstrom;
}
