// The show pass of a page with 60 bound values, which runs after every accepted field change
// (goal: well under 5 ms). Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <memory>
#include <vector>

#include "foundation/quarn_base.h"
#include "foundation/values.h"
#include "uilib/parsed_edit.h"
#include "uilib/quarn_dialog.h"

namespace {

class CBenchDaten : public CQUARNBase {
 public:
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 1; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override { return topic; }
  int fnPlausi(std::string*, CFehlerListe*) override { return 0; }
  std::string topic = "BENCH";
};

class CBenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

void BM_ShowPass60(benchmark::State& state) {
  CBenchDaten daten;
  CQUARNDialog dlg(0, nullptr, &daten, 0);
  auto* sizer = new wxGridSizer(6);
  std::vector<std::unique_ptr<CWDouble>> werte;
  for (int i = 0; i < 60; ++i) {
    auto w = std::make_unique<CWDouble>();
    w->Init(static_cast<std::uint16_t>(1000 + i), 0, 0, 0x0F, CWerte::EING_DOUBLE, 0x0200, 0x0200, 0, 0, 0, 0, 0);
    w->m_dWert = 12.5 + i;
    auto* edit = new CParsedEdit(&dlg, 1000 + i);
    sizer->Add(edit);
    edit->BindeWert(w.get());
    dlg.AddWert(w.get());
    werte.push_back(std::move(w));
  }
  dlg.SetSizerAndFit(sizer);
  dlg.Show();
  for (auto _ : state) {
    for (auto& w : werte) w->m_dWert += 1;
    benchmark::DoNotOptimize(dlg.UpdateData(0));
  }
  dlg.Hide();
}
BENCHMARK(BM_ShowPass60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new CBenchApp);
  if (!wxEntryStart(argc, argv)) return 1;
  // The toolkit's messages go to the error output: a message box would wait for a click at the
  // clean-up, and the benchmark would never end (the dialog without a template logs one).
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxTheApp->CallOnInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
