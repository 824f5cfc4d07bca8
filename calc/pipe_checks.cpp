// The section's check (pressures of one operating state), its reactions to changed inputs and the
// geometry of the annular gap.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/cross_sections.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/junction.h"
#include "calc/operating_state.h"
#include "calc/pipe.h"
#include "calc/transfer_opening.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Limit of the wall resistance above which a concentric section is integrated with its air side.
constexpr const char* kGrenzWdwVorgabe = "0.65";

}  // namespace

// --- check of one operating state ----------------------------------------------------------------

CAbgasZustand* CRohr::Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int nurDurchlauf) {
  // The state comes in from above (or starts empty) and the record of the current operating state
  // takes the check.
  CAbgasZustand lokal = ein != nullptr ? *ein : CAbgasZustand();
  // m_Zustand is the running sum handed from module to module. It starts as a copy of the incoming
  // state and the += lines below build on it, while lokal keeps the incoming values unchanged as
  // input for the formulas.
  m_Zustand = lokal;
  const int fall = lokal.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL];
  CRechnen* recP = GetRecord(fall != 0, m_nAktZustand);
  if (recP == nullptr) return nullptr;
  CRechnen& rec = *recP;

  // Sections that carry no flow this time.
  const int klappe = m_Zeta.m_KlappeArt.m_nWert;
  // A null result means that this section takes no part in the pass. The checks run before the
  // record gets new pressures, so a skipped section leaves its old record values in place.
  if ((klappe >= 1 && m_Zeta.m_ZetaKlappeZu.m_dWert >= 1000 && !m_bInBetrieb) ||
      (klappe == 1 && !m_bInBetrieb && fall != 0) || (nurDurchlauf && !m_bInBetrieb) ||
      lokal.m_nAnschlussWerte[ANSCHLUSS_KEIN_DURCHFLUSS] != 0 || rec.m_dMassenstrom == 0.0)
    return nullptr;

  const bool mehrfach = Dokument().IstMehrfach();
  // Friction and single resistances.
  rec.BerechneDruckverlust(m_L.m_dWert + m_LS.m_dWert, m_Dh.m_dWert, m_SummeZeta.m_dWert);
  // Change of velocity.
  const double rhoJ = lokal.m_dAnschlussDichte;
  const double wJ = lokal.m_dAnschlussGeschw;
  if (mehrfach)
    rec.BerechneGeschwindigkeitsaenderung(rhoJ, wJ);
  else
    rec.BerechneGeschwindigkeitsaenderungEA();
  // Junction below this section.
  rec.m_P13.m_dWert = rec.m_P23.m_dWert = rec.m_Zeta13.m_dWert = rec.m_Zeta23.m_dWert = 0.0;
  // Dynamic pressure of the flow at the connection, not of this section's own flow: density 0.8
  // and velocity 5 give 0.8 / 2 * 25 = 10. Both junction coefficients below are multiplied by it.
  const double dyn = rhoJ / 2 * wJ * wJ;
  if (lokal.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_DURCHGANG) {
    // Without a mass flow from the other side nothing is mixed, and the zeros set above stay as
    // the result.
    if (lokal.m_dAndererMassenstrom > 0) {
      rec.m_Zeta13.m_dWert =
          m_Zeta.BerechneMischZeta(-1, lokal.m_dAndereFlaeche, lokal.m_dAnschlussFlaeche, lokal.m_dAndererMassenstrom,
                                   lokal.m_dAnschlussMassenstrom, lokal.m_dAnschlussWert);
      rec.m_P13.m_dWert = rec.m_Zeta13.m_dWert * dyn;
    }
  } else if (lokal.m_nAnschlussArt == CAbgasZustand::ANSCHLUSS_ABZWEIG) {
    double zeta23 = 0.0;
    // A branch fitting depends on both mass flows and areas. Another fitting type is evaluated as
    // an ordinary single resistance in a temporary CZeta, so the entries of this section are not
    // touched. Type 0 leaves the coefficient at zero.
    if (lokal.m_Anschluss.m_nTyp == CEinzelWiderstand::TYP_ABZWEIG) {
      zeta23 =
          m_Zeta.BerechneAbzweigZeta(-1, lokal.m_dAndereFlaeche, lokal.m_dAnschlussFlaeche, lokal.m_dAndererMassenstrom,
                                     lokal.m_dAnschlussMassenstrom, lokal.m_dAnschlussWert);
    } else if (lokal.m_Anschluss.m_nTyp != 0) {
      CZeta temp;
      temp.m_Eintrag[0] = lokal.m_Anschluss;
      temp.BerechneZeta(0);
      zeta23 = temp.m_Eintrag[0].m_Zeta.m_dWert;
    }
    rec.m_Zeta23.m_dWert = zeta23;
    rec.m_P23.m_dWert = zeta23 * dyn;
  }
  // The pressure balance: losses against draught, with a silencer counted as its own loss.
  const double pR = rec.BerechneGesamtDruckverlust();
  const double pH = rec.BerechneAuftrieb(m_H.m_dWert + m_LS.m_dWert, lokal.m_dWrzWerte[WRZ_RHO_LUFT]);
  const double pS = m_Zeta.m_bSchalldDruck ? m_Zeta.m_SchalldDruck.m_dWert : 0.0;
  // Positive when the losses exceed the draught. Losses of 12, a draught of 20 and a silencer of 3
  // give 12 - 20 + 3 = -5, a surplus of draught.
  const double bilanz = pR - pH + pS;

  // By class.
  const char* klasse = GetRuntimeClassName();
  // The names are compared exactly. A section of another class skips both class branches, but
  // still adds to PR_DRUCK_SUMME and passes on the connection values further down.
  const bool istVerb = std::strcmp(klasse, "CVerb") == 0;
  const bool istSchorn = std::strcmp(klasse, "CSchorn") == 0;
  double pLuft = 0.0;
  if (istVerb || istSchorn) {
    // In stepwise mode the section computes its air side itself. Otherwise the attached air piece
    // does it, and only for the layouts tested below; in the remaining cases pLuft stays 0.
    if (m_bStufenweise) {
      pLuft = BerechneLuftseite(lokal, flags, index, rec.m_dMassenstrom, rec);
      rec.m_dPruef2[0] = pLuft;  // the air-side pressure of the check
      if (m_pVerbLuft) m_MantelSummeZeta.m_dWert = m_pVerbLuft->m_SummeZeta.m_dWert;
    } else if (m_pVerbLuft != nullptr && m_pAufBau != nullptr) {
      // A chimney accepts layout 0x1000 only while m_AbsVerb is -1, and m_bAufsatz rules out the
      // air pressure for it in every layout. A connecting piece has neither condition.
      const bool leitung = istVerb ? (m_pAufBau->IstAnordnung(0x1000) || m_pAufBau->IstAnordnung(0x3000))
                                   : ((m_pAufBau->IstAnordnung(0x2000) || m_pAufBau->IstAnordnung(0x3000) ||
                                       (m_pAufBau->m_AbsVerb.m_nWert == -1 && m_pAufBau->IstAnordnung(0x1000))) &&
                                      !m_bAufsatz);
      if (leitung) {
        // Works on a copy, because the temperatures and the air mass flow set here are meant for
        // the air piece alone and must not reach the state passed on to the next module.
        CAbgasZustand luftZustand = lokal;
        if (mehrfach) luftZustand.m_dLuftMassenstrom = rec.m_dLuftMassenstrom;
        // A connecting piece takes the air temperature of the basic data, a chimney the mean
        // temperature from its own record. Both gas entries get the same value.
        const double tLuft = istVerb ? Grunddaten().GetLufttemperatur() : rec.m_TMittel.m_dWert;
        luftZustand.Gas(1).m_dLuftTemp = tLuft;
        luftZustand.Gas(0).m_dLuftTemp = tLuft;
        pLuft = m_pVerbLuft->BerechneDruck(luftZustand, index);
      }
    }
  }
  if (istVerb) {
    // A connecting piece adds its air pressure to both sums, whereas a chimney adds it to the
    // first one only.
    m_Zustand.Pruef(CAbgasZustand::PR_LUFTDRUCK) += pLuft;
    m_Zustand.Pruef(CAbgasZustand::PR_LUFTDRUCK_2) += pLuft;
    // A connecting piece behind a junction whose branch comes from another connecting piece is
    // summed in the other direction; every other connecting piece feeds the main balance.
    const auto* abzweig = m_pVorgaenger != nullptr && m_pVorgaenger->GetModulTyp() == MODUL_ABZWEIG
                              ? dynamic_cast<const CAbzweige*>(m_pVorgaenger)
                              : nullptr;
    if (abzweig == nullptr || !abzweig->IsAbzweigVerb()) {
      m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) += bilanz;
      m_Zustand.Pruef(CAbgasZustand::PR_T_AUSTRITT) = rec.m_TAustritt.m_dWert;
    } else if (m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert == 2 && m_nBelegung == 1) {
      // With this Hosenstueck setting, the piece with m_nBelegung 1 stays in the main balance but
      // with the sign reversed, instead of moving to the second balance.
      m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) += -bilanz;
    } else {
      m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) += -bilanz;
    }
  } else if (istSchorn) {
    // Normally a chimney enters the second balance with the sign reversed, so a bilanz of -5
    // raises PR_DRUCKBILANZ_2 by 5 and a surplus of draught counts as positive there. The special
    // case of the Hosenstueck keeps the sign and goes to the main balance.
    if (m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert == 2 && m_nBelegung == 1 &&
        m_pAufBau->m_HosenMarker.m_nWert == 0)
      m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) += bilanz;
    else
      m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) += -bilanz;
    // The thermal values are taken from the record fetched with true, whatever the connection case
    // says. The velocities further down still come from rec.
    const CRechnen* recA = GetRecord(true, m_nAktZustand);
    m_Zustand.Pruef(CAbgasZustand::PR_ALPHA_INNEN) = recA->m_AlphaI.m_dWert + recA->m_dAlphaX;
    m_Zustand.Pruef(CAbgasZustand::PR_K) = recA->m_KWert.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_TAUPUNKT) = recA->m_Taupunkt.m_dWert;
    // the limit temperature the chimney top judges is the dew point plus the fuel's increase
    m_Zustand.m_dTaupunktZuschlag = recA->m_TaupunktErh.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_WANDWIDERSTAND) = m_Wdw.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_DH) = m_Dh.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_WANDDICKE) = m_s.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_ALPHA_AUSSEN) = m_AlphaA.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_RAUHIGKEIT) = m_r.m_dWert;
    // The height is summed over the chimney sections passed so far. The neighbouring values are
    // plain assignments, so the last chimney section checked determines them.
    m_Zustand.Pruef(CAbgasZustand::PR_WIRKSAME_HOEHE) += m_H.m_dWert + m_LS.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_W_MITTEL) = rec.m_W.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_W_AUSTRITT) = rec.m_WA.m_dWert;
    m_Zustand.Pruef(CAbgasZustand::PR_LUFTDRUCK) += pLuft;
  }

  // Values handed to the module below.
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCK_SUMME) += bilanz;
  // The next section reads these two as rhoJ and wJ, for its change of velocity and for the
  // dynamic pressure of its junction.
  m_Zustand.m_dAnschlussGeschw = rec.m_W.m_dWert;
  m_Zustand.m_dAnschlussDichte = rec.m_Rho.m_dWert;
  double wL = rec.m_WL.m_dWert, rhoL = rec.m_RhoL.m_dWert;
  // An air density of 0 marks a record without air values of its own. The result of the attached
  // air piece then steps in, with a negative index read as entry 0; if there is no result, the
  // record's values stay.
  if (m_pVerbLuft != nullptr && rhoL == 0.0) {
    if (const CVerbLuftWerte* e = m_pVerbLuft->GetErgebnis(index < 0 ? 0 : index)) {
      wL = e->m_dW;
      rhoL = e->m_dRho;
    }
  }
  m_Zustand.m_dLuftAnschluss[0] = wL;
  m_Zustand.m_dLuftAnschluss[1] = rhoL;
  m_Zustand.m_dLuftAnschluss[2] = rec.m_TLuftAustritt.m_dWert;
  rec.m_dPruefwert = m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2);

  // Connection fitting.
  if (m_bAnschluss) {
    // Mass flow, area, angle and the first resistance entry are what the junction formulas of the
    // following section need from this one.
    m_Zustand.m_dAnschlussMassenstrom = rec.m_dMassenstrom;
    m_Zustand.m_dAnschlussFlaeche = m_A.m_dWert;
    m_Zustand.m_dAnschlussWert = m_Zeta.m_Eintrag[0].m_Winkel.m_dWert;
    m_Zustand.m_Anschluss = m_Zeta.m_Eintrag[0];
    if (m_pVerbLuft != nullptr) {
      m_Zustand.m_dLuftAnschluss[3] = m_pVerbLuft->m_A.m_dWert;
      m_Zustand.m_dLuftAnschluss[5] = rec.m_dLuftMassenstrom;
    } else {
      m_Zustand.m_dLuftAnschluss[3] = 0.0;
    }
  } else {
    // Cleared so that a fitting reported by a module further up is not mistaken for one on this
    // section.
    m_Zustand.m_dAnschlussMassenstrom = 0.0;
    m_Zustand.m_dAnschlussFlaeche = 0.0;
    m_Zustand.m_dAnschlussWert = 0.0;
    m_Zustand.m_dLuftAnschluss[3] = 0.0;
    m_Zustand.m_dLuftAnschluss[5] = 0.0;
  }
  // The transfer opening balances its air flow against the draught found so far; until it has
  // settled the pass counts as failed and the document repeats it.
  if (m_pUeberStroem != nullptr) {
    const CAbgasZustand* o =
        m_pUeberStroem->Pruefe(&m_Zustand, flags, index < 0 ? m_pUeberStroem->m_nAktZustand : index, nurDurchlauf);
    // A flag survives only if both the section and the opening have it set. A null result from the
    // opening leaves the section's flags as they are.
    if (o != nullptr) m_Zustand.m_nPruefFlags &= o->m_nPruefFlags;
  }
  // The pointer refers to the member, so the next call of Pruefe on this section overwrites what
  // the caller sees through it.
  return &m_Zustand;
}

// --- annular gap ----------------------------------------------------------------------------------

double CRohr::GetRingspaltBreite() const {
  // Number of flue pipes that share the shaft. Two are assumed only for a section without m_bVerb
  // whose assembly has a Hosenstueck and m_Komponente 0. The result of the method may be negative,
  // and the callers use that to detect a pipe that does not fit.
  int n = 2;
  if (m_bVerb || m_pAufBau == nullptr || m_pAufBau->m_Hosenstueck.m_nWert == 0 || m_pAufBau->m_Komponente.m_nWert != 0)
    n = 1;
  const double dh = m_Dh.m_dWert, b1 = m_a.m_dWert, b2 = m_b.m_dWert, s1 = m_s1.m_dWert;
  const double dia = m_MantelDh.m_dWert, w1 = m_MantelA1.m_dWert, w2 = m_MantelB.m_dWert;
  const int form = m_QForm.m_nWert;
  if (form < 0 || form > 3) return 0.0;
  switch (m_MantelQForm.m_nWert) {
    case QFORM_RUND: {
      // The flue pipes' diagonal (or larger side) must pass the round shaft.
      double quer = dh;
      if (form == QFORM_QUADRAT)
        quer = std::sqrt(2 * b1 * b1);
      else if (form == QFORM_RECHTECK)
        quer = std::sqrt(b1 * b1 + b2 * b2);
      else if (form == QFORM_OVAL)
        quer = std::max(b1, b2);
      // Half of what is left, since the gap lies on both sides. A shaft of 0.30, one pipe of 0.20
      // and m_s1 of 0.01 give (0.30 - 0.20 - 0.02) / 2 = 0.04.
      return (dia - n * quer - 2 * s1) / 2;
    }
    case QFORM_QUADRAT: {
      const double quer = (form == QFORM_RUND || form == QFORM_QUADRAT) ? dh : std::max(b1, b2);
      return (w1 - n * quer - 2 * s1) / 2;
    }
    case QFORM_RECHTECK:
    case QFORM_OVAL:
      // Both flue pipes stand side by side across the shaft: they are subtracted from the shaft
      // side, not the shaft multiplied by their number.
      if (form == QFORM_RUND || form == QFORM_QUADRAT) return (std::min(w1, w2) - n * dh - 2 * s1) / 2;
      // The tighter of the two directions decides. A shaft of 0.40 by 0.30 around one pipe of 0.20
      // by 0.15 leaves 0.20 and 0.15; with m_s1 of 0.01 the gap is (0.15 - 0.02) / 2 = 0.065.
      return (std::min(w2 - n * b2, w1 - n * b1) - 2 * s1) / 2;
    default: return 0.0;
  }
}

void CRohr::BerechneSpaltWiderstand() {
  // Only the part of the gap not taken up by m_s2 becomes the air layer, which is layer 3 of the
  // wall. A gap of 0.04 with m_s2 of 0.03 leaves 0.01.
  const double x = GetRingspaltBreite() - m_s2.m_dWert;
  if (x <= 0) {
    m_Wandaufbau.m_Schichten[3].m_Dicke.m_dWert = 0.0;
    return;
  }
  const int matnr = plat::GetProfileInt("Material", "Luft", 40);
  m_Wandaufbau.SetSchicht(3, matnr, x);
  m_Wandaufbau.SetSchichtKennwerte(3, matnr);
}

// Returns 0 only when the gap is too small. Sections with m_nArt 0 pass without a check.
int CRohr::PruefeGeometrie() {
  if (m_nArt == 0) return 1;
  // The shaft is refreshed from the table before the gap is measured, unless m_bMantelFix holds
  // its dimensions. LeseMantelGeometrie writes the fields itself, so it must stay last in the
  // condition.
  if (HatSystemMantel() && !m_bMantelFix && LeseMantelGeometrie()) {
    const int formS = m_MantelQForm.m_nWert;
    BerechneQuerschnitt(formS == QFORM_RUND ? m_MantelDh.m_dWert : m_MantelA1.m_dWert, m_MantelA1.m_dWert,
                        m_MantelB.m_dWert, m_MantelS.m_dWert, formS, m_MantelA.m_dWert, m_MantelU.m_dWert,
                        m_MantelDh.m_dWert, m_MantelUa.m_dWert, m_MantelDha.m_dWert);
  }
  // A remainder of exactly zero still fits.
  if (GetRingspaltBreite() - m_s2.m_dWert < 0) return 0;
  BerechneSpaltWiderstand();
  // With a resistance built from layers, m_s is left alone. Otherwise it follows from the
  // geometry: a shaft of 0.30 around 0.20 with m_MantelS of 0.05 gives 0.05 + 0.05 = 0.10.
  if (m_WdwArt.m_nWert != WDW_AUS_SCHICHTEN) {
    if (m_nArt == 2)
      m_s.m_dWert = m_s1.m_dWert + m_s2.m_dWert;
    else
      m_s.m_dWert = (m_MantelDh.m_dWert - m_Dh.m_dWert) / 2 + m_MantelS.m_dWert;
  }
  return 1;
}

// Can be true only for m_nArt 3 and with the profile entry RingSpalt set to 0. The resistance is
// recalculated for the comparison, so m_Wandaufbau holds the values of this calculation
// afterwards.
bool CRohr::PruefeGrenzWdw() {
  if (plat::GetProfileInt("Global", "RingSpalt", 1) != 0 || m_nArt != 3) return false;
  m_Wandaufbau.BerechneWdw(m_Dh.m_dWert, m_Dh.m_dWert, m_QForm.m_nWert, 400.0, 0.0, 0.0, 200.0, 1.0, m_nArt);
  const double grenze = plat::AtoF(plat::GetProfileString("WDW", "GrenzWDW", kGrenzWdwVorgabe));
  return grenze < m_Wandaufbau.GetWdw();
}

// Both references are changed only where the table has a matching row with usable thicknesses, so
// callers can pass the live layer fields directly.
void CRohr::UebernehmeSchichtdicken(double& aussen, double& erste) {
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  if (tab == nullptr) return;
  const int form = m_QForm.m_nWert;
  const double w1 = form == QFORM_RUND ? m_Dh.m_dWert : m_a.m_dWert;
  const double w2 = (form == QFORM_RECHTECK || form == QFORM_OVAL) ? m_b.m_dWert : 0.0;
  CQuerschnittZeile z;
  if (!tab->Suche(m_nSystem, form, w1, w2, z)) return;
  if (z.w1s == 0) {
    if (z.wa != 0) erste = z.wa;
    return;
  }
  if (z.wa > 0) erste = z.wa;
  if (z.waS > 0) {
    // Half the difference between shaft and inner width plus the shaft wall: 0.25 around 0.20 with
    // waS of 0.03 gives 0.025 + 0.03 = 0.055. With m_nArt 0 this replaces the value just taken
    // from wa.
    const double dicke = RoundTo((z.w1s - z.weite1) / 2 + z.waS, 1000);
    if (m_nArt != 0)
      aussen = dicke;
    else
      erste = dicke;
  }
}

// --- reactions to changed inputs ------------------------------------------------------------------

int CRohr::fnWechselEingabe(CWerte* wert) {
  // Fills the whole gap with m_s2 unless the user has entered it. The remainder is then zero, and
  // BerechneSpaltWiderstand removes the air layer.
  auto spaltUebernehmen = [this]() {
    if (m_nArt != 0 && m_s2.m_nStatus != CWerte::STATUS_BENUTZER && m_nAuswahl[2] > 0)
      m_s2.m_dWert = GetRingspaltBreite();
  };
  if (wert == &m_Dh || wert == &m_a || wert == &m_b) {
    // Must come first, because the validity check, the gap and the limit of m_LS all read the
    // cross-section that is updated here.
    BerechneQuerschnitt(m_Dh.m_dWert, m_a.m_dWert, m_b.m_dWert, m_s.m_dWert, m_QForm.m_nWert, m_A.m_dWert, m_U.m_dWert,
                        m_Dh.m_dWert, m_Ua.m_dWert, m_Dha.m_dWert);
    // The user is only warned; the entered dimension stays in force.
    if ((m_nSystem == 20 || m_nSystem == 21) && GetQuerschnittTabelle() != nullptr && !IstGueltigerQuerschnitt()) {
      std::string text = LoadString(10141);
      if (text.empty()) text = "Eingegebener Durchmesser nicht im Lieferprogramm.";
      Dokument().MeldeBenutzer(text, MB_OK | MB_ICONEXCLAMATION);
    }
    spaltUebernehmen();
    // For the section whose m_nBelegung equals the document's maximum, the limit is three times
    // m_Dh, for example 0.6 at 0.2. The others get 9999.
    m_LS.m_dMax =
        (m_nArt != 0 && m_nBelegung == static_cast<int>(QueryDocumentFact(DQ_MAX_BELEGUNG))) ? 3 * m_Dh.m_dWert : 9999;
    if (!m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert.empty())
      UebernehmeSchichtdicken(m_Wandaufbau.m_Schichten[4].m_Dicke.m_dWert, m_Wandaufbau.m_Schichten[0].m_Dicke.m_dWert);
    return 1;
  }
  if (wert == &m_Wdw) {
    m_Wdw.m_nStatus = CWerte::STATUS_BENUTZER;
    m_WdwArt.m_nWert = 5;
    m_WdwArt.m_nStatus = CWerte::STATUS_BENUTZER;
    return 1;
  }
  // The status is the point here: code that derives or looks up such values, as
  // LeseMantelGeometrie does for m_MantelS, leaves user entries alone.
  if (wert == &m_s || wert == &m_rAussen || wert == &m_MantelS || wert == &m_MantelRauhigkeit || wert == &m_s2) {
    wert->m_nStatus = CWerte::STATUS_BENUTZER;
    return 1;
  }
  if (wert == &m_s1) {
    m_s1.m_nStatus = CWerte::STATUS_BENUTZER;
    spaltUebernehmen();
    return 1;
  }
  if (wert == &m_r) {
    m_r.m_nStatus = CWerte::STATUS_BENUTZER;
    // m_rAussen follows m_r until the user gives it a value of its own.
    if (m_rAussen.m_nStatus != CWerte::STATUS_BENUTZER) m_rAussen.m_dWert = m_r.m_dWert;
    return 1;
  }
  struct Zone {
    CWDouble* anteil;
    CWDouble* laenge;
  };
  // Each zone holds its share of m_L twice, as a percentage and as a length. Whichever is entered
  // sets the other: with m_L of 12, 25 percent gives 3, and a length of 3 gives 25 percent. With
  // m_L at 0 the percentage keeps its value.
  const Zone zonen[] = {{&m_fF, &m_LF}, {&m_fK, &m_LK}, {&m_fW, &m_LW}};
  for (const Zone& z : zonen) {
    if (wert == z.anteil || wert == z.laenge) {
      z.anteil->m_nStatus = CWerte::STATUS_BENUTZER;
      z.laenge->m_nStatus = CWerte::STATUS_BENUTZER;
      const double l = m_L.m_dWert;
      if (wert == z.anteil)
        z.laenge->m_dWert = l * z.anteil->m_dWert / 100;
      else if (l != 0)
        z.anteil->m_dWert = z.laenge->m_dWert * 100 / l;
      BerechneRestzonen();
      return 1;
    }
  }
  if (wert == &m_MantelDh || wert == &m_MantelA1 || wert == &m_MantelB) {
    // For a round shaft the diameter is the leading dimension, otherwise the first side. The gap
    // is taken over only after the shaft has been recalculated.
    const int formS = m_MantelQForm.m_nWert;
    BerechneQuerschnitt(formS == QFORM_RUND ? m_MantelDh.m_dWert : m_MantelA1.m_dWert, m_MantelA1.m_dWert,
                        m_MantelB.m_dWert, m_MantelS.m_dWert, formS, m_MantelA.m_dWert, m_MantelU.m_dWert,
                        m_MantelDh.m_dWert, m_MantelUa.m_dWert, m_MantelDha.m_dWert);
    spaltUebernehmen();
    return 1;
  }
  if (wert == &m_Winkel) {
    // Pruefe passes on the angle of the first resistance entry, so the entered angle has to be
    // copied there to have an effect.
    m_Zeta.m_Eintrag[0].m_Winkel.m_dWert = m_Winkel.m_dWert;
    return 1;
  }
  return m_Wandaufbau.fnWechselEingabe(wert);
}
