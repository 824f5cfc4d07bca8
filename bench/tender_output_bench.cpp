// Output of a 500-line tender. Goals: the GAEB 90 export (phase 83, file text built in memory)
// under 5 ms; the PDF export of the offer under 150 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender/exchange/print/velk_print.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace {

// 10 sections of 50 priced lines with designations of two lines.
void Fuellen(CVELKDoc& doc) {
  doc.MwstSatz.m_dWert = 19.0;
  doc.Projekt.ProjektNr.m_strWert = "P-2026-500";
  doc.Bemerkungen.m_strWert = "Angebot zu @PRJNR@\r\nLieferung frei Baustelle";
  for (int s = 0; s < 10; ++s) {
    auto abschnitt = doc.NeuerAbschnitt();
    abschnitt->Nummer.m_nWert = s + 1;
    abschnitt->Bezeichnung.m_strWert = plat::Format("Abgasanlage %d", s + 1);
    abschnitt->SysText.m_strWert = "Kervo DW";
    abschnitt->Durchm.m_nWert = 130;
    for (int i = 0; i < 50; ++i) {
      auto a = std::make_unique<CVelkArtikel>(&doc);
      a->PosNr.m_nWert = i + 1;
      a->ArtNr.m_strWert = plat::Format("KD-%03d", i);
      a->Bezeichnung1.m_strWert = "Rohrelement doppelwandig Edelstahl mit Klemmband und Dichtung";
      a->Bezeichnung2.m_strWert = "für Feuerstätten bis 400 °C";
      // Unit prices rise from 10.00 in the first line of a section to 10.0 + 49 * 1.37 = 77.13 in
      // the last; both list prices take the same value.
      a->EP.m_dWert = 10.0 + i * 1.37;
      a->ListeEUR = a->EP.m_dWert;
      a->KatalogEUR = a->EP.m_dWert;
      // Quantities run through 1 to 7 and discounts through 0, 2.5, 5, 7.5 and 10, so line i = 8
      // has quantity 2 and discount 7.5. A pair comes back only after 35 lines.
      a->Menge.m_dWert = 1 + i % 7;
      a->Rabatt.m_dWert = i % 5 * 2.5;
      abschnitt->Artikel.push_back(std::move(a));
    }
    doc.Abschnitte.push_back(std::move(abschnitt));
  }
  // Runs once, after the last section is in, so the totals cover the whole tender and their cost
  // stays outside the timed loops.
  doc.BerechneSummen();
}

void BM_GaebExport500(benchmark::State& state) {
  CVELKApp app;
  CVELKDoc doc(&app);
  Fuellen(doc);
  for (auto _ : state) {
    // A new exporter for each pass: its construction is timed, and no pass starts with text left
    // by the one before.
    CGaebExport e;
    e.m_bOEM = true;
    benchmark::DoNotOptimize(e.Erzeuge(83, doc));
  }
}
BENCHMARK(BM_GaebExport500)->Unit(benchmark::kMillisecond);

void BM_PdfAngebot500(benchmark::State& state) {
  plat::SetProgramFolder(QK_PROGRAM_DIR);
  // A message is written to the error output and gets its default answer, so the run never waits
  // for a click.
  SetMessageBoxHandler([](const std::string& text, const std::string&, unsigned type) {
    fprintf(stderr, "%s\n", text.c_str());
    return DefaultMessageBoxAnswer(type);
  });
  CVELKApp app;
  CVELKDoc doc(&app);
  Fuellen(doc);
  doc.Artikelpreise = 1;
  const std::string ordner = plat::PrivateTempFolder();
  // The process id keeps runs at the same time apart. The name is the same in each pass, so one
  // unlink after the loop is enough.
  const std::string name = plat::Format("bench-%d.pdf", static_cast<int>(::getpid()));
  for (auto _ : state) {
    CVelkPrint druck(nullptr, "");
    if (druck.Drucken(CVelkPrint::kExport, doc, "PDF", name, ordner) != 0) state.SkipWithError("export failed");
  }
  ::unlink((ordner + "/" + name).c_str());
}
BENCHMARK(BM_PdfAngebot500)->Unit(benchmark::kMillisecond);

}  // namespace
