// The placeholders of the tender's texts on arbitrary text: the replacement ends, and a text
// without "@" comes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tender/model/application.h"
#include "tender/model/tender_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CVELKApp app;
  static CVELKDoc doc(&app);
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The document's own texts are fuzzed too: the first line goes into the project number.
  const std::size_t nl = text.find('\n');
  doc.Projekt.ProjektNr.m_strWert = text.substr(0, nl == std::string::npos ? 0 : nl);
  const std::string ergebnis = doc.GetFeldText(text);
  if (text.find('@') == std::string::npos && ergebnis != text) std::abort();
  return 0;
}
