// Speed of the shell's own drawings. The fan diagram runs both queries of the sample fan table
// (the range over the manufacturer's fans in VOLMAX order, then their curves) and draws axes,
// curves and legend onto a report page: goal under 10 ms, so the fan page redraws at once. The
// value balloon is filled from a fan module and placed: goal under 0.5 ms, so it follows the mouse.
#include <benchmark/benchmark.h>

#include "calc/fan.h"
#include "foundation/tab_fans.h"
#include "platform/dbase/dbase.h"
#include "platform/report/report.h"
#include "shell/core/diagram_curves.h"
#include "shell/core/value_balloon.h"

namespace {

// Records nothing: the benchmark measures the diagram's own work, and a canvas that keeps calls.
class LeereCanvas : public plat::report::Canvas {
 public:
  void Save() override {}
  void Restore() override {}
  void SetPen(const plat::report::Pen&) override {}
  void SetBrush(const plat::report::Brush&) override {}
  void SetFont(const plat::report::Font&) override {}
  void SetTextColour(plat::report::Colour) override {}
  void ClipTo(const plat::report::Rect&) override {}
  void DrawLine(plat::report::Point, plat::report::Point) override { ++n; }
  void DrawPolyline(const std::vector<plat::report::Point>& p) override { n += p.size(); }
  void DrawPolygon(const std::vector<plat::report::Point>& p) override { n += p.size(); }
  void DrawRectangle(const plat::report::Rect&) override { ++n; }
  void DrawEllipse(const plat::report::Rect&) override { ++n; }
  void DrawText(std::string_view t, plat::report::Point, int) override { n += t.size(); }
  plat::report::TextExtent MeasureText(std::string_view t) override { return {double(t.size()) * 20, 35, 28, 7}; }
  void DrawImage(const plat::report::Image&, const plat::report::Rect&) override { ++n; }
  void InvertRectangle(const plat::report::Rect&) override { ++n; }
  std::size_t n = 0;
};

void BM_FanDiagramWithTheSampleTable(benchmark::State& state) {
  plat::dbase::Context ctx;
  CTabSauger tabelle(ctx, std::string(QK_PROGRAM_DIR) + "/daten/SAUGER");
  if (!tabelle.IsOpen()) {
    state.SkipWithError("the sample fan table is missing");
    return;
  }
  CWndDiagSauger d;
  d.m_pTabelle = &tabelle;
  d.m_nHersteller = 601;
  d.m_nEinsatz = 0xFF;
  d.m_dVolumen = 150;
  d.m_dDruck = 40;
  LeereCanvas c;
  for (auto _ : state) {
    d.DrawToDC(c, {0, 0, 1400, 1250});
    benchmark::DoNotOptimize(c.n);
  }
}
BENCHMARK(BM_FanDiagramWithTheSampleTable)->Unit(benchmark::kMillisecond);

void BM_BalloonFilledAndPlaced(benchmark::State& state) {
  CSauger modul;
  modul.m_V.m_dWert = 212.1;
  modul.m_PZ.m_dWert = 87.05;
  CWndWerteInfo b;
  for (auto _ : state) {
    b.Zeige(modul, 200, 222, 0, {400, 550, 600, 500}, 3, 1250, 1250, 1000, 800);
    benchmark::DoNotOptimize(b.m_Rechteck);
  }
}
BENCHMARK(BM_BalloonFilledAndPlaced)->Unit(benchmark::kMicrosecond);

}  // namespace
