// The working copies that the input pages of a connecting piece and a chimney section edit: what
// the neighbours propose before the page opens (the appliance's connector, the piece before, the
// section below, the collector and trouser-piece diameters). The pages themselves are created
// through the GUI hooks; headless nothing is shown, and the copy is all there is.
#include <cmath>
#include <memory>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "calc/gui_hooks.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/single_resistances.h"
#include "foundation/helpers.h"

namespace {

// Diameter [m] of a round section with twice the area `a` [m²] (the single leg of a trouser
// piece), to the millimetre.
double HosenDurchmesser(double a) { return RoundTo(std::sqrt(2 * a / PI_MODUL), 1000); }

// The copy takes all data of a complete neighbour of its own kind but stays itself: occupancy,
// position, group, pipe kind and inlet fitting. The fittings then follow its own inlet fitting.
template <class T>
void UebernimmNachbar(T& kopie, const T& nachbar) {
  const int belegung = kopie.m_nBelegung, position = kopie.m_nPosition, gruppe = kopie.m_nGruppe;
  const int art = kopie.m_nArt, anschluss = kopie.m_bAnschluss;
  kopie = nachbar;
  kopie.m_nBelegung = belegung;
  kopie.m_nPosition = position;
  kopie.m_nGruppe = gruppe;
  kopie.m_nArt = art;
  kopie.m_bAnschluss = anschluss;
  if (nachbar.m_bAnschluss && !kopie.m_bAnschluss) kopie.m_Zeta.LoescheTyp(CEinzelWiderstand::TYP_ABZWEIG);
  if (kopie.m_bAnschluss && kopie.HatAbzweig() == 0) {
    kopie.m_nEingabeStatus = 0;
    kopie.SetzeFeuerungsanschluss();
    kopie.m_nEingabeStatus = nachbar.m_nEingabeStatus;
  }
}

bool IstMehrfach() { return QueryDocumentFact(DQ_MEHRFACHBELEGUNG) != 0; }

}  // namespace

// --- connecting piece ---------------------------------------------------------------------------------

CVerb* CVerb::VorherigesVerbindungsstueck() const {
  if (auto* v = dynamic_cast<CVerb*>(m_pVorgaenger)) return v;
  if (IstMehrfach()) {
    // The piece two places before in the occupancy's numbering; the first pieces of an occupancy
    // follow the first piece of the occupancy before.
    int belegung = m_nBelegung, position = m_nPosition - 2;
    if (position < 0) {
      --belegung;
      position = 1;
    } else if (position == 0) {
      position = 1;
    }
    if (belegung == 0) return nullptr;
    auto* wurzel = reinterpret_cast<CModul*>(QueryDocumentFact(DQ_SKOPF));
    if (wurzel == nullptr) return nullptr;
    auto* v = dynamic_cast<CVerb*>(wurzel->SucheModul(MODUL_VERB, belegung, position));
    return v != this ? v : nullptr;
  }
  return m_pVorgaenger != nullptr ? dynamic_cast<CVerb*>(m_pVorgaenger->m_pVorgaenger) : nullptr;
}

std::unique_ptr<CVerb> CVerb::Bearbeiten() {
  const int status = m_nEingabeStatus;
  auto kopie = std::make_unique<CVerb>();
  *kopie = *this;
  kopie->m_nGruppe = m_nGruppe;

  // The appliance's connector: its dimensions for a piece never edited, its diameter as proposal.
  auto* waerme = dynamic_cast<CWaerme*>(GetVorgaenger(MODUL_WAERME, -1, -1));
  if (waerme != nullptr) {
    if (status == 0)
      waerme->GetStutzenMasse(kopie->m_Dh.m_dWert, kopie->m_a.m_dWert, kopie->m_b.m_dWert, kopie->m_MantelDh.m_dWert,
                              kopie->m_MantelA1.m_dWert, kopie->m_MantelB.m_dWert);
    kopie->m_dVorschlagD = waerme->m_Dh.m_dWert;
  }

  const bool hose = m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert == 1 && m_nPosition == 2;
  CVerb* vorher = VorherigesVerbindungsstueck();
  if (vorher != nullptr && vorher->m_nEingabeStatus == 1 && status == 0 && vorher->GetArt() == GetArt()) {
    UebernimmNachbar(*kopie, *vorher);
    if (hose) {
      // Behind the trouser piece the piece starts without fittings and lengths of its own.
      kopie->m_Zeta.LoescheAlle();
      kopie->m_L.m_dWert = 0.0;
      kopie->m_H.m_dWert = 0.0;
    }
  }
  if (vorher != nullptr) {
    if (hose) {
      kopie->m_dVorschlagD = HosenDurchmesser(vorher->m_A.m_dWert);
      if (status == 0) kopie->m_Dh.m_dWert = kopie->m_dVorschlagD;
    } else {
      kopie->m_dVorschlagD = vorher->m_Dh.m_dWert;
    }
  }

  // A collector serving several appliances of one occupancy (cascade): the diameter of 80 % of
  // their connecting pieces' areas, on the system's next standard diameter.
  if (IstMehrfach() && kopie->m_QForm.m_nWert == QFORM_RUND && m_pAufBau != nullptr && m_nBelegung > 0) {
    const std::size_t zeile = static_cast<std::size_t>(m_nBelegung - 1);
    const int anschluss = zeile < m_pAufBau->m_Anschluss.size() ? m_pAufBau->m_Anschluss[zeile].m_nWert : 0;
    if (m_pAufBau->GetWaermeerzeuger(m_nBelegung - 1) > 1 && anschluss == 0) {
      double d = 0.0;
      GetSammlerDurchmesser(d);
      if (d == 0.0 && waerme != nullptr) {
        d = waerme->m_Dh.m_dWert;
      } else if (d > 0.0) {
        double a = kopie->m_a.m_dWert, b = kopie->m_b.m_dWert;
        kopie->SucheQuerschnitt(1, QFORM_RUND, &d, &b, &a, false);
        kopie->SucheQuerschnitt(0, QFORM_RUND, &d, &b, &a, false);
      }
      kopie->m_dVorschlagD = d;
      if (status == 0) kopie->m_Dh.m_dWert = d;
    }
  }

  kopie->SetzeFeuerungsanschluss();
  const int vorlagen[] = {GetArt() != 0 ? 484 : 489, 485, kopie->m_bAnschluss ? 445 : 442};
  for (int v : vorlagen) ErzeugeEingabeSeite(kopie.get(), v);
  if (m_pAufBau != nullptr && (m_pAufBau->IstAnordnung(0x1000) || m_pAufBau->IstAnordnung(0x3000)))
    ErzeugeEingabeSeite(kopie.get(), 507);
  return kopie;
}

// --- chimney section ----------------------------------------------------------------------------------

CSchorn* CSchorn::AbschnittDarunter() const {
  if (auto* s = dynamic_cast<CSchorn*>(m_pVorgaenger)) return s;
  if (auto* s = dynamic_cast<CSchorn*>(m_pNebenEingang)) return s;
  if (m_pVorgaenger != nullptr) return dynamic_cast<CSchorn*>(m_pVorgaenger->m_pNebenEingang);
  return nullptr;
}

std::unique_ptr<CSchorn> CSchorn::Bearbeiten() {
  const int status = m_nEingabeStatus;
  auto kopie = std::make_unique<CSchorn>();
  *kopie = *this;
  kopie->m_nGruppe = m_nGruppe;

  // The connecting piece feeding the section: its diameter as proposal, its dimensions for a
  // section never edited.
  CRohr* verb = dynamic_cast<CVerb*>(m_pVorgaenger);
  if (verb == nullptr && m_pVorgaenger != nullptr) verb = dynamic_cast<CVerb*>(m_pVorgaenger->m_pVorgaenger);
  if (verb == nullptr) verb = dynamic_cast<CVerb*>(m_pNebenEingang);
  if (verb != nullptr) {
    kopie->m_dVorschlagD = verb->m_Dh.m_dWert;
    if (status == 0 && kopie->m_Dh.m_dWert == 0)
      verb->GetAbmessungen(&kopie->m_Dh.m_dWert, &kopie->m_a.m_dWert, &kopie->m_b.m_dWert, nullptr,
                           &kopie->m_MantelDh.m_dWert, &kopie->m_MantelA1.m_dWert, &kopie->m_MantelB.m_dWert, nullptr);
  }

  // The section below, complete and of the same kind, gives a new section its data.
  CSchorn* unten = AbschnittDarunter();
  if (unten != nullptr && status == 0 && !m_bAufsatz && unten->m_nEingabeStatus == 1 && unten->GetArt() == GetArt()) {
    UebernimmNachbar(*kopie, *unten);
    kopie->m_bAufsatz = 0;
    if (kopie->m_nBelegung != 0 && kopie->HatUeberStroem()) kopie->LoescheUeberStroem();
  }

  // Trouser piece in the chimney: the single leg has twice the area of what it joins.
  if (m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert == 2) {
    const bool marke = m_pAufBau->m_HosenMarker.m_nWert == 1;
    const CRohr* bezug = nullptr;
    if (m_nBelegung == 2 && !marke) bezug = unten;
    if (m_nBelegung == 1 && marke) bezug = verb;
    if (bezug != nullptr) {
      kopie->m_dVorschlagD = HosenDurchmesser(bezug->m_A.m_dWert);
      if (status == 0) kopie->m_Dh.m_dWert = kopie->m_dVorschlagD;
    }
  }

  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  if (status == 0 && modus != 0 && GetArt() == 3 && m_pAufBau->m_AbsVerb.m_nWert == -1) {
    kopie->m_QForm.m_nWert = QFORM_RUND;
    kopie->m_Dh.m_dWert = 0.08;
    kopie->m_MantelQForm.m_nWert = QFORM_RUND;
    kopie->m_MantelDh.m_dWert = 0.119;
  }
  kopie->SetzeFeuerungsanschluss();
  const int vorlagen[] = {GetArt() != 0 ? 484 : 489, 506, kopie->m_bAnschluss ? 445 : 442};
  for (int v : vorlagen) ErzeugeEingabeSeite(kopie.get(), v);
  if (HatLuftleitung() && !m_bAufsatz) ErzeugeEingabeSeite(kopie.get(), 507);
  if (HatUeberStroem()) ErzeugeEingabeSeite(kopie.get(), 1539);
  return kopie;
}
