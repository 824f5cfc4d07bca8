// The tender program's request of the installation tag text from a running calculation program:
// a child process opens the bundled second sample and serves its topic "BERECHNUNGEN" as the
// calculation program does; the benchmark connects and requests the text, as the take-over does
// once per command. Goal: under 20 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/service_wiring.h"
#include "foundation/dde.h"
#include "foundation/ui_hooks.h"
#include "platform/dde/dde.h"
#include "platform/profile/profile.h"

namespace {

// The calculation program in the child: serves until the benchmark closes the pipe.
[[noreturn]] void Rechenprogramm(int bereit, int ende) {
  SetMessageBoxHandler(
      [](const std::string&, const std::string&, unsigned type) { return DefaultMessageBoxAnswer(type); });
  CZenthorApp app;
  VerdrahteStandardDienste(app.Dienste());
  app.SetProfileFile();
  app.OeffneDatenbank();
  app.LadeBrennstoffe();
  const bool ok =
      app.OpenDocumentFile(std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.JX1") != nullptr && app.StarteDdeDienst();
  const char c = ok ? '1' : '0';
  if (::write(bereit, &c, 1) != 1) ::_exit(1);
  char puffer;
  CDDESrv* srv = CDDESrv::GetServer();
  if (ok && srv && srv->GetPlatformServer())
    plat::dde::ServeUntil(*srv->GetPlatformServer(), [ende, &puffer] {
      // The benchmark closed its end of the pipe: it is done.
      return ::read(ende, &puffer, 1) == 0;
    });
  ::_exit(ok ? 0 : 1);
}

void BM_AnfrageBeimRechenprogramm(benchmark::State& state) {
  std::string ordner = std::filesystem::temp_directory_path().string() + "/velk-bench-XXXXXX";
  if (!::mkdtemp(ordner.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  plat::dde::SetSocketFolder(ordner + "/dde");
  plat::SetProgramFolder(QK_PROGRAM_DIR);
  int bereit[2], ende[2];
  if (::pipe(bereit) != 0 || ::pipe(ende) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(bereit[0]);
    ::close(ende[1]);
    ::fcntl(ende[0], F_SETFL, O_NONBLOCK);
    Rechenprogramm(bereit[1], ende[0]);
  }
  ::close(bereit[1]);
  ::close(ende[0]);
  char c = '0';
  if (::read(bereit[0], &c, 1) != 1 || c != '1') {
    state.SkipWithError("the calculation program did not start");
  } else {
    for (auto _ : state) {
      auto conv = plat::dde::Conversation::Connect(kDdeServiceName, "BERECHNUNGEN");
      const plat::dde::Answer a = conv ? conv->Request("BERECHNUNGEN") : plat::dde::Answer{};
      if (a.outcome != plat::dde::Outcome::Data || a.text.find("ABSCHNITT") == std::string::npos) {
        state.SkipWithError("no installation text");
        break;
      }
      benchmark::DoNotOptimize(a.text.size());
    }
  }
  ::close(ende[1]);
  ::waitpid(kind, nullptr, 0);
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_AnfrageBeimRechenprogramm)->Unit(benchmark::kMillisecond);

}  // namespace
