// Speed of the catalogue dialogs' window-free work on a generated catalogue of 50,000 articles
// (500 system/diameter groups of 100). Goals: the quick selection's whole-table fill and sort by
// number and by match code under 500 ms each; one keystroke of its incremental search under
// 50 ms; a fill by system and diameter under 50 ms; a take-over into a 500-line section with its
// totals under 30 ms; a keystroke of the price maintenance's prefix search and of the article
// choice's number search under 50 ms each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/dbase/dbase.h"
#include "platform/dbase/table.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/application.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/article_choice.h"
#include "tender/ui/core/price_maintenance.h"
#include "tender/ui/core/quick_selection.h"

namespace {

namespace db = plat::dbase;

constexpr int kSystems = 50;
constexpr int kDiameters = 10;
constexpr int kPerGroup = 100;  // articles of one system and diameter
// 50 systems with 10 diameters of 100 articles give 50,000 rows. The row checks of the benchmarks
// below are built on these sizes, so a change here has to be carried through to the literal counts
// in BM_ArtikelwahlTastendruck.
constexpr int kArticles = kSystems * kDiameters * kPerGroup;

int SysNr(int s) { return 1000 + s; }
int Durchm(int d) { return 80 + 20 * d; }
// The layout decides what a prefix selects: 7 characters fix the system, 12 also the article
// index, and only the characters after them tell the diameters apart. The prefix searches below
// cut their texts at these places.
std::string ArtNr(int s, int d, int i) { return plat::Format("BX- %03d %04d %04d 00", s, i, Durchm(d)); }

struct BenchFolder {
  std::string dir;
  BenchFolder() {
    char pattern[] = "/tmp/articledb-bench-XXXXXX";
    const char* d = ::mkdtemp(pattern);
    // The plain "/tmp" doubles as the sign that no private folder exists; the destructor then
    // leaves everything in place.
    dir = d ? d : "/tmp";
  }
  ~BenchFolder() {
    std::error_code ec;
    if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
  }
};

std::unique_ptr<db::Table> NewTable(db::Context& ctx, const std::string& folder, const CTabLayout& layout) {
  return db::Table::Create(ctx, folder + "/" + layout.fileName, layout.fields);
}

// Writes the catalogue once per run into a private folder.
const std::string& Folder() {
  static BenchFolder folder;
  // Runs once, on the first call, and after the folder exists. A benchmark must reach Folder()
  // before its timed loop, here through P(), or the first pass would include writing 50,000
  // articles.
  static const bool built = [] {
    db::Context ctx;
    ctx.safety = false;
    auto artikel = NewTable(ctx, folder.dir, CARTIKEL::Layout());
    auto sysarti = NewTable(ctx, folder.dir, CSYSARTI::Layout());
    auto masze = NewTable(ctx, folder.dir, CMASZE::Layout());
    auto systems = NewTable(ctx, folder.dir, CSYSTEMS::Layout());
    auto zuord = NewTable(ctx, folder.dir, CZUORD::Layout());
    NewTable(ctx, folder.dir, CSONDERART::Layout());
    NewTable(ctx, folder.dir, CEXTRA::Layout());
    zuord->AppendBlank();
    zuord->GetField("ZUORDNR").AssignLong(1);
    zuord->GetField("BEZEICH").Assign("Rohr");
    zuord->GetField("M1").Assign("NL");
    zuord->GetField("M2").Assign("DN");
    zuord->Flush();
    for (int s = 0; s < kSystems; ++s) {
      systems->AppendBlank();
      systems->GetField("SYSNR").AssignLong(SysNr(s));
      systems->GetField("BEZEICH").Assign("System " + std::to_string(s));
      systems->GetField("ENABLE").AssignLong(1);
      systems->GetField("POS").AssignLong(s);
      for (int d = 0; d < kDiameters; ++d) {
        for (int i = 0; i < kPerGroup; ++i) {
          const std::string nr = ArtNr(s, d, i);
          // Steps of 37 modulo 100 reach each value from 0 to 99 once, so every article of a group
          // has its own key while the rows lie unsorted in the file: article 1 gets 00000037 and
          // article 3 gets 00000011.
          const std::string sort = plat::Format("%08d", (i * 37) % kPerGroup);
          artikel->AppendBlank();
          artikel->GetField("ARTNR").Assign(nr);
          artikel->GetField("SYSNR").AssignLong(SysNr(s));
          artikel->GetField("DURCHM").AssignLong(Durchm(d));
          // The match code puts the diameter before the article index, the reverse of the article
          // number, so a sort by match code orders the same rows differently within a system.
          // System 17, diameter 120, article 3 gives "M0170120003".
          artikel->GetField("MATCH").Assign(plat::Format("M%03d%04d%03d", s, Durchm(d), i));
          artikel->GetField("SORT").Assign(sort);
          artikel->GetField("ARTBEZ1").Assign("Artikel " + std::to_string(i));
          artikel->GetField("EURO").AssignDouble(10.0 + i);
          artikel->GetField("ENABLE").AssignLong(1);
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
    // Programm opens the same files through the application's own database, so the rows have to be
    // on file before this context and its tables go.
    for (db::Table* t : ctx.Tables()) t->Flush();
    return true;
  }();
  (void)built;
  return folder.dir;
}

// The catalogue opened by a tender program's application, with a document in euro.
struct Programm {
  // The document is created with a pointer to the application. Members are destroyed in reverse
  // order, so the document must stay declared after it.
  std::unique_ptr<CVELKApp> app;
  std::unique_ptr<CVELKDoc> doc;
  Programm() {
    const std::string& folder = Folder();
    // Program folder and profile file are set before the application is created, so they already
    // point into the bench folder when its constructor runs.
    plat::SetProgramFolder(folder);
    plat::SetProfileFile(folder + "/velk_qk.INI");
    app = std::make_unique<CVELKApp>();
    app->Datenbank().SetDbPfad(folder);
    app->Datenbank().Open();
    doc = std::make_unique<CVELKDoc>(app.get());
    doc->Waehrung.m_strWert = "Euro";
    // Needs the open database. BM_SchnellauswahlSystem indexes this list with values from 0 to 49
    // without a check, so all 50 systems have to arrive here.
    app->Datenbank().LoadSysteme(doc->Systeme, true);
  }
};

Programm& P() {
  // Built on first use and shared by the benchmarks, so the database is opened once. The folder's
  // static is completed inside this constructor and therefore outlives the application and its
  // open tables.
  static Programm p;
  return p;
}

void BM_SchnellauswahlDatenbank(benchmark::State& state) {
  // Taken before the loop, so that the first use, which generates and opens the catalogue, is not
  // timed.
  Programm& p = P();
  const int modus = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto zeilen = velkui::ZeilenAusDatenbank(p.app->Datenbank(), modus, true);
    // The fill has to deliver the whole table in either mode; a shorter list would make the time
    // look better than it is.
    if (zeilen.size() != static_cast<std::size_t>(kArticles)) state.SkipWithError("wrong number of rows");
    benchmark::DoNotOptimize(zeilen.data());
  }
}
BENCHMARK(BM_SchnellauswahlDatenbank)
    ->Arg(velkui::kModusArtikelnummer)
    ->Arg(velkui::kModusMatchcode)
    ->Unit(benchmark::kMillisecond);

void BM_SchnellauswahlTastendruck(benchmark::State& state) {
  // Static because the benchmark library may call this function several times while it looks for
  // an iteration count; the whole-table fill then happens once and outside the timed loop.
  static const auto zeilen = velkui::ZeilenAusDatenbank(P().app->Datenbank(), velkui::kModusArtikelnummer, true);
  int n = 0;
  for (auto _ : state) {
    // A text near the end of the list: the walk from the top goes through almost every row.
    const std::string text = ArtNr(kSystems - 1, n % kDiameters, 90).substr(0, 16);
    // The text keeps 16 of the 20 characters, for diameter 80 "BX- 049 0090 008". The cut drops
    // the last digit of the diameter, yet as the diameters lie 20 apart, each of the ten texts
    // still fits just one article.
    benchmark::DoNotOptimize(velkui::SucheZeile(zeilen, text, velkui::kModusArtikelnummer));
    ++n;
  }
}
BENCHMARK(BM_SchnellauswahlTastendruck)->Unit(benchmark::kMillisecond);

void BM_SchnellauswahlSystem(benchmark::State& state) {
  Programm& p = P();
  int n = 0;
  for (auto _ : state) {
    // Both indexes come from the same counter, so a system always meets the same diameter: pass 17
    // asks system index 17 with diameter index 7, which is 220. Each such group holds 100
    // articles, whatever the pair.
    const CSystem& s = p.doc->Systeme[static_cast<std::size_t>(n % kSystems)];
    const auto zeilen = velkui::ZeilenAusSystem(p.app->Datenbank(), p.doc->Systeme, s.Text(0),
                                                std::to_string(Durchm(n % kDiameters)), true);
    if (zeilen.size() != static_cast<std::size_t>(kPerGroup)) state.SkipWithError("wrong number of rows");
    ++n;
  }
}
BENCHMARK(BM_SchnellauswahlSystem)->Unit(benchmark::kMillisecond);

void BM_UebernahmeIn500Zeilen(benchmark::State& state) {
  Programm& p = P();
  CDaBa& db = p.app->Datenbank();
  auto abschnitt = p.doc->NeuerAbschnitt();
  // Fills the section before the timing with 500 priced lines. Their "FREI-" numbers do not occur
  // in the generated catalogue, so none of them equals the article taken over.
  for (int i = 0; i < 500; ++i) {
    auto a = abschnitt->NeueZeile();
    a->ArtNr.m_strWert = "FREI-" + std::to_string(i);
    a->Bezeichnung1.m_strWert = "Zeile " + std::to_string(i);
    a->Menge.m_dWert = 1.0;
    a->EP.m_dWert = 10.0;
    abschnitt->Anhaengen(std::move(a));
  }
  const long satz = 1234;
  for (auto _ : state) {
    const velkui::CUebernahme e = velkui::UebernahmeDatenbank(db, *abschnitt, satz, 3.0, false);
    if (e.index < 0) state.SkipWithError("nothing taken over");
    // Inside the loop because the goal covers the take-over together with the new totals.
    abschnitt->GetSumme();
  }
}
BENCHMARK(BM_UebernahmeIn500Zeilen)->Unit(benchmark::kMillisecond);

void BM_PreispflegeTastendruck(benchmark::State& state) {
  Programm& p = P();
  int n = 0;
  for (auto _ : state) {
    // "BX- 017 0000" begins the numbers of ten articles per diameter of system 17.
    const std::string text = ArtNr(n % kSystems, 0, 0).substr(0, 12);
    // The text fixes the system and article index 0 and leaves the diameter open. Each pass asks
    // another system, so a result kept from the pass before would not answer it.
    const auto zeilen = velkui::PreisSucheText(p.app->Datenbank(), *p.doc, text, velkui::kPreisNachNummer);
    if (zeilen.empty()) state.SkipWithError("nothing found");
    ++n;
  }
}
BENCHMARK(BM_PreispflegeTastendruck)->Unit(benchmark::kMillisecond);

void BM_ArtikelwahlTastendruck(benchmark::State& state) {
  Programm& p = P();
  const std::size_t laenge = static_cast<std::size_t>(state.range(0));
  int n = 0;
  for (auto _ : state) {
    // 12 characters begin ten numbers of a system, 9 characters a thousand.
    const std::string text = ArtNr(n % kSystems, 0, 0).substr(0, laenge);
    const auto zeilen = velkui::ArtikelwahlNachNummer(p.app->Datenbank(), *p.doc, text);
    // With 12 characters only the ten diameters stay open. With 9, as in "BX- 017 0", the article
    // index is open too, since 0000 to 0099 all begin with 0: 100 times 10 is 1000. Another length
    // needs its own count here; 11 characters would match 100 articles and fail the check.
    if (zeilen.size() != (laenge == 12 ? 10u : 1000u)) state.SkipWithError("wrong number of lines");
    ++n;
  }
}
BENCHMARK(BM_ArtikelwahlTastendruck)->Arg(12)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
