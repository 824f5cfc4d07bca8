// Speed of the common dialogs' lists: the address search list filled from 20,000 addresses
// (goal under 300 ms) and the place list refilled for one letter from 10,000 places (goal under
// 50 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "platform/dbase/dbase.h"
#include "platform/text/text.h"
#include "uilib/core/address_records.h"
#include "uilib/core/place_records.h"

namespace {

// A private folder removed when the program ends.
struct BenchFolder {
  std::string dir;
  BenchFolder() {
    char pattern[] = "/tmp/dialogs-bench-XXXXXX";
    const char* d = ::mkdtemp(pattern);
    dir = d ? d : "/tmp";
  }
  ~BenchFolder() {
    std::error_code ec;
    if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
  }
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

plat::dbase::Context& Ctx() {
  // The tables are made here: the note about the missing file is not wanted.
  static plat::dbase::Context ctx;
  static const bool quiet = (ctx.SetMessageHook([](int, const std::string&) {}), true);
  (void)quiet;
  return ctx;
}

const char* kSurnames[] = {"Ferbel", "Dorn", "Maier", "Kessler", "Lindner", "Ostwald", "Brandt", "Zeller"};

CTabAdresse& Addresses() {
  static std::unique_ptr<CTabAdresse> tab = [] {
    auto t = std::make_unique<CTabAdresse>(Ctx(), Folder().dir + "/ADRESSE");
    for (int i = 0; i < 20000; ++i) {
      CAdressFelder f;
      f.name1 = plat::Format("Hans %s %d", kSurnames[i % 8], i);
      f.ort = plat::Format("Ort %d", i % 977);
      f.match = i % 3 == 0 ? "" : plat::Format("K%05d", i);
      NeueAdresse(*t);
      SchreibeAdresse(*t, f, true);
    }
    return t;
  }();
  return *tab;
}

CTabPlzOrt& Places() {
  static std::unique_ptr<CTabPlzOrt> tab = [] {
    auto t = std::make_unique<CTabPlzOrt>(Ctx(), Folder().dir + "/PLZORT");
    const char letters[] = "ABDEFGHKLMNOPRSTUWZ";
    for (int i = 0; i < 10000; ++i) {
      NeuerOrt(*t, {plat::Format("%05d", 10000 + i * 7), plat::Format("%cort %d", letters[i % 19], i), "Land", "100"});
    }
    return t;
  }();
  return *tab;
}

void BM_AddressSearchListFill(benchmark::State& state) {
  CTabAdresse& tab = Addresses();
  for (auto _ : state) {
    CTabStringList list;
    long chosen = 0;
    FuelleAdressListe(tab, list, chosen);
    benchmark::DoNotOptimize(list.GetCount());
  }
}
BENCHMARK(BM_AddressSearchListFill)->Unit(benchmark::kMillisecond);

void BM_PlaceListRefillForOneLetter(benchmark::State& state) {
  CTabPlzOrt& tab = Places();
  COrteSuche search(tab);
  for (auto _ : state) {
    CTabStringList list;
    search.Fuelle("M", list);
    benchmark::DoNotOptimize(list.GetCount());
  }
}
BENCHMARK(BM_PlaceListRefillForOneLetter)->Unit(benchmark::kMillisecond);

}  // namespace
