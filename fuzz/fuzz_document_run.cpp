// Arbitrary bytes loaded as a calculation document and then used the whole way: structure
// building, calculation and the summary of the report, on the build's sample tables. A document
// is refused or calculated; a requirement counted as met always rests on finite values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/application.h"
#include "document/calc_document.h"
#include "fuzz_folder.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace {
CZenthorApp* g_app = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const fuzzsupport::FuzzFolder folder("docrun");
  const std::string& tmpl = folder.Path();
  plat::SetProgramFolder(QK_FUZZ_PROGRAM_DIR);
  plat::SetPrivateTempFolder(tmpl);
  static CZenthorApp app;
  g_app = &app;
  app.SetProfileFile();
  app.OeffneDatenbank();
  app.LadeBrennstoffe();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CZenthorDoc* doc = g_app->OnFileNew();
  if (doc == nullptr) return 0;
  {
    try {
      doc->LadeBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
      doc->m_bBerechnet = 0;
      doc->OnBerechnung();
      (void)ErgebnisZusammenfassung(*doc);
    } catch (const std::exception&) {
      // a refused document or a typed refusal of the run is an outcome, not a fault
    }
    const CSKopf& kopf = doc->m_SKopf;
    for (int i = 0; i < kopf.GetErgebnisAnzahl(); ++i) {
      const CErgebnis& r = kopf.GetErgebnis(i);
      if (r.IstDruckErfuellt() && !(std::isfinite(r.Pz) && std::isfinite(r.Pze))) std::abort();
      if (r.IstTemperaturErfuellt() && !(std::isfinite(r.Tiob) && std::isfinite(r.Tg))) std::abort();
    }
  }
  g_app->CloseDocument(doc);
  CZenthorDoc::LoescheCrashKopie();
  return 0;
}
