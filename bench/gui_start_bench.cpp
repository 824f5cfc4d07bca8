// Start of the windowed calculation program with the sample document given on its command line,
// up to the first paint of the document window's main view: settings, DDE service, main frame,
// tables, the document read and its window shown. Goal on a quiet developer machine: under 1 s.
//
// Each run works on a private copy of the shipped program folder and a private DDE folder. Run by
// hand under a display: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_gui_start
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/panel.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/ui_hooks.h"
#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "program_folder_copy.h"
#include "shell/ui/gui_app.h"
#include "uilib/resources.h"

namespace {

namespace fs = std::filesystem;

class CBenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// A copy of the shipped program folder (without its executables), ready for a start.
std::string KopiereProgrammordner() {
  const std::string ordner = bench_support::KopiereProgrammordner("bench_gui_start", false).string();
  // A user who has started the program before: the first start's user-data dialog stays away.
  plat::WritePrivateProfileString("Global", "1stemal", "0", ordner + "/qk13384.INI");
  for (const char* sub : {"/tmp", "/dde"}) {
    fs::create_directories(ordner + sub);
    fs::permissions(ordner + sub, fs::perms::owner_all, fs::perm_options::replace);
  }
  return ordner;
}

void BM_StartBisErstesBild(benchmark::State& state) {
  const std::string ordner = KopiereProgrammordner();
  ::setenv(plat::dde::kFolderEnvironmentVariable, (ordner + "/dde").c_str(), 1);
  plat::SetProgramFolder(ordner);
  plat::SetPrivateTempFolder(ordner + "/tmp");
  // Nobody answers boxes here: a box would stop the measurement, so it counts as a failure.
  bool meldung = false;
  SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned typ) {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    meldung = true;
    return DefaultMessageBoxAnswer(typ);
  });
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  for (auto _ : state) {
    bool gemalt = false;
    auto app = std::make_unique<CZenthorGuiApp>();
    app->Ansichten().hauptAnsicht = [&](wxWindow* eltern, CZenthorDoc&) -> wxWindow* {
      auto* ansicht = new wxPanel(eltern);
      ansicht->Bind(wxEVT_PAINT, [&gemalt, ansicht](wxPaintEvent&) {
        wxPaintDC dc(ansicht);
        gemalt = true;
      });
      return ansicht;
    };
    if (!app->InitInstance({ordner + "/Beispiel.JX1"}) || meldung) {
      state.SkipWithError("the start failed");
      break;
    }
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!gemalt && std::chrono::steady_clock::now() < frist) loop->DispatchTimeout(5);
    if (!gemalt) {
      state.SkipWithError("the main view was never painted");
      break;
    }
    state.PauseTiming();
    app->ExitInstance();
    app.reset();
    while (loop->Pending()) loop->Dispatch();
    wxTheApp->ProcessIdle();
    state.ResumeTiming();
  }
  SetMessageBoxHandler({});
  std::error_code ec;
  fs::remove_all(ordner, ec);
}
BENCHMARK(BM_StartBisErstesBild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new CBenchApp);
  if (!wxEntryStart(argc, argv)) {
    std::fputs("bench_gui_start: no display (run it under xvfb-run)\n", stderr);
    return 1;
  }
  wxTheApp->CallOnInit();
  LadeRessourcen();
  {
    std::unique_ptr<wxEventLoopBase> loop(wxTheApp->GetTraits()->CreateEventLoop());
    wxEventLoopActivator aktiv(loop.get());
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
