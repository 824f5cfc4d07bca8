// The recomputation after every edit of a tender: the document totals over every section's sum
// run, which prices each of its lines. Goal: 10 sections of 50 lines under 100 µs (and the
// document totals of a 500-line tender well under 0.5 ms). The drawing run at the end of a
// take-over prices every line once more before the sum runs; it is measured beside it. Saving a
// tender of 500 lines and opening it again: under 10 ms. A save waits for two disk syncs (the
// file's content, then its folder entry), which make it durable; on a busy machine most of the
// wall time is the wait for a processor after each sync, not the sync itself.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/profile/profile.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace {

// The tender of the benchmarks: sections of priced lines with supplements and discounts.
void Fuellen(CVELKDoc& doc, int abschnitte, int zeilen) {
  doc.MwstSatz.m_dWert = 19.0;
  doc.Projektrabatt.m_dWert = -2.0;
  for (int s = 0; s < abschnitte; ++s) {
    auto abschnitt = doc.NeuerAbschnitt();
    abschnitt->Nummer.m_nWert = s + 1;
    abschnitt->Rabatt.m_dWert = s % 3 == 0 ? 5.0 : -3.0;
    for (int i = 0; i < zeilen; ++i) {
      auto a = std::make_unique<CVelkArtikel>(&doc);
      a->Bezeichnung1.m_strWert = "Rohr";
      a->EP.m_dWert = 10.0 + i * 1.37;
      a->ListeEUR = a->EP.m_dWert;
      a->ListeDM = a->EP.m_dWert * 1.95583;
      a->Menge.m_dWert = i % 7;
      a->Zuschlag.m_dWert = i % 4;
      a->Rabatt.m_dWert = i % 5 * 2.5;
      a->Rabatt2.m_dWert = i % 3;
      abschnitt->Artikel.push_back(std::move(a));
    }
    doc.Abschnitte.push_back(std::move(abschnitt));
  }
}

void BM_SummenNachEingabe(benchmark::State& state) {
  CVELKApp app;
  CVELKDoc doc(&app);
  Fuellen(doc, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    doc.BerechneSummen();
    benchmark::DoNotOptimize(doc.Abschnitte.front()->Preis.m_dWert);
  }
}
BENCHMARK(BM_SummenNachEingabe)->Args({10, 50})->Unit(benchmark::kMicrosecond);

void BM_Zeichnen(benchmark::State& state) {
  CVELKApp app;
  CVELKDoc doc(&app);
  Fuellen(doc, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    app.Zeichnen(0);
    benchmark::DoNotOptimize(doc.Abschnitte.front()->Preis.m_dWert);
  }
}
BENCHMARK(BM_Zeichnen)->Args({10, 50})->Unit(benchmark::kMicrosecond);

// Saving, opening, or both, of a tender of range(0) sections with range(1) lines each, in a
// temporary folder that also holds the settings the document writes.
void SpeichernOeffnen(benchmark::State& state, bool speichern, bool oeffnen) {
  std::string ordner = (std::filesystem::temp_directory_path() / "velk-bench-XXXXXX").string();
  if (!mkdtemp(ordner.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string altesProfil = plat::GetProfileFile();
  plat::SetProfileFile(ordner + "/velk_qk.INI");
  const std::string pfad = ordner + "/angebot.velk";
  {
    CVELKApp app;
    CVELKDoc doc(&app);
    Fuellen(doc, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (const auto& s : doc.Abschnitte)
      for (auto& a : s->Artikel) {
        a->ArtNr.m_strWert = "DVX 100 0500 0130 01";
        a->Bezeichnung2.m_strWert = "doppelwandig, Edelstahl 1.4404";
      }
    bool gut = doc.OnSaveDocument(pfad);
    for (auto _ : state) {
      if (speichern) gut = gut && doc.OnSaveDocument(pfad);
      if (oeffnen) gut = gut && doc.OnOpenDocument(pfad);
      if (!gut) {
        state.SkipWithError("save or open failed");
        break;
      }
      benchmark::DoNotOptimize(doc.NettoNachRabatt);
    }
  }
  plat::SetProfileFile(altesProfil);
  std::error_code ec;
  std::filesystem::remove_all(ordner, ec);
}

void BM_SpeichernUndOeffnen(benchmark::State& state) { SpeichernOeffnen(state, true, true); }
void BM_Speichern(benchmark::State& state) { SpeichernOeffnen(state, true, false); }
void BM_Oeffnen(benchmark::State& state) { SpeichernOeffnen(state, false, true); }
BENCHMARK(BM_SpeichernUndOeffnen)->Args({10, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Args({10, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Oeffnen)->Args({10, 50})->Unit(benchmark::kMillisecond);

}  // namespace
