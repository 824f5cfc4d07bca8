// Arbitrary bytes loaded as a calculation document: every outcome is a loaded document or an
// ArchiveError, never a crash or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/calc_document.h"
#include "platform/archive/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CZenthorDoc doc(CZenthorDoc::Art::Kopie);
  try {
    doc.LadeBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    (void)doc.SpeichereBytes();
  } catch (const plat::ArchiveError&) {
  }
  return 0;
}
