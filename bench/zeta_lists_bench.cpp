// Speed of the refilter the single-resistance page runs every time it is shown: over a SONST table
// of 500 fitting definitions (masks, "$" system lists and "#" diameter ranges mixed), the fitting
// and entry lists of a chimney section with an entry fitting and the exact lookup of the four
// stored designations. Goal under 20 ms (the combo boxes' filling comes on top).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "pages/core/zeta_rules.h"

namespace {

std::vector<std::pair<std::string, std::string>> Erzeuge() {
  std::vector<std::pair<std::string, std::string>> z;
  const int masken[] = {9, 26, 20, 4, 32, 192, 203};
  for (int i = 0; i < 500; ++i) {
    std::string werte =
        ";" + std::to_string(masken[i % 7]) + ";" + std::to_string(i % 24) + ";" + std::to_string(i % 2) + ";0.4;90";
    if (i % 5 == 0) werte += "$20,21," + std::to_string(22 + i % 3);
    if (i % 4 == 1) werte += "#0.1" + std::string(i % 8 == 1 ? "-0.3" : "");
    std::string bez = "Formstück " + std::to_string(i);
    bez.resize(50, ' ');
    z.emplace_back(std::move(bez), std::move(werte));
  }
  return z;
}

void Refilter(benchmark::State& state) {
  const auto zeilen = Erzeuge();
  const pages::ZetaSeitenArt art = pages::ZetaSeitenArtFuer(pages::ZetaErzeuger::Schornstein, false, true);
  for (auto _ : state) {
    const pages::ZetaListen l = pages::FiltereDefinitionen(zeilen, art, 21, 0.2);
    int gefunden = 0;
    for (int r = 0; r < 4; ++r)
      gefunden += pages::FindeDefinition(r == 0 ? l.eintritte : l.widerstaende, "Formstück " + std::to_string(490 + r));
    benchmark::DoNotOptimize(gefunden);
  }
}
BENCHMARK(Refilter)->Unit(benchmark::kMillisecond);

}  // namespace
