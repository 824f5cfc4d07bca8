// Pictures are checked for their size before they are decoded: a small file cannot ask for a
// large amount of memory, and every real picture still decodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/report/render.h"

namespace {

std::string Lies(const std::string& name) {
  std::ifstream f(std::string(QK_TEST_DATA) + "/bad_input/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The small valid picture with its header changed at `at` to the big-endian `wert`.
std::string MitKopf(std::size_t at, std::uint32_t wert, int bytes = 4) {
  std::string b = Lies("picture_small_valid.png");
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(wert >> (8 * (bytes - 1 - i)));
  return b;  // the header's checksum no longer fits, which the size check does not look at
}

// The small valid picture with a chunk of `typ` that announces `laenge` bytes but holds `daten`,
// put right after the header chunk.
std::string MitBlock(const char* typ, std::uint32_t laenge, const std::string& daten) {
  const std::string b = Lies("picture_small_valid.png");
  std::string block;
  for (int i = 3; i >= 0; --i) block += static_cast<char>(laenge >> (8 * i));
  block += std::string(typ, 4) + daten + std::string(4, '\0');
  return b.substr(0, 33) + block + b.substr(33);
}

TEST(BildGrenzen, GroesseWirdVorDemDekodierenGeprueft) {
  const std::string gross = Lies("picture_huge_from_tiny.png");
  ASSERT_LT(gross.size(), 100u);
  const struct {
    const char* name;
    std::string bytes;
    bool dekodiert;
  } faelle[] = {
      {"small real picture", Lies("picture_small_valid.png"), true},
      {"8000 x 8000 pixels from 69 bytes", gross, false},
      {"no width", MitKopf(16, 0), false},
      {"side beyond 32767", MitKopf(16, 40000), false},
      {"unknown colour type", MitKopf(25, 5, 1), false},
      {"unknown bit depth", MitKopf(24, 3, 1), false},
      {"first chunk not the header", MitKopf(12, 0x49444154), false},
      {"cut after the signature", gross.substr(0, 20), false},
      // Chunks are measured against the file before the image library allocates them.
      {"text chunk of 2 GiB in a few bytes", MitBlock("tEXt", 0x7ffffff0u, "abc"), false},
      {"chunk beyond the file", MitBlock("zTXt", 1000, "abc"), false},
      {"chunk length beyond 31 bits", MitBlock("tEXt", 0xfffffff0u, "abc"), false},
      {"no end chunk", Lies("picture_small_valid.png").substr(0, Lies("picture_small_valid.png").size() - 12), false},
  };
  for (const auto& f : faelle) {
    plat::report::detail::LoadedPicture bild;
    EXPECT_EQ(f.dekodiert, plat::report::detail::DecodePicture(f.bytes, bild)) << f.name;
    if (f.dekodiert) {
      EXPECT_EQ(4, bild.width) << f.name;
      EXPECT_EQ(3, bild.height) << f.name;
    }
  }
}

}  // namespace
