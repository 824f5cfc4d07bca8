// The calculation program as a user's shell or a partner program starts it: one process that reads
// its settings and tables, opens the bundled sample, exports its report to PDF and ends.
//   BM_ProgrammPdfExport  wall time of that process from its start to its end; goal under 60 ms on
//                         a quiet developer machine.
//   BM_ProgrammPdfExportMehrfach8
//                         the same for a multiple occupancy of eight heat generators on four
//                         storeys (a report of thirteen pages); goal under 60 ms as well.
//   BM_LeererProzess      the same start and wait for a program that does nothing, for reference:
//                         what process creation alone costs on this machine.
// The program runs from a private copy of the built program folder (executables included), so the
// build's folder is never written to. On a busy machine run it under a real-time policy
// (chrt -f 10 bench/bench_program_export) to measure the program rather than the wait for a core.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_folder_copy.h"
#include "quiet_spawn.h"

namespace {

namespace fs = std::filesystem;

class ProgrammKopie {
 public:
  ProgrammKopie()
      : ordner_(bench_support::KopiereProgrammordner("bench_program_export", true)),
        ziel_(ordner_.string() + ".pdf") {}  // beside the folder: no report goes into a program folder
  ~ProgrammKopie() {
    std::error_code ec;
    fs::remove_all(ordner_, ec);
    fs::remove(ziel_, ec);
  }
  ProgrammKopie(const ProgrammKopie&) = delete;
  ProgrammKopie& operator=(const ProgrammKopie&) = delete;

  std::string Programm() const { return (ordner_ / "qk13384").string(); }
  std::string Ziel() const { return ziel_.string(); }
  std::string Ordner() const { return ordner_.string(); }

 private:
  fs::path ordner_;
  fs::path ziel_;
};

// Starts the program with its arguments, standard output and error to /dev/null, and waits for
// it; the exit status, or -1 when it could not be started or did not end normally.
int Starte(const std::vector<std::string>& argumente) {
  pid_t pid = 0;
  if (bench_support::StarteStill(argumente, pid) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ProgrammPdfExport(benchmark::State& state) {
  const ProgrammKopie kopie;
  // Windows are never wanted here: without a display the program runs the job without them.
  ::unsetenv("DISPLAY");
  const std::vector<std::string> argumente{
      kopie.Programm(), "<PRINT PROJEKT=\"Beispiel\" DATEI=\"" + kopie.Ziel() + "\" FORMAT=\"PDF\">"};
  if (Starte(argumente) != 0 || !fs::exists(kopie.Ziel())) {  // also warms the file cache
    state.SkipWithError("the program did not export the sample's report");
    return;
  }
  for (auto _ : state) {
    if (Starte(argumente) != 0) {
      state.SkipWithError("the program ended with an error");
      break;
    }
  }
}
BENCHMARK(BM_ProgrammPdfExport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Eight heat generators, two on each of four storeys, made and calculated by the build's sample
// tool in the copy of the program folder; false when that fails.
bool MacheMehrfachbelegung8(const ProgrammKopie& kopie) {
  const std::string anfrage = kopie.Ordner() + "/../bench_mehrfach8_" + std::to_string(::getpid()) + ".anfrage";
  {
    std::ofstream aus(anfrage);
    aus << "I\tBELEGUNG\t2\nI\tBELEGUNG\t2\nI\tBELEGUNG\t2\nI\tBELEGUNG\t2\n"
           "I\tHERSTELLER\tCalorix\nI\tTYP\tGT\n";
  }
  const int status = Starte({QK_MKSAMPLE, "--prog", kopie.Ordner(), "--request", anfrage, "--out",
                             kopie.Ordner() + "/Mehrfach8.JX3", "--kind", "multiple"});
  std::error_code ec;
  fs::remove(anfrage, ec);
  return status == 0;
}

void BM_ProgrammPdfExportMehrfach8(benchmark::State& state) {
  const ProgrammKopie kopie;
  ::unsetenv("DISPLAY");
  if (!MacheMehrfachbelegung8(kopie)) {
    state.SkipWithError("the sample tool did not make the eight-appliance installation");
    return;
  }
  const std::vector<std::string> argumente{
      kopie.Programm(), "<PRINT PROJEKT=\"Mehrfach8\" DATEI=\"" + kopie.Ziel() + "\" FORMAT=\"PDF\">"};
  if (Starte(argumente) != 0 || !fs::exists(kopie.Ziel())) {
    state.SkipWithError("the program did not export the eight-appliance report");
    return;
  }
  for (auto _ : state) {
    if (Starte(argumente) != 0) {
      state.SkipWithError("the program ended with an error");
      break;
    }
  }
}
BENCHMARK(BM_ProgrammPdfExportMehrfach8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_LeererProzess(benchmark::State& state) {
  const std::vector<std::string> argumente{"/bin/true"};
  for (auto _ : state) {
    if (Starte(argumente) != 0) {
      state.SkipWithError("/bin/true did not run");
      break;
    }
  }
}
BENCHMARK(BM_LeererProzess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
