// Arbitrary bytes as a partner request, run the whole way: request -> installation structure ->
// calculation -> verdict, on the build's sample tables. Every outcome is a refused request or a
// verdict; a requirement counted as met always rests on finite values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/application.h"
#include "document/calc_document.h"
#include "exchange/batch_run.h"
#include "exchange/exchange_modes.h"
#include "fuzz_folder.h"
#include "platform/profile/profile.h"

namespace {

CZenthorApp* g_app = nullptr;
std::string g_ordner;

bool Endlich(std::initializer_list<double> werte) {
  for (double w : werte)
    if (!std::isfinite(w)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const fuzzsupport::FuzzFolder folder("partner");
  const std::string& tmpl = folder.Path();
  g_ordner = tmpl;
  plat::SetProgramFolder(QK_FUZZ_PROGRAM_DIR);
  plat::SetPrivateTempFolder(g_ordner);
  static CZenthorApp app;
  g_app = &app;
  app.SetProfileFile();
  app.OeffneDatenbank();
  app.LadeBrennstoffe();
  CAustauschModus& modus = AustauschModus();
  modus.partner = 1;
  modus.partnerEin = g_ordner + "/anfrage.txt";
  modus.partnerAus = g_ordner + "/antwort.txt";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(AustauschModus().partnerEin.c_str(), "wb");
  if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
  CZenthorDoc* doc = g_app->OnFileNew();
  if (doc == nullptr) return 0;
  {
    doc->GetGrunddaten().m_nEingabeStatus = 1;
    try {
      if (RunBatch(*doc)) doc->OnBerechnung();
    } catch (const std::exception&) {
      // a typed refusal of the run is an outcome, not a fault
    }
    const CSKopf& kopf = doc->m_SKopf;
    for (int i = 0; i < kopf.GetErgebnisAnzahl(); ++i) {
      const CErgebnis& r = kopf.GetErgebnis(i);
      if (r.IstDruckErfuellt() && !Endlich({r.Pz, r.Pze})) std::abort();
      if (r.IstTemperaturErfuellt() && !Endlich({r.Tiob, r.Tg})) std::abort();
    }
  }
  g_app->CloseDocument(doc);
  CZenthorDoc::LoescheCrashKopie();
  return 0;
}
