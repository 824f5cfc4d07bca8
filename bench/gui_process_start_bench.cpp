// The whole windowed start, measured as the user sees it: from the process's start to the first
// paint of the main view of the sample document, for the shipped program started from a copy of
// its folder, and for a minimal wx/GTK program painting one child window (bench_minimal_frame) as
// the yardstick. The counter "je_Rahmen" of the first is its time over the yardstick's from the
// same run (goal: under 1.5). Each program writes a line to the descriptor QK_ERSTES_BILD_FD after
// that first paint and then ends by itself; the time to its end is not counted.
//
// Needs a display: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_gui_process_start
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "program_folder_copy.h"
#include "quiet_spawn.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts `argumente` with the write end of a pipe as QK_ERSTES_BILD_FD and answers the seconds
// until the program writes its line (negative when it ends or 30 s pass without one). The program
// is waited for afterwards.
double ZeitBisErstesBild(const std::vector<std::string>& argumente) {
  int rohr[2];
  if (::pipe(rohr) != 0) return -1;
  ::fcntl(rohr[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> umgebung;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("QK_ERSTES_BILD_FD=", 0) != 0) umgebung.emplace_back(*e);
  umgebung.push_back("QK_ERSTES_BILD_FD=" + std::to_string(rohr[1]));
  std::vector<char*> env;
  for (std::string& e : umgebung) env.push_back(e.data());
  env.push_back(nullptr);
  const auto beginn = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int fehler = bench_support::StarteStill(argumente, pid, env.data());
  ::close(rohr[1]);
  double sekunden = -1;
  if (fehler == 0) {
    pollfd p{rohr[0], POLLIN, 0};
    char zeile[16];
    if (::poll(&p, 1, 30000) == 1 && ::read(rohr[0], zeile, sizeof zeile) > 0)
      sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    int status = 0;
    if (sekunden < 0) ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  ::close(rohr[0]);
  return sekunden;
}

// A copy of the shipped program folder with its programs, started before (no first-start dialog).
class ProgrammKopie {
 public:
  ProgrammKopie() : ordner_(bench_support::KopiereProgrammordner("bench_gui_process_start", true)) {
    plat::WritePrivateProfileString("Global", "1stemal", "0", (ordner_ / "qk13384.INI").string());
    for (const char* sub : {"tmp", "dde"}) {
      fs::create_directories(ordner_ / sub);
      fs::permissions(ordner_ / sub, fs::perms::owner_all, fs::perm_options::replace);
    }
    ::setenv(plat::dde::kFolderEnvironmentVariable, (ordner_ / "dde").c_str(), 1);
  }
  ~ProgrammKopie() {
    std::error_code ec;
    fs::remove_all(ordner_, ec);
  }
  ProgrammKopie(const ProgrammKopie&) = delete;
  ProgrammKopie& operator=(const ProgrammKopie&) = delete;

  std::vector<std::string> Argumente() const {
    return {(ordner_ / "qk13384").string(), (ordner_ / "Beispiel.JX1").string()};
  }

 private:
  fs::path ordner_;
};

// Runs `argumente` once per iteration with manual timing; the median of the runs is kept for
// the ratio of the other benchmark.
double Miss(benchmark::State& state, const std::vector<std::string>& argumente) {
  std::vector<double> zeiten;
  if (ZeitBisErstesBild(argumente) < 0) {  // also warms the file cache
    state.SkipWithError("the program never painted its first picture");
    return -1;
  }
  for (auto _ : state) {
    const double t = ZeitBisErstesBild(argumente);
    if (t < 0) {
      state.SkipWithError("the program never painted its first picture");
      return -1;
    }
    state.SetIterationTime(t);
    zeiten.push_back(t);
  }
  std::sort(zeiten.begin(), zeiten.end());
  return zeiten.empty() ? -1 : zeiten[zeiten.size() / 2];
}

double g_MinimalMedian = -1;  // [s] the yardstick's median of this run

void BM_MinimalerRahmen(benchmark::State& state) { g_MinimalMedian = Miss(state, {QK_MINIMAL_FRAME}); }
BENCHMARK(BM_MinimalerRahmen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_GanzerStartBisErstesBild(benchmark::State& state) {
  const ProgrammKopie kopie;
  const double median = Miss(state, kopie.Argumente());
  if (median > 0 && g_MinimalMedian > 0) state.counters["je_Rahmen"] = median / g_MinimalMedian;
}
BENCHMARK(BM_GanzerStartBisErstesBild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

}  // namespace

BENCHMARK_MAIN();
