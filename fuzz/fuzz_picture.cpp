// Feeds arbitrary bytes to the metafile check of pictures stored in table memos: a damaged picture
// must be refused, never read outside its bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/tab_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  auto pic = CEnhMetafile::FromBytes(std::string(reinterpret_cast<const char*>(data), size), &why);
  if (pic) {
    auto b = pic->Bounds();
    volatile long w = static_cast<long>(b.right) - b.left;
    (void)w;
  }
  return 0;
}
