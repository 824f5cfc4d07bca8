/*
 * Runs one take-over through the bound extension, options first and conversion second, and reports
 * the outcome as a Konvertierung value.
 */
#include "tender/exchange/extension_calls.h"

#include "tender/model/tender_document.h"

namespace velk {

// The text comes by value because vGetZenthString receives it by non-const reference and may alter
// it.
Konvertierung Konvertiere(CVelkErweiterung* erweiterung, CVelkErweiterung::Konverter* konverter, std::string text,
                          CVELKDoc& doc) {
  if (!erweiterung || !konverter) return Konvertierung::KeinModul;
  std::string optionen;
  int result = 1;
  erweiterung->GetOptionen(0, 0, 0, text, optionen, &result);
  if (result != 1) return Konvertierung::Abgebrochen;
  konverter->vGetZenthString(text, optionen);
  doc.SetModifiedFlag(true);
  return Konvertierung::Konvertiert;
}

}  // namespace velk
