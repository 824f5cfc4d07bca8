/*
 * Turns the results of a calculation with several heat generators into a list of possible remedies
 * and carries out the chosen ones. Analysiere stores the document, compares its results with their
 * limits for pressure, temperature and velocity, and marks fitting measures ANGEBOTEN, either per
 * occupancy and place in four matrices or for the whole installation in three arrays. Anwenden
 * later acts only on entries that read GEWAEHLT, a value nothing here sets, so the choice has to
 * be entered between the two calls. Running Analysiere again discards it.
 */
#include <algorithm>
#include <cmath>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/fan.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/optimiser_measures.h"
#include "calc/results.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"

// --- COptiMatrix -------------------------------------------------------------------------------

void COptiMatrix::Erzeuge(int zeilen, int spalten) {
  m_nZeilen = std::max(zeilen, 0);
  m_nSpalten = std::max(spalten, 0);
  // Both factors are widened before multiplying, so the product is not formed in int. Negative
  // sizes have become 0, which leaves an empty matrix whose cells all read as NICHT.
  m_Werte.assign(static_cast<std::size_t>(m_nZeilen) * static_cast<std::size_t>(m_nSpalten), COpti::NICHT);
}

std::int32_t COptiMatrix::Get(int i, int j) const {
  if (i < 0 || j < 0 || i >= m_nZeilen || j >= m_nSpalten) return COpti::NICHT;
  // Cells lie row by row: with 5 columns, cell (2, 1) is element 2 * 5 + 1 = 11.
  return m_Werte[static_cast<std::size_t>(i) * static_cast<std::size_t>(m_nSpalten) + static_cast<std::size_t>(j)];
}

void COptiMatrix::Set(int i, int j, std::int32_t v) {
  // A write outside the matrix is dropped, so Analysiere can mark a place beyond the standard size
  // without a check of its own; that measure is then simply not offered.
  if (i < 0 || j < 0 || i >= m_nZeilen || j >= m_nSpalten) return;
  m_Werte[static_cast<std::size_t>(i) * static_cast<std::size_t>(m_nSpalten) + static_cast<std::size_t>(j)] = v;
}

void COptiMatrix::Fuelle(std::int32_t v) { std::fill(m_Werte.begin(), m_Werte.end(), v); }

// --- COpti_M -----------------------------------------------------------------------------------

COpti_M::COpti_M() {
  const int b = CAufBauE::GetStandardBelegungen();
  const int p = CAufBauE::GetStandardPlaetze();
  for (COptiMatrix* m : {&m_Aklap, &m_Verbiso, &m_Vqueran, &m_Vhoeh}) m->Erzeuge(b, p);
  Zuruecksetzen();
}

COpti_M& COpti_M::operator=(const COpti_M& other) {
  if (this == &other) return *this;
  // The target keeps its own size. Source cells beyond it are lost, and cells the source does not
  // have become NICHT through Get.
  auto kopiere = [](COptiMatrix& z, const COptiMatrix& q) {
    for (int i = 0; i < z.Zeilen(); ++i)
      for (int j = 0; j < z.Spalten(); ++j) z.Set(i, j, q.Get(i, j));
  };
  kopiere(m_Aklap, other.m_Aklap);
  kopiere(m_Verbiso, other.m_Verbiso);
  kopiere(m_Vqueran, other.m_Vqueran);
  kopiere(m_Vhoeh, other.m_Vhoeh);
  std::copy(std::begin(other.m_nDruck), std::end(other.m_nDruck), std::begin(m_nDruck));
  std::copy(std::begin(other.m_nTemp), std::end(other.m_nTemp), std::begin(m_nTemp));
  std::copy(std::begin(other.m_nGeschw), std::end(other.m_nGeschw), std::begin(m_nGeschw));
  m_pDok = other.m_pDok;
  return *this;
}

bool COpti_M::operator==(const COpti_M& o) const {
  return m_Aklap == o.m_Aklap && m_Verbiso == o.m_Verbiso && m_Vqueran == o.m_Vqueran && m_Vhoeh == o.m_Vhoeh &&
         std::equal(std::begin(m_nDruck), std::end(m_nDruck), std::begin(o.m_nDruck)) &&
         std::equal(std::begin(m_nTemp), std::end(m_nTemp), std::begin(o.m_nTemp)) &&
         std::equal(std::begin(m_nGeschw), std::end(m_nGeschw), std::begin(o.m_nGeschw));
}

void COpti_M::Zuruecksetzen() {
  for (COptiMatrix* m : {&m_Aklap, &m_Verbiso, &m_Vqueran, &m_Vhoeh}) m->Fuelle(NICHT);
  std::fill(std::begin(m_nDruck), std::end(m_nDruck), NICHT);
  std::fill(std::begin(m_nTemp), std::end(m_nTemp), NICHT);
  std::fill(std::begin(m_nGeschw), std::end(m_nGeschw), NICHT);
}

namespace {

// Occupancy and position count from 1 here, while matrix indices count from 0; callers convert
// with + 1 and - 1.
CWaerme* FindeWaerme(const COptiDokument& d, int belegung, int position) {
  for (CWaerme* w : d.waerme)
    if (w != nullptr && w->m_nBelegung == belegung && w->m_nPosition == position) return w;
  return nullptr;
}

// The connecting pieces fed by heat generator (belegung, position).
std::vector<CVerb*> VerbVon(const COptiDokument& d, const CWaerme* w) {
  std::vector<CVerb*> r;
  // A null generator yields an empty list, which lets callers pass on the result of FindeWaerme
  // unchecked.
  if (w == nullptr) return r;
  for (CVerb* v : d.verb)
    if (v != nullptr && v->GetVorgaenger(MODUL_WAERME, w->m_nBelegung, w->m_nPosition) == w) r.push_back(v);
  return r;
}

}  // namespace

void COpti_M::Analysiere(COptiDokument* dok) {
  // Clearing comes before the null checks, so a document without results shows no offers left from
  // an earlier one.
  Zuruecksetzen();
  m_pDok = dok;
  if (dok == nullptr || dok->kopf == nullptr || !dok->kopf->m_pErgebnisMF) return;
  const CErgebnis_MF& mf = *dok->kopf->m_pErgebnisMF;
  const CAufBauE* a = dok->aufbau;
  const CSchorn* c0 = dok->schorn.empty() ? nullptr : dok->schorn.front();
  const CSchorn* cl = dok->schorn.empty() ? nullptr : dok->schorn.back();
  const bool saugerAktiv = dok->sauger != nullptr && dok->sauger->m_bAktiv;

  // Pressure, per heat generator.
  bool einerFehlt = false, gasOhneGeblaese = false;
  // The smaller of the structure's and the results' counts is used, because the two can differ: 5
  // occupancies against 3 calculated ones gives 3.
  const int belegungen = std::min(a != nullptr ? a->GetBelegungen() : mf.GetBelegungen(), mf.GetBelegungen());
  for (int i = 0; i < belegungen; ++i) {
    const int n = std::min(a != nullptr ? a->GetWaermeerzeuger(i) : mf.GetPlaetze(), mf.GetPlaetze());
    for (int j = 0; j < n; ++j) {
      bool haelt = true;
      // A place holds only if all four stages meet both the mass flow and the pressure condition;
      // one miss is enough to look for remedies.
      for (int s = 0; s < 4; ++s) {
        const CErgebnisEintrag& e = mf.Stufe[s].Eintrag(i, j);
        if (e.mtat < e.m || e.Pz < e.PB) haelt = false;
      }
      if (haelt) continue;
      einerFehlt = true;
      CWaerme* w = FindeWaerme(*dok, i + 1, j + 1);
      for (CVerb* v : VerbVon(*dok, w)) {
        if (v->m_Wdw.m_dWert < 0.12) m_Verbiso.Set(i, j, ANGEBOTEN);
        if (v->m_H.m_dWert < v->m_L.m_dWert / 2) m_Vhoeh.Set(i, j, ANGEBOTEN);
        const double m = w->GetMassenstrom(CWaerme::LAST_BETRIEB);
        // The diameter of a circle with area 0.24 * m^0.7. For m = 0.1 the area is about 0.048 and
        // the diameter about 0.247, so a piece with 0.20 is offered a new cross-section. Pieces
        // that are too wide are caught as well as those too narrow.
        const double d = RoundTo(std::sqrt(0.24 * std::pow(m, 0.7) * 4 / phys::kPi), 100);
        if (std::fabs(v->m_Dh.m_dWert - d) > 0.02) m_Vqueran.Set(i, j, ANGEBOTEN);
      }
      if (w != nullptr && w->GetBrennstoffNummer() < 6) gasOhneGeblaese = true;
    }
  }
  // One failing generator is enough to offer the flap for all generators with fuel numbers 0 to 5,
  // including those that hold, provided a piece has no flap yet.
  if (gasOhneGeblaese) {
    for (CWaerme* w : dok->waerme) {
      if (w == nullptr) continue;
      const int nr = w->GetBrennstoffNummer();
      if (nr < 0 || nr > 5) continue;
      for (CVerb* v : VerbVon(*dok, w))
        if (v->m_Zeta.m_KlappeArt.m_nWert == 0) m_Aklap.Set(w->m_nBelegung - 1, w->m_nPosition - 1, ANGEBOTEN);
    }
  }
  const bool schacht = Anordnung(a, 16) || Anordnung(a, 32) || Anordnung(a, 48);
  if (einerFehlt) {
    m_nDruck[D_OPTIM] = ANGEBOTEN;
    if (Anordnung(a, 0)) m_nDruck[D_SANA] = ANGEBOTEN;
    if (Anordnung(a, 0) || (cl != nullptr && cl->m_Wdw.m_dWert < 0.65 && cl->m_Wandaufbau.m_Schichten[0].m_bTabelle))
      m_nDruck[D_BAUWECH] = ANGEBOTEN;
    if (a != nullptr && a->m_Aufsatz.m_nWert == 0) m_nDruck[D_AUFS] = ANGEBOTEN;
    if (saugerAktiv) m_nDruck[D_SAUGER] = ANGEBOTEN;
  }

  // Temperature.
  const bool tempFehlt = std::any_of(mf.Abschnitte.begin(), mf.Abschnitte.end(),
                                     [](const CErgebnisAbschnitt& r) { return r.Tiob < r.Tg; });
  if (tempFehlt) {
    if (a != nullptr && !a->IstNassbetrieb()) m_nTemp[T_SCHORNFUA] = ANGEBOTEN;
    // The first piece whose kind is not 3 decides alone; the break skips the rest. Anwenden then
    // treats every piece.
    for (CVerb* v : dok->verb)
      if (v != nullptr && v->GetArt() != 3) {
        if (v->m_Wdw.m_dWert < 0.12) m_nTemp[T_VERBISO] = ANGEBOTEN;
        break;
      }
    if ((Anordnung(a, 0) || (Anordnung(a, 16) && dok->kopf->m_wDaemmArt.m_nWert == 0)) && c0 != nullptr &&
        c0->m_LF.m_dWert > 0)
      m_nTemp[T_KALTFREI] = ANGEBOTEN;
    if (!schacht || (c0 != nullptr && c0->m_Wdw.m_dWert < 0.65 && c0->m_Wandaufbau.m_Schichten[0].m_bTabelle &&
                     c0->m_s2.m_dWert == 0))
      m_nTemp[T_BAUWECH] = ANGEBOTEN;
    if (!schacht) m_nTemp[T_SANA] = ANGEBOTEN;
  }

  // Minimum velocity.
  const bool wFehlt = std::any_of(mf.Abschnitte.begin(), mf.Abschnitte.end(),
                                  [](const CErgebnisAbschnitt& r) { return r.WertB < r.GrenzeB; });
  if (wFehlt) {
    m_nGeschw[W_OPTIM] = ANGEBOTEN;
    if (saugerAktiv) m_nGeschw[W_SAUGER] = ANGEBOTEN;
    if (Anordnung(a, 0) && c0 != nullptr && c0->m_r.m_dWert > 0.0015) m_nGeschw[W_SANA] = ANGEBOTEN;
  }
}

void COpti_M::Anwenden() {
  if (m_pDok == nullptr) return;
  if (m_nDruck[D_SANA] == GEWAEHLT) Saniere();
  if (m_nDruck[D_BAUWECH] == GEWAEHLT || m_nTemp[T_BAUWECH] == GEWAEHLT)
    for (CSchorn* s : m_pDok->schorn)
      if (s != nullptr && !s->m_bAufsatz) s->SetzeRingspalt();
  if (m_nDruck[D_AUFS] == GEWAEHLT) SetzeAufsatz();
  for (int i = 0; i < m_Aklap.Zeilen(); ++i)
    for (int j = 0; j < m_Aklap.Spalten(); ++j) {
      // Looked up here, after the steps that can rebuild the structure, so no module pointer from
      // before a rebuild is used.
      CWaerme* w = FindeWaerme(*m_pDok, i + 1, j + 1);
      for (CVerb* v : VerbVon(*m_pDok, w)) {
        if (m_Verbiso.Get(i, j) == GEWAEHLT) v->SetzeRingspalt();
        if (m_Aklap.Get(i, j) == GEWAEHLT) v->SetzeAbgasklappe();
        if (m_Vhoeh.Get(i, j) == GEWAEHLT) v->PruefeWirksameHoehe();
        if (m_Vqueran.Get(i, j) == GEWAEHLT) v->SchaetzeQuerschnitt();
      }
    }
  if (m_nTemp[T_SCHORNFUA] == GEWAEHLT) SetzeNass();
  if (m_nTemp[T_VERBISO] == GEWAEHLT)
    for (CVerb* v : m_pDok->verb)
      if (v != nullptr) v->SetzeRingspalt();
  if (m_nTemp[T_KALTFREI] == GEWAEHLT) SetzeKaltFreiDaemmung();
  // Choosing renovation under several headings does the work once: Saniere requires arrangement 0
  // and itself sets the shaft bit 0x10, so a later call returns at its guard.
  if (m_nTemp[T_SANA] == GEWAEHLT) Saniere();
  if (m_nGeschw[W_SANA] == GEWAEHLT) Saniere();
}
