// Speed of the heat-generator search and the text import on a WAERMEDB of 20,000 records:
// - a search without criteria, to the hit lines: goal under 500 ms;
// - the same in the substring mode of the type: goal under 800 ms;
// - importing a text file of 500 appliance blocks (parse and store each): goal under 3 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "calc/heat_generator.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_database.h"
#include "pages/core/heat_generator_search.h"
#include "pages/core/heat_generator_text_import.h"
#include "platform/dbase/types.h"

// The cases name only the criteria they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

namespace fs = std::filesystem;

struct Tabellen {
  fs::path ordner;
  plat::dbase::Context ctx;
  std::unique_ptr<CTabWaerme> waerme;
  std::unique_ptr<CTabHerstell> herstell;

  explicit Tabellen(int anzahl) {
    ordner = fs::temp_directory_path() / ("qk_bench_wrzsuche_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    ctx.errOpen = ctx.errOther = false;  // the tables are new: their creation is no failure
    waerme = std::make_unique<CTabWaerme>(ctx, (ordner / "WAERMEDB").string());
    herstell = std::make_unique<CTabHerstell>(ctx, (ordner / "HERSTELL").string());
    for (int i = 0; i < anzahl; ++i) {
      waerme->AppendBlank();
      waerme->m_HERSTELLER.Assign("Kesselbau " + std::to_string(1000 + i / 100));
      waerme->m_TYP.Assign("Therm " + std::to_string(i % 100));
      waerme->m_BRST.assignLong(1 + i % 5);
      waerme->m_QN.assignDouble(10.0 + i % 40);
    }
    waerme->Flush();
    waerme->Reindex();
  }
  ~Tabellen() {
    waerme.reset();
    herstell.reset();
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
};

void SucheOhneKriterien(benchmark::State& state) {
  Tabellen t(20000);
  for (auto _ : state) {
    waerme::SuchKriterien k;
    benchmark::DoNotOptimize(waerme::Suche(*t.waerme, k).size());
  }
}
BENCHMARK(SucheOhneKriterien)->Unit(benchmark::kMillisecond);

void SucheTeilDerBezeichnung(benchmark::State& state) {
  Tabellen t(20000);
  for (auto _ : state) {
    waerme::SuchKriterien k{.typ = "therm 1", .modus = waerme::TypSuche::Teil};
    benchmark::DoNotOptimize(waerme::Suche(*t.waerme, k).size());
  }
}
BENCHMARK(SucheTeilDerBezeichnung)->Unit(benchmark::kMillisecond);

void TextImport500(benchmark::State& state) {
  std::string datei;
  for (int i = 0; i < 500; ++i)
    datei += "Feuerstätte\r\nHersteller\tKesselbau 1000 Wand " + std::to_string(i) +
             "\r\nBrennstoff\tErdgas H\r\nNennwärmeleistung\t20 kW\r\nFeuerungswärmeleistung\t21,5 kW\r\n"
             "CO2-Gehalt\t9 %\r\nAbgasmassenstrom\t0,0095 kg/s\r\nAbgastemperatur\t120 °C\r\n\r\n";
  for (auto _ : state) {
    Tabellen t(0);
    for (const std::string& block : waerme::BloeckeAusDatei(datei)) {
      CWaerme w;
      waerme::ParseFeuerstaette(block, w, {});
      w.m_Baujahr.m_strWert = "2026";
      waerme::SpeichereFeuerstaette(w, 1, *t.waerme, t.herstell.get(), false, {});
    }
    benchmark::DoNotOptimize(t.waerme->RecCount());
  }
}
BENCHMARK(TextImport500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
