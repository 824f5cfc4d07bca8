// velk's ordering-program run on the bundled sample as a whole process (start, take-over of the
// companion file, basket, end), beside a program that links the same libraries and does nothing
// (velk_minimal.cpp). Each time is the real time from the start of the process to its end; the
// children's CPU time is a counter. BM_BestellprogrammGegenMinimal runs both by turns and gives
// their ratio in one run (goal: under 1.5).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "quiet_spawn.h"

namespace {

struct Ordner {
  std::string pfad = std::filesystem::temp_directory_path().string() + "/velk-process-bench-XXXXXX";
  bool ok = ::mkdtemp(pfad.data()) != nullptr;
  ~Ordner() {
    std::error_code ec;
    if (ok) std::filesystem::remove_all(pfad, ec);
  }
};

double KinderCpu() {
  rusage r{};
  ::getrusage(RUSAGE_CHILDREN, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Runs `argumente` to its end; its real time [s], or a negative value when it failed.
double Lauf(const std::vector<std::string>& argumente, char* const* umgebung) {
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (bench_support::StarteStill(argumente, pid, umgebung) != 0) return -1.0;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Laeufe {
  Ordner ordner;
  std::string config = ordner.pfad + "/config";
  std::string xdg = "XDG_CONFIG_HOME=" + config;
  std::vector<char*> umgebung;
  Laeufe() {
    std::filesystem::create_directories(config);
    umgebung = {xdg.data(), nullptr};
  }
  // Each run writes a new basket (the old one is removed first).
  std::vector<std::string> Velk() const {
    std::error_code ec;
    std::filesystem::remove(ordner.pfad + "/Warenkorb.xml", ec);
    return {QK_VELK, "ULMO_File=" + ordner.pfad + "/Warenkorb.xml", "ULMO_VERSION=1", "ULMO_MODE=0",
            "EN_FILE=" + std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK"};
  }
  std::vector<std::string> Minimal() const { return {QK_VELK_MINIMAL}; }
};

void Prozess(benchmark::State& state, bool velk) {
  Laeufe l;
  if (!l.ordner.ok) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const double cpu0 = KinderCpu();
  for (auto _ : state) {
    const double t = Lauf(velk ? l.Velk() : l.Minimal(), l.umgebung.data());
    if (t < 0) {
      state.SkipWithError("the program failed");
      break;
    }
    state.SetIterationTime(t);
  }
  state.counters["Kind_CPU_ms"] =
      benchmark::Counter((KinderCpu() - cpu0) * 1e3 / static_cast<double>(state.iterations()));
}

void BM_BestellprogrammProzess(benchmark::State& state) { Prozess(state, true); }
BENCHMARK(BM_BestellprogrammProzess)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MinimalProgrammProzess(benchmark::State& state) { Prozess(state, false); }
BENCHMARK(BM_MinimalProgrammProzess)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Both by turns, so that the machine's load falls on both alike; the time is velk's.
void BM_BestellprogrammGegenMinimal(benchmark::State& state) {
  Laeufe l;
  if (!l.ordner.ok) {
    state.SkipWithError("no temporary folder");
    return;
  }
  double velk = 0.0, minimal = 0.0;
  for (auto _ : state) {
    const double tm = Lauf(l.Minimal(), l.umgebung.data());
    const double tv = Lauf(l.Velk(), l.umgebung.data());
    if (tm < 0 || tv < 0) {
      state.SkipWithError("a program failed");
      break;
    }
    minimal += tm;
    velk += tv;
    state.SetIterationTime(tv);
  }
  state.counters["Verhaeltnis"] = minimal > 0 ? velk / minimal : 0.0;
}
BENCHMARK(BM_BestellprogrammGegenMinimal)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
