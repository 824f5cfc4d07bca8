// Take-over of the bundled second sample from its companion file: new tender, reading the file,
// options and conversion through libvelkqk.so, pricing and totals. Goal: under 30 ms.
//
// The same take-over with the sample's chimney section and its connecting piece repeated up to the
// most a take-over accepts (500 sections): time, the tender's sections, the resident size the tender holds (the
// growth of the process's resident size over its size before the first take-over, with the tender
// held) and the process's peak. Goal: the largest under 100 MB held, the sections sharing their
// catalogue lists.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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

// The process's resident size and its peak so far [MB] (/proc/self/status).
void Speicher(double& resident, double& spitze) {
  resident = spitze = 0.0;
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return;
  char zeile[256];
  while (std::fgets(zeile, sizeof zeile, f)) {
    long kb = 0;
    if (std::sscanf(zeile, "VmRSS: %ld kB", &kb) == 1) resident = kb / 1024.0;
    if (std::sscanf(zeile, "VmHWM: %ld kB", &kb) == 1) spitze = kb / 1024.0;
  }
  std::fclose(f);
}

// The sample's companion file with its chimney section (with its connecting piece) repeated
// `abschnitte` times, each at a position of its own, and the section count of
// the build-up set to match.
std::string VieleAbschnitte(const std::string& text, int abschnitte) {
  const auto anfang = text.find("<ABSCHNITT ");
  const auto ende = text.rfind("</ABSCHNITT>");
  if (anfang == std::string::npos || ende == std::string::npos) return {};
  const std::string block = text.substr(anfang, ende + 12 - anfang);
  const std::regex pos(R"(\bPOS=\d+)");
  // The heat generator once: the take-over accepts at most 500 sections, connecting pieces and
  // heat generators counted.
  const std::string ohneErzeuger = std::regex_replace(block, std::regex("<WRZ [^>]*>"), "");
  std::string mitte;
  for (int i = 1; i <= abschnitte; ++i)
    mitte += std::regex_replace(i == 1 ? block : ohneErzeuger, pos, "POS=" + std::to_string(i),
                                std::regex_constants::format_first_only);
  std::string kopf = std::regex_replace(text.substr(0, anfang), std::regex(R"(\bABSCHNITTE=\d+)"),
                                        "ABSCHNITTE=" + std::to_string(abschnitte));
  return kopf + mitte + text.substr(ende + 12);
}

void BM_UebernahmeVielerAbschnitte(benchmark::State& state) {
  std::string ordner = std::filesystem::temp_directory_path().string() + "/velk-bench-XXXXXX";
  if (!::mkdtemp(ordner.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  plat::dde::SetSocketFolder(ordner + "/dde");
  plat::SetProgramFolder(QK_PROGRAM_DIR);
  SetMessageBoxHandler(
      [](const std::string&, const std::string&, unsigned type) { return DefaultMessageBoxAnswer(type); });
  std::ifstream ein(std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK", std::ios::binary);
  const std::string probe((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  const std::string begleitdatei = ordner + "/Viele.QK";
  {
    std::ofstream aus(begleitdatei, std::ios::binary);
    aus << VieleAbschnitte(probe, static_cast<int>(state.range(0)));
  }
  double vorher = 0.0, spitze = 0.0, nachher = 0.0;
  {
    CVelkProgramm app(BindeErweiterung());
    app.InitInstance({});
    ::malloc_trim(0);
    Speicher(vorher, spitze);
    std::size_t abschnitte = 0;
    for (auto _ : state) {
      app.Dokument().SetModifiedFlag(false);
      if (app.OnDdeZenthor(begleitdatei) != velk::Uebernahme::Konvertiert) {
        state.SkipWithError("the file was not taken over");
        break;
      }
      abschnitte = app.Dokument().Abschnitte.size();
      benchmark::DoNotOptimize(app.Dokument().NettoNachRabatt);
    }
    ::malloc_trim(0);
    Speicher(nachher, spitze);
    state.counters["Abschnitte"] = static_cast<double>(abschnitte);
    state.counters["gehalten_MB"] = nachher - vorher;
    state.counters["Spitze_MB"] = spitze;
    app.ExitInstance();
  }
  SetMessageBoxHandler({});
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_UebernahmeVielerAbschnitte)->Arg(1)->Arg(50)->Arg(249)->Unit(benchmark::kMillisecond);

}  // namespace
