// Save and reload of a calculation document with four heat generators in its structure
// (goal: under 5 ms for the round trip).
#include <benchmark/benchmark.h>

#include "document/calc_document.h"

static void BM_DocumentSaveReload(benchmark::State& state) {
  CZenthorDoc doc(CZenthorDoc::Art::Kopie);
  doc.m_nBelegungsArt = 1;
  doc.m_AufBau.m_Belegungen.m_nWert = 4;
  doc.m_Projekt.m_Nummer.m_strWert = "4711";
  for (auto _ : state) {
    const std::string bytes = doc.SpeichereBytes();
    CZenthorDoc copy(CZenthorDoc::Art::Kopie);
    copy.LadeBytes(bytes);
    benchmark::DoNotOptimize(copy.m_nBelegungsArt);
  }
}
BENCHMARK(BM_DocumentSaveReload)->Unit(benchmark::kMillisecond);
