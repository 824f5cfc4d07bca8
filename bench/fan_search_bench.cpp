// Speed of the flue-gas fan dialog's reaction to a field edit: the fan search of the chosen
// manufacturer fills the type list and proposes a fan, then the chosen fan's curve is read and its
// delivery pressure worked out. The table holds 500 fans, all of the searched manufacturer and
// country (the longest list the search can fill). Goal: under 20 ms per edit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "foundation/tab_fans.h"
#include "foundation/tab_list_sink.h"
#include "pages/core/fan_rules.h"
#include "platform/dbase/types.h"

namespace {

namespace fs = std::filesystem;

struct Tabelle {
  fs::path ordner;
  plat::dbase::Context ctx;
  std::unique_ptr<CTabSauger> sauger;

  Tabelle() {
    ordner = fs::temp_directory_path() / ("qk_bench_sauger_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    sauger = std::make_unique<CTabSauger>(ctx, (ordner / "SAUGER").string());
    for (int i = 0; i < 500; ++i) {
      // Curves p = D + B·V² that grow with the fan's size, VOLMAX from 100 to 5090 m³/h.
      const double volMax = 100.0 + 10.0 * i;
      sauger->AppendBlank();
      sauger->m_BEZEICHNUN.Assign("Sauger " + std::to_string(1000 + i));
      sauger->m_TYP.Assign(i % 2 ? "Dachsauger" : "");
      sauger->m_VOLMIN.assignDouble(0.1 * volMax);
      sauger->m_VOLMAX.assignDouble(volMax);
      sauger->m_A.Assign("0");
      sauger->m_B.Assign(std::to_string(-100.0 / (volMax * volMax)));
      sauger->m_C.Assign("0");
      sauger->m_D.Assign(std::to_string(80.0 + 0.5 * i));
      sauger->m_LAND.Assign("D");
      sauger->m_HERSTELLER.assignLong(601);
      sauger->m_EINSATZ.assignLong(3);
      sauger->m_OMEGA.assignDouble(1400.0);
      sauger->Flush();
    }
    sauger->Reindex();
  }
  ~Tabelle() {
    sauger.reset();
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
};

void FeldAenderung(benchmark::State& state) {
  Tabelle t;
  CTabStringList liste;
  double volumen = 300.0;
  for (auto _ : state) {
    std::string vorschlag, aktuell;
    t.sauger->SucheSauger(liste, volumen, 60.0, vorschlag, 601, aktuell, 3, 0.75);
    const int wahl = liste.GetCurSel();
    double a = 0, b = 0, c = 0, d = 0, vMin = 0, vMax = 0, omega = 0;
    std::string bild;
    if (wahl >= 0)
      t.sauger->GetKoeffizienten(static_cast<long>(liste.GetItemData(wahl)), a, b, c, d, vMin, vMax, bild, omega);
    benchmark::DoNotOptimize(sauger::Foerderdruck({a, b, c, d}, volumen, 0.75));
    volumen = volumen < 2000.0 ? volumen + 7.0 : 300.0;  // every edit another design volume
  }
  state.counters["Eintraege"] = static_cast<double>(liste.GetCount());
}
BENCHMARK(FeldAenderung)->Unit(benchmark::kMillisecond);

}  // namespace
