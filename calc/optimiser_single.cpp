/*
 * Supplies the arrangement test and two measures shared by both optimisers, then the analysis for
 * a single installation. COpti_E::Analysiere picks one result for full load and one for part load
 * and passes each to the pressure and temperature rules. These rules only add offers, so what
 * either load case needs ends up in the same array. Anwenden carries out the entries that have
 * since become GEWAEHLT, on the document that Analysiere stored.
 */
#include <algorithm>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "calc/fan.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/optimiser_measures.h"
#include "calc/results.h"

namespace {
constexpr int kDqOptimierSchalter = 38;  // structure switch that blocks the cross-section optimisation
constexpr int kDqKondensationSetzen = 41;
}  // namespace

// --- COpti -----------------------------------------------------------------------------------------

bool COpti::Anordnung(const CAufBauE* a, int t) {
  // Only bits 4 to 7 count: the code 0x110 set by Saniere gives 0x10, which is arrangement 16. A
  // missing structure matches no arrangement, not even 0.
  return a != nullptr && static_cast<int>(a->GetAnordnung() & 0xF0u) == t;
}

void COpti::SetzeNass() {
  if (m_pDok != nullptr && m_pDok->aufbau != nullptr) m_pDok->aufbau->m_NassTrocken.m_nWert = 1;
}

void COpti::SetzeKaltFreiDaemmung() {
  if (m_pDok == nullptr || m_pDok->kopf == nullptr) return;
  CSKopf& k = *m_pDok->kopf;
  k.m_wDaemmArt.m_nWert = CSKopf::DAEMM_FREI_KALT;
  k.m_bSchichten = 1;
  // Material 36 is the standard mineral-wool insulation of the material table.
  k.m_Wdw.SetSchicht(0, 36, 0.03);
  k.m_Wdw.SetSchichtKennwerte(0, 36);
  k.m_nEingabeStatus = 1;
}

// --- COpti_E ---------------------------------------------------------------------------------------

COpti_E& COpti_E::operator=(const COpti_E& other) {
  std::copy(std::begin(other.m_nMassnahme), std::end(other.m_nMassnahme), std::begin(m_nMassnahme));
  m_pDok = other.m_pDok;
  return *this;
}

bool COpti_E::operator==(const COpti_E& other) const {
  // The document pointer is left out, so equal choices for different documents compare as equal.
  return std::equal(std::begin(m_nMassnahme), std::end(m_nMassnahme), std::begin(other.m_nMassnahme));
}

void COpti_E::Zuruecksetzen() { std::fill(std::begin(m_nMassnahme), std::end(m_nMassnahme), NICHT); }

void COpti_E::Analysiere(COptiDokument* dok) {
  Zuruecksetzen();
  m_pDok = dok;
  if (dok == nullptr || dok->kopf == nullptr) return;
  const CSKopf& kopf = *dok->kopf;
  const bool nebenluft = dok->aufbau != nullptr && dok->aufbau->m_Nebenluft.m_nWert != 0;
  for (int bit : {CSKopf::BZ_VOLLAST, CSKopf::BZ_TEILLAST}) {
    // One common bit is enough for a match. With secondary air both rounds can therefore reach the
    // same result, which merely sets the same offers twice.
    const int maske = bit | (nebenluft ? CSKopf::BZ_NEBENLUFT : 0);
    // Searched from the back, so the last matching entry in the list is the one judged.
    for (int i = kopf.GetErgebnisAnzahl() - 1; i >= 0; --i) {
      const CErgebnis& r = kopf.GetErgebnis(i);
      if (r.Modus & maske) {
        DruckRegeln(r);
        TemperaturRegeln(r);
        break;
      }
    }
  }
}

void COpti_E::DruckRegeln(const CErgebnis& r) {
  if (r.Bedingung[0] && r.Bedingung[6]) return;
  const CAufBauE* a = m_pDok->aufbau;
  // Without a structure record the installation is treated like operating mode 0, which lifts the
  // limit of one connecting piece below.
  const bool unterdruck = a == nullptr || a->m_Betriebsart.m_nWert == 0;
  const CSchorn* c0 = m_pDok->schorn.empty() ? nullptr : m_pDok->schorn.front();
  if (QueryDocumentFact(kDqOptimierSchalter) == 0 && m_pDok->schorn.size() == 1 &&
      QueryDocumentFact(DQ_MEHRFACHBELEGUNG) == 0 && (m_pDok->verb.size() <= 1 || unterdruck))
    m_nMassnahme[OPTIM] = ANGEBOTEN;
  double zeta = 0.0;
  // The order of the tests matters: zeta is filled by GetAbzweigZeta and is compared only if that
  // call succeeds.
  if (!m_pDok->verb.empty() && c0 != nullptr && c0->m_Zeta.GetAbzweigZeta(zeta) && zeta > 1.2)
    m_nMassnahme[EINTRITT] = ANGEBOTEN;
  if (Anordnung(a, 0) && c0 != nullptr && c0->m_r.m_dWert > 0.0015) m_nMassnahme[SANA_DRUCK] = ANGEBOTEN;
  if (a != nullptr && a->m_Zuluft.m_nWert == 0) m_nMassnahme[ZULUFT] = ANGEBOTEN;
  if (m_pDok->sauger != nullptr && m_pDok->sauger->m_bAktiv) m_nMassnahme[SAUGER] = ANGEBOTEN;
}

void COpti_E::TemperaturRegeln(const CErgebnis& r) {
  if (r.Bedingung[1]) return;
  const CAufBauE* a = m_pDok->aufbau;
  const CSchorn* c0 = m_pDok->schorn.empty() ? nullptr : m_pDok->schorn.front();
  // Offered only in dry operation, while KOND below needs wet operation, so one analysis never
  // offers both.
  if (a != nullptr && !a->IstNassbetrieb()) m_nMassnahme[SCHORNFUA] = ANGEBOTEN;
  if (!m_pDok->verb.empty() && m_pDok->verb.front()->m_Wdw.m_dWert < 0.12) m_nMassnahme[VERBISO] = ANGEBOTEN;
  // Needs a pressure condition that is already met with at least 5.0 to spare: Pz 32 against Pze
  // 26 qualifies, 30 against 26 does not.
  if (r.Bedingung[0] && a != nullptr && a->m_Betriebsart.m_nWert == 0 && a->m_Nebenluft.m_nWert == 0 &&
      a->m_Zuluft.m_nWert == 0 && r.Pz - r.Pze >= 5.0)
    m_nMassnahme[NEBVOR] = ANGEBOTEN;
  // The section the structure names for the open-air length: the first one here, since the
  // structure keeps no section index yet.
  if ((Anordnung(a, 0) || (Anordnung(a, 16) && m_pDok->kopf->m_wDaemmArt.m_nWert == 0)) && c0 != nullptr &&
      c0->m_LF.m_dWert > 0)
    m_nMassnahme[KALTFREI] = ANGEBOTEN;
  const bool schacht = Anordnung(a, 16) || Anordnung(a, 32) || Anordnung(a, 48);
  if (!schacht || (c0 != nullptr && c0->m_Wdw.m_dWert < 0.65 && c0->m_Wandaufbau.m_Schichten[0].m_bTabelle &&
                   c0->m_s2.m_dWert == 0))
    m_nMassnahme[BAUWECH] = ANGEBOTEN;
  if (!schacht) m_nMassnahme[SANA_TEMP] = ANGEBOTEN;
  if (a != nullptr && a->IstNassbetrieb() && QueryDocumentFact(DQ_KONDENSATION) == 0) m_nMassnahme[KOND] = ANGEBOTEN;
}

void COpti_E::Anwenden() {
  if (m_pDok == nullptr) return;
  auto gewaehlt = [this](int m) { return m_nMassnahme[m] == GEWAEHLT; };
  // The further piece is appended first, so that the insulation step below reaches it along with
  // the existing ones.
  if (gewaehlt(EINTRITT)) HaengeVerbAn();
  if (gewaehlt(SANA_DRUCK)) Saniere();
  if (gewaehlt(ZULUFT) && m_pDok->raum != nullptr) m_pDok->raum->SetLeitungVorgabe();
  if (gewaehlt(SCHORNFUA)) SetzeNass();
  if (gewaehlt(VERBISO))
    for (CVerb* v : m_pDok->verb) v->SetzeRingspalt();
  if (gewaehlt(NEBVOR)) SetzeNebenluft();
  if (gewaehlt(KALTFREI)) SetzeKaltFreiDaemmung();
  if (gewaehlt(SANA_TEMP)) Saniere();
  // Comes after both renovation calls, because Saniere resets each section's wall resistance and
  // cross-section and could overwrite an annular gap set earlier.
  if (gewaehlt(BAUWECH))
    for (CSchorn* s : m_pDok->schorn)
      if (!s->m_bAufsatz) s->SetzeRingspalt();
  if (gewaehlt(KOND)) QueryDocumentFact(kDqKondensationSetzen, 1);
}
