// Speed of what a flue-gas temperature edit on the heat-generator page of a multiple occupancy
// costs besides the widgets: the four curve sets go back to the defaults of their kind and take
// the page's temperatures and draughts, then the temperature and the draught diagram of the curve
// page are drawn at their size on the page (240 x 170 pixels each). Goal under 10 ms, so the curve
// page follows every edit at once.
#include <benchmark/benchmark.h>

#include "calc/heat_generator.h"
#include "platform/report/raster.h"
#include "shell/core/diagram_curves.h"

namespace {

namespace rep = plat::report;

void KurvenNachTemperaturEdit(benchmark::State& state) {
  CWaerme w;
  w.m_TwVL.m_dWert = 120.0;
  w.m_TwTL.m_dWert = 80.0;
  w.m_PwVL.m_dWert = 10.0;
  w.m_PwTL.m_dWert = 5.0;
  w.m_MVL.m_dWert = 0.0125;
  w.m_MTL.m_dWert = 0.005;
  w.m_MEW.m_dWert = 0.0125;
  w.m_Teillast.m_nWert = 1;
  w.m_Kennlinie.m_Art.m_nWert = 3;
  CWndDiagKennlinie_WRZ tw(CWndDiagKennlinie_WRZ::Art::TW, 75);
  CWndDiagKennlinie_WRZ pw(CWndDiagKennlinie_WRZ::Art::PW, 75);
  tw.m_pWaerme = &w;
  pw.m_pWaerme = &w;
  double temperatur = 120.0;
  std::size_t pixel = 0;
  for (auto _ : state) {
    temperatur = temperatur >= 180.0 ? 120.0 : temperatur + 1.0;
    w.m_TwVL.m_dWert = temperatur;
    CWRZKennlinie& k = w.m_Kennlinie;
    k.SetWerteStatus(1);
    k.SetVorgaben();
    k.fnWechselEingabe(&k.m_Art);
    k.SetParameter(3, w.m_TwVL.m_dWert);
    k.SetParameter(5, w.m_TwEW.m_dWert);
    k.SetParameter(4, w.m_TwTL.m_dWert);
    k.SetParameter(0, w.m_PwVL.m_dWert);
    k.SetParameter(1, w.m_PwTL.m_dWert);
    k.SetParameter(2, w.m_PwEW.m_dWert);
    for (CWndDiagKennlinie_WRZ* d : {&tw, &pw}) {
      d->BerechneBereich();
      const rep::Image bild =
          rep::RasterizeDrawing([d](rep::Canvas& c, const rep::Rect& r) { d->DrawToDC(c, r, true); }, 240, 170);
      pixel += bild.rgba.size();
    }
    benchmark::DoNotOptimize(pixel);
  }
}
BENCHMARK(KurvenNachTemperaturEdit)->Unit(benchmark::kMillisecond);

}  // namespace
