// The multiple-occupancy run: a fixed order of stages (pressure condition with all heat generators
// at full and part load, each heat generator alone, maximum negative pressure, then the
// temperature condition), each iterating the chain with its junctions until its value settles,
// then the result matrices of the chimney top.
//
// A stage that does not settle is reported through the results only; the run goes on. The user's
// stop (SetAbbruch) is thrown as a RunCancelledError out of the next stage pass and caught by
// OnBerechnung.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "calc/calc_exception.h"
#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/transfer_opening.h"
#include "document/calc_document.h"
#include "document/calculation_run_multi_intern.h"
#include "document/commands.h"
#include "document/run_progress.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

using namespace laufmf;

namespace {

const CBerechnungsOberflaeche& Ui() { return GetBerechnungsOberflaeche(); }

// Yields the transfer opening of the last chimney section, or null when the option is off or no
// section exists. Callers must test the pointer before use.
CUeberStroem* Oeffnung(CZenthorDoc& doc) {
  if (doc.m_AufBau.m_Ueberstroem.m_nWert == 0 || doc.m_arrSchorn.GetSize() == 0) return nullptr;
  return doc.m_arrSchorn[doc.m_arrSchorn.GetSize() - 1]->m_pUeberStroem.get();
}

// The frame every stage shares: status line, air data, code, result index, and the attempts with
// their fan step.
class StufenRahmen {
 public:
  StufenRahmen(CZenthorDoc& doc, bool saugerMassnahme) : m_doc(doc), m_bSauger(saugerMassnahme) {}

  // The fan steps run only for an active fan whose input status is 1. With an operating mode set
  // they also need a non-zero "PwuModus" in the profile; a missing entry reads as 0 and switches
  // them off.
  bool SaugerBedingung() const {
    const bool aktiv = m_doc.m_Sauger.m_bAktiv != 0 && m_doc.m_Sauger.m_nEingabeStatus == 1;
    return aktiv && !(m_doc.m_AufBau.m_Betriebsart.m_nWert != 0 && plat::GetProfileInt("WRZ", "PwuModus", 0) == 0);
  }

  void Status(const std::string& text) {
    if (m_doc.m_pStatusFenster != nullptr) m_doc.m_pStatusFenster->SetzeStatusText(text);
    if (Ui().aktualisiereAnsichten) Ui().aktualisiereAnsichten(m_doc, 0);
  }

  // Hands out the result index of the next stage. An index of -1 means that none has been used
  // yet: the answer is then 0 and the document keeps -1 until IterateMulti or Versuche stores a
  // real index.
  int NimmIndex() {
    const int g = m_doc.GetBetriebszustandIndex();
    if (g == -1) return 0;
    m_doc.SetBetriebszustandIndex(static_cast<std::int16_t>(g + 1));
    return g + 1;
  }

  void Korrigiere(int last, int index) {
    for (int i = 0; i < m_doc.m_arrWaerme.GetSize(); ++i) m_doc.m_arrWaerme[i]->KorrigiereMassenstrom(last, index);
  }
  void Beste() {
    for (int i = 0; i < m_doc.m_arrWaerme.GetSize(); ++i) m_doc.m_arrWaerme[i]->WaehleBestenWert(1);
  }

  // The attempts of one stage pass: `fan(attempt)` does the fan step before each stage pass.
  template <class Fan>
  bool Versuche(int index, int einmal, int temperatur, Fan fan) {
    // Repeats IterateMulti until it reports success or the attempts run out. The fan step comes
    // first each time, because it may correct mass flows that the pass then starts from.
    const int versuche = std::max(1, m_doc.m_nIterationMax);  // a limit below 1 still runs once
    bool ok = false;
    for (int v = 1; v <= versuche; ++v) {
      if (m_doc.m_pStatusFenster != nullptr) m_doc.m_pStatusFenster->ResetFortschritt();
      fan(v);
      ok = m_doc.IterateMulti(index, einmal, temperatur);
      if (ok) break;
      // The reset clears the way for a further attempt. After the last failed attempt it is left
      // out, so that attempt is not reset here.
      if (v < versuche)
        for (int i = 0; i < m_doc.m_arrWaerme.GetSize(); ++i) m_doc.m_arrWaerme[i]->ResetBetriebszustand(index);
    }
    // An index still at -1 would make the next NimmIndex return 0 again. Moving it to 0 makes the
    // following stage take 1.
    if (m_doc.GetBetriebszustandIndex() == -1) m_doc.SetBetriebszustandIndex(0);
    if (ok)
      for (int i = 0; i < m_doc.m_arrWaerme.GetSize(); ++i) m_doc.m_arrWaerme[i]->ResetBetriebszustand(index);
    return ok;
  }

  // Extra pass of the fan step; true when it succeeded (its state is then dropped afterwards).
  bool ExtraPass(int index, int temperatur) { return m_doc.IterateMulti(index, 1, temperatur); }
  // Callers apply their corrections first and call this last, so the corrections still find the
  // state that the extra pass left behind.
  void Drop() {
    if (m_doc.m_pWurzel != nullptr) m_doc.m_pWurzel->EntferneLetztenZustandAlle();
  }

  CZenthorDoc& m_doc;
  bool m_bSauger;
};

}  // namespace

// Runs one stage in two nested loops. The inner one shifts a single start value (air temperature
// for the temperature or the pressure condition) until the chain's residual settles. The outer one
// lets PruefeAlle judge the settled state and repeats while it asks for another pass. Returns
// false when either loop reaches its limit, and throws RunCancelledError on a stop.
bool CZenthorDoc::IterateMulti(int index, int einmal, int temperatur) {
  // Both limits are loosened during the iteration, so each call has to start again from the run
  // settings.
  m_dMaxDistance = m_LaufEinstellungen.maxDistance;
  m_bDinKorrektur = m_LaufEinstellungen.dinKorrektur;
  SetZustandFlagAlle(0, index);
  // Holds the settled start value of each completed outer pass, in pass order. The averaging after
  // a failure uses the pass number as index into it.
  std::vector<double> gesetzt;
  const int maxIter = std::max(1, m_nMaxIteration);
  const double referenzP = GetGrunddaten().GetLufttemperatur();
  int k = 0;
  bool gescheitert = false;
  for (;;) {
    // Each outer pass starts with an empty iteration history, fresh tolerance and no damping; only
    // the start value and the loosened limits carry over.
    m_pWurzel->m_Iteration = CIterationsVerlauf();
    double toleranz = 0.1;
    double n = 1.0;
    int j = 0;
    bool offen = true, daempfung = false;
    double xAlt = 0.0, rAlt = 0.0;
    int zaehler = 0;
    std::optional<CCalcExeption> gemerkt;
    // In the second half of the allowed passes the correction is given up to help the stage
    // settle. With maxIter 20 this starts at k = 11.
    if (k > maxIter / 2) m_bDinKorrektur = false;
    if (m_nAbbruch != 0) throw RunCancelledError(m_nAbbruch);
    // A reference to the document's member, so what is assigned here stays for the next outer pass
    // and for later stages that do not set a new start value.
    double& wert = temperatur ? m_dIterationswertT : m_dIterationswertP;
    do {
      if (m_nAbbruch != 0) throw RunCancelledError(m_nAbbruch);
      if (m_pStatusFenster != nullptr) m_pStatusFenster->Schritt();
      ++j;
      double x = wert;
      const CAbgasZustand* g = nullptr;
      try {
        g = m_pWurzel->BerechneBaumMitZweigen(0);
      } catch (CCalcExeption& e) {
        // The correction step shrinks with every failed evaluation: 5, 2.5, 1.67 and so on down to
        // 5 / 20 = 0.25. Then n returns to 1 and the next step is 5 again, so the search does not
        // get stuck on tiny steps.
        const double schritt = 5.0 / n;
        n += 1.0;
        if (n > 20.0) n = 1.0;
        bool oT = true, oP = true;
        // The failure of the directly preceding step is passed along, or null if that step
        // succeeded, so the correction can take both into account.
        KorrigiereStartwert(e, zaehler, oT, oP, x, schritt, gemerkt ? &*gemerkt : nullptr);
        offen = true;
        daempfung = true;
        gemerkt = e;
        // Every failure doubles the permitted distance until it has reached 9000; from then on the
        // correction is switched off instead.
        if (m_dMaxDistance < 9000.0)
          m_dMaxDistance *= 2.0;
        else
          m_bDinKorrektur = false;
        if (e.m_bIterationsGrenze) m_bDinKorrektur = false;
        // This exit has to sit before the continue, since the loop condition tests only
        // MAX_INNERE_SCHRITTE and not maxIter. The check behind the loop then sees the same j and
        // marks the stage as failed.
        if (j >= maxIter) {
          gemerkt.reset();
          break;
        }
        // In a do-while loop, continue jumps to the condition. offen was set to true above so that
        // the loop goes on from there.
        continue;
      }
      gemerkt.reset();
      // Without a state, or with one that needs no iteration, there is no residual to reduce, and
      // the start value stays as it is.
      if (g == nullptr || g->m_bIteration == 0) {
        offen = false;
        break;
      }
      // The residual that has to vanish. For the temperature condition it is the air temperature
      // of Gas(1) against the reference kept in the state; for the pressure condition it is that
      // of Gas(0) against the outside air temperature, which is what referenzP holds despite its
      // name.
      const double r = temperatur ? g->Gas(1).m_dLuftTemp - g->Pruef(CAbgasZustand::PR_LUFTTEMP_REFERENZ)
                                  : g->Gas(0).m_dLuftTemp - referenzP;
      const bool gueltig = temperatur ? g->m_bVarianteA != 0 : g->m_bVarianteB != 0;
      bool abbruch = false;
      try {
        offen = m_pWurzel->IterationsSchritt(abbruch, r, x, xAlt, rAlt, gueltig, zaehler, 1e-6, toleranz, daempfung);
      } catch (CCalcExeption& e) {
        bool oT = true, oP = true;
        KorrigiereStartwert(e, zaehler, oT, oP, x / j, 5.0, nullptr);
        if (m_dMaxDistance < 7.0) m_dMaxDistance += 0.1;
        offen = true;
        continue;
      }
      // IterationsSchritt can end the search by itself. m_bStop serves only to leave this loop and
      // is not the user's stop, which is m_nAbbruch.
      if (abbruch) m_bStop = true;
      if (zaehler > 15) daempfung = false;
      wert = x;
    } while (offen && !m_bStop && j < MAX_INNERE_SCHRITTE);
    m_bStop = false;  // a stage that does not settle is judged by its results, not stopped

    // Reaching the limit counts as failed even if the value settled on that very step. k is set
    // past maxIter so that the statistics and the check below both see a stage that did not
    // settle.
    if (j >= maxIter) {
      gescheitert = true;
      k = maxIter + 1;
      break;
    }
    gesetzt.push_back(wert);
    SetBetriebszustandIndex(static_cast<std::int16_t>(index));
    SummiereRaumZustaende(index, GetBetriebszustandFlags());
    const CAbgasZustand* p = m_pWurzel->PruefeAlle(nullptr, einmal);
    // Set once more after PruefeAlle, so that the document's index is this stage's whatever the
    // check did with it. The next NimmIndex counts on from here.
    SetBetriebszustandIndex(static_cast<std::int16_t>(index));
    if (m_pStatusFenster != nullptr) {
      if (p != nullptr && p->m_bIteration) m_pStatusFenster->Zurueck(j);
      m_pStatusFenster->Schritt();
    }
    // Another pass is needed only while PruefeAlle returns a state whose check flags are 0. With
    // einmal set there is never a second pass.
    const bool weiter = k < maxIter && p != nullptr && p->m_nPruefFlags == 0 && !einmal;
    // Counted even after the last pass. With maxIter 10 the eleventh pass runs with k = 10 and
    // leaves k = 11, which the check below takes as not settled.
    ++k;
    if (!weiter) break;
  }
  if (m_SKopf.m_pErgebnisMF) m_SKopf.AddStatistik(index, m_bDinKorrektur ? 1 : 0, k, m_dMaxDistance);
  if (gescheitert || k > maxIter) {
    // Continue from the values that settled best rather than from the diverged one.
    double summe = 0.0;
    int anzahl = 0;
    // Each heat generator names the pass in which its deviation was smallest, and the values of
    // those passes are averaged. If two of them name passes 2 and 5 with values 280 and 284, the
    // next attempt starts at 282. Numbers below 0 or beyond the completed passes are skipped; if
    // none remains, the start value is left alone.
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
      const int w = m_arrWaerme[i]->GetKleinsteAbweichung();
      if (w >= 0 && static_cast<std::size_t>(w) < gesetzt.size()) {
        summe += gesetzt[static_cast<std::size_t>(w)];
        ++anzahl;
      }
    }
    if (anzahl > 0) (temperatur ? m_dIterationswertT : m_dIterationswertP) = summe / anzahl;
    // Marks the states of this index as not settled; the call at the start of the function had set
    // the flag to 0.
    SetZustandFlagAlle(1, index);
    return false;
  }
  return true;
}

// Prepares the chain, start values and fan, then runs all stages once for each cross-section, or
// just once without a series. The stages hand over to each other through document members: the
// iteration values, the result index, the operating flags and m_SKopf.m_nStufenIndex. Their order
// therefore matters.
void CZenthorDoc::RunCalculation() {
  VerbindeModule(true);
  CLauf lauf(*this);
  SetzeKopfZugriff();
  if (m_pWurzel == nullptr) throw NoSolutionError({}, {}, "die Modulkette hat keinen Schornsteinkopf");
  const bool betriebsweise = m_AufBau.m_Betriebsart.m_nWert != 0;
  // With einmal set every stage makes a single outer pass, and the each-alone stages are left out.
  const int einmal = (m_AufBau.m_KeineIteration.m_nWert != 0 || m_AufBau.m_WrzArt.m_nWert != 0 ||
                      (betriebsweise && plat::GetProfileInt("WRZ", "PwuModus", 0) == 0))
                         ? 1
                         : 0;
  CGrunddaten& g = GetGrunddaten();
  double hoehe = 0.0;
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) hoehe += m_arrSchorn[i]->m_H.m_dWert;
  const double tKopf = g.GetTu(3, m_AufBau.IstNassbetrieb(), hoehe);
  const double tAussen = g.GetLufttemperatur();
  const int nw = m_arrWaerme.GetSize();
  const int ns = m_arrSchorn.GetSize();
  // If the last section is of type 3, the start values are estimated from the flow temperature of
  // a heat generator; otherwise the plain air temperatures at the top and outside serve.
  auto startwerte = [&](double tw) {
    const bool konzentrisch = ns > 0 && m_arrSchorn[ns - 1]->GetArt() == 3;
    m_dIterationswertT = konzentrisch ? GetLuftStartwert(tw, tKopf) : tKopf;
    m_dIterationswertP = konzentrisch ? GetLuftStartwert(tw, tAussen) : tAussen;
  };
  if (nw > 0) startwerte(m_arrWaerme[nw - 1]->m_TwVL.m_dWert);
  double summeMVL = 0.0;
  for (int i = 0; i < nw; ++i) summeMVL += m_arrWaerme[i]->m_MVL.m_dWert;
  const double aSchorn = ns > 0 ? m_arrSchorn[0]->m_A.m_dWert : 0.0;
  // First estimate for the opening: the flow belonging to the chimney area, from area = 0.24 *
  // flow^0.7 solved for the flow, less the flow of all heat generators at full load. An area of
  // 0.024 gives 0.1^(1/0.7) = 0.037; with 0.02 from the heat generators 0.017 remains. fabs keeps
  // the estimate from going negative.
  if (CUeberStroem* o = Oeffnung(*this))
    o->m_dSchaetzung = std::fabs(std::pow(aSchorn / 0.24, 1.4285714285714286) - summeMVL);

  m_bReiheAbbrechen = 0;
  m_arrQuerschnittErgebnisseMF.DeleteAll();
  double qd = 0.0, qa = 0.0, qb = 0.0;
  bool naechster = true;
  if (m_bQuerschnittReihe) naechster = NaechsterQuerschnitt(&qd, &qa, &qb) != 0;
  const bool saugerMassnahme =
      (m_pOptiM && (m_pOptiM->m_nDruck[COpti_M::D_SAUGER] == 1 || m_pOptiM->m_nGeschw[COpti_M::W_SAUGER] == 1)) ||
      m_AufBau.m_AbgasAbluft.m_nWert != 0;
  for (int i = 0; i < nw; ++i) m_arrWaerme[i]->m_bSaugerMassnahme = saugerMassnahme ? 1 : 0;
  // While a fan measure is being worked out, the fan itself must be inactive, which also makes
  // SaugerBedingung false in all stages. The cross-section series is switched off as well, so the
  // loop below runs once.
  if (saugerMassnahme) {
    m_bQuerschnittReihe = 0;
    m_Sauger.m_bAktiv = 0;
  } else if (m_Sauger.m_nEingabeStatus != 1) {
    // Only the program's own proposal is renewed; a fan the user entered stays.
    CSauger neu;
    m_Sauger = neu;
  }
  for (int i = 0; i < ns; ++i) m_arrSchorn[i]->m_pAufBau = &m_AufBau;

  // The status window lives exactly as long as the run, also when a stop leaves it early.
  struct Fenster {
    CZenthorDoc& d;
    ~Fenster() { d.m_pStatusFenster.reset(); }
  } fenster{*this};
  if (Ui().erzeugeStatusFenster) m_pStatusFenster = Ui().erzeugeStatusFenster(m_bQuerschnittReihe ? 376 : 355, *this);
  g.BerechneLuftdaten();
  m_pWurzel->NeuSummieren();

  // The mass flow of an appliance follows the chimney's draught through its curves; one that was
  // never given curves gets those its page would choose for its fuel.
  for (int i = 0; i < nw; ++i) m_arrWaerme[i]->SetzeStandardKennlinie();
  // One round per cross-section. A round without a series leaves at the break behind the result
  // matrices; with a series NaechsterQuerschnitt decides whether another follows.
  while (naechster && m_bReiheAbbrechen == 0) {
    naechster = false;
    int teillastAnzahl = 0;
    bool maxUnterdruck = false;
    // The stages switch heat generators on and off and change their mass flows, so each
    // cross-section has to start from the same state: all in operation at full-load flow.
    for (int i = 0; i < nw; ++i) {
      CWaerme* w = m_arrWaerme[i];
      w->m_bInBetrieb = 1;
      w->m_bAbgesperrt = 0;
      w->m_bRuhend = 0;
      w->m_MIteration = w->m_MVL.m_dWert;
      if (TeillastOhneEinstellwert(*w)) ++teillastAnzahl;
      maxUnterdruck = maxUnterdruck || w->m_MitPfMax.m_nWert != 0;
    }
    // -1 marks a stage as not run. A stage that returns early or is skipped keeps it.
    std::fill(std::begin(m_SKopf.m_nStufenIndex), std::end(m_SKopf.m_nStufenIndex), -1);
    m_nVariante = 0;
    SetBetriebszustandIndex(-1);
    if (ns > 0) {
      m_SKopf.m_dQuerschnitt = m_arrSchorn[0]->m_A.m_dWert;
      m_SKopf.m_nQForm = m_arrSchorn[0]->m_QForm.m_nWert;
    }
    const double zusatz = m_SKopf.m_nZusatzDaemmung != 0 ? m_SKopf.m_dWandWiderstand : 0.0;
    for (int i = 0; i < ns; ++i) m_arrSchorn[i]->SetzeBedingtenWert(zusatz);
    OrdneAufstellraeumeZu();

    bool ergebnis = RechneDruckAlleVolllast(qd, qa, qb, einmal);
    const double pNachA = m_dIterationswertP;
    double pNachB = pNachA;
    if (teillastAnzahl > 0) {
      // The part-load stage gets new start values from the part-load flow temperature instead of
      // going on from the full-load result.
      if (nw > 0) startwerte(m_arrWaerme[nw - 1]->m_TwTL.m_dWert);
      ergebnis = RechneDruckAlleTeillast(qd, qa, qb, einmal);
      pNachB = m_dIterationswertP;
    }
    if (!saugerMassnahme && !einmal) {
      m_dIterationswertP = pNachA;
      ergebnis = RechneDruckEinzelnVolllast(qd, qa, qb, einmal);
      if (teillastAnzahl > 0) {
        m_dIterationswertP = pNachB;
        ergebnis = RechneDruckEinzelnTeillast(qd, qa, qb, einmal);
      }
    }
    if (!saugerMassnahme && maxUnterdruck) {
      ergebnis = RechneDruckMaxUnterdruck(qd, qa, qb, einmal, 1, MAXU_VL);
      if (teillastAnzahl > 0) ergebnis = RechneDruckMaxUnterdruck(qd, qa, qb, einmal, 2, MAXU_TL);
    }
    // ergebnis is the outcome of the pressure stage that ran last. It tells the temperature stage
    // whether m_dIterationswertP is fit to start from.
    ergebnis = RechneTemperaturbedingung(qd, qa, qb, einmal, ergebnis);

    // Part-load stages need part-load data, the each-alone stages are left out with a fan measure
    // or without iteration, the maximum-draught stages need the option.
    const bool teillast = teillastAnzahl > 0, einzeln = !saugerMassnahme && !einmal;
    const bool maxu = !saugerMassnahme && maxUnterdruck;
    FuelleErgebnisMF({true, teillast, einzeln, einzeln && teillast, maxu, maxu && teillast});
    if (m_SKopf.m_pErgebnisMF && ns > 0) {
      CErgebnis_MF& e = *m_SKopf.m_pErgebnisMF;
      e.QForm = m_arrSchorn[0]->m_QForm.m_nWert;
      e.Durchmesser = m_arrSchorn[0]->m_Dh.m_dWert;
      e.Seite1 = m_arrSchorn[0]->m_a.m_dWert;
      e.Seite2 = m_arrSchorn[0]->m_b.m_dWert;
      e.Text.clear();
    }
    if (!m_bQuerschnittReihe || m_bReiheAbbrechen) break;
    if (m_pStatusFenster != nullptr) m_pStatusFenster->SetzeWeiter(false);
    // Raised only while the views redraw with this cross-section's results, then lowered again
    // because the series is still running.
    m_bBerechnet = 1;
    if (Ui().aktualisiereAnsichten) Ui().aktualisiereAnsichten(*this, 1);
    m_bBerechnet = 0;
    const bool erfuellt = m_SKopf.m_pErgebnisMF && m_SKopf.m_pErgebnisMF->IstAllesErfuellt();
    if (m_pStatusFenster != nullptr) m_pStatusFenster->AddQuerschnittLine(m_SKopf.m_nQForm, qd, qa, qb, erfuellt);
    // A copy is stored, since the next round fills m_pErgebnisMF anew.
    if (m_SKopf.m_pErgebnisMF) m_arrQuerschnittErgebnisseMF.Emplace<CErgebnis_MF>(*m_SKopf.m_pErgebnisMF);
    if (!m_bReiheAbbrechen) {
      naechster = NaechsterQuerschnitt(&qd, &qa, &qb) != 0;
      // Headless there is nobody to press "&Weiter": the window is taken as answered.
      while (naechster && m_pStatusFenster != nullptr && !m_pStatusFenster->IstWeiter() && m_nAbbruch == 0 &&
             !m_bReiheAbbrechen)
        CModul::VerarbeiteNachrichten();
      // The waiting loop also ends on a stop, which has to leave the run here rather than begin
      // another cross-section.
      if (m_nAbbruch != 0) throw RunCancelledError(m_nAbbruch);
    }
  }
  m_bBerechnet = 1;
  SetBerechnet(1);
  m_bQuerschnittReihe = 0;
  m_pOptiM.reset();
  ErstelleBezeichnungenMF();
  // Posted only after the results are marked as calculated and the measure has been cleared, so
  // the fan command meets a finished run.
  if (saugerMassnahme && Ui().postBefehl) Ui().postBefehl(*this, qkcmd::ID_SAUGER);
}

namespace {

// Status text of a stage (with the series' cross-section when one runs).
std::string StatusText(CZenthorDoc& doc, const std::string& text, double d, double a, double b) {
  // The dimensions are held in metres and shown in millimetres: a diameter of 0.2 becomes "200
  // mm", sides of 0.14 and 0.2 become "140 x 200 mm".
  if (!doc.m_bQuerschnittReihe) return text;
  const int form = doc.m_arrSchorn.GetSize() > 0 ? doc.m_arrSchorn[0]->m_QForm.m_nWert : 0;
  return text + "  " +
         (form == QFORM_RUND ? plat::Format("%.0f mm", d * 1000) : plat::Format("%.0f x %.0f mm", a * 1000, b * 1000));
}

// Fan step of a stage's attempts: the extra pass and its corrections.
template <class Korrektur>
void FanSchritt(StufenRahmen& r, int versuch, int index, int temperatur, bool ersterVersuchMitExtra,
                Korrektur korrektur) {
  if (versuch == 1 && ersterVersuchMitExtra && r.SaugerBedingung()) {
    if (r.ExtraPass(index, temperatur)) {
      korrektur(true);
      r.Drop();
      return;
    }
    korrektur(false);
  }
}

}  // namespace

bool CZenthorDoc::RechneDruckAlleVolllast(double d, double a, double b, int einmal) {
  // When the occupancy table rules this stage out, it returns before m_nStufenIndex is set, so the
  // entry stays at -1.
  if (WendeBelegungAn(m_AufBau.m_Einstellung[T_ALLE_VL])) return false;
  StufenRahmen r(*this, false);
  r.Status(StatusText(*this, LoadString(10067), d, a, b));
  GetGrunddaten().SetzeLuftdaten(0);
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) m_arrWaerme[i]->m_MIteration = m_arrWaerme[i]->m_MVL.m_dWert;
  SetBetriebszustandFlags(1);
  const int index = 0;
  m_SKopf.m_nStufenIndex[ALLE_VL] = index;
  CUeberStroem* o = Oeffnung(*this);
  const bool ok = r.Versuche(index, einmal, 0, [&](int v) {
    // Back to -1 before the fan step and again after it, because the extra pass goes through
    // IterateMulti, which stores the stage's index.
    SetBetriebszustandIndex(-1);
    if (v == 1) {
      // The first attempt may use a fan pass to correct the mass flows. Later attempts take the
      // best values of the earlier ones instead.
      if (r.SaugerBedingung() && m_AufBau.m_KeineIteration.m_nWert == 0 && r.ExtraPass(index, 0)) {
        r.Korrigiere(1, index);
        if (o != nullptr) o->KorrigiereMassenstrom(2, index);
        r.Drop();
      }
    } else {
      r.Beste();
      if (o != nullptr) o->WaehleBestenWert(true);
    }
    SetBetriebszustandIndex(-1);
  });
  if (m_AufBau.m_Zuluft.m_nWert == 0) {
    // Every chimney section keeps the supply pressure of the room its junction's branch draws from.
    for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
      // A section without a record for this index has nothing to take over.
      if (m_arrSchorn[i]->GetRecord(false, index) == nullptr) continue;
      double zweigWert = 0.0;
      int zweigArt = 0;
      m_arrSchorn[i]->UebernehmeZweigWert(zweigWert, zweigArt, index);
    }
  }
  int bel = 0, pos = 0;
  double druck = 0.0, grenze = 0.0;
  if (m_AufBau.m_Betriebsart.m_nWert != 0 && m_AufBau.IstAnordnung(0x20000030u) &&
      BestimmeMaxUnterdruck(index, bel, pos, druck, grenze) && m_SKopf.m_pErgebnisMF) {
    CErgebnis_MF& e = *m_SKopf.m_pErgebnisMF;
    e.PPruefen = 1;
    e.PWert = druck;
    e.PGrenze = grenze;
    e.ZahlA = bel;
    e.ZahlB = pos;
  }
  return ok;
}

bool CZenthorDoc::RechneDruckAlleTeillast(double d, double a, double b, int einmal) {
  if (WendeBelegungAn(m_AufBau.m_Einstellung[T_ALLE_TL])) return false;
  StufenRahmen r(*this, false);
  r.Status(StatusText(*this, LoadString(10069), d, a, b));
  GetGrunddaten().SetzeLuftdaten(0);
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = m_arrWaerme[i];
    // A heat generator without part-load data runs here with m_MEW instead of the part-load flow.
    w->m_MIteration = w->m_Teillast.m_nWert ? w->m_MTL.m_dWert : w->m_MEW.m_dWert;
  }
  SetBetriebszustandFlags(2);
  const int index = r.NimmIndex();
  m_SKopf.m_nStufenIndex[ALLE_TL] = index;
  CUeberStroem* o = Oeffnung(*this);
  return r.Versuche(index, einmal, 0, [&](int v) {
    (void)v;
    // Unlike at full load, the extra pass comes before every attempt, and no best values are
    // chosen on a repeat.
    if (r.SaugerBedingung() && m_AufBau.m_KeineIteration.m_nWert == 0 && r.ExtraPass(index, 0)) {
      r.Korrigiere(2, index);
      if (o != nullptr) o->KorrigiereMassenstrom(2, index);
      r.Drop();
    }
  });
}

namespace {

// The each-alone stages share everything but the load.
bool EinzelnStufe(CZenthorDoc& doc, int last, double d, double a, double b, int einmal) {
  // Runs the heat generators one after the other, each alone in operation while the others rest
  // with a small flow. last is 1 for full load and 2 for part load. Every one that runs gets its
  // own result index; m_nStufenIndex keeps only the first. The result is true only if all of them
  // settled.
  const int tabelle = last == 1 ? T_EINZELN_VL : T_EINZELN_TL;
  const CWShortMatrix& t = doc.m_AufBau.m_Einstellung[tabelle];
  StufenRahmen r(doc, false);
  const int nw = doc.m_arrWaerme.GetSize();
  double summeM = 0.0, summeQ = 0.0;
  for (int i = 0; i < nw; ++i) {
    CWaerme* w = doc.m_arrWaerme[i];
    w->m_bInBetrieb = 0;
    w->m_bRuhend = 1;
    w->m_bAbgesperrt = 0;
    // Deviations and flows of earlier stages must go, or the choice of the best value could pick a
    // pass that does not belong to this stage.
    w->m_Residuen.clear();
    w->m_Massenstroeme.clear();
    summeM += w->m_MVL.m_dWert;
    summeQ += w->m_QnVL.m_dWert;
  }
  doc.GetGrunddaten().SetzeLuftdaten(0);
  doc.SetBetriebszustandFlags(static_cast<std::int16_t>(last));
  int index = r.NimmIndex();
  doc.m_SKopf.m_nStufenIndex[last == 1 ? EINZELN_VL : EINZELN_TL] = index;
  CUeberStroem* o = Oeffnung(doc);
  const double aSchorn = doc.m_arrSchorn.GetSize() > 0 ? doc.m_arrSchorn[0]->m_A.m_dWert : 0.0;
  const double tRef = doc.GetGrunddaten().GetLufttemperatur();
  bool ergebnis = true, neuStarten = true;
  for (int i = 0; i < nw; ++i) {
    CWaerme* w = doc.m_arrWaerme[i];
    if (last == 2 && !TeillastOhneEinstellwert(*w)) continue;
    // Occupancy and position count from 1, the matrix from 0. A non-zero cell excludes this heat
    // generator from the stage.
    const int zeile = w->m_nBelegung - 1, spalte = w->m_nPosition - 1;
    if (t.Gueltig(zeile, spalte) && t.At(zeile, spalte).m_nWert != 0) continue;
    w->m_bInBetrieb = 1;
    w->m_bRuhend = 0;
    r.Status(StatusText(
        doc, plat::Format(LoadString(last == 1 ? 10071 : 10073).c_str(), w->m_nBelegung, w->m_nPosition), d, a, b));
    // The first heat generator, and any that follows one that did not settle, starts from a fresh
    // estimate. Otherwise the settled value of the predecessor is the start.
    if (neuStarten)
      doc.m_dIterationswertP = doc.GetLuftStartwert(last == 1 ? w->m_TwVL.m_dWert : w->m_TwTL.m_dWert, tRef);
    w->m_MIteration = w->GetMassenstrom(last);
    for (int k = 0; k < nw; ++k) {
      if (k == i) continue;
      CWaerme* u = doc.m_arrWaerme[k];
      const double basis = (last == 2 && TeillastOhneEinstellwert(*u)) ? u->m_MTL.m_dWert : u->m_MVL.m_dWert;
      // The resting ones get a share of the total flow by nominal output, weighted with their
      // place in the list and capped at half their own flow. With two of flow 0.02 and output 20,
      // the ratio is 0.04 / 40 = 0.001: the first gets 0.5 * 20 * 0.001 = 0.01, the second would
      // get 0.02 and is capped at 0.01. Flagged ones, or a total output of 0 that could not be
      // divided by, get 1e-9, which is practically no flow but not zero.
      u->m_MIteration = (u->m_PwuFlag || summeQ == 0.0)
                            ? 1e-9
                            : std::min(0.5 * basis, (k + 1.0) / nw * u->m_QnVL.m_dWert * summeM / summeQ);
    }
    // Here the estimate is the whole flow belonging to the chimney area; nothing is deducted for
    // the heat generators.
    if (o != nullptr) o->m_dSchaetzung = std::fabs(std::pow(aSchorn / 0.24, 1.4285714285714286));
    const bool ok = r.Versuche(index, einmal, 0, [&](int v) {
      if (v == 1) {
        bool extra = false;
        if (r.SaugerBedingung()) {
          extra = r.ExtraPass(index, 0);
          if (extra) r.Korrigiere(last, index);
        }
        if (o != nullptr) {
          // The call itself does the work: at full load it adopts the best earlier value, so the
          // branch stays empty. Only a negative answer, meaning that there is none, or part load
          // leads to the correction.
          if (last == 1 && o->WaehleBestenWert(true) >= 0) {
          } else {
            o->KorrigiereMassenstrom(1, index);
          }
        }
        if (extra) r.Drop();
      } else {
        if (r.SaugerBedingung()) r.Beste();
        if (o != nullptr) {
          if (last == 1) {
            if (o->WaehleBestenWert(true) < 0) o->KorrigiereMassenstrom(1, index);
          } else if (o->GetMassenstrom() == -1) {
            o->KorrigiereMassenstrom(1, index);
          }
        }
      }
    });
    ergebnis = ergebnis && ok;
    neuStarten = !ok;
    // Back to rest before the next one is switched on, so that never more than one is in
    // operation.
    w->m_bInBetrieb = 0;
    w->m_bRuhend = 1;
    index = r.NimmIndex();
  }
  // After each heat generator the index for a successor was taken, so the last one is left over
  // and handed back. Starting from 1 with two that run, 2 and 3 are used, 4 is taken and the index
  // returns to 3.
  doc.SetBetriebszustandIndex(static_cast<std::int16_t>(doc.GetBetriebszustandIndex() - 1));
  return ergebnis;
}

}  // namespace

bool CZenthorDoc::RechneDruckEinzelnVolllast(double d, double a, double b, int einmal) {
  return EinzelnStufe(*this, 1, d, a, b, einmal);
}

bool CZenthorDoc::RechneDruckEinzelnTeillast(double d, double a, double b, int einmal) {
  return EinzelnStufe(*this, 2, d, a, b, einmal);
}

// zustand is the load, 1 for full and 2 for part load, and stufe the matching entry in
// m_nStufenIndex. Both loads share one occupancy table.
bool CZenthorDoc::RechneDruckMaxUnterdruck(double d, double a, double b, int einmal, int zustand, int stufe) {
  if (WendeBelegungAn(m_AufBau.m_Einstellung[T_MAXU])) return false;
  StufenRahmen r(*this, false);
  r.Status(StatusText(*this, LoadString(zustand == 1 ? 10931 : 10932), d, a, b));
  CGrunddaten& g = GetGrunddaten();
  g.SetzeLuftdaten(2);
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    m_arrWaerme[i]->m_bInBetrieb = 1;
    m_arrWaerme[i]->m_bAbgesperrt = 0;  // every appliance runs here, none is shut off
    if (zustand == 1) m_arrWaerme[i]->m_MIteration = m_arrWaerme[i]->m_MVL.m_dWert;
  }
  // The maximum-draught check runs without safety coefficients; they come back afterwards.
  const CWDouble se = g.m_Se, sh = g.m_Sh;
  g.m_Se.m_dWert = 1.0;
  g.m_Se.m_nStatus = 0;
  g.m_Sh.m_dWert = 1.0;
  g.m_Sh.m_nStatus = 0;
  SetBetriebszustandFlags(static_cast<std::int16_t>(zustand));
  const int index = r.NimmIndex();
  m_SKopf.m_nStufenIndex[stufe] = index;
  CUeberStroem* o = Oeffnung(*this);
  bool ok = false;
  try {
    ok = r.Versuche(index, einmal, 0, [&](int v) {
      (void)v;
      if (r.SaugerBedingung() && r.ExtraPass(index, 0)) {
        r.Korrigiere(1, index);
        if (o != nullptr) o->KorrigiereMassenstrom(1, index);
        r.Drop();
      }
    });
  } catch (...) {
    g.m_Se = se;
    g.m_Sh = sh;
    throw;
  }
  // Becomes 129 or 130, and only after the attempts, so the iteration itself still ran with the
  // plain load flag.
  SetBetriebszustandFlags(static_cast<std::int16_t>(zustand + 0x80));
  g.m_Se = se;
  g.m_Sh = sh;
  // Has to follow the restoring, so that the air data are worked out with the original
  // coefficients again.
  g.BerechneLuftdaten();
  m_nVariante = 0;
  return ok;
}

bool CZenthorDoc::RechneTemperaturbedingung(double d, double a, double b, int einmal, bool ergebnis) {
  CGrunddaten& g = GetGrunddaten();
  double hoehe = 0.0;
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) hoehe += m_arrSchorn[i]->m_H.m_dWert;
  const double tKopf = g.GetTu(3, m_AufBau.IstNassbetrieb(), hoehe);
  // The answer is not used to skip the stage. What is in operation is set by category in the loop
  // below.
  WendeBelegungAn(m_AufBau.m_Einstellung[T_TEMPERATUR]);
  const int nw = m_arrWaerme.GetSize();
  bool einer = false;
  for (int i = 0; i < nw; ++i) {
    CWaerme* w = m_arrWaerme[i];
    w->m_bAbgesperrt = 0;
    w->m_bRuhend = 0;
    const int kat = w->GetFeuerstaettenKategorie();
    w->m_bInBetrieb = (kat == 5 || kat == 8) ? 0 : 1;
    einer = einer || w->m_bInBetrieb;
  }
  // With nothing in operation there is no temperature to check, and the outcome of the pressure
  // stages is passed on unchanged.
  if (!einer) return ergebnis;
  StufenRahmen r(*this, false);
  r.Status(StatusText(*this, LoadString(10034), d, a, b));
  double s = 0.0, q = 0.0;
  for (int i = 0; i < nw; ++i) {
    const CWaerme* w = m_arrWaerme[i];
    s += w->GetMassenstrom(w->m_Teillast.m_nWert ? 2 : 1);
    q += w->m_QnVL.m_dWert;
  }
  for (int i = 0; i < nw; ++i) {
    CWaerme* w = m_arrWaerme[i];
    // One that is not in operation gets a share of the total flow by nominal output: 10 of 40 with
    // a total flow of 0.04 gives 0.01. The check on q avoids a division by zero.
    w->m_MIteration = w->m_bInBetrieb ? w->GetMassenstrom(TeillastOhneEinstellwert(*w) ? 2 : 1)
                                      : (q > 0 ? w->m_QnVL.m_dWert * s / q : 0.0);
  }
  // A settled pressure stage provides the better start; after a failed one its value is not used
  // and a new estimate is made.
  if (ergebnis) {
    m_dIterationswertT = m_dIterationswertP;
  } else if (nw > 0) {
    const CWaerme* w = m_arrWaerme[0];
    m_dIterationswertT = GetLuftStartwert(w->m_Teillast.m_nWert ? w->m_TwTL.m_dWert : w->m_TwVL.m_dWert, tKopf);
  }
  g.SetzeLuftdaten(0);
  SetBetriebszustandFlags(2);
  m_nVariante = 1;
  const int index = r.NimmIndex();
  m_SKopf.m_nStufenIndex[TEMPERATUR] = index;
  CUeberStroem* o = Oeffnung(*this);
  // The third argument makes IterateMulti iterate m_dIterationswertT and form the residual of the
  // temperature condition. As at full load, only the first attempt has a fan pass and later ones
  // go back to the best values.
  return r.Versuche(index, einmal, 1, [&](int v) {
    if (v == 1) {
      if (r.SaugerBedingung() && r.ExtraPass(index, 1)) {
        r.Korrigiere(1, index);
        if (o != nullptr) o->KorrigiereMassenstrom(1, index);
        r.Drop();
      }
    } else {
      r.Beste();
      if (o != nullptr) o->WaehleBestenWert(true);
    }
  });
}
