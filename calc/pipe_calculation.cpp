// Calculation of one operating state of a pipe section: both variants, the heat-transfer loop along
// the length and the stepwise integration of concentric sections.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/basic_data.h"
#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/pipe.h"
#include "calc/transfer_opening.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"

namespace {

// What a pass of the heat-transfer loop leaves behind besides the mean temperature: the discrete
// choices that move the mean temperature in steps.
struct DurchlaufStand {
  double tm;   // mean flue-gas temperature t_m after the pass [°C]
  double wdw;  // wall resistance the pass used [m²·K/W]
};

// Resistance steps of a wall of up to five rounded layers: a change of the wall resistance within
// this bound is a rounding step of its layers, not a change of the wall's physics [m²·K/W].
constexpr double kRundungsstufenWand = 5 * 0.001;

// Whether the plain passes `verlauf` ended in a cycle that only the discrete choices keep going:
// the last mean temperature (to 1/1000) came back after two to four passes, and within that
// period the wall resistance moved by no more than rounding steps (the wet/dry class may switch).
// Answers the period, or 0. A loop whose wall resistance swings further really runs away.
int RundungsZyklus(const std::vector<DurchlaufStand>& verlauf) {
  const std::size_t n = verlauf.size();
  for (std::size_t p = 2; p <= 4 && p < n; ++p) {
    const DurchlaufStand& letzter = verlauf[n - 1];
    if (RoundTo(letzter.tm, 1000) != RoundTo(verlauf[n - 1 - p].tm, 1000)) continue;
    double rMin = letzter.wdw, rMax = letzter.wdw;
    for (std::size_t i = n - p; i < n; ++i) {
      rMin = std::min(rMin, verlauf[i].wdw);
      rMax = std::max(rMax, verlauf[i].wdw);
    }
    if (rMax - rMin <= kRundungsstufenWand + 1e-12) return static_cast<int>(p);
  }
  return 0;
}

// Lets the heat-transfer loop settle: `durchlaufe(erster)` makes one pass from the mean
// temperature `tm` [°C] and leaves the new one there. The loop has settled when t_m to 1/1000
// holds still over a pass.
//
// The plain passes come first, at most `maxDurchlaeufe`. The wall resistance (each layer rounded)
// and the wet/dry class at the dew point are steps in t_m: when the fixed point lies on such a
// step, the plain passes jump from one side of it to the other for ever. Such a cycle is then
// settled by under-relaxation: each pass starts from the relaxed mean temperature
// x + ω·(t_m(x) − x), and ω is halved whenever the correction changes its sign, which closes in
// on the step like a bisection. The record keeps the values of the last pass itself.
template <class Durchlauf>
bool LasseEinschwingen(double& tm, int maxDurchlaeufe, Durchlauf durchlaufe) {
  std::vector<DurchlaufStand> verlauf;
  verlauf.reserve(static_cast<std::size_t>(std::max(maxDurchlaeufe, 0)));
  for (int durchlauf = 0; durchlauf < maxDurchlaeufe; ++durchlauf) {
    const double vorher = tm;
    verlauf.push_back(durchlaufe(durchlauf == 0));
    if (RoundTo(verlauf.back().tm, 1000) == RoundTo(vorher, 1000)) return true;
  }
  const int periode = RundungsZyklus(verlauf);
  if (periode == 0) return false;
  double x = 0.0;  // start in the middle of the cycle
  for (std::size_t i = verlauf.size() - static_cast<std::size_t>(periode); i < verlauf.size(); ++i)
    x += verlauf[i].tm / periode;
  double omega = 0.5, korrekturVorher = 0.0;
  for (int durchlauf = 0; durchlauf < maxDurchlaeufe; ++durchlauf) {
    tm = x;
    const double korrektur = durchlaufe(false).tm - x;
    if (korrektur * korrekturVorher < 0) omega /= 2;
    korrekturVorher = korrektur;
    const double neu = x + omega * korrektur;
    if (RoundTo(neu, 1000) == RoundTo(x, 1000)) return true;
    x = neu;
  }
  return false;
}

}  // namespace

void CRohr::BerechneStoffwerte(CRechnen& rec, double m) {
  const double tm = rec.m_TMittel.m_dWert;
  rec.BerechneDichte(tm);
  rec.BerechneGeschwindigkeit(m, m_A.m_dWert);
  rec.BerechneViskositaet(tm);
  rec.BerechneReynolds(m_Dh.m_dWert);
  rec.BerechneCp(tm, rec.m_dCO2, rec.m_dC, rec.m_dD, rec.m_dE, rec.m_dF);
  rec.BerechneWaermeleitfaehigkeit(tm);
  rec.BerechnePrandtl();
  rec.BerechneReibungszahl(m_Dh.m_dWert, m_r.m_dWert);
  const std::uint8_t rauhOffen = rec.m_bReibungOffen;
  rec.BerechneReibungszahl(m_Dh.m_dWert, 0.0);
  rec.m_bReibungOffen |= rauhOffen;  // either friction factor that did not settle counts
  // The Nusselt length is the run of sections of one class; before the document has summed the
  // runs it is the section's own length (never 0, which would make the entrance term infinite).
  const double ln = m_dSumme > 0 ? m_dSumme : m_L.m_dWert + m_LS.m_dWert;
  rec.BerechneNusselt(m_Dh.m_dWert, ln);
  rec.BerechneAlphaInnen(m_Dh.m_dWert);
}

double CRohr::BerechneTRef(bool mehrfach, double q68) {
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const int maxBelegung = static_cast<int>(QueryDocumentFact(DQ_MAX_BELEGUNG));
  const CGrunddaten& gd = Grunddaten();
  if (!mehrfach) {
    if (m_bVerb || (m_nBelegung != maxBelegung && m_fF.m_dWert <= 0)) return m_Tu.m_dWert;
    return gd.GetTu(m_nArt, nass, q68);
  }
  if (!m_bVerb && m_nBelegung == maxBelegung) return gd.GetTu(m_nArt, nass, q68);
  if (m_LF.m_dWert != 0 || m_fK.m_dWert != 0) return gd.GetTu(m_nArt, nass, q68);
  return 20.0;
}

// --- one operating state -----------------------------------------------------------------------

CAbgasZustand* CRohr::Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, const CAbgasZustand*,
                                int nurDurchlauf) {
  m_Zustand = CAbgasZustand();
  // A section with a transfer opening carries what enters through the opening, not what comes
  // from below.
  if (m_pUeberStroem != nullptr) ein = m_pUeberStroem->Berechnen(ein, flags, index, nullptr, nurDurchlauf);
  CAbgasZustand lokal = ein != nullptr ? *ein : CAbgasZustand();

  // The exhaust air of the section's occupancy mixes into the flue gas before the section.
  if (m_pAufBau != nullptr && !m_bVerb && m_pAufBau->m_AbgasAbluft.m_nWert != 0 &&
      m_nBelegung <= m_pAufBau->GetBelegungen() && QueryDocumentFact(DQ_MEHRFACHBELEGUNG) != 0 &&
      m_pAufBau->GetAbluftVentil(m_nBelegung - 1) != 0) {
    m_AbluftVentil.m_pAufBau = m_pAufBau;
    m_AbluftVentil.Berechne(lokal, m_A.m_dWert, flags, index);
  }

  // Records of this state.
  NeueZustaende(index);
  CRechnen& recA = *GetRecord(true, m_nAktZustand);
  CRechnen& recB = *GetRecord(false, m_nAktZustand);

  // Air-supply code.
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const double luftzufuhr = m_bVerb ? (m_nArt == 3 ? 1.0 : 2.0) : (nass ? 1.0 : 2.0);
  recA.m_Luftzufuhr.m_dWert = luftzufuhr;
  recB.m_Luftzufuhr.m_dWert = luftzufuhr;

  // Nothing flows.
  const bool inBetrieb = lokal.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] != 0;
  const int klappe = m_Zeta.m_KlappeArt.m_nWert;
  const double zetaZu = m_Zeta.m_ZetaKlappeZu.m_dWert;
  if ((klappe > 0 && zetaZu >= 1000 && !inBetrieb) || lokal.m_dMassenstrom == 0.0) return &m_Zustand;
  if (lokal.m_nAnschlussWerte[ANSCHLUSS_KEIN_DURCHFLUSS] != 0) {
    m_bNichtBerechnet = 1;
    CGrunddaten* gd = &Grunddaten();
    for (CObjektArray* a : {&m_Beharrung, &m_OhneBeharrung}) {
      a->ReplaceAt(m_nAktZustand, std::make_unique<CRechnen>(gd));
    }
    return &m_Zustand;
  }

  // Ambient temperatures and the outer heat-transfer coefficient of the section by its kind.
  BerechneUmgebungsTemperatur();
  double alphaA = 8 + 0.15 * m_fF.m_dWert;
  if (m_nArt == 1)
    alphaA = m_LF.m_dWert > 3 * m_Dh.m_dWert ? 23.0 : 8.0;
  else if (m_nArt == 2 || m_nArt == 3)
    alphaA = 8.0;
  m_AlphaA.m_dWert = alphaA;
  m_Dha.m_dWert = m_Dh.m_dWert + 2 * m_s.m_dWert;
  double summeZeta = m_Zeta.BerechneGesamtZeta(m_A.m_dWert, lokal.m_dQuerschnitt, m_FolgeQuerschnitt.m_dWert, 1.0, 1.0,
                                               m_nAbzweigKennung);
  if (!m_bVerb) {
    const CWDouble* austritt = Dokument().ZetaAustritt(CDokumentAbfrage::Arg(this));
    if (austritt != nullptr) summeZeta += austritt->m_dWert;
  }
  m_bInBetrieb = inBetrieb ? 1 : 0;

  // Pass-through of a branch whose heat generator is off.
  auto durchlauf = [&]() {
    m_Zustand = lokal;
    m_Zustand.m_dQuerschnitt = m_A.m_dWert;
    m_Zustand.m_dLuftQuerschnitt = GetLuftQuerschnitt();
    m_Zustand.m_dMassenstrom = 0.0;
    m_bNichtBerechnet = 0;
    recA.m_dMassenstrom = 0.0;
    recB.m_dMassenstrom = 0.0;
    SetzeMassenstrom(m_nAktZustand, 0.0);
    return &m_Zustand;
  };
  if (nurDurchlauf && !inBetrieb) {
    m_SummeZeta.m_dWert = summeZeta;
    return durchlauf();
  }
  const bool mehrfach = Dokument().IstMehrfach();
  const int fall = lokal.m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL];
  if (klappe == 1) {
    if (inBetrieb) {
      summeZeta += m_Zeta.m_ZetaKlappeAuf.m_dWert;
    } else if (fall != 0) {
      m_SummeZeta.m_dWert = summeZeta;
      return durchlauf();
    }
  } else if (klappe >= 2) {
    summeZeta += inBetrieb ? m_Zeta.m_ZetaKlappeAuf.m_dWert : zetaZu;
  }
  m_SummeZeta.m_dWert = summeZeta;

  // Both variants.
  const double sh = Grunddaten().GetSH();
  const double tuB = lokal.m_dWrzWerte[WRZ_TU_B];
  if (mehrfach) {
    if (fall != 0) {
      lokal.m_bVarianteA = BerechneZustand(recA, m_Tu.m_dWert, 1.0, lokal, 1) ? 1 : 0;
      recA.m_dMassenstrom = lokal.m_dMassenstrom;
      recA.m_dLuftMassenstrom = lokal.m_dLuftMassenstrom;
      lokal.Pruef(CAbgasZustand::PR_LUFTTEMP_REFERENZ) =
          Grunddaten().GetTu(m_nArt, nass, Dokument().DoubleOder(DQ_LAENGE_SCHORNSTEIN, 0.0));
    } else {
      lokal.m_bVarianteB = BerechneZustand(recB, tuB, sh, lokal, 0) ? 1 : 0;
      recB.m_dMassenstrom = lokal.m_dMassenstrom;
      recB.m_dLuftMassenstrom = lokal.m_dLuftMassenstrom;
    }
  } else {
    const bool okA = BerechneZustand(recA, m_Tu.m_dWert, 1.0, lokal, 1);
    lokal.m_bVarianteA = (lokal.m_bVarianteA && okA) ? 1 : 0;
    lokal.Gas(0).m_dR = recA.m_R.m_dWert;
    lokal.m_nFeuchte = recA.m_nFeuchte;
    const bool okB = BerechneZustand(recB, tuB, sh, lokal, 0);
    lokal.m_bVarianteB = (lokal.m_bVarianteB && okB) ? 1 : 0;
    if (m_Beharrung.GetSize() > 0) m_Wdw.m_dWert = GetRecord(true, 0)->m_WandWiderstand.m_dWert;
    lokal.m_dWrzWerte[WRZ_RHO_AUS_B] = recB.m_RhoA.m_dWert;
    for (CRechnen* r : {&recA, &recB}) {
      r->m_dMassenstrom = lokal.m_dMassenstrom;
      r->m_dLuftMassenstrom = lokal.m_dLuftMassenstrom;
    }
  }

  // The state goes on as the section's own and is checked at once in a single occupancy.
  if (m_bStufenweise) lokal.m_bIteration = 1;
  m_Zustand = lokal;
  if (!mehrfach) Pruefe(&lokal, flags, index, 0);

  // What the section changes in the record it hands on.
  for (int variante : {1, 0}) {
    const CRechnen& r = variante ? recA : recB;
    CGasBlock& blk = m_Zustand.Gas(variante);
    blk.m_dR = r.m_R.m_dWert;
    blk.m_dT = r.m_TAustritt.m_dWert;
    blk.m_dCp = r.m_Cp.m_dWert;
    blk.m_dKondMassenstrom = r.m_dKondMassenstrom;
    if (m_nArt == 3) blk.m_dLuftTemp = r.m_TLuftEintritt.m_dWert;
  }
  CGasBlock& blkA = m_Zustand.Gas(1);
  blkA.m_dLuftzufuhr = recA.m_Luftzufuhr.m_dWert;
  blkA.m_dAlphaSpalt = recA.m_AlphaIL.m_dWert;
  blkA.m_dZustandIndex = m_nArt;
  m_Zustand.m_dQuerschnitt = m_A.m_dWert;
  m_Zustand.m_dLuftQuerschnitt = GetLuftQuerschnitt();
  m_Zustand.m_nFeuchte = recA.m_nFeuchte;
  recA.GetBezeichnung(flags);
  recB.GetBezeichnung(flags);
  return &m_Zustand;
}

// --- one variant -------------------------------------------------------------------------------

bool CRohr::BerechneZustand(CRechnen& rec, double tu, double sh, CAbgasZustand& g, int variante) {
  const bool a = variante != 0;
  const CGasBlock& blk = g.Gas(variante);
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const bool mehrfach = Dokument().IstMehrfach();
  const double lc = m_L.m_dWert + m_LS.m_dWert;
  const double co2 = blk.m_dCO2;
  const int brennstoff = g.m_nBrennstoff;

  // Water vapour, dew point and the fuel's property table; the flue gas enters at its inlet
  // temperature.
  const double mSum = g.m_dMassenstrom + g.m_dZusatzMassenstrom;
  rec.m_H2O.m_dWert = blk.m_dH2O;
  rec.BerechneTaupunkt();
  rec.SetzeAusStofftabelle(brennstoff);
  const double tIn = blk.m_dT;
  rec.m_TEintritt.m_dWert = tIn;
  rec.m_TMittel.m_dWert = tIn;
  rec.m_R.m_dWert = blk.m_dR;
  rec.m_dCO2 = co2;
  rec.m_dC = blk.m_dC;
  rec.m_dD = blk.m_dD;
  rec.m_dE = blk.m_dE;
  rec.m_dF = blk.m_dF;
  rec.m_KondLaenge.m_dWert = lc;
  rec.m_dAlphaX = 0.0;
  double rLetzt = rec.m_R.m_dWert;

  // Wet or dry: the class decides the gas constant.
  const bool gaskonstanteGemischt = QueryDocumentFact(DQ_GASKONSTANTE) != 0;
  int klasseVorher = rec.m_nFeuchte;
  auto bestimmeKlasse = [&](double grenze) {
    if (mehrfach) return;
    if (a) {
      const int klasse = CModul::PruefeObergrenze(m_pAufBau, grenze, rec.m_Taupunkt.m_dWert);
      rec.m_nFeuchte = klasse;
      if (klasse != klasseVorher) rLetzt = rec.BerechneGaskonstante(brennstoff, co2);
      klasseVorher = klasse;
    } else if (gaskonstanteGemischt && nass && g.m_nFeuchte == CStoff::NASS) {
      rLetzt = rec.BerechneGaskonstanteGemischt(lc, brennstoff, co2);
    }
  };

  const int wdwArt = m_WdwArt.m_nWert;
  bool schichtAktiv = true;
  if (m_bStufenweise) {
    // Concentric section integrated with its air side.
    bestimmeKlasse(tIn);
    sh = 1.0;
    if (!g.VariantenFlag(variante)) return false;
    if (!BerechneAbschnitt(rec, tu, 1.0, g, variante)) return false;
  } else {
    // Heat-transfer loop: the mean temperature and the wall resistance depend on each other.
    const bool kondensation = QueryDocumentFact(DQ_KONDENSATION) != 0;
    const int zusatzDaemmung = static_cast<int>(QueryDocumentFact(DQ_ZUSATZDAEMMUNG));
    const double q68 = Dokument().DoubleOder(DQ_LAENGE_SCHORNSTEIN, 0.0);
    const int belegungen = m_pAufBau != nullptr ? m_pAufBau->GetBelegungen() : 1;
    // One pass: from the mean temperature in the record to the new one.
    auto durchlaufe = [&](bool erster) {
      bestimmeKlasse(erster ? tIn : rec.m_TOberflaeche.m_dWert);
      // Gas properties at the mean temperature and the inner wall temperature they give.
      BerechneStoffwerte(rec, mSum);
      const double alphaI = rec.m_AlphaI.m_dWert;
      double tm = rec.m_TMittel.m_dWert;
      const double tim = tm - (tm - tu) * rec.m_KWert.m_dWert / (alphaI + rec.m_dAlphaX);
      // Wall resistance.
      const bool luftspalt = !m_bVerb && SetzeWdwNachLuftspalt();
      if (wdwArt == WDW_AUS_SCHICHTEN && schichtAktiv && !luftspalt) {
        CWDouble* grenzen[5];
        for (int i = 0; i < 5; ++i) grenzen[i] = &rec.m_TSchichtMittel[i];
        schichtAktiv = m_Wandaufbau.BerechneWdw(m_Dh.m_dWert, m_Dh.m_dWert, m_QForm.m_nWert, tm, rec.m_KWert.m_dWert,
                                                tu, tim, sh, m_nArt, grenzen) != 0;
        m_Wdw.m_dWert = m_Wandaufbau.GetWdw();
        m_s.m_dWert = m_Wandaufbau.GetDicke();
        m_Dha.m_dWert = m_Dh.m_dWert + 2 * m_s.m_dWert;
      }
      // Heat transmission, cooling number, mean and outlet temperature.
      const double wdw = m_Wdw.m_dWert;
      rec.m_WandWiderstand.m_dWert = wdw;
      rec.BerechneKWert(wdw, m_AlphaA.m_dWert, m_Dh.m_dWert, m_Dha.m_dWert, sh);
      rec.BerechneAbkuehlzahl(m_U.m_dWert, lc, mSum);
      rec.BerechneMittlereTemperatur(tu, tIn);
      rec.BerechneAustrittsTemperatur(tu, tIn);
      // Condensation of a wet section.
      if (nass && kondensation && a && rec.m_TOberflaeche.m_dWert < 0) {
        const double mc = blk.m_dKondMassenstrom > 0 ? blk.m_dKondMassenstrom : mSum;
        rec.BerechneKondensationOderBehalte(lc, tu, mc, mSum, tIn, wdw, m_AlphaA.m_dWert, m_Dh.m_dWert, m_Dha.m_dWert,
                                            m_U.m_dWert, m_A.m_dWert, sh);
      } else {
        rec.m_dAlphaX = 0.0;
      }
      const double alphaKond = rec.m_dAlphaX;
      const double to = rec.m_TAustritt.m_dWert;
      // Additional insulation of the chimney top.
      double rZus = 0.0;
      CSKopf* kopf = g.m_pSKopf;
      if (kopf != nullptr && kopf->m_nZusatzDaemmung != 0) {
        if (kopf->m_bSchichten)
          kopf->IteriereWandwiderstand(m_Dh.m_dWert, m_Dha.m_dWert, to, m_AlphaA.m_dWert <= 8 ? 8.0 : 23.0, wdw,
                                       alphaI);
        kopf->UebernehmeWandwiderstand(wdw);
        rZus = kopf->m_dWandWiderstand;
        if (m_LK.m_dWert + m_LF.m_dWert + m_LS.m_dWert < m_L.m_dWert && m_nBelegung < belegungen) rZus = 0.0;
      }
      m_dZusatzWdw = rZus;
      // Inner wall temperature at the outlet.
      const double kAussen =
          rec.BerechneKWertAussen(wdw, m_LF.m_dWert == 0 ? 8.0 : 23.0, m_Dh.m_dWert, m_Dha.m_dWert, sh, rZus);
      const double tRef = BerechneTRef(mehrfach, q68);
      rec.m_TOberflaeche.m_dWert = to - kAussen / (alphaI + alphaKond) * (to - tRef);
      // Temperatures at the start of the insulated part at the top.
      double tWandseite = tRef;
      if (zusatzDaemmung != 0 && !m_bVerb && a) {
        double x = lc - m_LF.m_dWert;
        if (zusatzDaemmung != 1) x -= m_LK.m_dWert;
        const double rest = RoundTo(m_L.m_dWert - m_LF.m_dWert - m_LK.m_dWert - m_LW.m_dWert, 1000);
        tWandseite =
            Grunddaten().GetTuAbschnitt(m_nArt, m_LF.m_dWert, m_LK.m_dWert, m_LW.m_dWert, rest, zusatzDaemmung);
        rec.BerechneWandtemperatur(m_U.m_dWert, mSum, x, tu, tWandseite, tIn);
      }
      // Inner wall temperature at the mean, unless the layers gave it already.
      tm = rec.m_TMittel.m_dWert;
      if (!(wdwArt == WDW_AUS_SCHICHTEN && schichtAktiv))
        rec.m_TSchichtMittel[0].m_dWert = tim - rec.m_KWert.m_dWert * wdw * (tm - tu);
      // Where a dry run's wall reaches the dew point; the pass ends when t_m holds still.
      if (m_bInBetrieb && alphaKond == 0.0)
        rec.BerechneKondensationsLaenge(m_U.m_dWert, tu, a ? tWandseite : tu, mSum, lc, nass);
      return DurchlaufStand{tm, wdw};
    };
    const bool fertig = LasseEinschwingen(rec.m_TMittel.m_dWert, m_nMaxDurchlaeufe, durchlaufe);
    if (!fertig && m_nAktZustand >= 0 && static_cast<std::size_t>(m_nAktZustand) < m_NichtKonvergiert.size())
      m_NichtKonvergiert[static_cast<std::size_t>(m_nAktZustand)] |= a ? OFFEN_BEHARRUNG : OFFEN_OHNE_BEHARRUNG;
  }

  // Inlet and outlet states.
  const CGrunddaten& gd = Grunddaten();
  const double pL = gd.GetLuftdruck();
  const double k = rec.m_KWert.m_dWert;
  const double alphaI = rec.m_AlphaI.m_dWert;
  const double wdw = m_Wdw.m_dWert;
  const double to = rec.m_TAustritt.m_dWert;
  rec.m_RhoE.m_dWert = pL / rLetzt / phys::Kelvin(tIn);
  // A feeder without a cross-section would make the inlet velocity infinite; the section's own
  // area stands in for it.
  const double aEin = g.m_dQuerschnitt > 0 ? g.m_dQuerschnitt : m_A.m_dWert;
  rec.m_WE.m_dWert = aEin > 0 ? mSum / aEin / rec.m_RhoE.m_dWert : 0.0;
  const double tie = tIn - k / alphaI * (tIn - tu);
  rec.m_TWandEintritt.m_dWert = tie;
  const bool schichten = wdwArt == WDW_AUS_SCHICHTEN && schichtAktiv;
  if (schichten) {
    CWdw& kopie = m_WandRechnung;
    kopie = m_Wandaufbau;
    CWDouble* grenzen[5];
    for (int i = 0; i < 5; ++i) grenzen[i] = &rec.m_TSchichtEin[i];
    kopie.BerechneWdw(m_Dh.m_dWert, m_Dh.m_dWert, m_QForm.m_nWert, tIn, k, tu, tie, sh, m_nArt, grenzen);
  } else {
    rec.m_TSchichtEin[0].m_dWert = tie - wdw * k * (tIn - tu);
  }
  rec.m_RhoA.m_dWert = pL / rec.m_R.m_dWert / phys::Kelvin(to);
  rec.m_WA.m_dWert = m_A.m_dWert > 0 ? mSum / m_A.m_dWert / rec.m_RhoA.m_dWert : 0.0;
  rec.BerechneWaermeinhalte(mSum);
  const double tio = to - k / alphaI * (to - tu);
  rec.m_TWandAustritt.m_dWert = tio;
  if (schichten) {
    CWdw& kopie = m_WandRechnung;
    kopie = m_Wandaufbau;
    CWDouble* grenzen[5];
    for (int i = 0; i < 5; ++i) grenzen[i] = &rec.m_TSchichtAus[i];
    kopie.BerechneWdw(m_Dh.m_dWert, m_Dh.m_dWert, m_QForm.m_nWert, to, k, tu, tio, sh, m_nArt, grenzen);
  } else {
    rec.m_TSchichtAus[0].m_dWert = tio - wdw * k * (to - tu);
  }
  return true;
}

// --- stepwise integration ------------------------------------------------------------------------

bool CRohr::BerechneAbschnitt(CRechnen& rec, double tu, double sh, CAbgasZustand& g, int variante) {
  const double lc = m_L.m_dWert + m_LS.m_dWert;
  double hMax = Dokument().DoubleOder(DQ_MAX_SCHRITTWEITE, 0.3);
  if (!(hMax > 0) || !std::isfinite(hMax)) hMax = 0.3;  // a zero or broken setting must not halve forever
  const double mSum = g.m_dMassenstrom + g.m_dZusatzMassenstrom;
  if (mSum == 0.0) return true;
  rec.m_bDinKorrektur = QueryDocumentFact(DQ_DINKORREKTUR) != 0 ? 1 : 0;
  double h = lc;
  int schritte = 1;
  while (h > hMax) {
    h /= 2;
    schritte *= 2;
  }
  const CGasBlock& blk = g.Gas(variante);
  double t = blk.m_dT;
  double tB = blk.m_dLuftTemp;
  rec.m_TEintritt.m_dWert = t;
  rec.m_TMittel.m_dWert = t;
  rec.m_TAustritt.m_dWert = t;
  rec.m_TLuftMittel.m_dWert = tB;
  const bool rs = s_nRechenkern != 0;
  if (lc > 0) {
    double summeTm = 0.0, summeTmB = 0.0;
    for (int i = 1; i <= schritte; ++i) {
      if (rs)
        BerechneTeilstueckRS(rec, h, tu, t, tB, sh, g, variante, true, i);
      else
        BerechneTeilstueck(rec, h, tu, t, tB, sh, g, variante, true);
      t = rec.m_TAustritt.m_dWert;
      tB = rec.m_TLuftEintritt.m_dWert;
      summeTm += rec.m_TMittel.m_dWert;
      summeTmB += rec.m_TLuftMittel.m_dWert;
    }
    rec.m_TMittel.m_dWert = summeTm / schritte;
    rec.m_TLuftMittel.m_dWert = summeTmB / schritte;
  }
  const bool inBetrieb = g.m_nAnschlussWerte[ANSCHLUSS_IN_BETRIEB] != 0;
  rec.m_TLuftAustritt.m_dWert = inBetrieb ? blk.m_dLuftTemp : (VorgaengerIstWaerme() ? blk.m_dT : blk.m_dLuftTemp);
  if (lc > 0) {
    if (rs)
      BerechneTeilstueckRS(rec, lc, tu, t, tB, sh, g, variante, false, -1);
    else
      BerechneTeilstueck(rec, lc, tu, t, tB, sh, g, variante, false);
  }
  const CGrunddaten& gd = Grunddaten();
  const double aL = m_pVerbLuft != nullptr ? m_pVerbLuft->m_A.m_dWert : 0.0;
  auto luft = [&](double temp, CWDouble& rho, CWDouble& w) {
    rho.m_dWert = gd.GetLuftdruck() / gd.GetRL() / phys::Kelvin(temp);
    w.m_dWert = aL > 0 && rho.m_dWert > 0 ? g.m_dLuftMassenstrom / aL / rho.m_dWert : 0.0;
  };
  luft(rec.m_TLuftAustritt.m_dWert, rec.m_RhoLA, rec.m_WLA);
  luft(rec.m_TLuftEintritt.m_dWert, rec.m_RhoLE, rec.m_WLE);
  rec.m_dLuftMassenstrom = g.m_dLuftMassenstrom;
  double tEnde = rec.m_TLuftEintritt.m_dWert;
  QueryDocumentFact(DQ_SETZE_LUFTTEMPERATUR, variante ? 1 : 2, CDokumentAbfrage::Arg(&tEnde));
  return true;
}
