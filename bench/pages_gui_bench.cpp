// Speed of the master input dialog as a planner meets it, measured through its windows:
// - opened on a multiple occupancy of eight heat generators, to the first page shown
//   (goal under 150 ms);
// - "Weiter" between two pages of one module (goal under 20 ms);
// - leaving a module through the tree: the take-over and the next module's pages (goal under
//   100 ms).
// Each run works on a private copy of the program folder. Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_pages_gui
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/ui_hooks.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/page_base.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "program_folder_copy.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/gui_app.h"
#include "shell/ui/main_view.h"
#include "uilib/resources.h"
#include "uilib/window_message.h"

namespace {

namespace fs = std::filesystem;

// Creates no windows in OnInit: CUmgebung builds them afresh for each benchmark function, and main
// runs the event loop by hand.
class CBenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// Drains the waiting events, then makes one idle pass, in which wx also deletes windows scheduled
// for destruction. Needs an active event loop, since GetActive returns null without one; main
// keeps one active while the benchmarks run.
void Verarbeite() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (loop->Pending()) loop->Dispatch();
  wxTheApp->ProcessIdle();
}

// Runs the event loop until `fertig` holds; false at the deadline.
bool WarteBis(const std::function<bool()>& fertig) {
  const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  // The condition is tested before any dispatch, so one that already holds returns at once. The
  // deadline is checked only between dispatches.
  while (!fertig()) {
    if (std::chrono::steady_clock::now() > frist) return false;
    if (loop->Pending())
      loop->Dispatch();
    else
      loop->DispatchTimeout(1);
  }
  return true;
}

// The program with its windows and one calculation window open on `dokument`.
class CUmgebung {
 public:
  // Each early return leaves m_pView null, which Bereit reports as not ready; callers must ask it
  // before NeuerMaster, which dereferences the view.
  explicit CUmgebung(const std::string& dokument) {
    m_Ordner = bench_support::KopiereProgrammordner("bench_pages_gui", false).string();
    plat::WritePrivateProfileString("Global", "1stemal", "0", m_Ordner + "/qk13384.INI");
    fs::create_directories(m_Ordner + "/tmp");
    plat::SetProgramFolder(m_Ordner);
    plat::SetPrivateTempFolder(m_Ordner + "/tmp");
    // Answers each message box without a modal window that would stop an unattended run. The text
    // goes to stderr, and a message during start-up makes Bereit false.
    SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned typ) {
      std::fprintf(stderr, "message: %s\n", text.c_str());
      m_bMeldung = true;
      return DefaultMessageBoxAnswer(typ);
    });
    // The document is opened from the copied folder, so the run leaves the original file alone.
    // Overwriting lets the copy succeed where the folder already holds a file of that name.
    const std::string kopie = m_Ordner + "/" + fs::path(dokument).filename().string();
    fs::copy_file(dokument, kopie, fs::copy_options::overwrite_existing);
    m_pApp = std::make_unique<CZenthorGuiApp>();
    m_pApp->SetProfileFile();
    if (!m_pApp->OeffneDatenbank()) return;
    m_pApp->LadeBrennstoffe();
    if (!m_pApp->CreateMainFrame()) return;
    m_pApp->ShowMainWindow(CKommandoAuftrag::Fenster::Normal);
    m_pFenster = std::make_unique<CRechenfenster>(*m_pApp);
    m_Register = StandardSeitenRegister();
    std::string fehler;
    CZenthorDoc* doc = m_pApp->OpenDocumentFile(kopie, &fehler);
    if (doc == nullptr) {
      std::fprintf(stderr, "%s\n", fehler.c_str());
      return;
    }
    Verarbeite();
    m_pView = CZenthorView::AnsichtVon(doc);
  }
  // Takes things down against the order of their making: dialog, calculation windows, application,
  // with the events handled in between. The message handler captures this and so must go before
  // the object does. The folder is removed last, with an error code so that a failure does not
  // throw from the destructor.
  ~CUmgebung() {
    m_pMaster.reset();
    Verarbeite();
    m_pFenster.reset();
    m_pApp.reset();
    Verarbeite();
    SetMessageBoxHandler({});
    std::error_code ec;
    fs::remove_all(m_Ordner, ec);
  }
  bool Bereit() const { return m_pView != nullptr && !m_bMeldung; }
  // The reference belongs to m_pMaster and ends with SchliesseMaster or the next call of this
  // method.
  CZntMasterDLG& NeuerMaster() {
    m_pMaster = ErzeugeMasterDialog(m_pView, m_pView->GetDocument(), m_Register, [](int) {});
    return *MasterDialogVon(m_pMaster.get());
  }
  void SchliesseMaster() {
    m_pMaster.reset();
    Verarbeite();
  }
  CZntMasterDLG* Master() { return MasterDialogVon(m_pMaster.get()); }

 private:
  std::string m_Ordner;
  std::unique_ptr<CZenthorGuiApp> m_pApp;
  std::unique_ptr<CRechenfenster> m_pFenster;
  CSeitenRegister m_Register;
  // Not owned; set only as the constructor's last step, so it doubles as the mark of a complete
  // start.
  CZenthorView* m_pView = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> m_pMaster;
  bool m_bMeldung = false;
};

// Asks for both the page number and real visibility: IsShownOnScreen is true only if the page and
// all its parents are shown.
bool SeiteGezeigt(CZntMasterDLG& m, int index) {
  CZntDialog* s = m.GezeigteSeite();
  return m.AktuelleSeite() == index && s != nullptr && s->IsShownOnScreen();
}

void BM_MasterAufAchtFeuerstaetten(benchmark::State& state) {
  CUmgebung u(QK_BENCH_ACHT);
  if (!u.Bereit()) {
    state.SkipWithError("the calculation window did not open");
    return;
  }
  // The timed part runs from making the dialog to its first visible page; closing it is outside
  // the clock, and every round starts without a dialog.
  for (auto _ : state) {
    CZntMasterDLG& m = u.NeuerMaster();
    if (!m.OeffneModul(qkcmd::ID_PROJEKT) || !WarteBis([&] { return SeiteGezeigt(m, 0); })) {
      state.SkipWithError("the first page was not shown");
      break;
    }
    state.PauseTiming();
    u.SchliesseMaster();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MasterAufAchtFeuerstaetten)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WeiterZwischenZweiSeiten(benchmark::State& state) {
  CUmgebung u(QK_PROGRAM_DIR "/Beispiel.JX1");
  if (!u.Bereit()) {
    state.SkipWithError("the calculation window did not open");
    return;
  }
  CZntMasterDLG& m = u.NeuerMaster();
  // The connecting piece: construction type, then geometry.
  if (!m.OeffneModul(qkcmd::ID_VERBINDUNGSSTUECK) || !WarteBis([&] { return SeiteGezeigt(m, 0); }) ||
      m.SeitenAnzahl() < 2) {
    state.SkipWithError("the module has no two pages");
    return;
  }
  for (auto _ : state) {
    SendeNachricht(&m, seiten::WM_NAECHSTE_SEITE);
    if (!WarteBis([&] { return SeiteGezeigt(m, 1); })) {
      state.SkipWithError("the next page was not shown");
      break;
    }
    // Going back is not timed. Waiting for page 0 lets the next round again measure the step from
    // page 0 to page 1.
    state.PauseTiming();
    SendeNachricht(&m, seiten::WM_VORIGE_SEITE);
    WarteBis([&] { return SeiteGezeigt(m, 0); });
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WeiterZwischenZweiSeiten)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ModulWechselUeberDenBaum(benchmark::State& state) {
  CUmgebung u(QK_PROGRAM_DIR "/Beispiel.JX1");
  if (!u.Bereit()) {
    state.SkipWithError("the calculation window did not open");
    return;
  }
  CZntMasterDLG& m = u.NeuerMaster();
  // Opens one module before timing, so the first round is already a change between modules.
  m.OeffneModul(qkcmd::ID_SCHORNSTEIN);
  Verarbeite();
  // Chooses the target and flips after each success: the 40 rounds give 20 changes in each
  // direction.
  bool verbindung = true;
  for (auto _ : state) {
    // Every change leaves the open module (its take-over) and makes the other one's pages.
    if (!m.OeffneModul(verbindung ? qkcmd::ID_VERBINDUNGSSTUECK : qkcmd::ID_SCHORNSTEIN) ||
        !WarteBis([&] { return SeiteGezeigt(m, 0); })) {
      state.SkipWithError("the module was not opened");
      break;
    }
    verbindung = !verbindung;
  }
}
BENCHMARK(BM_ModulWechselUeberDenBaum)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  // Takes the benchmark flags out of argv before wx reads the rest.
  benchmark::Initialize(&argc, argv);
  // Must precede wxEntryStart, which uses the instance set here; wx owns it and deletes it in
  // wxEntryCleanup.
  wxApp::SetInstance(new CBenchApp);
  if (!wxEntryStart(argc, argv)) {
    std::fputs("bench_pages_gui: no display (run it under xvfb-run)\n", stderr);
    return 1;
  }
  wxTheApp->CallOnInit();
  LadeRessourcen();
  {
    // No main loop is run, so this loop is made active by hand for Verarbeite and WarteBis. The
    // block ends its life before wxEntryCleanup, the activator going before the loop it points to.
    std::unique_ptr<wxEventLoopBase> loop(wxTheApp->GetTraits()->CreateEventLoop());
    wxEventLoopActivator aktiv(loop.get());
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
