// The heat generator's connector: the transition into the module below, its pressure loss, and
// the correction of the remembered mass flow between the stages of a multiple-occupancy run.
#include <cmath>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"

// Treats the connector as the passage from the heat generator into the next module and works out
// what the flow loses there. The exchange of connection data delivers the neighbour's transition
// kind and values, from which the transition coefficient is chosen. The pressure loss reads that
// stored coefficient, so the transition has to be computed first. The mass-flow correction stands
// apart: it compares the stored states of a run and leaves a new start value in m_MIteration.
bool CWaerme::GetStutzenMasse(double& dh, double& a, double& b, double& mantelDh, double& mantelA,
                              double& mantelB) const {
  if (m_nEingabeStatus != EINGABE_BESTAETIGT) return false;
  dh = m_Dh.m_dWert;
  a = m_Seite1.m_dWert;
  b = m_Seite2.m_dWert;
  mantelDh = m_DhLuft.m_dWert;
  mantelA = 0.0;
  mantelB = 0.0;
  return true;
}

// The caller's values are stored before the same references are overwritten with the module's own;
// the other order would lose the neighbour's data.
void CWaerme::TauscheAnschluss(int& art, double& wert1, double& wert2) {
  m_Zeta.m_nAnschlussNachbarArt = art;
  m_Zeta.m_dAnschlussNachbar[0] = wert1;
  m_Zeta.m_dAnschlussNachbar[1] = wert2;
  art = m_Zeta.m_nAnschlussArt;
  wert1 = m_Zeta.m_dAnschluss[0];
  wert2 = m_Zeta.m_dAnschluss[1];
}

void CWaerme::BerechneStutzenUebergang() {
  m_dZetaStutzen = 0.0;
  m_ZetaStutzen.m_dWert = 0.0;
  const double stutzen = GetEintrittsQuerschnitt();
  const double folge = m_dFolgeQuerschnitt;
  int art = m_Zeta.m_nAnschlussNachbarArt;
  // Different cross-sections need a transition, so a neighbour's kind below 3 becomes 3 when the
  // document query for this module returns 0.
  if (folge != stutzen && art < 3 && QueryDocumentFact(DQ_VERBINDUNG_VON, CDokumentAbfrage::Arg(this)) == 0) art = 3;
  CEinzelWiderstand& e = m_Zeta.m_Eintrag[CZeta::EINTRAG_ERWEITERUNG];
  switch (art) {
    case CZeta::UEBERGANG_PLOETZLICH:
      m_dZetaStutzen = m_Zeta.ZetaErweiterung(stutzen, folge);
      e.m_Bezeichnung.m_strWert = LoadStringOr(134, "Übergang klein -> groß");
      break;
    case CZeta::UEBERGANG_KONISCH:
      // The flow widens from the connector: the cone takes the enlargement table.
      m_dZetaStutzen = m_Zeta.ZetaKonischErweiterung(m_Zeta.m_dAnschlussNachbar[1], stutzen, folge);
      e.m_Bezeichnung.m_strWert = LoadStringOr(136, "Übergang konisch");
      break;
    case CZeta::UEBERGANG_EINGABE:
      m_dZetaStutzen = m_Zeta.m_dAnschlussNachbar[0];
      // No table function runs here, so the branch fills the whole row itself and marks it as not
      // automatic.
      e.m_nTyp = CZeta::TYP_ERWEITERUNG;
      e.m_Zeta.m_dWert = m_dZetaStutzen;
      e.m_Anzahl.m_nWert = 1;
      e.m_bAutomatisch = 0;
      e.m_Bezeichnung.m_strWert = LoadStringOr(1070, "Übergang, Zeta manuell");
      break;
    default: break;
  }
  m_ZetaStutzen.m_dWert = m_dZetaStutzen;
}

double CWaerme::BerechneStutzenVerlust(CRechnen& r, double rg, double t, double m) {
  // Cleared before the early return, so that r keeps no friction or dynamic pressure from an
  // earlier call.
  r.m_DruckReibung.m_dWert = 0.0;
  r.m_PR.m_dWert = 0.0;
  const double a = GetEintrittsQuerschnitt();
  // The negated comparison also sends a NaN cross-section to the zero result.
  if (!(m_dFolgeQuerschnitt > a) || Dokument().IstMehrfach() || a <= 0.0 || rg <= 0.0) return 0.0;
  // Ideal gas law: 96000 Pa with a gas constant of 300 at 400 K gives 0.8 kg/m³.
  const double rho = r.Grunddaten().GetLuftdruck() / (rg * phys::Kelvin(t));
  r.m_Rho.m_dWert = rho;
  r.m_W.m_dWert = rho > 0.0 ? m / (a * rho) : 0.0;
  // Without a hydraulic diameter the connector counts by its transition alone.
  const double dh = m_Dh.m_dWert;
  r.BerechneDruckverlust(dh > 0.0 ? m_StutzenLaenge.m_dWert : 0.0, dh > 0.0 ? dh : 1.0, m_dZetaStutzen);
  const double verlust = r.BerechneGesamtDruckverlust();
  return std::isfinite(verlust) ? verlust : 0.0;
}

void CWaerme::KorrigiereMassenstrom(int last, int index) {
  if (index < 0 || index >= static_cast<int>(m_ZustaendeOhne.size())) return;
  const CZustand* r = &m_ZustaendeOhne[static_cast<std::size_t>(index)];
  if (r->mNenn == 0.0 && index < static_cast<int>(m_ZustaendeMit.size()))
    r = &m_ZustaendeMit[static_cast<std::size_t>(index)];
  // Stages that balance within 2 keep the remembered mass flow.
  if (std::fabs(r->pz - r->pGesamt) < 2.0) return;
  double start = r->rechnen.m_dMassenstrom;
  if (!(start > 0.0)) start = m_MIteration;
  if (!(start > 0.0)) return;
  // The target is pz less the total without this module's own pw: pz 20, pGesamt 26 and pw 10 ask
  // for 4. If no mass flow is found, the fallback stays above zero, because a start value of zero
  // would end the next correction early.
  double m = start;
  if (LastAusFoerderdruck(last, r->pz - (r->pGesamt - r->pw), m))
    m_MIteration = m;
  else
    m_MIteration = r->inBetrieb ? start * 0.5 : 1e-9;
}
