// Arbitrary bytes as a picture of a report (a logo or sketch file named by a form): decoded or
// refused, and never more memory than the file could really describe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/report/render.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::report::detail::LoadedPicture bild;
  if (!plat::report::detail::DecodePicture(std::string(reinterpret_cast<const char*>(data), size), bild)) return 0;
  if (bild.width <= 0 || bild.height <= 0 || !bild.surface) std::abort();
  return 0;
}
