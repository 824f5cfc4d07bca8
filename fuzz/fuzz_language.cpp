// Arbitrary bytes as a language file, then every text it replaced used as a format with numbers,
// texts and missing arguments: a translated text is data and must never crash the formatting.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/strings.h"
#include "fuzz_folder.h"

namespace {
const std::string& SprachDatei() {
  static const fuzzsupport::FuzzFolder folder("language");
  static const std::string path = folder.Path() + "/fuzz.lng";
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = SprachDatei();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
  ResetLanguage();
  if (!LoadLanguageFile(path)) std::abort();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<StringTableEntry> texte;
  ParseStringTable(text, texte);
  for (const StringTableEntry& e : texte) {
    (void)FormatString(e.id, {});
    (void)FormatString(e.id, {1, 2.5, "text", -7LL});
  }
  (void)FormatText(text, {3, "x", 1e300, -1});
  return 0;
}
