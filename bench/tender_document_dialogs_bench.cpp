// Speed of the tender document's dialogs with windows. Goals: the footer library opened on 2,000
// stored texts, its list filled and sorted, under 150 ms; a section of 100 lines copied and shown
// on the section page under 16 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/tab_office.h"
#include "platform/dbase/dbase.h"
#include "platform/text/text.h"
#include "tender/model/article_line.h"
#include "tender/model/document_commands.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/footer_library.h"
#include "tender/ui/footer_library_dialog.h"
#include "tender/ui/section_page.h"

namespace {

class CBenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// A private folder removed when the program ends.
struct BenchFolder {
  std::string dir;
  BenchFolder() {
    char pattern[] = "/tmp/document-dialogs-bench-XXXXXX";
    const char* d = ::mkdtemp(pattern);
    dir = d ? d : "/tmp";
  }
  ~BenchFolder() {
    std::error_code ec;
    if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
  }
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

plat::dbase::Context& Ctx() {
  static plat::dbase::Context ctx;
  static const bool quiet = (ctx.SetMessageHook([](int, const std::string&) {}), true);
  (void)quiet;
  return ctx;
}

// 2,000 footer texts under codes in no order, each of two lines.
CTabBemerkung& Fusstexte() {
  static std::unique_ptr<CTabBemerkung> tab = [] {
    auto t = std::make_unique<CTabBemerkung>(Ctx(), Folder().dir + "/BEMERKUN");
    for (int i = 0; i < 2000; ++i) {
      const int n = (i * 7919) % 2000;
      velk::SpeichereFusstext(
          *t, plat::Format("F%05d", n),
          plat::Format("Zahlbar innerhalb von %d Tagen ohne Abzug.\r\nLieferung frei Baustelle %d.", 10 + n % 30, n),
          0);
    }
    return t;
  }();
  return *tab;
}

void BM_FussbibliothekOeffnen(benchmark::State& state) {
  CTabBemerkung& tab = Fusstexte();
  for (auto _ : state) {
    auto* dlg = new CDlgFussDBV2(nullptr, tab);
    benchmark::DoNotOptimize(dlg);
    state.PauseTiming();
    delete dlg;  // no event loop runs here to delete it later
    state.ResumeTiming();
  }
  state.counters["texte"] = static_cast<double>(velk::FussEintraege(tab).size());
}
BENCHMARK(BM_FussbibliothekOeffnen)->Unit(benchmark::kMillisecond);

// A tender whose first section holds 100 priced lines, shown on a section page in a frame.
void BM_AbschnittKopierenUndZeigen(benchmark::State& state) {
  CVELKDoc doc;
  doc.DeleteAbschnitte();
  doc.OnAbschnittHinzufuegen();
  CVelkAbschnitt& quelle = *doc.Abschnitte.front();
  quelle.DeleteArtList();  // a new section may come with lines of its own
  quelle.Bezeichnung.m_strWert = "Abgasanlage";
  for (int i = 0; i < 100; ++i) {
    auto z = quelle.NeueZeile();
    z->ArtNr.m_strWert = plat::Format("BX- 110 %04d 0130 00", i);
    z->Bezeichnung1.m_strWert = plat::Format("Rohrelement %d mm", 250 + i);
    z->Menge.m_dWert = 1 + i % 4;
    z->EP.m_dWert = 20.0 + i;
    quelle.Anhaengen(std::move(z));
  }
  quelle.GetSumme();
  auto* frame = new wxFrame(nullptr, wxID_ANY, "VELK", wxDefaultPosition, wxSize(1000, 700));
  auto* seite = new CDlgPageAbschnitte(frame, doc);
  frame->Show();
  const std::size_t abschnitte = doc.Abschnitte.size();
  for (auto _ : state) {
    doc.AktAbschnitt = &quelle;
    doc.OnAbschnittKopieren({true, 1});
    seite->ZeigeAbschnitt(doc.Abschnitte.back().get());
    seite->Update();
    state.PauseTiming();
    seite->ZeigeAbschnitt(&quelle);
    while (doc.Abschnitte.size() > abschnitte) doc.Abschnitte.pop_back();
    state.ResumeTiming();
  }
  doc.AktAbschnitt = &quelle;
  state.counters["zeilen"] = static_cast<double>(quelle.Artikel.size());
  state.counters["abschnitte"] = static_cast<double>(doc.Abschnitte.size());
  delete frame;  // before `doc`, which its page refers to
}
BENCHMARK(BM_AbschnittKopierenUndZeigen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new CBenchApp);
  if (!wxEntryStart(argc, argv)) return 1;
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxTheApp->CallOnInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
