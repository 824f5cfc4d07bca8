// Speed of the report layer on a long calculation report: laying out 500 result lines on the
// example form (print loop with the page-full protocol, preview target), and writing the pages
// as PDF and as JPEG. Goal: the layout of 500 lines under 100 ms, so printing never feels slow.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/report/report.h"
#include "platform/text/text.h"

namespace {

using namespace plat::report;

const std::string kForm = std::string(QK_SOURCE_DIR) + "/resources/forms/example_report.lst";

void PrintLines(Job& job, int lines) {
  job.DefineVariable("AnwName1", "Muster GmbH");
  job.DefineVariable("Kopfdruck", "1", ValueKind::Boolean);
  job.DefineVariable("PrNr", "2024-017");
  if (job.PrintStart(kForm, Destination::Preview) != kOk) return;
  job.Print();
  for (int i = 1; i <= lines; ++i) {
    job.DefineField("InfoFlag", i % 20 == 1 ? "1" : "0", ValueKind::Number);
    job.DefineField("Info1", plat::Format("Gruppe %d", i / 20 + 1));
    job.DefineField("Bezeichnung", plat::Format("Position %d mit Text", i));
    job.DefineField("Einheit", "Pa");
    job.DefineField("Wert1", plat::Format("%d,5", i));
    while (job.PrintFields() == kPageFull) job.Print();
  }
  while (job.PrintFieldsEnd() == kPageFull) {
  }
  job.PrintEnd();
}

void BM_LayOut500Lines(benchmark::State& state) {
  for (auto _ : state) {
    Job job;
    PrintLines(job, 500);
    benchmark::DoNotOptimize(job.PageCount());
  }
}
BENCHMARK(BM_LayOut500Lines)->Unit(benchmark::kMillisecond);

void BM_WritePdf500Lines(benchmark::State& state) {
  Job job;
  PrintLines(job, 500);
  const std::string file = "/tmp/report-bench-" + std::to_string(::getpid()) + ".pdf";
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(job.Pages()->WritePdf(file, &error));
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_WritePdf500Lines)->Unit(benchmark::kMillisecond);

void BM_RenderPage150Dpi(benchmark::State& state) {
  Job job;
  PrintLines(job, 60);
  for (auto _ : state) benchmark::DoNotOptimize(job.Pages()->RenderPage(0, 150 / 25.4));
}
BENCHMARK(BM_RenderPage150Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
