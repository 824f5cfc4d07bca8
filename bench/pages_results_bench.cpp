// Speed of two pieces of the result pages:
// - the pressure measure page's sketch with eight heat generators and the chosen one highlighted,
//   drawn on a canvas that counts its calls: goal under 2 ms, so a click redraws at once;
// - the start cross-section list from the shipped cross-section table (a system with rows) and
//   from a free list of 500 entries (a system without rows): goal under 20 ms, so the dialog opens
//   without a wait.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/tab_product_systems.h"
#include "pages/core/measure_rules.h"
#include "pages/core/start_cross_section.h"
#include "platform/dbase/dbase.h"

namespace {

namespace rep = plat::report;

class Zaehler : public rep::Canvas {
 public:
  void Save() override {}
  void Restore() override {}
  void SetPen(const rep::Pen&) override {}
  void SetBrush(const rep::Brush&) override {}
  void SetFont(const rep::Font&) override {}
  void SetTextColour(rep::Colour) override {}
  void ClipTo(const rep::Rect&) override {}
  void DrawLine(rep::Point, rep::Point) override { ++n; }
  void DrawPolyline(const std::vector<rep::Point>& p) override { n += p.size(); }
  void DrawPolygon(const std::vector<rep::Point>& p) override { n += p.size(); }
  void DrawRectangle(const rep::Rect&) override { ++n; }
  void DrawEllipse(const rep::Rect&) override { ++n; }
  void DrawText(std::string_view t, rep::Point, int) override { n += t.size(); }
  rep::TextExtent MeasureText(std::string_view t) override { return {double(t.size()) * 10, 16, 13, 3}; }
  void DrawImage(const rep::Image&, const rep::Rect&) override { ++n; }
  void InvertRectangle(const rep::Rect&) override { ++n; }
  std::size_t n = 0;
};

void BM_PressurePageSketchEightGeneratorsHighlighted(benchmark::State& state) {
  CAufBauE aufbau;
  const int waerme[] = {4, 3, 1};
  aufbau.m_Belegungen.m_nWert = 3;
  for (std::size_t i = 0; i < 3; ++i) aufbau.m_AnzWaerme[i].m_nWert = waerme[i];
  CSkizzenRechteck r;
  for (auto _ : state) {
    Zaehler c;
    r = pages::DrawMassnahmeSkizze(aufbau, c, 300, 260, 2, 3);
    benchmark::DoNotOptimize(c.n);
  }
  if (aufbau.m_Rechtecke.size() != 8 || r.m_nPlatz != 3) state.SkipWithError("not eight generators with 2.3 marked");
}
BENCHMARK(BM_PressurePageSketchEightGeneratorsHighlighted)->Unit(benchmark::kMicrosecond);

void BM_StartCrossSectionShippedTable(benchmark::State& state) {
  plat::dbase::Context ctx;
  CTabQuerschn tabelle(ctx, std::string(QK_PROGRAM_DIR) + "/daten/QUERSCHN");
  if (!tabelle.IsOpen() || tabelle.Top() != 0) {
    state.SkipWithError("the shipped cross-section table is missing");
    return;
  }
  const long system = tabelle.m_SYSNR.Long();
  const int form = tabelle.m_QFORM.Int();
  std::size_t n = 0;
  for (auto _ : state) {
    const auto eintraege = pages::StartEintraege(&tabelle, system, form, "");
    n = eintraege.size();
    benchmark::DoNotOptimize(pages::EmpfohlenerStart(eintraege, 0.05));
  }
  state.counters["Eintraege"] = static_cast<double>(n);
}
BENCHMARK(BM_StartCrossSectionShippedTable)->Unit(benchmark::kMillisecond);

void BM_StartCrossSectionFreeList500(benchmark::State& state) {
  plat::dbase::Context ctx;
  CTabQuerschn tabelle(ctx, std::string(QK_PROGRAM_DIR) + "/daten/QUERSCHN");
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("bench_start_" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const std::string datei = (ordner / "INNENTAB.INI").string();
  {
    std::ofstream aus(datei);
    aus << "[INNENTAB]\n";
    for (int i = 1; i <= 500; ++i) aus << "O" << i << "=" << 0.1 + i * 0.001 << "x" << 0.15 + i * 0.001 << "\n";
  }
  std::size_t n = 0;
  for (auto _ : state) {
    // A system without rows in the table falls back to the free list (its rectangular entries).
    const auto eintraege = pages::StartEintraege(tabelle.IsOpen() ? &tabelle : nullptr, 999999, 2, datei);
    n = eintraege.size();
    benchmark::DoNotOptimize(pages::EmpfohlenerStart(eintraege, 0.05));
  }
  std::filesystem::remove_all(ordner);
  if (n != 500) state.SkipWithError("not the 500 entries of the free list");
  state.counters["Eintraege"] = static_cast<double>(n);
}
BENCHMARK(BM_StartCrossSectionFreeList500)->Unit(benchmark::kMillisecond);

}  // namespace
