// Speed of the lists the construction-type page builds when it opens: over a product-system table
// of 2,000 systems of 40 manufacturers and 200 materials, the manufacturer lists of the inner pipe
// and the shaft, their system lists and the entries of the five stored layers. Goal under 100 ms
// for opening the page (the table's reading comes on top).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pages/core/construction_rules.h"

namespace {

struct Tabellen {
  std::vector<pages::BauartSatz> bauart;
  std::vector<pages::HerstellerSatz> herstell;
  std::vector<pages::MaterialSatz> material;
};

Tabellen Erzeuge() {
  Tabellen t;
  for (int h = 0; h < 40; ++h) t.herstell.push_back({500 + h, "Hersteller " + std::to_string(h)});
  for (int i = 0; i < 2000; ++i) {
    pages::BauartSatz s;
    s.satz = i + 1;
    s.hersteller = 500 + i % 40;
    s.bezeichnung = (i % 7 == 0 ? "x-" : "") + std::string("System ") + std::to_string(2000 - i);
    s.schacht = i % 5 == 0;
    s.geeignet = i % 3 != 0;
    s.sysnr = 10000 + i;
    s.hatKlassi = true;
    s.klnorm = "EN 1856-1";
    s.klassi = "T200 P1 W 1 O00";
    t.bauart.push_back(std::move(s));
  }
  for (int m = 0; m < 200; ++m)
    t.material.push_back({m + 1, "Material " + std::to_string(m), m % 2 == 0, m % 3 == 0, m % 4 == 0, m % 9 == 0});
  return t;
}

void OeffneSeite(benchmark::State& state) {
  const Tabellen t = Erzeuge();
  for (auto _ : state) {
    const pages::Liste h = pages::HerstellerListe(t.bauart, t.herstell, false, true, 517);
    const pages::Liste hs = pages::HerstellerListe(t.bauart, t.herstell, true, true, 523);
    const pages::Liste l = pages::SystemListe(t.bauart, t.material, h.eintraege[h.auswahl].daten, false);
    const pages::Liste ls = pages::SystemListe(t.bauart, t.material, hs.eintraege[hs.auswahl].daten, true);
    int gefunden = 0;
    for (int i = 0; i < 5; ++i)
      gefunden += pages::EintragEinerSchicht(i == 4 ? ls.eintraege : l.eintraege, t.bauart, 10000 + 40 * i + 17,
                                             "System 1") >= 0;
    std::string text;
    for (const pages::ListenEintrag& e : l.eintraege) text = pages::EintragText(e, t.bauart);
    benchmark::DoNotOptimize(gefunden);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(OeffneSeite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
