// Arbitrary bytes as a section record with its lines: the first byte chooses the format version
// (1 to 84), the rest is the record. Reading ends with the archive's error or a section; a
// section read must price, total and store again without fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/archive/archive.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static CVELKApp app;
  CVELKDoc doc(&app);
  const int version = 1 + data[0] % velk::kFormatVersion;
  plat::Archive ar(std::string(reinterpret_cast<const char*>(data + 1), size - 1), "fuzz.velk");
  CVelkAbschnitt s(&doc);
  try {
    s.Serialize(ar, version);
  } catch (const plat::ArchiveError&) {
    return 0;
  }
  s.GetSumme();
  plat::Archive out;
  s.Serialize(out);
  plat::Archive back(out.Bytes(), "back");
  CVelkAbschnitt t(&doc);
  t.Serialize(back, velk::kFormatVersion);
  if (t.Artikel.size() != s.Artikel.size() || !back.AtEnd()) std::abort();
  return 0;
}
