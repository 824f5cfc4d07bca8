// Arbitrary bytes as a private profile file: every section and key is read, then one key is
// written and must read back, whatever the rest of the file holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"

namespace {
const std::string& IniPath() {
  static const fuzzsupport::FuzzFolder folder("ini");
  static const std::string path = folder.Path() + "/fuzz.ini";
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = IniPath();
  // A plain write: the atomic one syncs to disk, which would slow the fuzzer down to a crawl.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
  plat::FlushProfileCache();
  for (const std::string& section : plat::GetPrivateProfileSectionNames(path)) {
    for (const std::string& key : plat::GetPrivateProfileKeys(section, path)) {
      const std::string value = plat::GetPrivateProfileString(section, key, "", path);
      (void)plat::GetPrivateProfileInt(section, key, 0, path);
      if (value.size() > 3 * size) std::abort();  // Windows-1252 grows at most threefold in UTF-8
    }
  }
  if (!plat::WritePrivateProfileString("FUZZ", "k", "v a l", path)) std::abort();
  if (plat::GetPrivateProfileString("fuzz", "K", "", path) != "v a l") std::abort();
  if (!plat::WritePrivateProfileString("FUZZ", nullptr, nullptr, path)) std::abort();
  if (plat::GetPrivateProfileString("fuzz", "K", "gone", path) != "gone") std::abort();
  return 0;
}
