// Parses arbitrary text as a report form; a form that parses must write out and parse again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/report/form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  plat::report::Form form;
  try {
    form = plat::report::ParseForm(text, "fuzz.lst");
  } catch (const plat::report::FormError&) {
    return 0;
  }
  try {
    plat::report::ParseForm(plat::report::FormToText(form), "fuzz-again.lst");
  } catch (const plat::report::FormError&) {
    std::abort();  // the writer produced a form its own parser refuses
  }
  return 0;
}
