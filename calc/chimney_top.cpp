/*
 * Computes the top end of a flue: it starts the check pass with outside-air data and wind
 * pressure, and closes each calculated operating state by comparing draught with demand and wall
 * temperature with dew point. Pruefe hands the first state to the modules, and Berechnen receives
 * the flue gas at the end and, for single occupancy, lets WerteAus fill one result record per
 * operating state. The records sit in m_arrErgebnisse with m_nErgebnisIndex as the current one,
 * and the look-ups find them by their stored Modus. UebernehmeVergleichswerte and
 * GetGesamtErgebnis read finished records, so they belong after the calculation. With multiple
 * occupancy the verdict comes from m_pErgebnisMF instead.
 */
#include "calc/chimney_top.h"

#include <cmath>
#include <stdexcept>

#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/fan.h"
#include "calc/heat_generator.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Section "SKOPF", read when the first top of the run is constructed and kept for all tops.
struct SKopfGrenzen {
  bool gelesen = false;
  double wdwMax = 10.0;     // [m²·K/W]
  double dickeMin = 0.001;  // [m]
  double dickeMax = 0.5;    // [m]
};

// The profile values overwrite the struct's initial values before anyone sees them, so a changed
// default has to go into the fallback strings here as well.
SKopfGrenzen& Grenzen() {
  static SKopfGrenzen g;
  if (!g.gelesen) {
    g.wdwMax = plat::AtoF(plat::GetProfileString("SKOPF", "Wdw", "10"));
    g.dickeMin = plat::AtoF(plat::GetProfileString("SKOPF", "Dicke_min", "0.001"));
    g.dickeMax = plat::AtoF(plat::GetProfileString("SKOPF", "Dicke_max", "0.5"));
    g.gelesen = true;
  }
  return g;
}

const std::string kTopic = "SKOPF";

// Compares the last four characters regardless of case; a shorter name never matches. The cast to
// unsigned char is needed because toupper is undefined for negative char values.
bool IstSpdDatei(const plat::Archive& ar) {
  const std::string& name = ar.GetFileName();
  if (name.size() < 4) return false;
  std::string ende = name.substr(name.size() - 4);
  for (char& c : ende) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ende == ".SPD";
}

// One call serves both directions, so Serialize keeps a single field order for reading and
// writing.
template <class T>
void Io(plat::Archive& ar, T& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

}  // namespace

// --- construction, copy, compare -----------------------------------------------------------------

CSKopf::CSKopf() {
  // The limits have to be read before the Init calls below, which take them as arguments.
  const SKopfGrenzen& g = Grenzen();
  m_wDaemmArt.Init(4711, 0, 40, 8, 0xFFFF, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_wDaemmWiderstand.Init(1105, 0, 150, 11, 8, 2048, 2048, 0, 0, 67, 0.0, g.wdwMax);
  m_wDaemmDicke.Init(1102, 0, 74, 12, 8, LoadEinheit(1102, "1280 # 0x0500"), 1280, 1106, 0, 69, g.dickeMin, g.dickeMax);
  m_wAnrechenbar.Init(1096, 0, 40, 8, 8, 2048, 2048, 0, 0, 67, 0.0, g.wdwMax);
  m_wDaemmWiderstand.m_dWert = 0.1;
  m_wDaemmDicke.m_dWert = 0.05;
}

CSKopf::~CSKopf() = default;

CSKopf& CSKopf::operator=(const CSKopf& other) {
  // Without this test, assigning a top to itself would clear the result list before it is copied.
  if (this == &other) return *this;
  m_nEingabeStatus = other.m_nEingabeStatus;
  m_wDaemmArt = other.m_wDaemmArt;
  m_wDaemmWiderstand = other.m_wDaemmWiderstand;
  m_wDaemmDicke = other.m_wDaemmDicke;
  m_wAnrechenbar = other.m_wAnrechenbar;
  m_wAlphaA = other.m_wAlphaA;
  m_Wdw = other.m_Wdw;
  m_bSchichten = other.m_bSchichten;
  m_dQuerschnitt = other.m_dQuerschnitt;
  m_nQForm = other.m_nQForm;
  // These two pointers are shared with the source, while the result records below are duplicated.
  m_pAufRaum = other.m_pAufRaum;
  m_pAufBau = other.m_pAufBau;
  m_dUnbenutzt = other.m_dUnbenutzt;
  m_Muendung = other.m_Muendung;
  m_nAufsatz = other.m_nAufsatz;
  m_strMuendung = other.m_strMuendung;
  m_nErgebnisIndex = other.m_nErgebnisIndex;
  m_arrErgebnisse.clear();
  for (const auto& e : other.m_arrErgebnisse) {
    auto neu = std::make_unique<CErgebnis>();
    // An empty slot in the source becomes a default record here, so the positions of the following
    // records do not shift.
    if (e) *neu = *e;
    m_arrErgebnisse.push_back(std::move(neu));
  }
  if (other.m_pErgebnisMF) {
    if (!m_pErgebnisMF)
      m_pErgebnisMF = std::make_unique<CErgebnis_MF>(*other.m_pErgebnisMF);
    else
      *m_pErgebnisMF = *other.m_pErgebnisMF;
  }
  return *this;
}

// Results take no part in the comparison. The input status does, so UebernehmeKopie also reports a
// change when only that status differs.
bool CSKopf::operator==(const CSKopf& other) const {
  return m_wDaemmWiderstand.m_dWert == other.m_wDaemmWiderstand.m_dWert &&
         m_wDaemmDicke.m_dWert == other.m_wDaemmDicke.m_dWert &&
         m_wAnrechenbar.m_dWert == other.m_wAnrechenbar.m_dWert && m_wAlphaA.m_dWert == other.m_wAlphaA.m_dWert &&
         m_dQuerschnitt == other.m_dQuerschnitt && m_dUnbenutzt == other.m_dUnbenutzt &&
         m_Muendung == other.m_Muendung && m_Wdw == other.m_Wdw && m_nQForm == other.m_nQForm &&
         m_bSchichten == other.m_bSchichten && m_wDaemmArt.m_nWert == other.m_wDaemmArt.m_nWert &&
         m_nEingabeStatus == other.m_nEingabeStatus;
}

// --- helpers ---------------------------------------------------------------------------------------

const CAufBauE* CSKopf::Aufbau() const {
  // The top's own installation has precedence over the document's. Either may be null, so callers
  // check the result.
  if (m_pAufBau != nullptr) return m_pAufBau;
  return Dokument().Aufbau();
}

double CSKopf::BerechneTL() const {
  const CAufBauE* a = Aufbau();
  // 20.0 stands in when there is no installation. The shaft kind counts only while m_Aufsatz is 0;
  // otherwise kind 0 is passed on.
  if (a == nullptr) return 20.0;
  double laenge = 0.0;
  QueryDocumentDouble(DQ_LAENGE_SCHORNSTEIN, laenge);
  const int art = a->m_Aufsatz.m_nWert == 0 ? a->GetSchachtArt() : 0;
  return a->GetGrunddaten().GetTu(art, a->IstNassbetrieb(), laenge);
}

CErgebnis& CSKopf::GetErgebnis(int i) {
  // An empty slot throws just like a number out of range, so callers can use the reference without
  // a check.
  if (i < 0 || i >= GetErgebnisAnzahl() || !m_arrErgebnisse[static_cast<std::size_t>(i)])
    throw CalcIndexError("CSKopf: Ergebnisnummer außerhalb der Liste");
  return *m_arrErgebnisse[static_cast<std::size_t>(i)];
}

const CErgebnis& CSKopf::GetErgebnis(int i) const { return const_cast<CSKopf*>(this)->GetErgebnis(i); }

std::string CSKopf::GetBezeichnung() { return LoadString(1084); }

// --- calculation -------------------------------------------------------------------------------------

CAbgasZustand* CSKopf::Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                                 const CAbgasZustand* zweiterEingang, int) {
  // With multiple occupancy no single result record is written: the incoming state is passed
  // through, and index -1 starts a fresh CErgebnis_MF, which discards the previous one. The
  // returned pointer refers to m_Zustand and is overwritten by the next pass.
  if (QueryDocumentFact(DQ_MEHRFACHBELEGUNG) == 0) return WerteAus(ein, flags, index, zweiterEingang);
  if (index == -1) m_pErgebnisMF = std::make_unique<CErgebnis_MF>(m_Dokument.Get());
  m_Zustand = ein != nullptr ? *ein : CAbgasZustand();
  return &m_Zustand;
}

CAbgasZustand* CSKopf::Pruefe(const CAbgasZustand*, std::int16_t flags, std::int16_t, int) {
  m_Zustand = CAbgasZustand();
  if (const CAufBauE* a = Aufbau()) {
    const CGrunddaten& g = a->GetGrunddaten();
    m_Zustand.m_dUmgebungsTemp = g.GetLufttemperatur();
    m_Zustand.m_dWrzWerte[WRZ_RHO_LUFT] = g.GetLuftdichte();
    // The reference combustion-air temperature at the installation's air inlet is the current
    // outside-air temperature.
    m_Zustand.Pruef(CAbgasZustand::PR_LUFTTEMP_REFERENZ) = g.GetLufttemperatur();
  }
  // The wind pressure enters as a negative draught at the start of the check pass; a
  // maximum-draught pass runs without wind.
  m_Zustand.Zug() = (flags & BZ_MAXZUG) ? 0.0 : -m_Muendung.GetWinddruck();
  // The temperature condition of a multiple occupancy calculated the records with thermal steady
  // state; the check pass has to read those, not the pressure condition's.
  if (Dokument().IstMehrfach())
    m_Zustand.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] = QueryDocumentFact(DQ_TEMPERATURBEDINGUNG) != 0 ? 1 : 0;
  m_Zustand.m_nPruefFlags = 1;
  return &m_Zustand;
}

CAbgasZustand* CSKopf::WerteAus(const CAbgasZustand* ein, int modus, int index, const CAbgasZustand*) {
  CAbgasZustand G = ein != nullptr ? *ein : CAbgasZustand();
  const CAufBauE* aufbau = Aufbau();
  const double TL = BerechneTL();
  m_nEingabeStatus = 1;

  // Result record of this operating state.
  if (index == -1) {
    // Index -1 starts a new calculation and drops the old records. A higher index extends the list
    // up to that number, so going from 0 to 2 leaves three records. An index that is not above the
    // current one writes to the current record again.
    m_arrErgebnisse.clear();
    m_nErgebnisIndex = 0;
    m_arrErgebnisse.push_back(std::make_unique<CErgebnis>());
  } else if (index > m_nErgebnisIndex) {
    m_nErgebnisIndex = index;
    while (GetErgebnisAnzahl() <= m_nErgebnisIndex) m_arrErgebnisse.push_back(std::make_unique<CErgebnis>());
  }
  CErgebnis& R = GetErgebnis(m_nErgebnisIndex);
  const int n = m_nErgebnisIndex;
  R.RhoL = G.m_dWrzWerte[WRZ_RHO_LUFT];

  const bool unterdruck = aufbau == nullptr || aufbau->m_Betriebsart.m_nWert == 0;
  const bool raumluftunabhaengig = aufbau != nullptr && aufbau->m_Zuluft.m_nWert != 0;
  const int wrzArt = aufbau != nullptr ? aufbau->m_WrzArt.m_nWert : 0;
  const bool pwu = QueryDocumentFact(DQ_PWU) != 0;
  const double se = aufbau != nullptr ? aufbau->GetGrunddaten().GetSE() : 1.5;
  CWaerme* wrz = m_Zugriff.ersterWaermeerzeuger;

  // Fan pass: the fan's own loss is charged to the available draught.
  if ((modus & BZ_SAUGER) && wrz != nullptr && wrz->CheckBrennstoffArt2() && m_Zugriff.sauger != nullptr)
    G.Zug() -= m_Zugriff.sauger->BerechneDruckverlust(G.m_dMassenstrom, G.m_dWrzWerte[WRZ_RHO_AUS_B]);

  // The junction loss may be charged to the connecting piece instead of the chimney.
  if (plat::GetProfileInt("Abzweige", "ImVerb", 0) != 0 && m_Zugriff.ersterSchorn != nullptr &&
      m_Zugriff.letzterVerb != nullptr) {
    double x = 0.0;
    // The loss x leaves the chimney section and goes to the last connecting piece. Demand and
    // draught rise by the same amount, so this step keeps their difference: x = 2 with se = 1.5
    // adds 3 to both.
    m_Zugriff.ersterSchorn->EntferneZetaVerlust(n, x);
    m_Zugriff.letzterVerb->AddiereDruckverlust(n, x);
    G.DruckBedarf() += x * se;
    G.Zug() += x * se;
  }

  // Connecting-piece adjustment: the velocity change belongs to the narrower piece.
  if (aufbau != nullptr && unterdruck && pwu && wrzArt != 2 && aufbau->m_AbsVerb.m_nWert >= 0 && !(modus & BZ_MAXZUG)) {
    // A negative m_AbsVerb switches this adjustment off. Value 0 compares the first connecting
    // piece with the first chimney section; a higher value compares it with the second connecting
    // piece.
    CRohr* b0 = m_Zugriff.ersterVerb;
    if (aufbau->m_AbsVerb.m_nWert == 0) {
      R.VerbFall = 1;
      CRohr* c0 = m_Zugriff.ersterSchorn;
      if (b0 != nullptr && c0 != nullptr && b0->m_A.m_dWert < c0->m_A.m_dWert) {
        double v = 0.0, f = 0.0, rest = 0.0;
        c0->HoleGeschwindigkeitsaenderung(n, v, f, rest);
        R.Pfv2 = rest;
        // The velocity change moves to the connecting piece only when that piece is narrower than
        // the chimney section. Draught and demand are then both raised by v * f, again leaving
        // their difference as it was.
        b0->AddiereGeschwindigkeitsaenderung(n, v);
        G.DruckBedarf() += v * f;
        G.Zug() += v * f;
      }
    } else {
      R.VerbFall = 2;
      CRohr* b1 = m_Zugriff.zweiterVerb;
      if (b1 != nullptr) {
        double v = 0.0, f = 0.0, rest = 0.0;
        // Fetching the term also takes it out of the second piece, so both branches below must put
        // it somewhere: into the narrower first piece or back where it came from.
        b1->HoleGeschwindigkeitsaenderung(n, v, f, rest);
        if (b0 != nullptr && b0->m_A.m_dWert < b1->m_A.m_dWert) {
          b0->AddiereGeschwindigkeitsaenderung(n, v);
          R.Pfv2 = rest;
        } else {
          // Only the term was asked for: the second piece gets its velocity change back.
          b1->AddiereGeschwindigkeitsaenderung(n, v);
          // Only a positive velocity change is multiplied by se. With rest = 1 and se = 1.5, v = 2
          // gives 4, while v = -2 gives -1.
          R.Pfv2 = rest + (v > 0 ? v * se : v);
        }
      }
    }
  }

  // Pz is the draught after wind pressure, and Pze below is what it has to cover. Wind is left out
  // of a maximum-draught pass because it would lower the very value being limited.
  R.Pz = G.Zug() - ((modus & BZ_MAXZUG) ? 0.0 : m_Muendung.GetWinddruck());
  if (raumluftunabhaengig)
    R.PB = G.LuftseitenDruck();
  else
    R.PB = m_pAufRaum != nullptr ? m_pAufRaum->GetPL(G, m_pAufBau) : 0.0;

  if (!unterdruck || (modus & BZ_MAXZUG)) {
    R.Pze = R.PB + G.DruckBedarf();
  } else {
    if (raumluftunabhaengig) {
      R.Pze = R.PB + G.DruckBedarf();
    } else if (modus & BZ_NEBENLUFT) {
      // With secondary air in a room-dependent negative-pressure system, PB is replaced by the
      // air-side pressure and is not added to Pze, unlike in the other cases.
      R.PB = G.LuftseitenDruck();
      R.Pze = G.DruckBedarf();
    } else {
      R.Pze = R.PB + G.DruckBedarf();
    }
    // The heat generator receives the surplus Pz - Pze, and whatever it returns raises the demand.
    // Pze must therefore be complete before this call.
    if (pwu && wrzArt != 2 && wrz != nullptr) R.Pze += wrz->PruefeFoerderdruck(n, modus, R.Pz - R.Pze);
  }

  R.Modus = modus;
  // Only the stored Modus loses the bit; the local modus keeps it for the text and the equalising
  // step below. SucheErgebnis compares exactly, so such a record is found under the code without
  // the bit.
  if (aufbau != nullptr && aufbau->m_AbgasAbluft.m_nWert != 0) R.Modus &= ~BZ_NEBENLUFT;

  // Heat transmission at the top.
  m_wAlphaA.m_dWert =
      G.Pruef(CAbgasZustand::PR_ALPHA_AUSSEN) > 8.0 && m_wDaemmArt.m_nWert != DAEMM_VERKLEIDUNG ? 23.0 : 8.0;
  const double Dh = G.Pruef(CAbgasZustand::PR_DH);
  const double e = G.Pruef(CAbgasZustand::PR_WANDDICKE);
  const double T = G.Gas(1).m_dT;
  const double Rw = G.Pruef(CAbgasZustand::PR_WANDWIDERSTAND);
  const double alphaI = G.Pruef(CAbgasZustand::PR_ALPHA_INNEN);
  // This has to run before UebernehmeWandwiderstand and the diameter below, since it rewrites the
  // insulation resistance and thickness that both of them read.
  if (m_bSchichten == 1) IteriereWandwiderstand(Dh, Dh + 2 * e, T, m_wAlphaA.m_dWert, Rw, alphaI);
  double Dha = 0.0, L = 0.0;
  if (m_wDaemmArt.m_nWert != DAEMM_KEINE) {
    UebernehmeWandwiderstand(0.0);
    // Wall and insulation count on both sides: Dh = 0.2, e = 0.002 and 0.05 of insulation give
    // 0.304. Without insulation it would be 0.204, and L stays 0.
    Dha = Dh + 2 * (m_wDaemmDicke.m_dWert + e);
    L = m_wAnrechenbar.m_dWert;
  } else {
    Dha = Dh + 2 * e;
  }
  m_wAussenDurchmesser.m_dWert = Dha;
  // A state without heat-transfer data (no section below the top) transmits nothing rather than
  // producing a division by zero.
  const double nenner = alphaI > 0 && Dha > 0 ? L + Rw + 1 / alphaI + Dh / (Dha * m_wAlphaA.m_dWert) : 0.0;
  // k is the reciprocal of the summed resistances, related to the inner diameter. With L = 0.1, Rw
  // = 0, alphaI = 10, Dh = 0.2, Dha = 0.304 and an outer coefficient of 23 the sum is about 0.229
  // and k about 4.37.
  R.k = nenner > 0 && std::isfinite(nenner) ? 1 / nenner : 0.0;
  R.TL = TL;
  G.m_dUmgebungsTemp = TL;
  // The inner surface lies below the gas temperature by the share of the inner film. T = 100, TL =
  // 0, k = 4.37 and alphaI = 10 give about 56. Without an inner coefficient the gas temperature
  // itself is used.
  R.Tiob = alphaI > 0 ? T - (T - TL) * R.k / alphaI : T;
  R.Tob = T;
  // In wet operation the wall may fall below the dew point, so condition 2 then tests against 0.
  R.Tg =
      aufbau != nullptr && aufbau->IstNassbetrieb() ? 0.0 : G.Pruef(CAbgasZustand::PR_TAUPUNKT) + G.m_dTaupunktZuschlag;
  // 9999.0 marks that no minimum from the chimney sections is available; the second wall test
  // below skips it.
  R.Tirb = m_Zugriff.minSchornWert ? m_Zugriff.minSchornWert(n) : 9999.0;
  R.Wm = G.Pruef(CAbgasZustand::PR_W_MITTEL);
  R.Wo = G.Pruef(CAbgasZustand::PR_W_AUSTRITT);

  // Description of the operating state.
  std::string bez = " (";
  bez += LoadString((modus & BZ_VOLLAST) ? 139 : (modus & BZ_TEILLAST) ? 140 : 141);
  if (G.m_nFeuchte == 2) bez += ", " + LoadString(137);
  if ((modus & BZ_NEBENLUFT) && aufbau != nullptr && aufbau->m_Nebenluft.m_nWert != 0) bez += ", " + LoadString(138);
  bez += ")";
  R.Bezeichnung = bez;

  R.SetzeBedingungen();
  // With secondary air the draught settles at the demand, so a tiny remaining difference is
  // treated as equality. This must come before the reserve tests, which would otherwise judge the
  // remainder.
  if ((modus & BZ_NEBENLUFT) && std::fabs(RoundTo(R.Pz - R.Pze, 100)) <= 0.01) R.Pz = R.Pze;

  // Conditions are numbered from 1 but stored from 0, so condition 7 is Bedingung[6]. A single
  // failure also clears the overall verdict of the record.
  auto faellt = [&R](int flag) {
    R.Bedingung[flag - 1] = 0;
    R.Erfuellt = 0;
  };
  if (modus & BZ_MAXZUG) {
    // The direction is reversed for maximum draught: Pz must not exceed Pze. With Pz = 20 and Pze
    // = 25 the reserve is 5. Only condition 7 is judged in such a pass.
    const double d = unterdruck ? RoundTo(R.Pze, 100) - RoundTo(R.Pz, 100) : RoundTo(-R.Pz, 100) - RoundTo(-R.Pze, 100);
    if (!IstReserveErfuellt(d)) faellt(7);
  } else {
    if (!IstReserveErfuellt(RoundTo(R.Pz, 100) - RoundTo(R.Pze, 100))) faellt(1);
    if (!IstReserveErfuellt(RoundTo(R.Tiob, 10) - RoundTo(R.Tg, 10))) faellt(2);
    // Condition 2 covers two places, the top and the coldest value reported by the chimney
    // sections; failing either one is enough.
    if (R.Tirb != 9999.0 && !IstReserveErfuellt(RoundTo(R.Tirb, 10) - RoundTo(R.Tg, 10))) faellt(2);
    if (wrzArt != 2 && unterdruck && !IstReserveErfuellt(RoundTo(R.Pz, 100) - RoundTo(R.PB, 100))) faellt(3);
  }
  R.SetzeTexte();

  m_Zustand = G;
  return &m_Zustand;
}

// Finds the insulation resistance and thickness of a layered build-up by repetition. The layer
// temperatures depend on k, and k depends on the resistance they produce. Each round passes the
// last k and wall temperature to m_Wdw and derives both anew, until the rounded inner surface
// temperature stands still, m_Wdw returns 0 or 50 rounds are done.
void CSKopf::IteriereWandwiderstand(double dh, double dha, double t, double alphaA, double rw, double alphaI) {
  const double TL = BerechneTL();
  double ri = 0.0, si = 0.0;
  auto kWert = [&]() {
    // ri and si are captured by reference, so each call uses the latest layer result. The
    // insulation thickness widens the outer diameter and so reduces the outer film's share.
    const double nenner = dh / (dha + 2 * si) / alphaA + ri + 1 / alphaI + rw;
    return nenner > 0 && std::isfinite(nenner) ? 1 / nenner : 0.0;
  };
  // Leaving here keeps the stored resistance and thickness; it also prevents the divisions by zero
  // below.
  if (!(alphaA > 0) || !(alphaI > 0)) return;
  double k = kWert();
  double tiob = t - (t - TL) * k / alphaI;
  // Temperature on the outer side of the pipe wall, where the insulation begins. With t = 100, TL
  // = 0, k = 4, rw = 0.05 and alphaI = 10, tiob is 60 and ti is 40.
  double ti = tiob - (t - TL) * rw * k;
  for (int schritt = 0; schritt < 50; ++schritt) {
    const int r = m_Wdw.BerechneWdw(dh, dha, m_nQForm, t, k, TL, ti, 1.0, 0);
    ri = m_Wdw.GetWdw();
    si = m_Wdw.GetDicke();
    const double k2 = kWert();
    const double tiob2 = t - (t - TL) * k2 / alphaI;
    ti = tiob2 - (t - TL) * rw * k2;
    if (RoundTo(tiob, 1000) == RoundTo(tiob2, 1000) || r == 0) break;
    k = k2;
    tiob = tiob2;
  }
  m_wDaemmWiderstand.m_dWert = ri;
  m_wDaemmDicke.m_dWert = si;
}

void CSKopf::UebernehmeWandwiderstand(double) { m_wAnrechenbar.m_dWert = m_wDaemmWiderstand.m_dWert; }

// --- result look-ups ---------------------------------------------------------------------------------

int CSKopf::SucheErgebnis(int code) const {
  // Searching from the end lets the latest record win when a code occurs twice. The whole code
  // must match, and -1 means there is none.
  for (int i = GetErgebnisAnzahl() - 1; i >= 0; --i) {
    const auto& r = m_arrErgebnisse[static_cast<std::size_t>(i)];
    if (r && r->Modus == code) return i;
  }
  return -1;
}

int CSKopf::SucheTeillastErgebnis(int flags) const {
  if (flags & BZ_TEILLAST) return 99;
  for (int i = GetErgebnisAnzahl() - 1; i >= 0; --i) {
    const auto& r = m_arrErgebnisse[static_cast<std::size_t>(i)];
    // The position is packed as 10 * i + 9, and 99 means no part-load record. GetGesamtErgebnis
    // unpacks it with (p + 1) / 10 - 1, so record 2 travels as 29 and comes back as 2. Both places
    // must change together.
    if (r && (r->Modus & BZ_TEILLAST)) return 10 * i + 9;
  }
  return 99;
}

int CSKopf::GetHauptErgebnisIndex() const {
  const CAufBauE* a = Aufbau();
  if (a != nullptr && a->m_Nebenluft.m_nWert != 0) {
    // With secondary air the record with code 9 is preferred, and code 1 serves as the fallback.
    const int i = SucheErgebnis(9);
    if (i >= 0) return i;
  }
  return SucheErgebnis(1);
}

bool CSKopf::AlleStufenBerechnet() const {
  // A stage blocks the verdict only if it has no index yet and CErgebnis_MF still reports it as
  // open.
  if (!m_pErgebnisMF) return false;
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s)
    if (m_nStufenIndex[s] < 0 && m_pErgebnisMF->IstStufeOffen(s)) return false;
  return true;
}

int CSKopf::BerechneGesamtMF() const {
  if (!AlleStufenBerechnet()) return 0;
  const CErgebnis_MF& mf = *m_pErgebnisMF;
  for (int art : {0, 1, 2, 3, 4, 9, 16, 17, 18})
    if (!mf.IstErfuelltNach(art)) return 0;
  // A WertB of 0 counts as no value for that section and is not tested.
  for (const auto& a : mf.Abschnitte)
    if (a.WertB != 0 && !IstReserveErfuellt(a.WertB - a.GrenzeB)) return 0;
  if (!IstReserveErfuellt(mf.SWert - mf.SGrenze)) return 0;
  return 1;
}

int CSKopf::GetGesamtErgebnis() const {
  if (!GetBerechnet()) return 0;
  if (Dokument().IstMehrfach()) return BerechneGesamtMF();
  int i = GetHauptErgebnisIndex();
  // Without a main record the first one is judged instead; an empty list then ends in 0.
  if (i == -1) i = 0;
  if (i >= GetErgebnisAnzahl() || !m_arrErgebnisse[static_cast<std::size_t>(i)]) return 0;
  int v = GetErgebnis(i).Erfuellt;
  const int p = SucheTeillastErgebnis(1);
  if (p != 99) v = v && GetErgebnis((p + 1) / 10 - 1).Erfuellt;
  const CAufBauE* a = Aufbau();
  const int d = a != nullptr && a->m_Nebenluft.m_nWert != 0 ? 1 : 0;
  for (int ziel : {137, 138}) {
    for (int k = GetErgebnisAnzahl() - 1; k >= 0; --k) {
      const auto& r = m_arrErgebnisse[static_cast<std::size_t>(k)];
      // The offset lets one pair of targets serve both cases: with secondary air the stored codes
      // 137 and 138 match, without it 129 and 130. Only the latest match counts, and a missing one
      // does not spoil the verdict.
      if (r && r->Modus + 8 * (1 - d) == ziel) {
        v = v && r->Erfuellt;
        break;
      }
    }
  }
  return v ? 1 : 0;
}

// Carries each maximum-draught result over to the record of the same operating state without that
// bit, so one record shows both limits. Only earlier records are searched, so the maximum-draught
// pass has to follow its normal pass. A failed condition 7 fails the normal record too, and the
// texts are rebuilt at the end to match.
void CSKopf::UebernehmeVergleichswerte() {
  for (int i = GetErgebnisAnzahl() - 1; i >= 0; --i) {
    const auto& r = m_arrErgebnisse[static_cast<std::size_t>(i)];
    if (!r || !(r->Modus & BZ_MAXZUG)) continue;
    const int ziel = r->Modus & ~BZ_MAXZUG;
    for (int j = i - 1; j >= 0; --j) {
      auto& c = m_arrErgebnisse[static_cast<std::size_t>(j)];
      if (c && c->Modus == ziel) {
        c->Pzm = r->Pz;
        c->Pzem = r->Pze;
        if (r->Bedingung[6] == 0) {
          c->Bedingung[6] = 0;
          c->Erfuellt = 0;
        }
        break;
      }
    }
  }
  SetzeUrteile();
}

void CSKopf::SichereErgebnisse() {
  for (auto& r : m_arrErgebnisse)
    if (r) r->Pz = r->Pze;
}

// Iterations add up over repeated calls, while flag and tolerance keep the last value. With a
// CErgebnis_MF the list grows to the requested number; otherwise the record must already exist, or
// GetErgebnis throws.
void CSKopf::AddStatistik(int index, int flag, int iterationen, double wert) {
  if (m_pErgebnisMF) {
    if (index < 0) throw CalcIndexError("CSKopf::AddStatistik: negative Nummer");
    auto& st = m_pErgebnisMF->Statistik;
    while (static_cast<int>(st.size()) < index + 1) st.push_back(std::make_unique<CErgebnisStat>());
    CErgebnisStat& e = *st[static_cast<std::size_t>(index)];
    e.DinKorrektur = static_cast<std::uint8_t>(flag);
    e.Toleranz = wert;
    e.Iterationen += iterationen;
    return;
  }
  CErgebnis& r = GetErgebnis(index);
  r.StatDinKorrektur = static_cast<std::uint8_t>(flag);
  r.StatToleranz = wert;
  r.StatIterationen += iterationen;
}

void CSKopf::SetzeUrteile() {
  for (auto& r : m_arrErgebnisse)
    if (r) r->SetzeTexte();
  // The multiple-occupancy verdict is stored here, so it has to be renewed through this method
  // after records change.
  m_bGesamtMF = BerechneGesamtMF();
}

void CSKopf::EntferneLetztenZustand() {
  // An index of -1 means there are no records, so nothing is removed.
  if (m_nErgebnisIndex < 0) return;
  if (m_nErgebnisIndex >= GetErgebnisAnzahl()) throw CalcIndexError("CSKopf: Ergebnisnummer außerhalb der Liste");
  m_arrErgebnisse.erase(m_arrErgebnisse.begin() + m_nErgebnisIndex);
  --m_nErgebnisIndex;
}

int CSKopf::EntferneZustand(int n) {
  // A state beyond the current one has no record yet, so there is nothing to remove. After a
  // removal the same n refers to the former next record: of 0 to 3, removing 1 turns the old 2
  // into 1.
  if (n > m_nErgebnisIndex) return n;
  if (n < 0 || m_nErgebnisIndex >= GetErgebnisAnzahl())
    throw CalcIndexError("CSKopf: Ergebnisnummer außerhalb der Liste");
  // The gap closes, so record i stays the result of operating state i as in every other module.
  m_arrErgebnisse.erase(m_arrErgebnisse.begin() + n);
  --m_nErgebnisIndex;
  return n;
}

// --- input check -------------------------------------------------------------------------------------

const std::string& CSKopf::fnGetTopic() const { return kTopic; }

void CSKopf::fnGetVorschlag(CWerte* wert) {
  // The proposal is made only while the status is 0, so a value with another status is kept.
  // Switching the layers off stops WerteAus from replacing it.
  if (wert == &m_wDaemmWiderstand && m_wDaemmWiderstand.m_nStatus == 0) {
    m_wDaemmWiderstand.m_dWert = 0.1;
    m_wDaemmWiderstand.m_nStatus = CWerte::STATUS_BERECHNET;
    m_bSchichten = 0;
  }
}

int CSKopf::fnWechselEingabe(CWerte* wert) {
  if (wert == &m_wDaemmWiderstand) {
    m_wDaemmWiderstand.m_nStatus = 0;
    m_wDaemmDicke.m_nStatus = 0;
    // A directly entered resistance ends the layer calculation; otherwise the next calculation
    // would overwrite the entry.
    m_bSchichten = 0;
    return 1;
  }
  for (auto& s : m_Wdw.m_Schichten)
    if (wert == &s.m_Bezeichnung || wert == &s.m_Dicke || wert == &s.m_Wlz) {
      wert->m_nStatus = 0;
      break;
    }
  return 0;
}

int CSKopf::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string text;
  int anzahl = 0;
  for (CWerte* w : {static_cast<CWerte*>(&m_wDaemmWiderstand), static_cast<CWerte*>(&m_wDaemmDicke)}) {
    int flag = 0;
    text.clear();
    w->CheckLimits(text, fehler, &flag);
    anzahl += flag;
  }
  if (meldung != nullptr) *meldung = text;
  return anzahl;
}

bool CSKopf::UebernehmeKopie(const CSKopf& kopf, const CMuendung& muendung) {
  bool geaendert = false;
  if (*this != kopf) {
    geaendert = true;
    *this = kopf;
  }
  // The assignment above also copies the outlet held by kopf, so the outlet passed separately must
  // be compared and applied afterwards.
  if (m_Muendung != muendung) {
    geaendert = true;
    m_Muendung = muendung;
  }
  m_Muendung.m_nEingabeStatus = EINGABE_BESTAETIGT;
  // The assignment also brought in the copy's status, so both are first set to confirmed and then
  // lowered by the checks.
  m_nEingabeStatus = EINGABE_BESTAETIGT;
  if (m_Muendung.fnPlausi(nullptr, nullptr) != 0) m_Muendung.m_nEingabeStatus = EINGABE_FEHLER;
  const int art = m_wDaemmArt.m_nWert;
  // The top's own limits matter only for insulation kinds 1 and 2. An outlet in error marks the
  // top as well.
  if ((art == 1 || art == 2) && fnPlausi(nullptr, nullptr) != 0) m_nEingabeStatus = EINGABE_FEHLER;
  if (m_Muendung.m_nEingabeStatus == EINGABE_FEHLER) m_nEingabeStatus = EINGABE_FEHLER;
  return geaendert;
}

// --- archive -------------------------------------------------------------------------------------------

void CSKopf::Serialize(plat::Archive& ar) {
  m_wDaemmArt.Serialize(ar);
  m_wDaemmWiderstand.Serialize(ar);
  m_wDaemmDicke.Serialize(ar);
  m_wAnrechenbar.Serialize(ar);
  m_wAlphaA.Serialize(ar);
  m_wAussenDurchmesser.Serialize(ar);
  m_Wdw.Serialize(ar);
  Io(ar, m_bSchichten);
  Io(ar, m_dQuerschnitt);
  Io(ar, m_nQForm);
  Io(ar, m_nErgebnisIndex);
  Io(ar, m_nEingabeStatus);
  Io(ar, m_dUnbenutzt);
  // -1 is valid and means no records. The count is checked against the bytes left, at 8 per
  // record, before anything is allocated: index 99 needs at least 800 bytes. Testing for values
  // below -1 first keeps the unsigned conversion from wrapping.
  if (ar.IsLoading() &&
      (m_nErgebnisIndex < -1 || static_cast<std::uint64_t>(m_nErgebnisIndex + 1) * 8u > ar.Remaining()))
    throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, ar.GetFileName(), ar.Position(),
                             "result count out of range");

  if (!IstSpdDatei(ar) && DokumentVersionAb(ar, 5)) {
    std::int32_t hatMF = m_pErgebnisMF ? 1 : 0;
    Io(ar, hatMF);
    // Stage indices 4 and 5 are missing from this list because they follow the CErgebnis_MF data
    // and exist only from version 98 on.
    for (int k : {0, 1, 2, 3, 6}) Io(ar, m_nStufenIndex[k]);
    if (ar.IsLoading()) {
      // When loading, the flag from the file decides: any old object is dropped, and a new one
      // must exist before its Serialize call below.
      m_pErgebnisMF.reset();
      if (hatMF == 1) m_pErgebnisMF = std::make_unique<CErgebnis_MF>(m_Dokument.Get());
    }
    if (hatMF == 1) m_pErgebnisMF->Serialize(ar);
    if (DokumentVersionAb(ar, 98))
      for (int k : {4, 5}) Io(ar, m_nStufenIndex[k]);
  }

  if (ar.IsLoading()) {
    m_arrErgebnisse.clear();
    for (int i = 0; i <= m_nErgebnisIndex; ++i) {
      auto r = std::make_unique<CErgebnis>();
      r->Serialize(ar);
      m_arrErgebnisse.push_back(std::move(r));
    }
  } else {
    for (int i = 0; i <= m_nErgebnisIndex; ++i) {
      if (i < GetErgebnisAnzahl() && m_arrErgebnisse[static_cast<std::size_t>(i)]) {
        m_arrErgebnisse[static_cast<std::size_t>(i)]->Serialize(ar);
      } else {
        // The record count is fixed by the index already written; a missing slot is written
        // as an empty record so the file stays readable.
        CErgebnis leer;
        leer.Serialize(ar);
      }
    }
  }

  // Before version 52 the outlet is not part of this record, so loading resets it to defaults
  // rather than keeping the previous one.
  if (DokumentVersionAb(ar, 52))
    m_Muendung.Serialize(ar);
  else if (ar.IsLoading())
    m_Muendung = CMuendung();
}

CDokumentAbfrage* CSKopf::DokumentDesBesitzers() const {
  return m_pAufBau != nullptr ? m_pAufBau->GetDokumentZeiger() : nullptr;
}
