// Sample installations for the calculation-run tests and the benchmarks: the fuel list from the
// sample fuel table and the sample installations. A single occupancy is linked by hand in the order
// the structure building links it (top <- chimney <- connecting piece <- heat generator); a
// multiple occupancy goes through the structure building.
#pragma once

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "foundation/fuel_list.h"
#include "foundation/tab_heat_generators.h"
#include "platform/text/text.h"

#ifndef QK_SOURCE_DIR
#define QK_SOURCE_DIR "."
#endif

namespace run_support {

// The general fuel list (kind 0: rows with FLAG_A) read from the sample table's source, so the
// calculations use the same EN 13384-1 coefficients as the program's sample data.
inline bool LadeBeispielBrennstoffe() {
  std::ifstream in(std::string(QK_SOURCE_DIR) + "/data/tables/BRST.csv");
  if (!in.good()) return false;
  std::string zeile;
  std::getline(in, zeile);
  std::vector<std::string> kopf;
  {
    std::stringstream ss(zeile);
    for (std::string f; std::getline(ss, f, ';');) kopf.push_back(plat::Trim(f));
  }
  BrennstoffListe.Clear();
  while (std::getline(in, zeile)) {
    std::map<std::string, std::string> f;
    std::stringstream ss(zeile);
    std::size_t i = 0;
    for (std::string feld; std::getline(ss, feld, ';') && i < kopf.size(); ++i) f[kopf[i]] = plat::Trim(feld);
    if (f["FLAG_A"] != "1") continue;
    auto d = [&](const char* n) { return plat::AtoF(f[n]); };
    CBrennstoff b;
    b.BRSTNR = static_cast<std::int32_t>(plat::AtoI(f["BRSTNR"]));
    b.GRUPPE = static_cast<std::int32_t>(plat::AtoI(f["GRUPPE"]));
    b.CO2MAX = d("CO2MAX");
    b.FM1 = d("FM1");
    b.FM2 = d("FM2");
    b.FR_OK = d("FR_OK");
    b.FR_MK = d("FR_MK");
    b.FC0 = d("FC0");
    b.FC1 = d("FC1");
    b.FC2 = d("FC2");
    b.FC3 = d("FC3");
    b.FW = d("FW");
    b.FS1 = d("FS1");
    b.FS2 = d("FS2");
    b.FX1 = d("FX1");
    b.FX2 = d("FX2");
    b.FX3 = d("FX3");
    b.ATMO = static_cast<std::int32_t>(plat::AtoI(f["ATMO"]));
    b.RESID = static_cast<std::int32_t>(plat::AtoI(f["RESID"]));
    b.HU = d("HU");
    BrennstoffListe.Add(b);
  }
  return BrennstoffListe.Anzahl() > 0;
}

// Description of a single-occupancy installation.
struct Einfach {
  int brennstoffNr = 0;    // fuel number BRSTNR
  double qn = 20.0;        // nominal output [kW]
  double m = 0.0089;       // flue-gas mass flow at full load [kg/s]
  double tw = 60.0;        // flue-gas temperature at full load [°C]
  double co2 = 9.0;        // CO2 [%]
  double pw = 0.0;         // required draught at the connector [Pa]
  double mTL = 0.0;        // part load mass flow [kg/s] (0: no part load)
  double twTL = 0.0;       // part load flue-gas temperature [°C]
  double dStutzen = 0.08;  // connector diameter [m]
  // Connecting piece: diameter [m], length [m], height [m], 1/Λ [m²K/W].
  double dVerb = 0.08, lVerb = 1.0, hVerb = 0.5, wdwVerb = 0.0;
  // Chimney section: diameter [m], length = height [m], 1/Λ [m²K/W], roughness [m], shaft kind.
  double dSchorn = 0.08, hSchorn = 10.0, wdwSchorn = 0.0, rSchorn = 0.001;
  int artSchorn = 0;
  bool konzentrisch = false;  // the chimney section is a concentric air/flue-gas section
  double dMantel = 0.125;     // shell diameter of a concentric section [m]
  int zuluft = 0;             // combustion air: 0 room-air dependent, 1 independent
  bool nass = false;          // wet operation (condensing)
  bool ueberdruck = false;    // operating mode: overpressure
  std::uint32_t anordnung = 0x10000000u;
};

template <class T>
void Abschnitt(T& r, CAufBauE& aufbau, double d, double l, double h, double wdw, double rauh, int art) {
  r.m_pAufBau = &aufbau;
  r.m_nArt = art;
  r.m_L.m_dWert = l;
  r.m_H.m_dWert = h;
  r.m_s.m_dWert = 0.001;
  r.m_Wdw.m_dWert = wdw;
  r.m_r.m_dWert = rauh;
  r.SetzeQuerschnitt(d, 0, 0, QFORM_RUND, 0, 0, 0, 0);
  r.ResetSumme();
  r.m_nBelegung = 1;
  r.m_nPosition = 1;
  r.m_nEingabeStatus = 1;
}

// Builds `e` into a fresh document. The chain is linked by hand the way the structure building
// links a single occupancy (top <- chimney <- connecting piece <- heat generator).
inline std::unique_ptr<CZenthorDoc> BaueEinfach(const Einfach& e) {
  auto doc = std::make_unique<CZenthorDoc>();
  CAufBauE& a = doc->m_AufBau;
  a.m_nEingabeStatus = 1;
  a.m_Zuluft.m_nWert = static_cast<std::int16_t>(e.zuluft);
  a.m_NassTrocken.m_nWert = e.nass ? 1 : 0;
  a.m_Betriebsart.m_nWert = e.ueberdruck ? 1 : 0;
  a.SetAnordnung(e.anordnung);
  CGrunddaten& g = doc->GetGrunddaten();
  g.m_nEingabeStatus = 1;
  g.BerechneLuftdaten();
  doc->m_AufRaum.m_nEingabeStatus = 1;
  doc->m_SKopf.m_nEingabeStatus = 1;

  auto* w = new CWaerme(&a);
  w->m_nBelegung = 1;
  w->m_nPosition = 1;
  const int idx = CTabBrst::FindBrennstoff(e.brennstoffNr);
  w->m_Brennstoff.m_nWert = static_cast<std::int16_t>(idx < 0 ? 0 : idx);
  w->m_QnVL.m_dWert = e.qn;
  w->m_MVL.m_dWert = e.m;
  w->m_TwVL.m_dWert = e.tw;
  w->m_CO2VL.m_dWert = e.co2;
  w->m_PwVL.m_dWert = e.pw;
  w->m_Dh.m_dWert = e.dStutzen;
  if (e.mTL > 0) {
    w->m_Teillast.m_nWert = 1;
    w->m_MTL.m_dWert = e.mTL;
    w->m_TwTL.m_dWert = e.twTL;
    w->m_CO2TL.m_dWert = e.co2;
    w->m_PwTL.m_dWert = e.pw;
  }
  w->m_nEingabeStatus = 1;
  doc->m_arrWaerme.Add(w);

  auto* v = new CVerb;
  Abschnitt(*v, a, e.dVerb, e.lVerb, e.hVerb, e.wdwVerb, 0.001, 0);
  doc->m_arrVerb.Add(v);
  auto* s = new CSchorn;
  if (e.konzentrisch) {
    s->m_pAufBau = &a;
    s->m_nArt = 3;
    s->m_L.m_dWert = e.hSchorn;
    s->m_H.m_dWert = e.hSchorn;
    s->m_s.m_dWert = 0.001;
    s->m_s1.m_dWert = 0.001;
    s->m_s2.m_dWert = 0.0;
    s->m_Wdw.m_dWert = 0.01;
    s->m_r.m_dWert = 0.001;
    s->m_rAussen.m_dWert = 0.001;
    s->m_MantelRauhigkeit.m_dWert = 0.001;
    s->m_MantelS.m_dWert = 0.001;
    s->m_MantelWdw.m_dWert = 0.01;
    s->SetzeQuerschnitt(e.dSchorn, 0, 0, QFORM_RUND, e.dMantel, 0, 0, QFORM_RUND);
    BerechneQuerschnitt(e.dMantel, 0, 0, 0.001, QFORM_RUND, s->m_MantelA.m_dWert, s->m_MantelU.m_dWert,
                        s->m_MantelDh.m_dWert, s->m_MantelUa.m_dWert, s->m_MantelDha.m_dWert);
    s->ErzeugeVerbLuft(&a);
    s->BerechneLuftQuerschnitt();
    s->m_bStufenweise = 1;
    s->ResetSumme();
    s->m_nBelegung = 1;
    s->m_nPosition = 1;
    s->m_nEingabeStatus = 1;
  } else {
    Abschnitt(*s, a, e.dSchorn, e.hSchorn, e.hSchorn, e.wdwSchorn, e.rSchorn, e.artSchorn);
  }
  doc->m_arrSchorn.Add(s);

  CModul* wurzel = &doc->m_SKopf;
  CModul::HaengeAn(wurzel, s);
  CModul::HaengeAn(wurzel, v);
  CModul::HaengeAn(wurzel, w);
  doc->m_pWurzel = &doc->m_SKopf;
  doc->m_pWurzel->NeuSummieren();
  return doc;
}

// A multiple occupancy of `anzahl` gas appliances with fan, one per storey (occupancy), each on
// its own connecting piece; the structure building links the chain with its junctions.
// Per storey 2.8 m of chimney; the top section above the highest storey is `hOben` high.
// `wrz` holds the heat generators of each occupancy (cascaded on the occupancy's connecting piece).
inline std::unique_ptr<CZenthorDoc> BaueMehrfachBelegt(const std::vector<int>& wrz, double qn = 15.0, double m = 0.0068,
                                                       double tw = 120.0, double dSchorn = 0.15, double hOben = 4.0) {
  const int anzahl = static_cast<int>(wrz.size());
  auto doc = std::make_unique<CZenthorDoc>();
  CAufBauE& a = doc->m_AufBau;
  doc->m_nBelegungsArt = 1;
  const int plaetze = std::max(a.GetPlatzAnzahl(), wrz.empty() ? 1 : *std::max_element(wrz.begin(), wrz.end()));
  a.SetzeAnzahlen(std::max(anzahl, a.GetBelegAnzahl()), plaetze);
  a.m_Belegungen.m_nWert = static_cast<std::int16_t>(anzahl);
  for (int j = 0; j < anzahl; ++j) {
    a.m_AnzWaerme[static_cast<std::size_t>(j)].m_nWert = static_cast<std::int16_t>(wrz[static_cast<std::size_t>(j)]);
    a.m_Anschluss[static_cast<std::size_t>(j)].m_nWert = 0;
  }
  a.m_AbsSchorn.m_nWert = 1;
  a.m_nEingabeStatus = 1;
  CGrunddaten& g = doc->GetGrunddaten();
  g.m_nEingabeStatus = 1;
  g.BerechneLuftdaten();
  doc->BuildStructureMulti();
  doc->m_AufRaum.m_nEingabeStatus = 1;
  for (int i = 0; i < doc->m_arrAufRaumMF.GetSize(); ++i) doc->m_arrAufRaumMF.Get(i)->m_nEingabeStatus = 1;
  doc->m_SKopf.m_nEingabeStatus = 1;
  const int idx = CTabBrst::FindBrennstoff(0);
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = doc->m_arrWaerme.Get(i);
    w->m_Brennstoff.m_nWert = static_cast<std::int16_t>(idx < 0 ? 0 : idx);
    w->m_QnVL.m_dWert = qn;
    w->m_MVL.m_dWert = m;
    w->m_TwVL.m_dWert = tw;
    w->m_CO2VL.m_dWert = 9.0;
    w->m_PwVL.m_dWert = 0.0;
    w->m_Dh.m_dWert = 0.1;
    w->m_nEingabeStatus = 1;
  }
  for (int i = 0; i < doc->m_arrVerb.GetSize(); ++i) {
    CVerb* v = doc->m_arrVerb.Get(i);
    const int b = v->m_nBelegung, p = v->m_nPosition;
    Abschnitt(*v, a, 0.1, 1.0, 0.5, 0.0, 0.001, 0);
    v->m_nBelegung = b;
    v->m_nPosition = p;
  }
  for (int i = 0; i < doc->m_arrSchorn.GetSize(); ++i) {
    CSchorn* s = doc->m_arrSchorn.Get(i);
    const int b = s->m_nBelegung, p = s->m_nPosition;
    const double h = b > anzahl ? hOben : 2.8;
    Abschnitt(*s, a, dSchorn, h, h, 0.12, 0.001, s->m_nArt);
    s->m_nBelegung = b;
    s->m_nPosition = p;
  }
  doc->m_pWurzel->NeuSummieren();
  return doc;
}

inline std::unique_ptr<CZenthorDoc> BaueMehrfach(int anzahl, double qn = 15.0, double m = 0.0068, double tw = 120.0,
                                                 double dSchorn = 0.15, double hOben = 4.0) {
  return BaueMehrfachBelegt(std::vector<int>(static_cast<std::size_t>(std::max(anzahl, 0)), 1), qn, m, tw, dSchorn,
                            hOben);
}

// The installations of the sample data. Fuels by number of the sample fuel table.
inline Einfach GasBrennwert() {  // gas condensing boiler, 80 mm plastic liner in a shaft, overpressure
  Einfach e;
  e.brennstoffNr = 0;
  e.qn = 20;
  e.m = 0.0089;
  e.tw = 55;
  e.co2 = 9.0;
  e.mTL = 0.0022;
  e.twTL = 35;
  e.pw = -60;
  e.dStutzen = e.dVerb = e.dSchorn = 0.08;
  e.hSchorn = 10;
  e.artSchorn = 1;
  e.nass = true;
  e.ueberdruck = true;
  return e;
}
inline Einfach OelStahl() {  // oil boiler on a 130 mm single-wall steel chimney
  Einfach e;
  e.brennstoffNr = 6;
  e.qn = 25;
  e.m = 0.0118;
  e.tw = 160;
  e.co2 = 12.5;
  e.mTL = 0.0075;
  e.twTL = 130;
  e.dStutzen = e.dVerb = e.dSchorn = 0.13;
  e.hSchorn = 8;
  e.wdwSchorn = 0.22;
  return e;
}
inline Einfach Kaminofen() {  // log-wood stove on an insulated double-wall chimney
  Einfach e;
  e.brennstoffNr = 11;
  e.qn = 8;
  e.m = 0.0075;
  e.tw = 250;
  e.co2 = 8;
  e.pw = 12;
  e.dStutzen = e.dVerb = e.dSchorn = 0.15;
  e.lVerb = 1.5;
  e.hVerb = 0.8;
  e.hSchorn = 7;
  e.wdwSchorn = 0.4;
  return e;
}

}  // namespace run_support
