// The whole chain of one calculation as the two programs run it, one process each on the bundled
// sample request: the calculation program's code builds, calculates and saves the DOLVEX sample
// with its companion file (mksample), then velk's ordering-program run takes that file over and
// writes the priced ordering basket. Each iteration works in a fresh folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/process/process.h"

namespace {

void BM_BerechnungBisWarenkorb(benchmark::State& state) {
  std::string ordner = std::filesystem::temp_directory_path().string() + "/chain-bench-XXXXXX";
  if (!::mkdtemp(ordner.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string config = ordner + "/config";
  std::filesystem::create_directories(config);
  int n = 0;
  for (auto _ : state) {
    const std::string lauf = ordner + "/" + std::to_string(++n);
    std::filesystem::create_directories(lauf);
    std::string fehler;
    if (plat::RunProgram({QK_MKSAMPLE, "--prog", QK_PROGRAM_DIR, "--request",
                          std::string(QK_SOURCE_DIR) + "/samples/BeispielDolvex.anfrage", "--out", lauf + "/Anlage.JX1",
                          "--system", "52401", "--diameter", "0.13"},
                         {}, 60000, &fehler) != 0) {
      state.SkipWithError(("the calculation failed: " + fehler).c_str());
      break;
    }
    if (plat::RunProgram({"/usr/bin/env", "XDG_CONFIG_HOME=" + config, QK_VELK, "ULMO_File=" + lauf + "/Warenkorb.xml",
                          "ULMO_VERSION=1", "ULMO_MODE=0", "EN_FILE=" + lauf + "/Anlage.QK"},
                         {}, 60000, &fehler) != 0) {
      state.SkipWithError(("the take-over failed: " + fehler).c_str());
      break;
    }
    state.PauseTiming();
    std::filesystem::remove_all(lauf);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_BerechnungBisWarenkorb)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
