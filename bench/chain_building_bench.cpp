// Speed of building a module chain of n sections: through the remembered end of the chain, and
// by walking from the root on every append. The first grows linearly with n, the second with n².
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "calc/chimney_section.h"
#include "calc/module.h"

namespace {

std::vector<std::unique_ptr<CSchorn>> Abschnitte(std::size_t n) {
  std::vector<std::unique_ptr<CSchorn>> v;
  for (std::size_t i = 0; i < n; ++i) v.push_back(std::make_unique<CSchorn>());
  return v;
}

void Trenne(std::vector<std::unique_ptr<CSchorn>>& v) {
  for (auto& s : v) s->m_pVorgaenger = nullptr;
}

void BM_KetteUeberEnde(benchmark::State& state) {
  auto v = Abschnitte(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    CModul* wurzel = nullptr;
    CKettenEnde ende(wurzel);
    for (auto& s : v) ende.HaengeAn(s.get());
    benchmark::DoNotOptimize(wurzel);
    Trenne(v);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KetteUeberEnde)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

void BM_KetteVonDerWurzel(benchmark::State& state) {
  auto v = Abschnitte(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    CModul* wurzel = nullptr;
    for (auto& s : v) CModul::HaengeAn(wurzel, s.get());
    benchmark::DoNotOptimize(wurzel);
    Trenne(v);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KetteVonDerWurzel)->RangeMultiplier(4)->Range(256, 4096)->Complexity();

}  // namespace
