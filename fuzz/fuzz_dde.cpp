// Feeds arbitrary bytes to the decoder of conversation frames, as a server or client receives
// them from a peer: frame after frame until the stream ends or is refused. Every decoded frame
// must encode back to the very bytes it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dde/wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (;;) {
    plat::dde::Message msg;
    std::size_t used = 0;
    const plat::dde::DecodeStatus st = plat::dde::DecodeFrame(rest, msg, used);
    if (st != plat::dde::DecodeStatus::Complete) break;
    if (used == 0 || used > rest.size()) std::abort();
    std::string again;
    if (!plat::dde::EncodeFrame(msg, again) || again != rest.substr(0, used)) std::abort();
    rest.remove_prefix(used);
  }
  return 0;
}
