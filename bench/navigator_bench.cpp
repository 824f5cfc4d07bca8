// Speed of the installation schematic in the main view. Goals on a quiet developer machine:
//   BM_SchemaBeispielHauptansicht  the bundled sample's schematic drawn onto the paint surface
//                                  of a 1280 × 1024 main view, under 5 ms;
//   BM_MehrfachHauptansicht        a redraw of a multiple occupancy of eight heat generators in
//                                  the same view, under 16 ms (one frame);
//   BM_MehrfachHover               the hover hit test of a mouse position on it, under 20 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/calc_document.h"
#include "platform/report/raster.h"
#include "samples/run_installations.h"
#include "shell/core/navigator_drawing.h"

namespace {

namespace rep = plat::report;

// A window's paint surface of 1280 × 1024 pixels: each repaint clears it and draws the schematic.
class Fenster {
 public:
  Fenster() : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 1024)), cr_(cairo_create(s_)) {}
  ~Fenster() {
    cairo_destroy(cr_);
    cairo_surface_destroy(s_);
  }
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;
  void Zeichne(const rep::Drawing& d) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    rep::DrawOnCairo(d, cr_, {0, 0, 1280, 1024});
    cairo_surface_flush(s_);
  }

 private:
  cairo_surface_t* s_;
  cairo_t* cr_;
};

void BM_SchemaBeispielHauptansicht(benchmark::State& state) {
  CZenthorDoc doc(CZenthorDoc::Art::Kopie);
  doc.OnOpenDocument(std::string(QK_PROGRAM_DIR) + "/Beispiel.JX1");
  if (!doc.m_pNavigator) {
    state.SkipWithError("the sample has no schematic");
    return;
  }
  CNavigate& w = *doc.m_pNavigator;
  Fenster f;
  for (auto _ : state) {
    f.Zeichne([&](rep::Canvas& c, const rep::Rect& r) {
      nav::DrawOnView(w, doc, c, int(r.Width()), int(r.Height()), nav::Ort::Hauptansicht);
    });
  }
}
BENCHMARK(BM_SchemaBeispielHauptansicht)->Unit(benchmark::kMillisecond);

// Eight heat generators on four storeys.
std::unique_ptr<CZenthorDoc> AchtGeraete() {
  auto doc = run_support::BaueMehrfachBelegt({2, 2, 2, 2});
  return doc;
}

void BM_MehrfachHauptansicht(benchmark::State& state) {
  auto doc = AchtGeraete();
  CNavigate& k = *doc->m_pNavigator;
  Fenster f;
  for (auto _ : state) {
    f.Zeichne([&](rep::Canvas& c, const rep::Rect& r) {
      nav::DrawOnViewMulti(k, *doc, c, int(r.Width()), int(r.Height()), nav::Ort::Hauptansicht);
    });
  }
}
BENCHMARK(BM_MehrfachHauptansicht)->Unit(benchmark::kMillisecond);

void BM_MehrfachHover(benchmark::State& state) {
  auto doc = AchtGeraete();
  CNavigate& k = *doc->m_pNavigator;
  rep::RasterizeDrawing(
      [&](rep::Canvas& c, const rep::Rect& r) {
        nav::DrawOnViewMulti(k, *doc, c, int(r.Width()), int(r.Height()), nav::Ort::Hauptansicht);
      },
      1280, 1024);
  const int e = nav::AusdehnungMehrfach(int(k.m_arrBelegungWrz.size()));
  int i = 0;
  for (auto _ : state) {
    // Points sweeping across the view, as a moving mouse gives them.
    const int x = (i * 37) % 1280, y = (i * 53) % 1024;
    ++i;
    const auto p = nav::ClientToNavPointMulti(e, 1280, 1024, x, y);
    int versatz = -200;
    const CNavPosM* m = p ? k.HitTestList(p->x, p->y, versatz) : nullptr;
    std::string prompt = m ? nav::Prompt(*m) : std::string();
    benchmark::DoNotOptimize(prompt.data());
  }
}
BENCHMARK(BM_MehrfachHover)->Unit(benchmark::kMicrosecond);

}  // namespace
