// Arbitrary bytes loaded as a calculation document: every outcome is a loaded document or an
// ArchiveError, never a crash or a runaway allocation. A document that loads must store and load
// again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/calc_document.h"
#include "platform/archive/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CZenthorDoc doc(CZenthorDoc::Art::Kopie);
  try {
    doc.LadeBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const plat::ArchiveError&) {
    return 0;
  }
  const std::string gespeichert = doc.SpeichereBytes();
  CZenthorDoc wieder(CZenthorDoc::Art::Kopie);
  wieder.LadeBytes(gespeichert, "fuzz-again");
  if (wieder.SpeichereBytes() != gespeichert) std::abort();
  return 0;
}
