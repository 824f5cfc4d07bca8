// Arbitrary bytes as rich text: reading never fails and stays bounded, and what the writer makes
// of the result reads back to a fixed point (a second write and read changes nothing). The same
// bytes also go through the table template.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtf/rtf.h"
#include "platform/rtf/table_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  plat::rtf::ReadInfo info;
  const plat::rtf::Document first = plat::rtf::Read(input, &info);
  const std::string plain = plat::rtf::PlainText(first, "\r\n");
  if (plain.size() > 8 * size + 16) std::abort();

  const std::string written = plat::rtf::Write(first);
  for (const char c : written) {
    if (static_cast<unsigned char>(c) >= 0x80) std::abort();
  }
  plat::rtf::ReadInfo again;
  const plat::rtf::Document second = plat::rtf::Read(written, &again);
  if (!again.rtf || again.damaged) std::abort();
  const plat::rtf::Document third = plat::rtf::Read(plat::rtf::Write(second));
  if (!(third == second)) std::abort();

  const plat::rtf::TableTemplate tmpl = plat::rtf::SplitTableTemplate(input);
  plat::rtf::TableLine line;
  line.label = plain.substr(0, 64);
  line.number = "01.1.0";
  (void)plat::rtf::FillTableTemplate(tmpl, {line, line});
  return 0;
}
