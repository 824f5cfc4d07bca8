// Arbitrary bytes as option lines and an installation text (split at the first zero byte; without
// one the whole input is the text): the options are derived from the text, then the text is
// converted into a tender against a small catalogue of Dolvex and Pasmir articles. Every section
// made must have a number, and the conversion must leave no line without its section.
#include <cstdint>
#include <string>

#include "fuzz/extension_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::ExtensionUmgebung umgebung;
  const std::string eingabe(reinterpret_cast<const char*>(data), size);
  const auto null = eingabe.find('\0');
  std::string optionenEingabe = null == std::string::npos ? std::string() : eingabe.substr(0, null);
  std::string text = null == std::string::npos ? eingabe : eingabe.substr(null + 1);

  CVELKDoc doc(umgebung.app.get());
  std::string optionen;
  int ergebnis = 1;
  GetOptionen(0, 0, 0, text, optionen, &ergebnis);
  GetOptionen(0, 0, 2, text, optionen, &ergebnis);
  if (!optionenEingabe.empty()) optionen = optionenEingabe;
  CSP_Zenth2VELK k;
  k.vGetZenthString(text, optionen);
  fuzzsupport::PruefeAbschnitte(doc);
  return 0;
}
