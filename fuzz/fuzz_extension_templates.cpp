// Arbitrary bytes as a chimney template and its option lines (split at the first zero byte; without
// one the whole input is the template): the options are derived from the template, replaced by the
// given lines when there are any, and the template is converted into a tender. Every section made
// must have a number, and every line its section.
#include <cstdint>
#include <string>

#include "fuzz/extension_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::ExtensionUmgebung umgebung;
  const std::string eingabe(reinterpret_cast<const char*>(data), size);
  const auto null = eingabe.find('\0');
  const std::string vorlage = null == std::string::npos ? eingabe : eingabe.substr(0, null);
  const std::string zeilen = null == std::string::npos ? std::string() : eingabe.substr(null + 1);

  CVELKDoc doc(umgebung.app.get());
  std::string optionen;
  int ergebnis = 1;
  GetOptionen(0, 0, 2, vorlage, optionen, &ergebnis);
  if (!zeilen.empty()) optionen = zeilen;
  CSP_Zenth2VELK k;
  k.vGetTemplateString(vorlage, optionen);
  fuzzsupport::PruefeAbschnitte(doc);
  return 0;
}
