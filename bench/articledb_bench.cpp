// Speed of the article database on a generated catalogue of 50,000 articles with their SYSARTI
// and MASZE rows (500 system/diameter groups of 100 articles). Goals: opening all seven tables
// under 250 ms, LoadArtikel under 5 µs, GetArtikelMasz under 10 µs, the section search of one
// system and diameter (about 100 articles, sorted) under 5 ms.
//
// The bundled catalogue table as each run takes it: from the rows the build compiled in
// (BM_KatalogAusZeilen), beside parsing its text as runs did before (BM_KatalogAusText).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dbase.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/catalogue_table.h"

// Declared outside the unnamed namespace on purpose: inside it, these names would mean other
// objects, private to this file, and would not link to the compiled-in table.
extern const CKatalogZeile kKatalogZeilen[];
extern const std::size_t kKatalogZeilenAnzahl;
extern const std::uint32_t kKatalogSortiert[];
extern const std::size_t kKatalogSortiertAnzahl;

namespace {

namespace db = plat::dbase;

constexpr int kSystems = 50;
constexpr int kDiameters = 10;
constexpr int kPerGroup = 100;  // articles of one system and diameter
constexpr int kArticles = kSystems * kDiameters * kPerGroup;

int SysNr(int s) { return 1000 + s; }
int Durchm(int d) { return 80 + 20 * d; }
// The article index stands before the diameter: system 17, diameter index 2 and article 3 give
// "BX- 017 0003 0120 00". Each combination has its own number, which the lookups by number rely
// on.
std::string ArtNr(int s, int d, int i) { return plat::Format("BX- %03d %04d %04d 00", s, i, Durchm(d)); }

struct BenchFolder {
  std::string dir;
  BenchFolder() {
    char pattern[] = "/tmp/articledb-bench-XXXXXX";
    const char* d = ::mkdtemp(pattern);
    // When mkdtemp fails, the tables go straight into /tmp. The destructor compares with exactly
    // this value, so the shared folder is never deleted; change both places together.
    dir = d ? d : "/tmp";
  }
  ~BenchFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor at
    // program end.
    std::error_code ec;
    if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
  }
};

std::unique_ptr<db::Table> NewTable(db::Context& ctx, const std::string& folder, const CTabLayout& layout) {
  return db::Table::Create(ctx, folder + "/" + layout.fileName, layout.fields);
}

// Writes the catalogue once per run into a private folder.
const std::string& Folder() {
  // Both statics are set up on the first call only, folder first, because the lambda writes into
  // it. The folder is removed at program end, so a caller may keep the returned reference for the
  // whole run.
  static BenchFolder folder;
  static const bool built = [] {
    // Declared before the tables so that it is destroyed after them.
    db::Context ctx;
    ctx.safety = false;
    auto artikel = NewTable(ctx, folder.dir, CARTIKEL::Layout());
    auto sysarti = NewTable(ctx, folder.dir, CSYSARTI::Layout());
    auto masze = NewTable(ctx, folder.dir, CMASZE::Layout());
    auto systems = NewTable(ctx, folder.dir, CSYSTEMS::Layout());
    auto zuord = NewTable(ctx, folder.dir, CZUORD::Layout());
    // These two tables stay without rows and their handles are dropped at once; they exist so that
    // opening finds all seven files.
    NewTable(ctx, folder.dir, CSONDERART::Layout());
    NewTable(ctx, folder.dir, CEXTRA::Layout());
    zuord->AppendBlank();
    // Assignment 1 names the dimension columns: M1 of a MASZE row with ZUORDNR 1 is "NL" and M2 is
    // "DN". BM_GetArtikelMasz asks for "NL" and so depends on this row.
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
          // 37 and 100 share no factor, so the 100 articles of a group get 100 different keys in
          // scattered order: 0, 37, 74, 11 and so on. The rows are therefore not written in sort
          // order, and the section search has real sorting to do. The leading zeros make text
          // order equal number order.
          const std::string sort = plat::Format("%08d", (i * 37) % kPerGroup);
          artikel->AppendBlank();
          artikel->GetField("ARTNR").Assign(nr);
          artikel->GetField("SYSNR").AssignLong(SysNr(s));
          artikel->GetField("DURCHM").AssignLong(Durchm(d));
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
    // The benchmarks read these files through database objects of their own, so the rows must be
    // written out before this context ends.
    for (db::Table* t : ctx.Tables()) t->Flush();
    return true;
  }();
  (void)built;
  return folder.dir;
}

void BM_OpenAllTables(benchmark::State& state) {
  // Fetched before the loop, so that generating the catalogue is not timed. The loop then times a
  // complete cycle: creating the database object, opening its tables and destroying it.
  const std::string& folder = Folder();
  for (auto _ : state) {
    CDaBa daba;
    daba.SetDbPfad(folder);
    const CDaBaOpenResult result = daba.Open();
    if (!result.AlleOffen()) state.SkipWithError("a table did not open");
    benchmark::DoNotOptimize(daba.m_pArtikel);
  }
}
BENCHMARK(BM_OpenAllTables)->Unit(benchmark::kMillisecond);

struct OpenCatalogue {
  CDaBa daba;
  OpenCatalogue() {
    daba.SetDbPfad(Folder());
    daba.Open();
  }
};

OpenCatalogue& Catalogue() {
  // The constructor calls Folder(), so the folder's static is complete before this one. Statics
  // are destroyed in reverse order, which closes the tables before their files are removed.
  static OpenCatalogue open;
  return open;
}

// The article numbers asked, made before the timing: the benchmarks time the lookups, not the
// formatting of their keys.
const std::vector<CQUARNString>& Gefragt() {
  static const std::vector<CQUARNString> nummern = [] {
    std::vector<CQUARNString> v;
    // Neighbouring numbers belong to different systems, so successive lookups jump through the
    // table: n = 0 is system 0, diameter 0, article 0; n = 1 is system 1, diameter 0, article 1; n
    // = 50 is system 0, diameter 1, article 50. The sequence repeats after 500 entries.
    for (int n = 0; n < kArticles; ++n)
      v.emplace_back(ArtNr(n % kSystems, (n / kSystems) % kDiameters, n % kPerGroup).c_str());
    return v;
  }();
  return nummern;
}

void BM_LoadArtikel(benchmark::State& state) {
  CDaBa& daba = Catalogue().daba;
  const std::vector<CQUARNString>& gefragt = Gefragt();
  std::size_t n = 0;
  for (auto _ : state) {
    CZVArtikel art;
    // All the numbers asked come from ArtNr with indexes inside the generated ranges, so a miss
    // means that the lookup or the catalogue is broken.
    const bool found = daba.LoadArtikel(gefragt[n % gefragt.size()], art);
    if (!found) state.SkipWithError("article not found");
    benchmark::DoNotOptimize(art.m_PreisEuro);
    ++n;
  }
}
BENCHMARK(BM_LoadArtikel)->Unit(benchmark::kMicrosecond);

void BM_GetArtikelMasz(benchmark::State& state) {
  CDaBa& daba = Catalogue().daba;
  const std::vector<CQUARNString>& gefragt = Gefragt();
  const CQUARNString name("NL");
  std::size_t n = 0;
  for (auto _ : state) {
    int zuord = 0;
    double nl = 0;
    daba.GetArtikelMasz(gefragt[n % gefragt.size()], name, zuord, nl);
    // The catalogue gives every article 933.0 as M1. As nl starts at 0 in each pass, a lookup that
    // leaves it untouched is noticed.
    if (nl != 933.0) state.SkipWithError("dimension not found");
    ++n;
  }
}
BENCHMARK(BM_GetArtikelMasz)->Unit(benchmark::kMicrosecond);

void BM_SectionSearch(benchmark::State& state) {
  CDaBa& daba = Catalogue().daba;
  int n = 0;
  for (auto _ : state) {
    // The system changes with each pass and the diameter after every 50, so 500 passes visit each
    // group once. Building the query text is part of the measured time.
    const int s = n % kSystems, d = (n / kSystems) % kDiameters;
    const std::string query = plat::Format("(SYSARTI->SYSNR=%10d).AND.(SYSARTI->DURCHM=%4d)", SysNr(s), Durchm(d));
    int found = 0;
    // RunQuery stands on the first match and SkipRelation moves to the next until either answers
    // nonzero. The loop body reads ENABLE from the ARTIKEL table, so the count reaches 100 only if
    // the related article row follows each SYSARTI row.
    for (int rc = daba.m_pSysArti->RunQuery(query, "SYSARTI->SORT+ARTIKEL->ARTBEZ1+ARTIKEL->ARTBEZ2"); rc == 0;
         rc = daba.m_pSysArti->SkipRelation(1))
      found += daba.m_pArtikel->m_ENABLE.Int() == 1;
    if (found != kPerGroup) state.SkipWithError("wrong number of articles");
    ++n;
  }
}
BENCHMARK(BM_SectionSearch)->Unit(benchmark::kMillisecond);

void BM_KatalogAusZeilen(benchmark::State& state) {
  for (auto _ : state) {
    const CKatalog k =
        CKatalog::AusZeilen({kKatalogZeilen, kKatalogZeilenAnzahl}, {kKatalogSortiert, kKatalogSortiertAnzahl});
    // The same check and the same use of the entries as in BM_KatalogAusText, so the two times
    // differ only by how the catalogue is built.
    if (k.Familie(76).empty()) state.SkipWithError("the table has no family of system 76");
    benchmark::DoNotOptimize(k.Eintraege().data());
  }
}
BENCHMARK(BM_KatalogAusZeilen)->Unit(benchmark::kMicrosecond);

void BM_KatalogAusText(benchmark::State& state) {
  // The text is read once before the loop, so disk access stays out of the parsing time. A file
  // that cannot be opened leaves the text empty.
  std::ifstream in(std::string(QK_SOURCE_DIR) + "/data/tender/catalogue.csv", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) {
    const CKatalog k = CKatalog::Parse(text);
    if (k.Familie(76).empty()) state.SkipWithError("the table has no family of system 76");
    benchmark::DoNotOptimize(k.Eintraege().data());
  }
}
BENCHMARK(BM_KatalogAusText)->Unit(benchmark::kMicrosecond);

}  // namespace
