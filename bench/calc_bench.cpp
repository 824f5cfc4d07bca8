// Speed of the pipe-section calculation: one section for one operating state (both variants, and
// each variant alone), a concentric section integrated stepwise, and a chain of connecting piece
// and chimney section walked from the chimney top.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "foundation/fuel_list.h"

namespace {

// A document that answers what the sections ask.
struct Umgebung {
  CDokumentKontext dokument;
  CAufBauE aufbau;
  CSKopf kopf;
  double laenge = 0.0, schritt = 0.4, luftA = 40.0, luftB = 40.0;

  Umgebung() {
    CBrennstoff gas;  // natural gas H
    gas.GRUPPE = 0;
    gas.FR_OK = 0.0042;
    gas.FR_MK = -0.0024;
    gas.FW = 52.0;
    gas.FC0 = 24.6;
    gas.FC1 = 0.0113;
    gas.FC2 = 0.0000029;
    gas.FC3 = 0.015;
    BrennstoffListe.Clear();
    BrennstoffListe.Add(gas);
    aufbau.m_Grunddaten.BerechneLuftdaten();
    kopf.m_pAufBau = &aufbau;
    aufbau.SetzeDokument(&dokument);  // the modules working for the structure ask this document
    dokument.m_Antworten = [this](int code, std::intptr_t a1, std::intptr_t) -> std::intptr_t {
      switch (code) {
        case DQ_SKOPF: return reinterpret_cast<std::intptr_t>(&kopf);
        case DQ_AUFBAU: return reinterpret_cast<std::intptr_t>(&aufbau);
        case DQ_MAX_BELEGUNG: return 1;
        case DQ_LAENGE_SCHORNSTEIN: return reinterpret_cast<std::intptr_t>(&laenge);
        case DQ_MAX_SCHRITTWEITE: return reinterpret_cast<std::intptr_t>(&schritt);
        case DQ_LUFTTEMPERATUR: return reinterpret_cast<std::intptr_t>(a1 == 1 ? &luftA : &luftB);
        case DQ_DINKORREKTUR: return 1;
        default: return 0;
      }
    };
    dokument.SetBetriebszustandFlags(BZ_VOLLLAST);
  }
};

void Kessel(CWaerme& w, CAufBauE& aufbau) {
  w.m_pAufBau = &aufbau;
  w.m_nBrennstoff = 0;
  w.m_dCO2 = 9.0;
  w.m_dAbgasTemp = 120.0;
  w.m_dMassenstrom = 0.0105;
  w.m_dLuftMassenstrom = 0.01;
  w.m_dStutzenD = 0.13;
}

template <class T>
void Rund(T& r, CAufBauE& aufbau, double d, double l, double wdw) {
  r.m_pAufBau = &aufbau;
  r.m_nBelegung = 1;
  r.m_L.m_dWert = l;
  r.m_H.m_dWert = l;
  r.m_s.m_dWert = 0.001;
  r.m_Wdw.m_dWert = wdw;
  r.m_r.m_dWert = 0.001;
  r.SetzeQuerschnitt(d, 0, 0, QFORM_RUND, 0, 0, 0, 0);
  r.ResetSumme();
}

// One chimney section, one operating state, both variants with the check.
void BM_AbschnittZustand(benchmark::State& state) {
  Umgebung u;
  CWaerme w;
  CSchorn s;
  Kessel(w, u.aufbau);
  Rund(s, u.aufbau, 0.16, 9.0, 0.12);
  const CAbgasZustand g = *w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  s.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 0);
  for (auto _ : state) benchmark::DoNotOptimize(s.Berechnen(&g, BZ_VOLLLAST, 0, nullptr, 0));
}
BENCHMARK(BM_AbschnittZustand);

// One variant alone (1 = A with steady state, 0 = B).
void BM_AbschnittVariante(benchmark::State& state) {
  Umgebung u;
  CWaerme w;
  CSchorn s;
  Kessel(w, u.aufbau);
  Rund(s, u.aufbau, 0.16, 9.0, 0.12);
  s.m_AlphaA.m_dWert = 8.0;
  CAbgasZustand g = *w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  CRechnen rec(&u.aufbau.m_Grunddaten);
  const int variante = static_cast<int>(state.range(0));
  const double sh = variante ? 1.0 : 0.5;
  for (auto _ : state) benchmark::DoNotOptimize(s.BerechneZustand(rec, 15.0, sh, g, variante));
}
BENCHMARK(BM_AbschnittVariante)->Arg(1)->Arg(0);

// A 6 m concentric section integrated in 0.375 m steps with its air side (RS kernel).
void BM_KonzentrischStufenweise(benchmark::State& state) {
  Umgebung u;
  CWaerme w;
  CSchorn s;
  Kessel(w, u.aufbau);
  s.m_pAufBau = &u.aufbau;
  s.m_nArt = 3;
  s.m_L.m_dWert = 6.0;
  s.m_H.m_dWert = 6.0;
  s.m_s.m_dWert = 0.001;
  s.m_s1.m_dWert = 0.001;
  s.m_Wdw.m_dWert = 0.01;
  s.m_r.m_dWert = s.m_rAussen.m_dWert = s.m_MantelRauhigkeit.m_dWert = 0.001;
  s.m_MantelS.m_dWert = 0.001;
  s.m_MantelWdw.m_dWert = 0.01;
  s.SetzeQuerschnitt(0.08, 0, 0, QFORM_RUND, 0.125, 0, 0, QFORM_RUND);
  BerechneQuerschnitt(0.125, 0, 0, 0.001, QFORM_RUND, s.m_MantelA.m_dWert, s.m_MantelU.m_dWert, s.m_MantelDh.m_dWert,
                      s.m_MantelUa.m_dWert, s.m_MantelDha.m_dWert);
  s.ErzeugeVerbLuft(&u.aufbau);
  s.m_bStufenweise = 1;
  s.ResetSumme();
  const CAbgasZustand g = *w.Berechnen(nullptr, BZ_VOLLLAST, -1, nullptr, 0);
  s.Berechnen(&g, BZ_VOLLLAST, -1, nullptr, 0);
  for (auto _ : state) benchmark::DoNotOptimize(s.Berechnen(&g, BZ_VOLLLAST, 0, nullptr, 0));
}
BENCHMARK(BM_KonzentrischStufenweise);

// Heat generator, connecting piece and chimney section walked from the chimney top for one state.
void BM_KetteVerbSchorn(benchmark::State& state) {
  Umgebung u;
  CWaerme w;
  CVerb v;
  CSchorn s;
  Kessel(w, u.aufbau);
  Rund(v, u.aufbau, 0.13, 1.5, 0.05);
  Rund(s, u.aufbau, 0.16, 9.0, 0.12);
  CModul* wurzel = &u.kopf;
  CModul::HaengeAn(wurzel, &s);
  CModul::HaengeAn(wurzel, &v);
  CModul::HaengeAn(wurzel, &w);
  u.kopf.NeuSummieren();
  u.dokument.SetBetriebszustandIndex(-1);
  u.kopf.BerechneBaum();
  u.dokument.SetBetriebszustandIndex(0);
  for (auto _ : state) benchmark::DoNotOptimize(u.kopf.BerechneBaum());
}
BENCHMARK(BM_KetteVerbSchorn);

}  // namespace
