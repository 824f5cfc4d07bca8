// The measures that change the installation's structure: a further connecting piece, the
// secondary-air device, the top attachment and the renovation. The structure record is changed
// here; rebuilding the modules from it is the document's, reached through the optimiser's view.
#include <string>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/optimiser_measures.h"
#include "calc/secondary_air.h"
#include "platform/profile/profile.h"

namespace {

constexpr int kWdwAusSchichten = 6;  // wall resistance from the layers of the wall build-up
constexpr int kMaxVerb = 3;          // connecting pieces an installation can have

}  // namespace

void COpti_E::HaengeVerbAn() {
  COptiDokument* d = m_pDok;
  if (d->aufbau == nullptr || !d->strukturNeuBauen || d->verb.empty() ||
      d->verb.size() >= static_cast<std::size_t>(kMaxVerb))
    return;
  const std::size_t vorher = d->verb.size();
  d->aufbau->m_AbsVerb.m_nWert = static_cast<std::int32_t>(vorher);  // count − 1 after the append
  d->strukturNeuBauen();
  if (d->verb.size() <= vorher) return;
  CVerb* neu = d->verb.back();
  CVerb* alt = d->verb[d->verb.size() - 2];
  if (neu == nullptr || alt == nullptr) return;
  // The copy takes everything of the last piece except where the new piece sits.
  const std::int32_t belegung = neu->m_nBelegung, position = neu->m_nPosition, gruppe = neu->m_nGruppe;
  *neu = *alt;
  neu->m_nBelegung = belegung;
  neu->m_nPosition = position;
  neu->m_nGruppe = gruppe;
  neu->m_Zeta.LoescheAlle();
  neu->m_H.m_dWert = 0.0;
  const double l = alt->m_L.m_dWert;
  const double teil = l >= 0.6 ? 0.3 : l / 2;
  neu->m_L.m_dWert = teil;
  alt->m_L.m_dWert = l - teil;
  const double dh =
      !d->schorn.empty() && d->schorn.front() != nullptr ? d->schorn.front()->m_Dh.m_dWert : neu->m_Dh.m_dWert;
  neu->SetzeQuerschnitt(dh, neu->m_a.m_dWert, neu->m_b.m_dWert, neu->m_QForm.m_nWert, neu->m_MantelDh.m_dWert,
                        neu->m_MantelA1.m_dWert, neu->m_MantelB.m_dWert, neu->m_MantelQForm.m_nWert);
}

void COpti_E::SetzeNebenluft() {
  COptiDokument* d = m_pDok;
  if (d->aufbau == nullptr) return;
  d->aufbau->m_Nebenluft.m_nWert = 1;
  if (d->nebenluft != nullptr) {
    d->nebenluft->m_pAufBau = d->aufbau;
    d->nebenluft->AktualisiereGroesse();
    d->nebenluft->m_nEingabeStatus = 1;
  }
  if (d->strukturNeuBauen) d->strukturNeuBauen();
}

void COpti_M::SetzeAufsatz() {
  COptiDokument* d = m_pDok;
  if (d == nullptr || d->aufbau == nullptr || !d->strukturNeuBauen) return;
  d->aufbau->m_Aufsatz.m_nWert = 1;
  d->strukturNeuBauen();
  for (CSchorn* s : d->schorn)
    if (s != nullptr && s->m_bAufsatz) {
      s->InitAufsatz();
      break;
    }
}

bool COpti::Saniere() {
  COptiDokument* d = m_pDok;
  if (d == nullptr || d->aufbau == nullptr || !Anordnung(d->aufbau, 0) || !d->schornSanierung || !d->strukturNeuBauen)
    return false;
  d->schornSanierung();

  // Liner cross-section: from the total flue-gas flow of a multiple occupancy, else the
  // appliance's connector.
  double dh = 0.0, a = 0.0, u = 0.0, b1 = 0.0, b2 = 0.0;
  if (Dokument().IstMehrfach()) {
    double summe = 0.0;
    for (CWaerme* w : d->waerme)
      if (w != nullptr) summe += w->GetMassenstrom(CWaerme::LAST_BETRIEB);
    if (!d->schorn.empty() && d->schorn.front() != nullptr)
      d->schorn.front()->CRohr::SchaetzeQuerschnitt(QFORM_RUND, summe, dh, b1, b2, a, u);
  } else if (!d->waerme.empty() && d->waerme.front() != nullptr) {
    const CWaerme& w = *d->waerme.front();
    dh = w.m_Dh.m_dWert;
    a = w.m_Flaeche.m_dWert;
    u = w.m_Umfang.m_dWert;
    b1 = w.m_Seite1.m_dWert;
    b2 = w.m_Seite2.m_dWert;
  }

  d->aufbau->m_AnordnungsCode.m_nWert |= 0x110;  // in a shaft, not back-ventilated
  d->aufbau->m_VariantenName.m_strWert.clear();
  d->strukturNeuBauen();

  const std::string bauart = plat::GetProfileString("SCHORN", "DefBauArt16", "");
  for (CSchorn* s : d->schorn) {
    if (s == nullptr) continue;
    s->m_QForm.m_nWert = QFORM_RUND;
    // Without a flue-gas flow or a connector there is no liner size; the section keeps its own.
    if (dh > 0) {
      s->m_Dh.m_dWert = dh;
      s->m_A.m_dWert = a;
      s->m_U.m_dWert = u;
      s->m_a.m_dWert = b1;
      s->m_b.m_dWert = b2;
    }
    for (CWDouble* v : {&s->m_r, &s->m_s}) {
      v->m_nStatus = CWerte::STATUS_VORSCHLAG;
      s->fnGetVorschlag(v);
    }
    s->m_Wdw.m_dWert = 0.0;
    if (!bauart.empty()) s->WandaufbauNachBezeichnung(bauart, 0);
    s->m_WdwArt.m_nWert = kWdwAusSchichten;
    // A liner that does not fit into the shaft steps down through the standard cross-sections
    // until there is a gap or no smaller one exists.
    for (int schritt = 0; schritt < 100 && s->GetRingspaltBreite() <= 0; ++schritt) {
      double kleiner = s->m_Dh.m_dWert;
      s->SucheQuerschnitt(1, QFORM_RUND, &kleiner, nullptr, nullptr, false);
      if (!(kleiner > 0) || kleiner == s->m_Dh.m_dWert) break;
      s->m_Dh.m_dWert = kleiner;
    }
    s->SetzeQuerschnitt(s->m_Dh.m_dWert, s->m_a.m_dWert, s->m_b.m_dWert, QFORM_RUND, s->m_MantelDh.m_dWert,
                        s->m_MantelA1.m_dWert, s->m_MantelB.m_dWert, s->m_MantelQForm.m_nWert);
    s->BerechneSpaltWiderstand();
    if (s->fnPlausi(nullptr, nullptr) == 0) s->m_nEingabeStatus = 1;
  }
  return true;
}
