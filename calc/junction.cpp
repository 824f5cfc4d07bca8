/*
 * Joins two gas streams: the record of the branch (the upstream module) and the record of the
 * second input. The calculation pass copies the branch record, may rerun the branch until its
 * combustion air matches the second input, and then mixes both gas blocks by mass flow. The check
 * pass runs the other way: it sends the incoming record first into the branch and then into the
 * second input, and combines their flags. Both passes write to and return the same member record,
 * so a returned pointer shows the latest pass, and a caller that needs older values must copy
 * them.
 */
#include "calc/junction.h"

#include "calc/document_query.h"
#include "calc/heat_generator.h"

namespace {

// The variant a record selects: its multiple-occupancy case value not 0 means variant A.
int Variante(const CAbgasZustand& z) { return z.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] != 0 ? 1 : 0; }

// Flow that the next condensation balance starts from [kg/s]: the block's own, else the full flow.
double KondStrom(const CAbgasZustand& z, int variante) {
  const double k = z.Gas(variante).m_dKondMassenstrom;
  return k > 0.0 ? k : z.m_dMassenstrom;
}

}  // namespace

// Each coefficient is weighted by its stream's CO2 content and by mass flow divided by (CO2 ·
// fourth coefficient + 1). With e1 = e2 = 0, equal mass flows, c1 = 8, c2 = 12, c = 10, k1 = 1 and
// k2 = 3 the result is (36 + 8) / 2 / 10 = 2.2, closer to the stream richer in CO2. The result is
// divided by c, so the caller has to rule out c = 0.
double MischeStroeme(double c, double m1, double c1, double k1, double e1, double m2, double c2, double k2, double e2) {
  const double n1 = c1 * e1 + 1.0;
  const double n2 = c2 * e2 + 1.0;
  return (c2 * m2 * k2 / n2 + c1 * m1 * k1 / n1) / (m2 / n2 + m1 / n1) / c;
}

void CAbzweige::MischeZustaende(CGasBlock* aus, const CGasBlock* b, const CGasBlock* l, double mB, double mL) {
  if (aus == nullptr || b == nullptr || l == nullptr) return;
  // Both inputs are copied before the first write, so `aus` may be the same block as `b` or `l`.
  const CGasBlock B = *b;
  const CGasBlock L = *l;
  // Weighted by heat capacity flow: with equal m_dCp, 0.01 kg/s at 200 and 0.03 kg/s at 100 give
  // 125.
  aus->m_dT = (L.m_dT * L.m_dCp * mL + B.m_dT * B.m_dCp * mB) / (B.m_dCp * mB + L.m_dCp * mL);
  // CO2 is mixed on the share without water, hence the factor (100 − H2O); the water content
  // itself is mixed below with the full weight, mass flow times m_dR.
  const double g = mB * B.m_dR * (100.0 - B.m_dH2O);
  const double h = mL * L.m_dR * (100.0 - L.m_dH2O);
  aus->m_dCO2 = (g * B.m_dCO2 + h * L.m_dCO2) / (g + h);
  aus->m_dH2O = (mL * L.m_dR * L.m_dH2O + mB * B.m_dR * B.m_dH2O) / (mB * B.m_dR + mL * L.m_dR);
  aus->m_dR = (mB * B.m_dR + mL * L.m_dR) / (mB + mL);
  if (aus->m_dCO2 != 0.0) {
    const double c = aus->m_dCO2;
    auto mische = [&](double CGasBlock::*k) {
      return MischeStroeme(c, mL, L.m_dCO2, L.*k, L.m_dF, mB, B.m_dCO2, B.*k, B.m_dF);
    };
    // These four divide by the mixed CO2 content, so without CO2 they keep the values `aus`
    // already had.
    aus->m_dC = mische(&CGasBlock::m_dC);
    aus->m_dD = mische(&CGasBlock::m_dD);
    aus->m_dE = mische(&CGasBlock::m_dE);
    aus->m_dF = mische(&CGasBlock::m_dF);
  }
}

bool CAbzweige::IsAbzweigVerb() const { return m_pVorgaenger != nullptr && m_pVorgaenger->GetModulTyp() == MODUL_VERB; }

// Needs an upstream module; Berechnen tests for it before calling. The result is the record of the
// last walk, owned by the upstream side, or null when a walk returned nothing.
CAbgasZustand* CAbzweige::IteriereLuftTemperatur(double ziel, int aufruf, int variante, std::int16_t index) {
  (void)index;
  double ein = 0.0, aus = 0.0;
  m_pVorgaenger->GetZustandsWerte(0, variante, ein, aus);
  // The search starts at half the second value the upstream module reports. If that is 80, x
  // starts at 40; an arriving air temperature 5 above the target gives a first fixed step to
  // 39.99. If the residual then is 4.99, the slope is 1 and the secant step jumps to 35.
  double x = aus * 0.5;
  QueryDocumentFact(DQ_SETZE_LUFTTEMPERATUR, variante != 0 ? 1 : 2, CDokumentAbfrage::Arg(&x));
  double xAlt = 0.0, rAlt = 0.0, toleranz = 0.1;
  int zaehler = 0;
  bool abbruch = false;
  CAbgasZustand* z = nullptr;
  m_pVorgaenger->m_Iteration = CIterationsVerlauf();
  // The step sets its counter back to 0 on restarts, so its own step limit may not be reached;
  // this bound ends the loop in any case. Each pass is a complete walk of the upstream tree.
  for (int n = 0; n < ITERATION_MAX_SCHRITTE; ++n) {
    z = m_pVorgaenger->BerechneBaumMitZweigen(aufruf);
    if (z == nullptr) break;
    const int v = Variante(*z);
    const double r = z->Gas(v).m_dLuftTemp - ziel;
    const bool gueltig = z->VariantenFlag(v) != 0;
    const bool weiter =
        m_pVorgaenger->IterationsSchritt(abbruch, r, x, xAlt, rAlt, gueltig, zaehler, 0.01, toleranz, false);
    // The walk takes no temperature argument, so each new x has to be put into the document before
    // the next pass.
    QueryDocumentFact(DQ_SETZE_LUFTTEMPERATUR, v != 0 ? 1 : 2, CDokumentAbfrage::Arg(&x));
    if (!weiter || abbruch) break;
  }
  return z;
}

// `a` is the branch and `b` the second input. A missing side, a side without mass flow or a
// document without multiple occupancy passes one record through unmixed; without either input an
// empty record is returned.
CAbgasZustand* CAbzweige::Berechnen(const CAbgasZustand* a, std::int16_t /*flags*/, std::int16_t index,
                                    const CAbgasZustand* b, int aufruf) {
  m_Zustand = CAbgasZustand();
  if (a != nullptr) m_Zustand = *a;
  CAbgasZustand l = m_Zustand;
  if (a == nullptr) {
    if (b != nullptr) m_Zustand = *b;
    return &m_Zustand;
  }
  if (b == nullptr || QueryDocumentFact(DQ_MEHRFACHBELEGUNG) == 0) return &m_Zustand;
  if (b->m_dMassenstrom == 0.0 || a->m_dMassenstrom == 0.0) {
    if (a->m_dMassenstrom == 0.0) m_Zustand = *b;
    return &m_Zustand;
  }
  double t = 0.0;
  // The combustion-air temperature of the mixture comes from the second input for the first two
  // kinds of branch, and only the first kind is recalculated to reach it. Other branches keep
  // their own. If the iteration returns nothing, `l` remains the copy of the branch record.
  if (m_pVorgaenger != nullptr && m_pVorgaenger->GetArt() == 3) {
    const int s = Variante(*a);
    t = b->Gas(s).m_dLuftTemp;
    if (const CAbgasZustand* neu = IteriereLuftTemperatur(t, aufruf, s, index)) l = *neu;
  } else if (m_pVorgaenger != nullptr && m_pVorgaenger->GetModulTyp() == MODUL_WAERME) {
    t = b->Gas(Variante(*b)).m_dLuftTemp;
  } else {
    t = a->Gas(Variante(*a)).m_dLuftTemp;
  }
  const double summe = a->m_dMassenstrom + b->m_dMassenstrom;
  m_Zustand.m_dMassenstrom = summe;
  if (summe == 0.0) return &m_Zustand;
  m_Zustand.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] = 1;
  m_Zustand.m_dLuftMassenstrom = a->m_dLuftMassenstrom + b->m_dLuftMassenstrom;
  m_Zustand.m_Gas[0].m_dLuftTemp = m_Zustand.m_Gas[1].m_dLuftTemp = t;
  // Both variants get a sum, although only the selected one is mixed below. A branch without a
  // flow of its own but with 0.02 kg/s in total and a second input with 0.03 kg/s give 0.05, which
  // the next junction then uses instead of the full flow.
  for (int v : {1, 0}) m_Zustand.Gas(v).m_dKondMassenstrom = KondStrom(*b, v) + KondStrom(*a, v);
  // The branch's own record may have been recalculated by the air-temperature iteration: mix
  // with that one (L), by the mass flow it carries.
  const int v = Variante(m_Zustand);
  MischeZustaende(&m_Zustand.Gas(v), &b->Gas(v), &l.Gas(v), b->m_dMassenstrom, l.m_dMassenstrom);
  return &m_Zustand;
}

// A null input rechecks the record already held. Entry 2 is saved before the two other entries are
// cleared, because PruefeAlle puts it back after the branch has been walked.
CAbgasZustand* CAbzweige::Pruefe(const CAbgasZustand* ein, std::int16_t, std::int16_t, int) {
  if (ein != nullptr) m_Zustand = *ein;
  m_dZugSumme = m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ_2);
  m_Zustand.Pruef(CAbgasZustand::PR_DRUCKBILANZ) = 0.0;
  m_Zustand.Pruef(CAbgasZustand::PR_LUFTDRUCK_2) = 0.0;
  return &m_Zustand;
}

CAbgasZustand* CAbzweige::PruefeAlle(const CAbgasZustand* ein, int aufruf) {
  VerarbeiteNachrichten();
  double geschw = 0.0, dichte = 0.0;
  if (m_pVorgaenger != nullptr && ein != nullptr) {
    geschw = ein->m_dAnschlussGeschw;
    dichte = ein->m_dAnschlussDichte;
  }
  CAbgasZustand* r = Pruefe(ein, GetBetriebszustandFlags(), GetBetriebszustandIndex(), aufruf);
  const double zug = m_dZugSumme;
  // Fills in what the other inlet needs to know about the branch. It uses the upstream module
  // without a test, so both calls are guarded by one.
  auto melde = [&] {
    double m = 0.0, a = 0.0, aLuft = 0.0, mLuft = 0.0;
    m_pVorgaenger->GetStroemungsWerte(m, a, aLuft, mLuft, Variante(*r));
    r->m_dAndererMassenstrom = m;
    r->m_dAndereFlaeche = a;
    r->m_dLuftAnschluss[4] = aLuft;
    r->m_dLuftAnschluss[6] = mLuft;
  };
  double pBilanz = 0.0;
  bool zweig = false;
  if (m_pVorgaenger != nullptr) {
    melde();
    r->m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_ABZWEIG;
    // The branch's walk may pass through other junctions that reuse their own records; work on a
    // copy so that what comes back cannot alias this record.
    const CAbgasZustand gesendet = *r;
    CAbgasZustand* p = m_pVorgaenger->PruefeAlle(&gesendet, aufruf);
    const std::uint32_t flags = p != nullptr ? p->m_nPruefFlags : gesendet.m_nPruefFlags;
    pBilanz = p != nullptr ? p->Pruef(CAbgasZustand::PR_DRUCKBILANZ) : gesendet.Pruef(CAbgasZustand::PR_DRUCKBILANZ);
    r = &m_Zustand;
    // Flags are combined with AND: a bit survives only if this record, the branch and the second
    // input all leave it set, for example 7 & 5 = 5.
    r->m_nPruefFlags &= flags;
    zweig = true;
  }
  r->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2) = zug;
  r->m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_KEIN;
  if (m_pNebenEingang != nullptr) {
    if (m_pVorgaenger != nullptr) melde();
    r->m_nAnschlussArt = CAbgasZustand::ANSCHLUSS_DURCHGANG;
    // Speed and density are those of the incoming record, or 0 when there is no branch or no
    // input.
    r->m_dAnschlussGeschw = geschw;
    r->m_dAnschlussDichte = dichte;
    const CAbgasZustand gesendet = *r;
    CAbgasZustand* c = m_pNebenEingang->PruefeAlle(&gesendet, aufruf);
    r->m_nPruefFlags &= c != nullptr ? c->m_nPruefFlags : gesendet.m_nPruefFlags;
  }
  // Written only now, so that the second input was sent the cleared balance entry and not the
  // result of the branch.
  if (zweig) r->Pruef(CAbgasZustand::PR_DRUCKBILANZ) = pBilanz;
  return r;
}

void CAbzweige::UebernehmeZweigWert(double& wert, int& art, int index) {
  if (m_pVorgaenger != nullptr) m_pVorgaenger->UebernehmeZweigWert(wert, art, index);
  if (m_pNebenEingang == nullptr || m_pNebenEingang->GetModulTyp() != MODUL_VERB) return;
  // Starting from the branch's answer means a second input that answers nothing counts as the
  // same room and changes nothing.
  double wert2 = wert;
  int art2 = art;
  m_pNebenEingang->UebernehmeZweigWert(wert2, art2, index);
  // If the branch answers 5 for room 2 and the second input 3 for room 4, the result is 8 with
  // room −1. With equal rooms the value of the branch stands alone, so one room is not counted
  // twice.
  if (art2 != art) {
    wert += wert2;
    art = -1;
  }
}

// The closing tag has to stand between the two inputs, since it ends the section before the second
// input writes its text. Both inputs are called with 0, so a junction directly behind this one
// does not close the section again.
void CAbzweige::SchreibeXml(std::string& text, int art) {
  if (m_pVorgaenger != nullptr) m_pVorgaenger->SchreibeXml(text, 0);
  if (art != 0 && Dokument().IstMehrfach() &&
      !(m_pNebenEingang != nullptr && m_pNebenEingang->GetModulTyp() == MODUL_VERB))
    text += "</ABSCHNITT>";
  if (m_pNebenEingang != nullptr) m_pNebenEingang->SchreibeXml(text, 0);
}
