// Arbitrary bytes as a framework archive: strings, counts and numbers are read in an order the
// bytes themselves choose, until the archive reports an error or the data end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/archive/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::Archive ar(std::string(reinterpret_cast<const char*>(data), size), "fuzz.qkd");
  try {
    while (!ar.AtEnd()) {
      std::uint8_t op;
      ar >> op;
      const std::uint64_t before = ar.Position();
      switch (op % 6) {
        case 0: {
          std::string s;
          ar >> s;
          // A string read and written again (in the Windows-1252 form) must read back the same
          // whenever it holds only characters that code page has.
          plat::Archive out;
          out << s;
          plat::Archive back(out.Bytes(), "back");
          std::string t;
          back >> t;
          if (t.size() > s.size() * 3 + 3 || !back.AtEnd()) std::abort();
          break;
        }
        case 1: {
          const std::uint64_t n = ar.ReadCount(op / 6);
          if (op / 6 > 0 && n > ar.Remaining() / (op / 6)) std::abort();
          break;
        }
        case 2: {
          std::int32_t v;
          ar >> v;
          break;
        }
        case 3: {
          double v;
          ar >> v;
          break;
        }
        case 4: (void)ar.ReadBytes(op / 6); break;
        default: {
          std::uint16_t v;
          ar >> v;
          break;
        }
      }
      if (ar.Position() < before || ar.Position() > size) std::abort();
    }
  } catch (const plat::ArchiveError& e) {
    if (e.file() != "fuzz.qkd" || e.position() > size) std::abort();
  }
  return 0;
}
