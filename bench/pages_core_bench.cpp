// Speed of the occupancy sketch of the set-up pages: eight heat generators in three occupancies
// (a cascade, a collector and a double connection, the wide layout), all numbers drawn, on a canvas
// that records every call as the screen's would receive it. Goal under 2 ms, so the sketch follows
// every change of the occupancy table at once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pages/core/occupancy_sketch_drawing.h"

namespace {

namespace rep = plat::report;

// Keeps every call with the state it was made in.
class Aufzeichnung : public rep::Canvas {
 public:
  struct Aufruf {
    int art;
    std::vector<rep::Point> punkte;
    rep::Rect rect;
    std::string text;
    rep::Pen pen;
    rep::Brush pinsel;
  };
  void Save() override { stapel_.push_back({stift_, pinsel_}); }
  void Restore() override {
    if (stapel_.empty()) return;
    stift_ = stapel_.back().first;
    pinsel_ = stapel_.back().second;
    stapel_.pop_back();
  }
  void SetPen(const rep::Pen& p) override { stift_ = p; }
  void SetBrush(const rep::Brush& b) override { pinsel_ = b; }
  void SetFont(const rep::Font&) override {}
  void SetTextColour(rep::Colour) override {}
  void ClipTo(const rep::Rect& r) override { Neu(0).rect = r; }
  void DrawLine(rep::Point a, rep::Point b) override { Neu(1).punkte = {a, b}; }
  void DrawPolyline(const std::vector<rep::Point>& p) override { Neu(2).punkte = p; }
  void DrawPolygon(const std::vector<rep::Point>& p) override { Neu(3).punkte = p; }
  void DrawRectangle(const rep::Rect& r) override { Neu(4).rect = r; }
  void DrawEllipse(const rep::Rect& r) override { Neu(5).rect = r; }
  void DrawText(std::string_view t, rep::Point at, int) override {
    Aufruf& a = Neu(6);
    a.text = std::string(t);
    a.punkte = {at};
  }
  rep::TextExtent MeasureText(std::string_view t) override { return {double(t.size()) * 10, 16, 13, 3}; }
  void DrawImage(const rep::Image&, const rep::Rect& r) override { Neu(7).rect = r; }
  void InvertRectangle(const rep::Rect& r) override { Neu(8).rect = r; }
  std::vector<Aufruf> aufrufe;

 private:
  Aufruf& Neu(int art) {
    aufrufe.push_back({art, {}, {}, {}, stift_, pinsel_});
    return aufrufe.back();
  }
  rep::Pen stift_;
  rep::Brush pinsel_;
  std::vector<std::pair<rep::Pen, rep::Brush>> stapel_;
};

void BM_OccupancySketchEightHeatGenerators(benchmark::State& state) {
  CAufBauE aufbau;
  const int waerme[] = {4, 3, 1};
  const int anschluss[] = {0, 1, 2};
  aufbau.m_Belegungen.m_nWert = 3;
  for (std::size_t i = 0; i < 3; ++i) {
    aufbau.m_AnzWaerme[i].m_nWert = waerme[i];
    aufbau.m_Anschluss[i].m_nWert = anschluss[i];
  }
  aufbau.m_AbsSchorn.m_nWert = 2;
  std::size_t aufrufe = 0;
  for (auto _ : state) {
    Aufzeichnung c;
    pages::DrawOccupancySketch(aufbau, c, 300, 260, 1 | 2 | 4);
    aufrufe = c.aufrufe.size();
    benchmark::DoNotOptimize(c.aufrufe.data());
  }
  if (aufbau.m_Rechtecke.size() != 8) state.SkipWithError("not eight heat generators drawn");
  state.counters["Aufrufe"] = static_cast<double>(aufrufe);
}
BENCHMARK(BM_OccupancySketchEightHeatGenerators)->Unit(benchmark::kMicrosecond);

}  // namespace
