// Speed of an air-flue transfer's window-free work: reading a transfer of 20 heat generators (the
// most one system takes) into the occupancy, and building the installation text of it for the
// extension. Goal: both together under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/text.h"
#include "tender/model/project_record.h"
#include "tender/ui/core/las_transfer.h"

namespace {

// A transfer as an air-flue program writes it: project, build-up, and per heat generator its
// section, connector with bends and the heat generator's data.
std::string Transfer(int n) {
  std::string t = "<ABGASANLAGE FORMAT=1 ERZEUGER=\"Luftflux 2\"><PROJEKT NUMMER=\"LA-20\" ENAME1=\"Wohnpark Ost\">";
  t += plat::Format("<AUFBAU BELEGUNGEN=%d>", n);
  for (int p = 1; p <= n; ++p) t += plat::Format("<BELEGUNG POS=%d ANZAHL=1>", p);
  t += "</AUFBAU>";
  for (int p = 1; p <= n; ++p) {
    t += plat::Format("<ABSCHNITT POS=%d GESTRECKT=2.8 WIRKSAM=%f DURCHM=0.2>", p, 2.8 * n);
    t += plat::Format("<VERBSTUECK BELEGUNG=%d GESTRECKT=1.4><WIDERSTAND ANZAHL=2 TYP=\"BOGEN\"></VERBSTUECK>", p);
    t += plat::Format(
        "<WRZ BELEGUNG=%d TYP=\"Therma %d\" HERSTELL=\"Ofenwerk Nord\" BRENNSTOFF=\"Erdgas\" BAUJAHR=\"2021\" "
        "PWU=\"JA\" DURCHM=0.11 NENNWL=24 TW=95></ABSCHNITT>",
        p, p);
  }
  return t + "</ABGASANLAGE>";
}

void BM_LasTransferLesenUndBauen(benchmark::State& state) {
  const std::string text = Transfer(velkui::kLasBelegungenMax);
  const velk::CProjekt projekt;
  for (auto _ : state) {
    velkui::CLasTransfer transfer;
    std::string fehler;
    if (!velkui::LeseLasTransfer(text, transfer, fehler)) {
      state.SkipWithError(fehler.c_str());
      break;
    }
    std::string gebaut = velkui::GetAbgasanlageText(transfer.Belegung, projekt);
    benchmark::DoNotOptimize(gebaut);
  }
}
BENCHMARK(BM_LasTransferLesenUndBauen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
