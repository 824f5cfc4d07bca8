// Save and reload of a calculation document with four heat generators (goal: under 5 ms for the
// round trip). Reloading includes the structure build that recreates every module.
#include <benchmark/benchmark.h>

#include "document/calc_document.h"

namespace {

void Fuelle(CZenthorDoc& doc, bool mehrfach) {
  if (mehrfach) {
    doc.m_nBelegungsArt = 1;
    doc.m_AufBau.m_Belegungen.m_nWert = 2;
    doc.m_AufBau.m_AnzWaerme.at(0).m_nWert = 2;
    doc.m_AufBau.m_AnzWaerme.at(1).m_nWert = 2;
  } else {
    doc.m_AufBau.m_AnzWrz.m_nWert = 3;  // last index: four heat generators
  }
  doc.BuildStructure();
  doc.m_Projekt.m_Nummer.m_strWert = "4711";
  for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i) {
    doc.m_arrWaerme[i]->m_Hersteller.m_strWert = "Hersteller";
    doc.m_arrWaerme[i]->m_QnVL.m_dWert = 20.0 + i;
  }
}

void BM_DocumentSaveReload(benchmark::State& state) {
  CZenthorDoc doc(CZenthorDoc::Art::Kopie);
  Fuelle(doc, state.range(0) != 0);
  for (auto _ : state) {
    const std::string bytes = doc.SpeichereBytes();
    CZenthorDoc copy(CZenthorDoc::Art::Kopie);
    copy.LadeBytes(bytes);
    benchmark::DoNotOptimize(copy.m_arrWaerme.GetSize());
  }
  state.counters["heat_generators"] = doc.m_arrWaerme.GetSize();
}
BENCHMARK(BM_DocumentSaveReload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
