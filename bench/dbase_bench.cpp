// Speed of the dBASE layer on an article-sized table: opening with three tags, a partial-key
// seek, skipping through a tag, appending with flush. Goals: open under 30 ms, seek under 5 µs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/dbase/dbase.h"
#include "platform/text/text.h"

namespace {

namespace db = plat::dbase;

// At most 100003 keeps the first part of the generated article numbers free of repeats.
constexpr int kRecords = 20000;

// STR pads to a fixed width, so the SORT tag's text order equals numeric order: DURCHM 80 gives "
// 80", which comes before " 100".
const std::vector<db::TagDef>& Tags() {
  static const std::vector<db::TagDef> tags = {
      {"PRIMKEY", "ARTNR"}, {"SORT", "STR (SYSNR, 10, 0) + STR (DURCHM, 4, 0) + SORT"}, {"BEZ", "UPPER(ARTBEZ1)"}};
  return tags;
}

// A private folder removed when the program ends.
struct BenchFolder {
  std::string dir;
  // mkdtemp fills in the X's in place, so the pattern must be a writable array. If it fails, dir
  // falls back to /tmp itself, which the destructor must not delete.
  BenchFolder() {
    char pattern[] = "/tmp/dbase-bench-XXXXXX";
    const char* d = ::mkdtemp(pattern);
    dir = d ? d : "/tmp";
  }
  ~BenchFolder() {
    std::error_code ec;
    if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
  }
};

// Builds the table once per run in a private folder.
const std::string& TablePath() {
  // Declared before path so that it exists when the lambda runs. Table and context are local to
  // the lambda, so they are gone before a benchmark opens the files.
  static BenchFolder folder;
  static std::string path = [] {
    std::string p = folder.dir + "/ARTIKEL";
    db::Context ctx;
    auto t = db::Table::Create(ctx, p,
                               {{"ARTNR", 'C', 30, 0},
                                {"SYSNR", 'N', 10, 0},
                                {"MATCH", 'C', 15, 0},
                                {"DURCHM", 'N', 4, 0},
                                {"SORT", 'C', 8, 0},
                                {"ARTBEZ1", 'C', 64, 0},
                                {"ARTBEZ2", 'C', 64, 0},
                                {"VKPREIS", 'N', 8, 2},
                                {"EURO", 'N', 8, 2},
                                {"ZUSATZ", 'M', 10, 0}});
    t->Lock();
    for (int i = 0; i < kRecords; ++i) {
      t->AppendBlank();
      // 7919 and 100003 share no factor, so the numbers are scattered but distinct: i = 13 gives
      // 102947 % 100003 = 2944, hence "0002944-013".
      t->GetField("ARTNR").Assign(plat::Format("%07d-%03d", (i * 7919) % 100003, i % 1000));
      t->GetField("SYSNR").AssignLong(100 + i % 50);
      t->GetField("DURCHM").AssignLong(80 + (i % 12) * 20);
      t->GetField("SORT").Assign(plat::Format("%05d", i % 997));
      t->GetField("ARTBEZ1").Assign(plat::Format("Rohrelement Länge %d mm", i % 3000));
      t->GetField("EURO").AssignDouble((i % 500) * 1.25);
    }
    t->Unlock();
    t->Flush();
    return p;
  }();
  return path;
}

// The table is built before the loop and not timed; the table object's destruction at the end of
// each pass is.
void BM_OpenWithThreeTags(benchmark::State& state) {
  const std::string& path = TablePath();
  db::Context ctx;
  for (auto _ : state) {
    auto t = db::Table::Open(ctx, path);
    t->CreateTags(Tags());
    benchmark::DoNotOptimize(t->RecCount());
  }
}
BENCHMARK(BM_OpenWithThreeTags)->Unit(benchmark::kMillisecond);

void BM_SeekPartialKey(benchmark::State& state) {
  db::Context ctx;
  auto t = db::Table::Open(ctx, TablePath());
  t->CreateTags(Tags());
  t->SelectTag("PRIMKEY");
  std::vector<std::string> keys;
  // Five characters against a 30-character field make these partial keys. They are formatted up
  // front to keep that cost out of the seek time.
  for (int i = 0; i < 1000; ++i) keys.push_back(plat::Format("%05d", (i * 37) % 100000));
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t->Seek(keys[k]));
    k = (k + 1) % keys.size();
  }
}
BENCHMARK(BM_SeekPartialKey);

void BM_SkipThroughTag(benchmark::State& state) {
  db::Context ctx;
  auto t = db::Table::Open(ctx, TablePath());
  t->CreateTags(Tags());
  t->SelectTag("SORT");
  t->Top();
  for (auto _ : state) {
    // Starts over once the end is reached, so the loop can run longer than the table.
    if (t->Skip(1) != db::kSuccess) t->Top();
  }
}
BENCHMARK(BM_SkipThroughTag);

void BM_AppendAndFlush(benchmark::State& state) {
  BenchFolder folder;
  const std::string& dir = folder.dir;
  // Appends go to a copy, leaving the shared table at kRecords for the other benchmarks. The DBT
  // file holds the memo field ZUSATZ and must come along.
  std::filesystem::copy_file(TablePath() + ".DBF", dir + "/ARTIKEL.DBF");
  std::filesystem::copy_file(TablePath() + ".DBT", dir + "/ARTIKEL.DBT");
  {
    db::Context ctx;
    auto t = db::Table::Open(ctx, dir + "/ARTIKEL");
    t->CreateTags(Tags());
    db::Field artnr = t->GetField("ARTNR"), bez = t->GetField("ARTBEZ1");
    int i = 0;
    for (auto _ : state) {
      t->AppendBlank();
      // The leading N keeps new numbers apart from the filled ones, which begin with a digit.
      artnr.Assign(plat::Format("N%08d", i++));
      bez.Assign("Neues Teil");
      benchmark::DoNotOptimize(t->Flush());
    }
  }
}
BENCHMARK(BM_AppendAndFlush);

}  // namespace
