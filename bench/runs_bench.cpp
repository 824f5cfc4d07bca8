// Calculation runs. Goals on a developer machine: a single occupancy with every operating state
// under 2 ms; a multiple occupancy with 4 heat generators under 30 ms; from 2 to 24 heat
// generators no worse than quadratic growth (the complexity fit of BM_Mehrfach reports it).
#include <benchmark/benchmark.h>

#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "samples/run_installations.h"

namespace {

using run_support::OelStahl;  // the oil boiler on a steel chimney: full and part load passes

void BM_Einfach(benchmark::State& state) {
  if (!run_support::LadeBeispielBrennstoffe()) {
    state.SkipWithError("sample fuel table missing");
    return;
  }
  auto doc = run_support::BaueEinfach(OelStahl());
  for (auto _ : state) {
    doc->m_bBerechnet = 0;
    doc->CalculateSingle();
    benchmark::DoNotOptimize(doc->m_SKopf.GetErgebnisAnzahl());
  }
}
BENCHMARK(BM_Einfach)->Unit(benchmark::kMicrosecond);

void BM_Mehrfach(benchmark::State& state) {
  if (!run_support::LadeBeispielBrennstoffe()) {
    state.SkipWithError("sample fuel table missing");
    return;
  }
  auto doc = run_support::BaueMehrfach(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    doc->m_bBerechnet = 0;
    doc->RunCalculation();
    benchmark::DoNotOptimize(doc->m_SKopf.m_nStufenIndex[0]);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Mehrfach)->Arg(2)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Complexity()->Unit(benchmark::kMillisecond);

void BM_Querschnittsreihe(benchmark::State& state) {
  if (!run_support::LadeBeispielBrennstoffe()) {
    state.SkipWithError("sample fuel table missing");
    return;
  }
  plat::SetProgramFolder(QK_SOURCE_DIR "/data");  // the sample INNENTAB.INI
  CRohr::LeseStandardInnenmasse();
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = run_support::BaueEinfach(OelStahl());
    state.ResumeTiming();
    doc->m_bQuerschnittReihe = 1;
    doc->CalculateSingle();
    benchmark::DoNotOptimize(doc->m_arrQuerschnittErgebnisse.size());
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Querschnittsreihe)->Unit(benchmark::kMillisecond);

}  // namespace
