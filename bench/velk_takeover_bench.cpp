// Take-over of the bundled second sample from its companion file: new tender, reading the file,
// options and conversion through libvelkqk.so, pricing and totals. Goal: under 30 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/ui_hooks.h"
#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "tender/exchange/tender_program.h"
#include "tender/model/tender_document.h"
#include "tender/velk/extension_binding.h"

namespace {

void BM_UebernahmeAusBegleitdatei(benchmark::State& state) {
  // A DDE folder of its own: no other process may answer the take-over's request.
  std::string ordner = std::filesystem::temp_directory_path().string() + "/velk-bench-XXXXXX";
  if (!::mkdtemp(ordner.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  plat::dde::SetSocketFolder(ordner + "/dde");
  plat::SetProgramFolder(QK_PROGRAM_DIR);
  SetMessageBoxHandler(
      [](const std::string&, const std::string&, unsigned type) { return DefaultMessageBoxAnswer(type); });
  const std::string begleitdatei = std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK";
  {
    CVelkProgramm app(BindeErweiterung());
    app.InitInstance({});
    for (auto _ : state) {
      app.Dokument().SetModifiedFlag(false);
      if (app.OnDdeZenthor(begleitdatei) != velk::Uebernahme::Konvertiert) {
        state.SkipWithError("the sample was not taken over");
        break;
      }
      benchmark::DoNotOptimize(app.Dokument().NettoNachRabatt);
    }
    app.ExitInstance();
  }
  SetMessageBoxHandler({});
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_UebernahmeAusBegleitdatei)->Unit(benchmark::kMillisecond);

}  // namespace
