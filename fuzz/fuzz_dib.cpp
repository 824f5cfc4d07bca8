// Feeds arbitrary bytes to the bitmap reader, as a file, as bytes and from an archive: a damaged
// picture must be refused, never read outside its bytes, and a picture that was taken must draw
// and write a file that reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "foundation/ui_hooks.h"
#include "fuzz/fuzz_folder.h"
#include "platform/archive/archive.h"
#include "uilib/core/dib.h"

namespace {

void Pruefe(const CDib& dib) {
  if (dib.Empty()) return;
  const plat::report::Image img = dib.ToImage();
  if (!img.Empty() && img.rgba.size() != std::size_t(img.width) * img.height * 4) std::abort();
  CDib wieder;
  if (!wieder.ReadBytes(dib.WriteBytes())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::FuzzFolder folder("dib");
  static const bool still = [] {
    SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    return true;
  }();
  (void)still;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  CDib ausBytes;
  ausBytes.ReadBytes(bytes);
  Pruefe(ausBytes);

  const std::string pfad = folder.Path() + "/bild.bmp";
  std::ofstream(pfad, std::ios::binary) << bytes;
  CDib ausDatei;
  ausDatei.Read(pfad);
  Pruefe(ausDatei);

  try {
    plat::Archive ar(bytes, "fuzz");
    CDib ausArchiv;
    ausArchiv.Serialize(ar);
    Pruefe(ausArchiv);
  } catch (const plat::ArchiveError&) {
  }

  CDib gepackt;
  if (size > 14) gepackt.Attach(std::string_view(bytes).substr(14));
  Pruefe(gepackt);
  folder.Empty();
  return 0;
}
