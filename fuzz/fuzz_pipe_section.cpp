// Arbitrary bytes as the record of a connecting piece or a chimney section, read with the file
// version the first byte chooses: every outcome must be a loaded section or an archive error.
#include <cstdint>
#include <string>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "platform/archive/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool spd = (data[1] & 1) != 0;
  plat::Archive ar(std::string(reinterpret_cast<const char*>(data + 2), size - 2), spd ? "fuzz.SPD" : "fuzz.zen");
  ar.SetContentVersion(1 + data[0] % DOKUMENT_VERSION_AKTUELL);
  try {
    if (data[1] & 2) {
      CVerb v;
      v.Serialize(ar);
    } else {
      CSchorn s;
      s.Serialize(ar);
    }
  } catch (const plat::ArchiveError&) {
  }
  return 0;
}
