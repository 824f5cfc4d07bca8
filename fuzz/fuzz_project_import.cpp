// Module files named on the command line (file-load mode), the portal's project text and the
// exchange file a project program leaves ("Zenthor.txt") come from outside: any bytes must give a
// clean refusal or a filled document, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/calc_document.h"
#include "exchange/module_file_import.h"
#include "exchange/portal.h"
#include "exchange/project_database.h"
#include "fuzz_folder.h"
#include "platform/profile/profile.h"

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

  static const fuzzsupport::FuzzFolder folder("project-import");
  const std::string austausch = folder.Path() + "/Zenthor.txt";
  std::FILE* f = std::fopen(austausch.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
    std::abort();
  plat::FlushProfileCache();
  std::string pfad;
  ImportiereAustauschdatei(*doc, folder.Path() + "/", pfad);
  return 0;
}
