// Speed of the heat-generator page's lists: the manufacturers of a fuel and the types of a
// manufacturer and fuel, refilled from a WAERMEDB of 20,000 records (200 manufacturers of 100
// appliances, over five fuels) and its HERSTELL. The page refills them on every choice of a fuel or
// a manufacturer: goal under 50 ms for both together.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_database.h"
#include "pages/core/heat_generator_rules.h"
#include "platform/dbase/types.h"

namespace {

namespace fs = std::filesystem;

struct Tabellen {
  fs::path ordner;
  plat::dbase::Context ctx;
  std::unique_ptr<CTabWaerme> waerme;
  std::unique_ptr<CTabHerstell> herstell;

  Tabellen() {
    ordner = fs::temp_directory_path() / ("qk_bench_wrz_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    waerme = std::make_unique<CTabWaerme>(ctx, (ordner / "WAERMEDB").string());
    herstell = std::make_unique<CTabHerstell>(ctx, (ordner / "HERSTELL").string());
    for (int h = 0; h < 200; ++h) {
      const std::string name = "Kesselbau " + std::to_string(1000 + h);
      std::string brst;
      for (int i = 0; i < 100; ++i) {
        const int fuel = 1 + (h + i) % 5;
        waerme->AppendBlank();
        waerme->m_HERSTELLER.Assign(name);
        waerme->m_TYP.Assign("Typ " + std::to_string(i));
        waerme->m_BRST.assignLong(fuel);
        waerme->m_QN.assignDouble(10.0 + i);
        if (!waerme::BrstEnthaelt(brst, fuel)) brst = waerme::BrstErgaenzt(brst, fuel);
      }
      waerme->Flush();
      herstell->AppendBlank();
      herstell->m_HERSTELLER.Assign(name);
      herstell->m_VONWAS.assignLong(1);
      herstell->m_HNR.assignLong(5000 + h);
      herstell->m_BRST.Assign(brst);
      herstell->Flush();
    }
    waerme->Reindex();
    herstell->Reindex();
  }
  ~Tabellen() {
    waerme.reset();
    herstell.reset();
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
};

void ListenFuerBrennstoffUndHersteller(benchmark::State& state) {
  Tabellen t;
  for (auto _ : state) {
    const auto hersteller = waerme::HerstellerListe(*t.herstell, 3);
    const auto typen = waerme::TypListe(*t.waerme, hersteller.front().text, 3, waerme::ART_FEUERSTAETTE);
    benchmark::DoNotOptimize(typen.size());
  }
}
BENCHMARK(ListenFuerBrennstoffUndHersteller)->Unit(benchmark::kMillisecond);

}  // namespace
