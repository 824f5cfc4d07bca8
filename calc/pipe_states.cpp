// Accessors of the operating-state records and the pressure terms that other modules change.
#include <cmath>
#include <stdexcept>

#include "calc/calc_failure.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/pipe.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Shared by the functions that treat a bad index as an error. As it never returns, code after the
// call can rely on a valid index or record.
[[noreturn]] void UngueltigerIndex() { throw CalcIndexError("Betriebszustand außerhalb der Liste"); }

}  // namespace

// Returns false and leaves wert untouched when the state, its record or the value number does not
// exist.
bool CRohr::GetZustandsWert(bool beharrung, int n, int art, double& wert) const {
  // Both arrays are addressed by the count of the steady-state array.
  if (n < 0 || n >= m_Beharrung.GetSize()) return false;
  const CRechnen* r = GetRecord(beharrung, n);
  if (r == nullptr) return false;
  switch (art) {
    case 1: wert = r->m_TAustritt.m_dWert; break;
    case 2: wert = r->m_WA.m_dWert; break;
    case 3: wert = r->m_RhoA.m_dWert; break;
    case 4: wert = r->m_dMassenstrom; break;
    case 5: wert = r->m_R.m_dWert; break;
    case 6: wert = r->m_W.m_dWert; break;
    case 7: wert = r->m_Rho.m_dWert; break;
    // The only derived value in the list: the difference of m_PH and m_PR, not a stored field.
    case 8: wert = r->m_PH.m_dWert - r->m_PR.m_dWert; break;
    case 9: wert = r->m_Cp.m_dWert; break;
    case 10: wert = r->m_dPruef[3]; break;
    default: return false;
  }
  return true;
}

double CRohr::GetZustandsGroesse(int n) const {
  const CRechnen* r = GetRecord(true, n);
  // -1.0 marks a missing record.
  return r != nullptr ? r->m_TOberflaeche.m_dWert : -1.0;
}

int CRohr::GetZustandsFlag(int n, bool beharrung) const {
  const CRechnen* r = GetRecord(beharrung, n);
  return r != nullptr ? r->m_bReMin : 0;
}

void CRohr::GetZustandsDaten(int n, int& belegung, double& tiob, double& grenze, double& frei1, double& frei2) const {
  belegung = 0;
  tiob = grenze = frei1 = frei2 = 0.0;
  const CRechnen* r = GetRecord(true, n);
  if (r == nullptr) return;
  // Occupancies count from 1 in the section and from 0 for the caller, so the first one is
  // reported as 0. Without a record all outputs stay 0.
  belegung = m_nBelegung - 1;
  tiob = r->m_TOberflaeche.m_dWert;
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  // In wet operation condensation is allowed, so the limit is 0; otherwise it is the dew point
  // plus its increase.
  grenze = nass ? 0.0 : r->m_Taupunkt.m_dWert + r->m_TaupunktErh.m_dWert;
}

void CRohr::GetGeschwindigkeit(int n, int& belegung, double& w, double& wMin) const {
  belegung = 0;
  w = wMin = 0.0;
  if (n == -1) return;
  const CRechnen* r = GetRecord(false, n);
  if (r == nullptr) return;
  belegung = m_nBelegung - 1;
  w = r->m_W.m_dWert;
  const int belegungen = m_pAufBau != nullptr ? m_pAufBau->GetBelegungen() : 1;
  // Below the last occupancy the minimum is a fixed 0.1. Otherwise it grows with the fourth root
  // of the area: 0.5 for m_A = 0.01 and 1.0 for m_A = 0.16.
  wMin = m_nBelegung < belegungen ? 0.1 : 0.5 * std::pow(m_A.m_dWert / 0.01, 0.25);
}

void CRohr::GetZustandsWerte(int, int variante, double& ein, double& aus) {
  // The state passed in is ignored and the current one is read. Without a record both outputs keep
  // the caller's values.
  const CRechnen* r = GetRecord(variante != 0, m_nAktZustand);
  if (r == nullptr) return;
  ein = r->m_TLuftEintritt.m_dWert;
  aus = r->m_TLuftAustritt.m_dWert;
}

void CRohr::GetStroemungsWerte(double& m, double& a, double& aLuft, double& mLuft, int variante) {
  m = a = aLuft = mLuft = 0.0;
  const CRechnen* r = GetRecord(variante != 0, m_nAktZustand);
  // The area belongs to the section, not to a state, so it is delivered even when there is no
  // record.
  a = m_A.m_dWert;
  if (r == nullptr) return;
  m = r->m_dMassenstrom;
  if (m_pVerbLuft != nullptr) {
    aLuft = m_pVerbLuft->m_A.m_dWert;
    mLuft = r->m_dLuftMassenstrom;
  }
}

double CRohr::GetUmgebungsTemperatur(int flag) {
  // A non-zero flag skips the calculation; otherwise m_Tu is refreshed as a side effect before it
  // is returned.
  if (flag) return -1.0;
  BerechneUmgebungsTemperatur();
  return m_Tu.m_dWert;
}

void CRohr::HoleGeschwindigkeitsaenderung(int n, double& pg, double& faktor, double& rest) {
  pg = faktor = rest = 0.0;
  if (n < 0 || n >= m_OhneBeharrung.GetSize()) UngueltigerIndex();
  CRechnen* r = GetRecord(false, n);
  if (r == nullptr) return;
  pg = r->m_PG.m_dWert;
  // The share is taken out of the record before the total is calculated again, so the rest
  // returned below is formed without it. The caller gets the old value in pg and can put a new one
  // back with AddiereGeschwindigkeitsaenderung.
  r->m_PG.m_dWert = 0.0;
  // The safety factor applies to a loss only; a gain, which is negative, counts with 1.
  faktor = pg < 0 ? 1.0 : Grunddaten().GetSE();
  r->BerechneGesamtDruckverlust();
  rest = r->m_PR.m_dWert - r->m_PH.m_dWert;
}

void CRohr::AddiereGeschwindigkeitsaenderung(int n, double x) {
  if (n < 0 || n >= m_OhneBeharrung.GetSize()) UngueltigerIndex();
  CRechnen* r = GetRecord(false, n);
  if (r == nullptr) return;
  r->m_PG.m_dWert += x;
  // The same rule on the way back in: with a factor of 1.5, x = 2 adds 3 to m_PR, while x = -2
  // adds just -2.
  r->m_PR.m_dWert += x > 0 ? x * Grunddaten().GetSE() : x;
}

void CRohr::AddiereDruckverlust(int n, double x) {
  // The record must exist: a missing one is reported like every other index fault instead of
  // being written through a null pointer.
  if (n < 0 || n >= m_OhneBeharrung.GetSize()) UngueltigerIndex();
  CRechnen* r = GetRecord(false, n);
  if (r == nullptr) UngueltigerIndex();
  // The total takes the loss with the safety factor, the friction term takes it without.
  r->m_PR.m_dWert += Grunddaten().GetSE() * x;
  r->m_DruckReibung.m_dWert += x;
}

void CRohr::EntferneZetaVerlust(int n, double& p) {
  p = 0.0;
  double zeta = 0.0;
  // Without a branch coefficient there is nothing to take out, and p stays 0 before the index is
  // even checked.
  if (!m_Zeta.GetAbzweigZeta(zeta)) return;
  if (n < 0 || n >= m_OhneBeharrung.GetSize()) UngueltigerIndex();
  CRechnen* r = GetRecord(false, n);
  if (r == nullptr) return;
  // Dynamic pressure times the coefficient: zeta 0.5, density 0.8 and velocity 5 give 5. The total
  // then falls by this value times the safety factor, the friction term by the plain value.
  p = zeta * r->m_Rho.m_dWert / 2 * r->m_W.m_dWert * r->m_W.m_dWert;
  r->m_PR.m_dWert -= p * Grunddaten().GetSE();
  r->m_DruckReibung.m_dWert -= p;
}

void CRohr::UebernehmeEintrittsWinkel(double& winkel) {
  // An angle that is handed in is used up by the section that takes it; the 0 tells the caller so.
  if (winkel != 0 && m_bAnschluss) {
    m_Winkel.m_dWert = winkel;
    winkel = 0.0;
  } else if (m_bWinkelQuelle) {
    // The flag is cleared so that this section supplies the entry angle only once.
    m_bWinkelQuelle = 0;
    winkel = plat::AtoF(plat::GetProfileString("Eintritt", "WKL", "60.0"));
  }
}
