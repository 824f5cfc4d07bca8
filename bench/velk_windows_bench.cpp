// The tender program's list view with a display: one scroll step (a line and a page) with its
// repaint in a section of 500 lines, a tab change with the refill of the grid and the totals after a
// quantity change (section sums, tender totals, repaint) in a tender of 10 sections of 50 lines
// (goal under 16 ms each); the diameter change of a section on a catalogue of 50,000 articles
// (search, rewrite, carry-over, refill; goal under 50 ms); and the start with a saved tender to the
// list view's first paint (goal under 1 s).
//
// Each benchmark works in a program folder of its own. Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_velk_windows
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/notebook.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dbase.h"
#include "platform/dde/dde.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/articledb/article_tables.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/quarn_grid.h"
#include "tender/ui/section_page.h"
#include "tender/ui/start_screen.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"
#include "tender/velk/extension_binding.h"
#include "uilib/resources.h"

namespace {

namespace fs = std::filesystem;
namespace db = plat::dbase;

// Has no start work of its own: main brings the toolkit up step by step, and the program to be
// measured is created by the benchmarks.
class CBenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// Empties the event queue, gives the application one idle pass and empties the queue again,
// because idle handlers can post new events. Without an active loop only the pending events and
// the idle pass run.
void Verarbeite() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (loop != nullptr && loop->Pending()) loop->Dispatch();
  wxTheApp->ProcessPendingEvents();
  wxTheApp->ProcessIdle();
  while (loop != nullptr && loop->Pending()) loop->Dispatch();
}

// A program folder of its own: the build's tender tables and report forms, settings that mark a
// user who has started the program before, and private temporary, DDE and configuration folders.
class CProgrammordner {
 public:
  // Must be built before the session that is to use the folder, since the paths set here hold for
  // the whole process. For the same reason only one such object may live at a time. The name
  // serves only as the fallback when mkdtemp fails.
  explicit CProgrammordner(const std::string& name) {
    // A writable array, because mkdtemp replaces the six X in place.
    char muster[] = "/tmp/velk-windows-bench-XXXXXX";
    const char* d = ::mkdtemp(muster);
    m_Dir = d != nullptr ? fs::path(d) : fs::temp_directory_path() / name;
    fs::create_directories(m_Dir / "config");
    fs::create_directories(m_Dir / "angebote");
    // A copy, so that a benchmark can replace tables without touching those of the build.
    fs::copy(std::string(QK_PROGRAM_DIR) + "/velkdaten", m_Dir / "velkdaten", fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(QK_PROGRAM_DIR)) {
      // Both spellings are compared because file names may be case-sensitive.
      const std::string ext = e.path().extension().string();
      if (ext == ".lst" || ext == ".LST") fs::copy_file(e.path(), m_Dir / e.path().filename());
    }
    // The temporary stream is closed at the end of the statement, so each settings file is
    // complete before its path is made known below.
    std::ofstream(m_Dir / "velkD.ini") << "[Datenbank]\nPfad=" << (m_Dir / "velkdaten").string() << "\n";
    std::ofstream(m_Dir / "velk_qk.INI") << "[Global]\n1stemal=0\nDatPfad=" << (m_Dir / "angebote").string() << "\n";
    plat::SetProgramFolder(m_Dir.string());
    plat::SetProfileFile((m_Dir / "velk_qk.INI").string());
    plat::SetPrivateTempFolder((m_Dir / "tmp").string());
    plat::dde::SetSocketFolder((m_Dir / "dde").string());
    ::setenv("XDG_CONFIG_HOME", (m_Dir / "config").c_str(), 1);
    plat::FlushProfileCache();
  }
  // Takes the DDE folder, the temporary folder and the configuration variable back before the
  // directory goes. The error code keeps a failed removal from throwing out of the destructor.
  ~CProgrammordner() {
    plat::dde::SetSocketFolder("");
    plat::SetPrivateTempFolder("");
    ::unsetenv("XDG_CONFIG_HOME");
    plat::FlushProfileCache();
    std::error_code ec;
    fs::remove_all(m_Dir, ec);
  }
  // Not copyable: the copy's destructor would delete the folder while the other object still uses
  // it.
  CProgrammordner(const CProgrammordner&) = delete;
  CProgrammordner& operator=(const CProgrammordner&) = delete;
  const fs::path& Dir() const { return m_Dir; }

 private:
  fs::path m_Dir;
};

// The program with windows and the real extension, started without the start dialog; the sample
// calculation taken over from its companion file.
struct CSitzung {
  std::unique_ptr<CVelkGuiProgramm> app;
  // True only when the start worked, the sample (if wanted) was converted, and both list view and
  // main window exist. Callers test it before Doc() or Liste(), which dereference without a check
  // of their own.
  bool ok = false;

  // The constructor reports failure through ok alone. Without `beispiel` no sample is taken over,
  // as the catalogue benchmark needs, whose article tables hold generated articles.
  explicit CSitzung(const std::vector<std::string>& args = {"LOADPRJ=4711"}, bool beispiel = true) {
    app = std::make_unique<CVelkGuiProgramm>(BindeErweiterung());
    ok = app->Starte(args);
    if (CDlgStart* s = app->StartScreen()) s->Destroy();
    // Questions are answered Yes (the benchmarks ask for what they measure), messages ignored.
    app->SetMeldungsSenken([](const std::string&, unsigned) {}, [](const std::string&, unsigned) { return true; });
    // Lets the start settle, with the work left for idle time, before the take-over changes the
    // document.
    Verarbeite();
    if (ok && beispiel)
      ok = app->OnDdeZenthor(std::string(QK_PROGRAM_DIR) + "/BeispielDolvex.QK") == velk::Uebernahme::Konvertiert;
    ok = ok && app->Liste() != nullptr && app->Hauptfenster() != nullptr;
    if (!ok) return;
    // A fixed size keeps the number of visible rows, and with it the cost of a repaint, the same
    // from run to run.
    app->Hauptfenster()->SetSize(0, 0, 1024, 740);
    app->Hauptfenster()->Show();
    Verarbeite();
  }
  // The program goes first and the events it leaves are worked off here, while the folder still
  // exists: each benchmark declares the folder before the session, so it is destroyed after it.
  ~CSitzung() {
    app.reset();
    Verarbeite();
  }
  CSitzung(const CSitzung&) = delete;
  CSitzung& operator=(const CSitzung&) = delete;
  CVELKDoc& Doc() { return app->Dokument(); }
  CVELKView& Liste() { return *app->Liste(); }
};

// Gives the tender `abschnitte` sections of `zeilen` lines each, copied round from the lines of the
// sample's first section, and shows the first.
void BaueAngebot(CSitzung& s, int abschnitte, int zeilen) {
  // The tender must hold a section with at least one line: front() and the remainder by the
  // template's size below depend on it.
  CVELKDoc& doc = s.Doc();
  // Plain pointers into the old first section. The new sections are therefore collected in `neu`,
  // and the old ones stay alive until all copies are made.
  std::vector<const CVelkArtikel*> vorlage;
  for (const auto& p : doc.Abschnitte.front()->Artikel) vorlage.push_back(p.get());
  const CVelkAbschnitt& erster = *doc.Abschnitte.front();
  std::vector<std::unique_ptr<CVelkAbschnitt>> neu;
  for (int a = 0; a < abschnitte; ++a) {
    auto abschnitt = std::make_unique<CVelkAbschnitt>(&doc);
    *abschnitt = erster;
    // Set after the assignment from the first section, which would otherwise overwrite the number.
    // Numbers start at 1.
    abschnitt->Nummer.m_nWert = static_cast<short>(a + 1);
    for (int i = 0; i < zeilen; ++i) {
      auto z = abschnitt->NeueZeile();
      vorlage[static_cast<std::size_t>(i) % vorlage.size()]->CopyTo(*z);
      abschnitt->Anhaengen(std::move(z));
    }
    neu.push_back(std::move(abschnitt));
  }
  // Destroys the old sections, so `erster` and `vorlage` must not be used from here on. The
  // current section is a plain pointer and is set anew before the view reads the document.
  doc.Abschnitte = std::move(neu);
  doc.AktAbschnitt = doc.Abschnitte.front().get();
  s.Liste().ShowAbschnitte(0);
  s.Liste().Summen();
  // The first fill and paint are done here, so the first timed pass does not pay for them.
  Verarbeite();
}

// The grid painted now, for the rows that changed.
void Malen(CQUARNGrid& gitter) {
  // Paints the invalid area at once instead of waiting for a paint event; the events left over are
  // then handled within the timed pass too.
  gitter.Update();
  Verarbeite();
}

void BM_ZeileBlaettern(benchmark::State& state) {
  CProgrammordner ordner("zeile");
  CSitzung s;
  if (!s.ok) {
    state.SkipWithError("the program did not start with the sample");
    return;
  }
  BaueAngebot(s, 1, 500);
  CQUARNGrid& gitter = *s.Liste().Gitter();
  // Guards the figures: with fewer rows the turning point 499 below would not be reached.
  if (gitter.GetRowCount() != 500) {
    state.SkipWithError("the section does not show 500 rows");
    return;
  }
  // Down to the last row and up again, a line at a time: each step past the shown rows scrolls.
  bool abwaerts = true;
  for (auto _ : state) {
    if (abwaerts)
      gitter.NextRow();
    else
      gitter.PrevRow();
    Malen(gitter);
    // Row numbers run from 0 to 499. From row 0 the way down takes 499 steps and the way back 499
    // more, so the pattern repeats after 998 passes.
    if (gitter.GetCurRow() == 499) abwaerts = false;
    if (gitter.GetCurRow() == 0) abwaerts = true;
  }
}
// The library calls the function again with larger counts until the time is enough, so folder,
// session and tender are built anew for each call, outside the timing.
BENCHMARK(BM_ZeileBlaettern)->Unit(benchmark::kMillisecond);

void BM_SeiteBlaettern(benchmark::State& state) {
  CProgrammordner ordner("seite");
  CSitzung s;
  if (!s.ok) {
    state.SkipWithError("the program did not start with the sample");
    return;
  }
  BaueAngebot(s, 1, 500);
  CQUARNGrid& gitter = *s.Liste().Gitter();
  bool abwaerts = true;
  for (auto _ : state) {
    if (abwaerts)
      gitter.PageDown();
    else
      gitter.PageUp();
    Malen(gitter);
    // The turn needs a page step that ends exactly on the first or last row; otherwise the
    // direction would stay and later passes would have nothing to scroll.
    if (gitter.GetCurRow() == 499) abwaerts = false;
    if (gitter.GetCurRow() == 0) abwaerts = true;
  }
}
BENCHMARK(BM_SeiteBlaettern)->Unit(benchmark::kMillisecond);

void BM_Reiterwechsel(benchmark::State& state) {
  CProgrammordner ordner("reiter");
  CSitzung s;
  if (!s.ok) {
    state.SkipWithError("the program did not start with the sample");
    return;
  }
  BaueAngebot(s, 10, 50);
  // The cast gives null both when no window has this id and when it is not a notebook, so one test
  // covers both.
  auto* reiter = dynamic_cast<wxNotebook*>(s.Liste().Fenster()->FindWindow(1001));
  if (reiter == nullptr || reiter->GetPageCount() != 10) {
    state.SkipWithError("the view shows no 10 tabs");
    return;
  }
  // Counted up before use: the first pass goes from tab 0 to tab 1, the tenth back to tab 0. No
  // pass selects the tab already shown, which would cause no change.
  std::size_t n = 0;
  for (auto _ : state) {
    // SetSelection sends the change as a click would: the editor is stored, the grid refilled.
    reiter->SetSelection(++n % 10);
    Malen(*s.Liste().Gitter());
  }
  // Checked after the loop, outside the timing: the tab reached last must have been filled with
  // its own 50 lines.
  if (s.Liste().Gitter()->GetRowCount() != 50) state.SkipWithError("the tab shows no 50 rows");
}
BENCHMARK(BM_Reiterwechsel)->Unit(benchmark::kMillisecond);

void BM_SummenNachMenge(benchmark::State& state) {
  CProgrammordner ordner("summen");
  CSitzung s;
  if (!s.ok) {
    state.SkipWithError("the program did not start with the sample");
    return;
  }
  BaueAngebot(s, 10, 50);
  CVelkAbschnitt& abschnitt = *s.Doc().Abschnitte.front();
  int n = 0;
  for (auto _ : state) {
    CVelkArtikel& zeile = *abschnitt.Artikel[static_cast<std::size_t>(n % 50)];
    zeile.Menge.m_dWert = 1 + n % 3;
    // The line's prices come first, because the totals are built on them.
    zeile.CalcPreise();
    s.Liste().Summen();
    Malen(*s.Liste().Gitter());
    ++n;
  }
  if (s.Doc().NettoNachRabatt <= 0) state.SkipWithError("no total");
}
BENCHMARK(BM_SummenNachMenge)->Unit(benchmark::kMillisecond);

// --- the diameter change on a catalogue of 50,000 articles ---------------------------------------

constexpr int kSysteme = 50;
// 50 systems * 10 diameters * 100 articles give the 50,000 articles.
constexpr int kDurchmesser = 10;
constexpr int kJeGruppe = 100;  // articles of one system and diameter

int SysNr(int s) { return 1000 + s; }
// Gives 80, 100 and so on up to 260 for d = 0 to 9.
int Durchm(int d) { return 80 + 20 * d; }
// System 7, article 3, diameter index 1 gives "BX- 007 0003 0100 00"; the same article in another
// size differs only in the diameter group.
std::string ArtNr(int s, int d, int i) { return plat::Format("BX- %03d %04d %04d 00", s, i, Durchm(d)); }

// Replaces the article tables of `ordner` with the generated catalogue; the other tables stay.
void SchreibeKatalog(const fs::path& ordner) {
  const CTabLayout* layouts[] = {&CARTIKEL::Layout(), &CSYSARTI::Layout(), &CMASZE::Layout(), &CSYSTEMS::Layout(),
                                 &CZUORD::Layout()};
  for (const CTabLayout* l : layouts) {
    for (const auto& e : fs::directory_iterator(ordner)) {
      // The stem leaves out the extension, so every file of that name goes, not just the table,
      // and nothing belonging to the old records stays beside the new ones.
      const std::string stamm = plat::ToUpper(e.path().stem().string());
      if (stamm == plat::ToUpper(l->fileName)) fs::remove(e.path());
    }
  }
  db::Context ctx;
  ctx.safety = false;
  const std::string dir = ordner.string();
  auto artikel = db::Table::Create(ctx, dir + "/" + CARTIKEL::Layout().fileName, CARTIKEL::Layout().fields);
  auto sysarti = db::Table::Create(ctx, dir + "/" + CSYSARTI::Layout().fileName, CSYSARTI::Layout().fields);
  auto masze = db::Table::Create(ctx, dir + "/" + CMASZE::Layout().fileName, CMASZE::Layout().fields);
  auto systems = db::Table::Create(ctx, dir + "/" + CSYSTEMS::Layout().fileName, CSYSTEMS::Layout().fields);
  auto zuord = db::Table::Create(ctx, dir + "/" + CZUORD::Layout().fileName, CZUORD::Layout().fields);
  // One assignment record serves all articles: each dimension record below refers to number 1, so
  // its M1 stands under NL and its M2, the diameter, under DN.
  zuord->AppendBlank();
  zuord->GetField("ZUORDNR").AssignLong(1);
  zuord->GetField("BEZEICH").Assign("Rohr");
  zuord->GetField("M1").Assign("NL");
  zuord->GetField("M2").Assign("DN");
  std::string durchmesser;
  // Builds "80|100|...|260", with the separator before each value but the first.
  for (int d = 0; d < kDurchmesser; ++d) durchmesser += (d ? "|" : "") + std::to_string(Durchm(d));
  for (int s = 0; s < kSysteme; ++s) {
    systems->AppendBlank();
    systems->GetField("SYSNR").AssignLong(SysNr(s));
    // Maker and name, joined by a space, are the text by which the benchmark finds the system in
    // the combo box; change both places together.
    systems->GetField("HERST").Assign("Prüfwerk");
    systems->GetField("BEZEICH").Assign("Prüfsystem " + std::to_string(s));
    systems->GetField("DURCHM").AssignMemo(durchmesser);
    systems->GetField("ENABLE").AssignLong(1);
    systems->GetField("POS").AssignLong(s);
    for (int d = 0; d < kDurchmesser; ++d) {
      for (int i = 0; i < kJeGruppe; ++i) {
        const std::string nr = ArtNr(s, d, i);
        // 37 and 100 have no common factor, so the keys 0 to 99 each occur once per group:
        // articles 0, 1, 2, 3 get 0, 37, 74, 11. Sorted order thus differs from the order of
        // writing, without ties.
        const std::string sort = plat::Format("%08d", (i * 37) % kJeGruppe);
        artikel->AppendBlank();
        artikel->GetField("ARTNR").Assign(nr);
        artikel->GetField("SYSNR").AssignLong(SysNr(s));
        artikel->GetField("DURCHM").AssignLong(Durchm(d));
        artikel->GetField("MATCH").Assign(plat::Format("M%03d%04d%03d", s, Durchm(d), i));
        artikel->GetField("SORT").Assign(sort);
        artikel->GetField("ARTBEZ1").Assign("Artikel " + std::to_string(i));
        artikel->GetField("EURO").AssignDouble(10.0 + i);
        artikel->GetField("ENABLE").AssignLong(1);
        // Repeats system, number, diameter and sort key of the article record just written; the
        // two have to agree.
        sysarti->AppendBlank();
        sysarti->GetField("SYSNR").AssignLong(SysNr(s));
        sysarti->GetField("ARTNR").Assign(nr);
        sysarti->GetField("DURCHM").AssignLong(Durchm(d));
        sysarti->GetField("SORT").Assign(sort);
        masze->AppendBlank();
        masze->GetField("ARTNR").Assign(nr);
        masze->GetField("ZUORDNR").AssignLong(1);
        masze->GetField("M1").AssignDouble(933.0);
        masze->GetField("M2").AssignDouble(Durchm(d));
      }
    }
  }
  // The tables must be written out before the session that starts next works on these files.
  for (db::Table* t : ctx.Tables()) t->Flush();
}

void BM_DurchmesserwechselGrosserKatalog(benchmark::State& state) {
  CProgrammordner ordner("katalog");
  SchreibeKatalog(ordner.Dir() / "velkdaten");
  CSitzung s({"LOADPRJ=4711"}, false);
  if (!s.ok) {
    state.SkipWithError("the program did not start");
    return;
  }
  CVELKDoc& doc = s.Doc();
  if (doc.Abschnitte.empty()) s.app->AbschnittAnleg(-1);
  s.Liste().ShowAbschnitte(0);
  CDlgPageAbschnitte& seite = *s.Liste().Seite();
  wxComboBox* systeme = seite.Systeme();
  const int system =
      systeme != nullptr ? systeme->FindString(wxString::FromUTF8("Prüfwerk Prüfsystem 7")) : wxNOT_FOUND;
  if (system == wxNOT_FOUND) {
    state.SkipWithError("the generated systems are not offered");
    return;
  }
  CVelkAbschnitt& abschnitt = *seite.Abschnitt();
  // Set before the system is chosen, so that the choice fills the section with the 100 articles of
  // this size and not with the system's 1,000.
  abschnitt.Durchm.m_nWert = static_cast<short>(Durchm(0));
  seite.OnSystemGewaehlt(system);
  if (abschnitt.Artikel.size() != static_cast<std::size_t>(kJeGruppe)) {
    state.SkipWithError("the section does not hold the system's articles");
    return;
  }
  // Every fourth line with a quantity, carried to the next size and back.
  for (std::size_t i = 0; i < abschnitt.Artikel.size(); i += 4) abschnitt.Artikel[i]->Menge.m_dWert = 2;
  wxComboBox* durchm = seite.Durchmesser();
  // The handler takes positions in the list, so the sizes 80 and 100 are looked up by their text.
  const int a = durchm->FindString(std::to_string(Durchm(0))), b = durchm->FindString(std::to_string(Durchm(1)));
  bool hin = true;
  for (auto _ : state) {
    // SetSelection on a combo box sends no event, so the handler is called directly with the same
    // position.
    durchm->SetSelection(hin ? b : a);
    seite.OnSelEndOkDurchmesser(hin ? b : a);
    Malen(*seite.Gitter());
    hin = !hin;
  }
  double mengen = 0;
  for (const auto& p : abschnitt.Artikel) mengen += p->Menge.m_dWert;
  if (mengen != 2.0 * kJeGruppe / 4) state.SkipWithError("quantities were lost on the way");
}
BENCHMARK(BM_DurchmesserwechselGrosserKatalog)->Unit(benchmark::kMillisecond);

// --- start with a saved tender --------------------------------------------------------------------

void BM_StartMitAngebot(benchmark::State& state) {
  CProgrammordner ordner("start");
  const std::string datei = (ordner.Dir() / "angebote" / "Gross.velk").string();
  {
    // This session only makes the file. It ends with the block, so no other program object is
    // alive when the timed starts begin.
    CSitzung s;
    if (!s.ok) {
      state.SkipWithError("the program did not start with the sample");
      return;
    }
    BaueAngebot(s, 10, 50);
    if (!s.Doc().OnSaveDocument(datei)) {
      state.SkipWithError("the tender was not saved");
      return;
    }
    s.Doc().SetModifiedFlag(false);
  }
  // Relies on main having activated a loop; it is used below without a test.
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  for (auto _ : state) {
    auto app = std::make_unique<CVelkGuiProgramm>(BindeErweiterung());
    if (!app->Starte({datei})) {
      state.SkipWithError("the start failed");
      break;
    }
    if (CDlgStart* start = app->StartScreen()) start->Destroy();
    CQUARNGrid* gitter = app->Liste() != nullptr ? app->Liste()->Gitter() : nullptr;
    // The time limit turns a view that never paints into a reported error instead of an endless
    // wait. Each dispatch waits at most 5 ms for an event.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (gitter != nullptr && gitter->GemalteZeilen() == 0 && std::chrono::steady_clock::now() < frist)
      loop->DispatchTimeout(5);
    if (gitter == nullptr || gitter->GemalteZeilen() == 0) {
      state.SkipWithError("the list view was never painted");
      break;
    }
    // Closing is not timed. The events it leaves are worked off before the clock runs again, so
    // they do not count towards the next start.
    state.PauseTiming();
    app->Dokument().SetModifiedFlag(false);
    app.reset();
    Verarbeite();
    state.ResumeTiming();
  }
}
// A fixed count, so the library does not repeat the preparation while looking for a suitable
// number of passes.
BENCHMARK(BM_StartMitAngebot)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Comes first because it takes the benchmark flags out of the arguments before the toolkit reads
  // them.
  benchmark::Initialize(&argc, argv);
  // Set before wxEntryStart, which then uses this object; the toolkit deletes it at the clean-up.
  wxApp::SetInstance(new CBenchApp);
  if (!wxEntryStart(argc, argv)) {
    std::fputs("bench_velk_windows: no display (run it under xvfb-run)\n", stderr);
    return 1;
  }
  wxTheApp->CallOnInit();
  LadeRessourcen();
  {
    // The loop is never run as a whole: it is only made active, so that the benchmarks can find it
    // and dispatch events at the points they choose. The activator is destroyed before the loop,
    // and both before the toolkit's clean-up.
    std::unique_ptr<wxEventLoopBase> loop(wxTheApp->GetTraits()->CreateEventLoop());
    wxEventLoopActivator aktiv(loop.get());
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
