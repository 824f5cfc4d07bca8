// Arbitrary bytes as a tender file: when it reads, its GAEB 90 export in every phase and character
// set is either refused or consists of records of exactly 80 printable characters and CR LF with
// running numbers; and its offer exports to PDF without fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/ui_hooks.h"
#include "fuzz_folder.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender/exchange/print/velk_print.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace {

void PruefeGaeb(const std::string& text) {
  if (text.size() % 82 != 0) std::abort();
  for (std::size_t i = 0; i < text.size() / 82; ++i) {
    const char* satz = text.data() + i * 82;
    if (satz[80] != '\r' || satz[81] != '\n') std::abort();
    for (int k = 0; k < 80; ++k)
      if (static_cast<unsigned char>(satz[k]) < 0x20) std::abort();
    if (std::string(satz + 74, 6) != plat::Format("%06zu", i + 1)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CVELKApp app;
  static const fuzzsupport::FuzzFolder ordner("tender_output");
  static const bool eingerichtet = [] {
    plat::SetProgramFolder(QK_PROGRAM_DIR);
    plat::SetPrivateTempFolder(ordner.Path());
    SetMessageBoxHandler(
        [](const std::string&, const std::string&, unsigned type) { return DefaultMessageBoxAnswer(type); });
    return true;
  }();
  (void)eingerichtet;
  CVELKDoc doc(&app);
  try {
    plat::Archive ar(std::string(reinterpret_cast<const char*>(data), size), "fuzz.velk");
    doc.Serialize(ar);
  } catch (const plat::ArchiveError&) {
    return 0;
  }
  doc.BerechneSummen();
  for (int phase : {81, 83, 84}) {
    for (bool oem : {false, true}) {
      CGaebExport e;
      e.m_bOEM = oem;
      try {
        PruefeGaeb(e.Erzeuge(phase, doc));
      } catch (const velk::GaebFehler&) {
      }
    }
  }
  CVelkPrint druck(nullptr, "");
  druck.Drucken(CVelkPrint::kExport, doc, "PDF", "angebot.pdf", ordner.Path());
  ordner.Empty();
  return 0;
}
