// The window-free work of the tender list view: painting the visible rows of a long section onto
// an image and onto a kept surface as the grid does (goal: 14 rows of a 500-line section under
// 2 ms), and what a diameter change does to a section's lines apart from the catalogue search
// (keeping the lines, naming what cannot be carried, carrying the quantities over).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/report/raster.h"
#include "tender/model/section.h"
#include "tender/ui/core/row_painter.h"
#include "tender/ui/core/section_change.h"

namespace {

std::unique_ptr<CVelkAbschnitt> Abschnitt(int zeilen, int durchm) {
  auto a = std::make_unique<CVelkAbschnitt>(nullptr);
  for (int i = 0; i < zeilen; ++i) {
    auto z = a->NeueZeile();
    char nummer[32];
    std::snprintf(nummer, sizeof nummer, "DV- %03d %04d %04d 00", 100 + i % 900, i, durchm + (i % 3 == 0 ? 60 : 0));
    z->ArtNr.m_strWert = nummer;
    z->Bezeichnung1.m_strWert = "Rohrelement " + std::to_string(i) + " mm";
    z->Menge.m_dWert = i % 4 == 0 ? 2 : 0;
    z->EP.m_dWert = 40.5 + i;
    z->CalcPreise();
    a->Anhaengen(std::move(z));
  }
  return a;
}

// The cells of an article line as the row editor lays them out.
const std::vector<velkui::CZelle>& Zellen() {
  static const std::vector<velkui::CZelle> zellen = {
      {1024, velkui::CZelle::Art::Text, {24, 1, 48, 21}, ""},
      {1022, velkui::CZelle::Art::Text, {48, 1, 198, 21}, ""},
      {1008, velkui::CZelle::Art::Text, {286, 1, 550, 21}, ""},
      {1011, velkui::CZelle::Art::Text, {550, 1, 594, 21}, ""},
      {1010, velkui::CZelle::Art::Text, {594, 1, 618, 21}, ""},
      {1021, velkui::CZelle::Art::Text, {688, 1, 731, 21}, ""},
      {1087, velkui::CZelle::Art::Knopf, {731, 1, 745, 21}, "A"},
  };
  return zellen;
}

// The 14 rows from row 240 of a scrolled section, as the grid paints them.
void MaleZeilen(plat::report::Canvas& canvas, const CVelkAbschnitt& abschnitt) {
  plat::report::Font schrift;
  schrift.face = "Liberation Sans";
  schrift.height = 12;
  const int erste = 240;
  for (int i = 0; i < 14; ++i) {
    CVelkArtikel* zeile = abschnitt.Artikel[static_cast<std::size_t>(erste + i)].Gemeinsam();
    velkui::ZeichneZeile(canvas, Zellen(), i * 22.0, velkui::ZeilenFarbe(i == 3, false), schrift, [zeile](int id) {
      std::string text;
      return zeile->GetValue(id, text) != 0 ? text : std::string();
    });
  }
}

// Onto a new image each time, read back as pixels.
void BM_ZeilenMalen(benchmark::State& state) {
  const auto abschnitt = Abschnitt(500, 130);
  for (auto _ : state) {
    const plat::report::Image bild = plat::report::RasterizeDrawing(
        [&](plat::report::Canvas& canvas, const plat::report::Rect&) { MaleZeilen(canvas, *abschnitt); }, 760, 14 * 22);
    benchmark::DoNotOptimize(bild.rgba.data());
  }
}
BENCHMARK(BM_ZeilenMalen)->Unit(benchmark::kMillisecond);

// Onto the surface the window keeps, as the grid's paint does: the painter's own work.
void BM_ZeilenMalenAufFlaeche(benchmark::State& state) {
  const auto abschnitt = Abschnitt(500, 130);
  cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 760, 14 * 22);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(flaeche);
    plat::report::DrawOnCairo(
        [&](plat::report::Canvas& canvas, const plat::report::Rect&) { MaleZeilen(canvas, *abschnitt); }, cr,
        {0, 0, 760, 14 * 22});
    cairo_destroy(cr);
    cairo_surface_flush(flaeche);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(flaeche));
  }
  cairo_surface_destroy(flaeche);
}
BENCHMARK(BM_ZeilenMalenAufFlaeche)->Unit(benchmark::kMillisecond);

void BM_DurchmesserWechselOhneSuche(benchmark::State& state) {
  const auto alt = Abschnitt(static_cast<int>(state.range(0)), 130);
  const velkui::CGroessenRegeln regeln{{"DV- 840 0200"}, {}};
  for (auto _ : state) {
    state.PauseTiming();
    auto neu = Abschnitt(static_cast<int>(state.range(0)), 150);
    std::vector<std::string> nummern;
    for (const auto& p : neu->Artikel) nummern.push_back(p->ArtNr.m_strWert);
    state.ResumeTiming();
    const auto gemerkt = velkui::ZeilenMerken(*alt);
    benchmark::DoNotOptimize(velkui::NichtUebertragbar(gemerkt, nummern, 130, 150, regeln));
    benchmark::DoNotOptimize(velkui::ApplyDurchmesser(gemerkt, *neu, 130, 150, regeln));
  }
}
BENCHMARK(BM_DurchmesserWechselOhneSuche)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
