// Module files named on the command line (file-load mode) and the portal's project text come from
// outside: any bytes must give a clean refusal or a filled document, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/calc_document.h"
#include "exchange/module_file_import.h"
#include "exchange/portal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CZenthorDoc* doc = [] {
    auto* d = new CZenthorDoc;
    d->OnNewDocument();
    return d;
  }();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string fehler;
  LoadFromBytes(*doc, bytes, "fuzz", &fehler);
  LesePortalProjekte(bytes);
  return 0;
}
