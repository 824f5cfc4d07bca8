// Speed of the bundled sample with the shipped program folder: its tables, settings, report forms
// and the calculated sample document the build makes. Goals on a quiet developer machine:
//   BM_BeispielBerechnung        one calculation of the sample, under 0.15 ms and at most 20 times
//                                BM_AbschnittZustand of the same run (this program links it in);
//   BM_BeispielQuerschnittsreihe the interactive cross-section series of the sample, under 8 ms;
//   BM_BeispielBericht           the report of the calculated sample exported to PDF, under 8 ms;
//   BM_BeispielMehrfachBerechnung, BM_BeispielMehrfachBericht
//                                the same for the bundled multiple-occupancy sample (five heat
//                                generators on three storeys), for reference.
// Each benchmark works on a private copy of the program folder, so the build's folder is never
// written to.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/application.h"
#include "calc/pipe.h"
#include "document/calc_document.h"
#include "exchange/report_export.h"
#include "platform/profile/profile.h"
#include "program_folder_copy.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped program folder (without its executables) with the program opened on it:
// settings, tables and fuels as a start of the program would have them.
class Programmordner {
 public:
  Programmordner() {
    ordner_ = bench_support::KopiereProgrammordner("bench_sample", false).string();
    fs::create_directories(ordner_ + "/tmp");
    fs::permissions(ordner_ + "/tmp", fs::perms::owner_all, fs::perm_options::replace);
    plat::SetProgramFolder(ordner_);
    plat::SetPrivateTempFolder(ordner_ + "/tmp");
    app_ = std::make_unique<CZenthorApp>();
    app_->SetProfileFile();
    plat::FlushProfileCache();
    ok_ = app_->OeffneDatenbank();
    app_->LadeBrennstoffe();
    CRohr::LeseStandardInnenmasse();
  }
  ~Programmordner() {
    app_.reset();
    std::error_code ec;
    fs::remove_all(ordner_, ec);
  }
  Programmordner(const Programmordner&) = delete;
  Programmordner& operator=(const Programmordner&) = delete;

  // A calculated sample of the program folder, freshly opened; null with the reason in `fehler`.
  CZenthorDoc* OeffneBeispiel(std::string& fehler, const std::string& name = "Beispiel.JX1") {
    if (!ok_) {
      fehler = "the shipped tables could not be opened";
      return nullptr;
    }
    if (doc_ != nullptr) app_->CloseDocument(doc_);
    doc_ = app_->OpenDocumentFile(ordner_ + "/" + name, &fehler);
    if (doc_ != nullptr && !doc_->m_bBerechnet) fehler = "the sample document is not calculated";
    return doc_ != nullptr && doc_->m_bBerechnet ? doc_ : nullptr;
  }
  const std::string& Ordner() const { return ordner_; }

 private:
  std::string ordner_;
  std::unique_ptr<CZenthorApp> app_;
  CZenthorDoc* doc_ = nullptr;
  bool ok_ = false;
};

void BM_BeispielBerechnung(benchmark::State& state) {
  Programmordner p;
  std::string fehler;
  CZenthorDoc* doc = p.OeffneBeispiel(fehler);
  if (doc == nullptr) {
    state.SkipWithError(fehler.c_str());
    return;
  }
  for (auto _ : state) {
    doc->m_bBerechnet = 0;
    doc->CalculateSingle();
    benchmark::DoNotOptimize(doc->m_SKopf.GetErgebnisAnzahl());
  }
  if (!doc->m_bBerechnet) state.SkipWithError("the sample no longer calculates");
}
BENCHMARK(BM_BeispielBerechnung)->Unit(benchmark::kMicrosecond);

void BM_BeispielQuerschnittsreihe(benchmark::State& state) {
  Programmordner p;
  std::size_t querschnitte = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string fehler;
    CZenthorDoc* doc = p.OeffneBeispiel(fehler);
    if (doc == nullptr) {
      state.SkipWithError(fehler.c_str());
      break;
    }
    doc->m_bBerechnet = 0;
    doc->m_bQuerschnittReihe = 1;
    state.ResumeTiming();
    doc->CalculateSingle();
    querschnitte = doc->m_arrQuerschnittErgebnisse.size();
    benchmark::DoNotOptimize(querschnitte);
  }
  state.counters["Querschnitte"] = static_cast<double>(querschnitte);
}
BENCHMARK(BM_BeispielQuerschnittsreihe)->Unit(benchmark::kMillisecond);

// The report of a calculated sample of the program folder exported to PDF, again and again.
void MesseBericht(benchmark::State& state, const std::string& name) {
  Programmordner p;
  std::string fehler;
  CZenthorDoc* doc = p.OeffneBeispiel(fehler, name);
  if (doc == nullptr) {
    state.SkipWithError(fehler.c_str());
    return;
  }
  const std::string datei = p.Ordner() + "/" + name + ".pdf";
  for (auto _ : state) {
    if (ExportiereBericht(*doc, "PDF", datei, &fehler) != 0) {
      state.SkipWithError(fehler.c_str());
      break;
    }
  }
}

void BM_BeispielBericht(benchmark::State& state) { MesseBericht(state, "Beispiel.JX1"); }
BENCHMARK(BM_BeispielBericht)->Unit(benchmark::kMillisecond);

void BM_BeispielMehrfachBerechnung(benchmark::State& state) {
  Programmordner p;
  std::string fehler;
  CZenthorDoc* doc = p.OeffneBeispiel(fehler, "BeispielMehrfach.JX3");
  if (doc == nullptr) {
    state.SkipWithError(fehler.c_str());
    return;
  }
  for (auto _ : state) {
    doc->m_bBerechnet = 0;
    doc->RunCalculation();
    benchmark::DoNotOptimize(doc->m_SKopf.m_nStufenIndex[0]);
  }
  if (!doc->m_bBerechnet) state.SkipWithError("the multiple-occupancy sample no longer calculates");
}
BENCHMARK(BM_BeispielMehrfachBerechnung)->Unit(benchmark::kMillisecond);

void BM_BeispielMehrfachBericht(benchmark::State& state) { MesseBericht(state, "BeispielMehrfach.JX3"); }
BENCHMARK(BM_BeispielMehrfachBericht)->Unit(benchmark::kMillisecond);

}  // namespace
