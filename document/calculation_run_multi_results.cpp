// The results of a multiple-occupancy run: room sums after each settled stage pass, the chimney
// top's result matrices, the product designations and the maximum negative pressure.
#include <algorithm>
#include <array>
#include <cmath>

#include "document/calc_document.h"
#include "document/calculation_run_multi_intern.h"

using namespace laufmf;

void CZenthorDoc::SummiereRaumZustaende(int index, int zustand) {
  (void)zustand;
  if (m_arrAufRaumMF.GetSize() == 0) return;
  // The room's pressure grows with the flow through it: the actual flows against the flows the
  // appliances draw at their operating points.
  auto summiere = [&](CAufRaum_MF& raum, auto passt) {
    raum.m_dStrom1 = raum.m_dStrom2 = 0.0;
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i)
      if (passt(*m_arrWaerme[i])) m_arrWaerme[i]->SummiereZustand(index, raum.m_dStrom2, raum.m_dStrom1);
  };
  if (m_nRaumModusMF != 0) {
    summiere(*m_arrAufRaumMF[0], [](const CWaerme&) { return true; });
    // The common room's supply is judged at the combustion air the appliances draw at their
    // operating points, the flows the room's power law refers to.
    CAbgasZustand luft;
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
      const CWaerme& w = *m_arrWaerme[i];
      const double beta = w.m_LuftVerhaeltnis.m_dWert > 0.0 ? w.m_LuftVerhaeltnis.m_dWert : 1.0;
      luft.m_dLuftMassenstrom += beta * (w.m_MEW.m_dWert > 0.0 ? w.m_MEW.m_dWert : w.m_MVL.m_dWert);
    }
    ErneuereGemeinsamenRaumdruck(luft);
    return;
  }
  for (int r = 0; r < m_arrAufRaumMF.GetSize(); ++r) {
    CAufRaum_MF& raum = *m_arrAufRaumMF[r];
    summiere(raum, [&](const CWaerme& w) { return w.m_RaumNr.m_nWert == raum.m_nRaumGruppe; });
    raum.BerechnePotenzwert();
  }
}

bool CZenthorDoc::AbschnitteEingeschwungen(int n) const {
  auto eingeschwungen = [n](const CRohr& r) {
    if (n >= 0) return r.IstEingeschwungen(n);
    for (int i = 0; i < r.GetZustandsAnzahl(); ++i)
      if (!r.IstEingeschwungen(i)) return false;
    return true;
  };
  for (int i = 0; i < m_arrVerb.GetSize(); ++i)
    if (!eingeschwungen(*m_arrVerb[i])) return false;
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i)
    if (!eingeschwungen(*m_arrSchorn[i])) return false;
  return true;
}

void CZenthorDoc::FuelleErgebnisMF(const std::array<bool, CErgebnis_MF::STUFEN>& gilt) {
  if (!m_SKopf.m_pErgebnisMF) return;
  CErgebnis_MF& e = *m_SKopf.m_pErgebnisMF;
  static constexpr int codes[6] = {1, 2, 1, 2, 129, 130};
  for (int s = 0; s < CErgebnis_MF::STUFEN; ++s) {
    const int index = m_SKopf.m_nStufenIndex[s];
    const int tabelle = CErgebnis_MF::AusschlussTabelle(s);
    const CWShortMatrix& t = m_AufBau.m_Einstellung[tabelle];
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
      const CWaerme* w = m_arrWaerme[i];
      const int zeile = w->m_nBelegung - 1, spalte = w->m_nPosition - 1;
      if (!e.Stufe[s].Enthaelt(zeile, spalte)) continue;
      CErgebnisEintrag& ein = e.Stufe[s].Eintrag(zeile, spalte);
      const int element = t.Gueltig(zeile, spalte) ? t.At(zeile, spalte).m_nWert : 0;
      ein.Ausschluss = element;
      const bool einzeln = s == EINZELN_VL || s == EINZELN_TL;
      const bool maxu = s == MAXU_VL || s == MAXU_TL;
      if (!gilt[static_cast<std::size_t>(s)] ||
          (einzeln && (element != 0 || (s == EINZELN_TL && !TeillastOhneEinstellwert(*w)))) ||
          (maxu && w->m_MitPfMax.m_nWert == 0)) {
        // The stage does not apply to this heat generator: no part of the verdict.
        ein = CErgebnisEintrag();
        ein.m = -1.0;
        ein.Ausschluss = element;
        continue;
      }
      // A stage that applies but was not reached keeps its entries as not computed.
      if (index < 0) continue;
      // The each-alone stages keep one state per appliance: the one in which it ran.
      int n = index;
      CWaerme::CZustandsErgebnis z;
      const bool gefunden =
          einzeln ? w->GetNaechstesZustandsErgebnis(n, codes[s], z) : w->GetZustandsErgebnis(n, codes[s], z);
      ein.m = z.mLast;
      ein.mtat = z.mIst;
      ein.Pz = z.druck1;
      ein.PzeMax = z.druck2;
      ein.PB = z.pb;
      // An entry counts as computed when its stage pass settled for this state.
      bool ok = gefunden && z.nichtBerechnet == 0 && w->GetZustandFlag(n) == 0 && AbschnitteEingeschwungen(n);
      if (einzeln)
        for (int k = 0; k < m_arrWaerme.GetSize() && ok; ++k) ok = m_arrWaerme[k]->GetZustandFlag(n) == 0;
      ein.Gueltig = ok ? 1 : 0;
    }
  }
  const int tIndex = m_SKopf.m_nStufenIndex[TEMPERATUR];
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) {
    const CSchorn* s = m_arrSchorn[i];
    const int zeile = s->m_nBelegung - 1;
    if (s->m_nBelegung <= 0 || zeile >= e.GetAbschnittAnzahl()) continue;
    CErgebnisAbschnitt& a = e.Abschnitte[static_cast<std::size_t>(zeile)];
    int bel = 0;
    if (m_nVariante && tIndex >= 0) {
      s->GetZustandsDaten(tIndex, bel, a.Tiob, a.Tg, a.WertB, a.GrenzeB);
      // A section that did not settle has no wall temperature to judge.
      if (!AbschnitteEingeschwungen(tIndex)) a.Tiob = -999.0;
    } else {
      a.Tiob = a.Tg = -999.0;
    }
    double w = 0.0, wMin = 0.0;
    s->GetGeschwindigkeit(std::max(0, m_SKopf.m_nStufenIndex[ALLE_VL]), bel, w, wMin);
    a.WertC = w;
    a.GrenzeC = wMin;
    a.Merker = 1;
  }
  m_SKopf.SetzeUrteile();
}

void CZenthorDoc::ErstelleBezeichnungenMF() {
  int gruppe = -1;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    const CBrennstoff* b = BrennstoffListe.Get(m_arrWaerme[i]->m_Brennstoff.m_nWert);
    if (b != nullptr) gruppe = std::max(gruppe, static_cast<int>(b->GRUPPE));
  }
  const int abgebildet = gruppe == 2 ? 0 : (gruppe == 1 ? 1 : 2);
  const int tIndex = m_SKopf.m_nStufenIndex[TEMPERATUR];
  auto bezeichne = [&](CRohr& r, int verb) {
    const int n = (tIndex >= 0 && tIndex < r.GetZustandsAnzahl()) ? tIndex : 0;
    const CRechnen* a = r.GetRecord(true, n);
    const CRechnen* b = r.GetRecord(false, n);
    if (a == nullptr || b == nullptr) return;
    int brennstoff = abgebildet;
    if (verb)
      if (auto* w = dynamic_cast<CWaerme*>(r.GetVorgaenger(MODUL_WAERME, -1, -1))) brennstoff = w->m_Brennstoff.m_nWert;
    r.m_Produkt.Erstelle(*a, *b, 0.0, brennstoff, verb ? 0 : 1);
  };
  for (int i = 0; i < m_arrVerb.GetSize(); ++i) bezeichne(*m_arrVerb[i], 1);
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) bezeichne(*m_arrSchorn[i], 0);
}

bool CZenthorDoc::BestimmeMaxUnterdruck(int index, int& belegung, int& position, double& druck, double& grenze) {
  const CWaerme* best = nullptr;
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) {
    const CWaerme* w = m_arrWaerme[i];
    if (best == nullptr || w->m_PwuVL.m_dWert < best->m_PwuVL.m_dWert) best = w;
  }
  if (best == nullptr) return false;
  belegung = best->m_nBelegung;
  position = best->m_nPosition;
  // The required draught of the maximum-draught state, as a negative pressure.
  CWaerme::CZustandsErgebnis z;
  best->GetZustandsErgebnis(index, 0x81, z);
  const double vz = m_AufBau.m_Betriebsart.m_nWert != 0 ? -1.0 : 1.0;
  druck = -vz * z.druck1;
  grenze = LiesProfilDouble("Global", "DVGWPmax", "50.0");
  return true;
}
