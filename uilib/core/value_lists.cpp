/*
 * Supplies unit and history choices for a typed value.
 */
#include "uilib/core/value_lists.h"

#include "foundation/units.h"
#include "foundation/values.h"

namespace uilib {

// Example: unit 0x0302 with index 5 gives 0x0305. An index that does not fit the low byte leaves
// the unit unchanged.
std::uint16_t ChosenUnit(std::uint16_t unit, int index) {
  if (index < 0 || index > 0xFF) return unit;
  return static_cast<std::uint16_t>((unit & 0xFF00) | index);
}

std::vector<std::string> UnitNamesOfQuantity(std::uint16_t unit) { return EinheitListe().GetNamen(unit); }

std::vector<std::string> HistoryTexts(CWerte& wert) {
  std::vector<std::string> texts;
  std::string text;
  for (bool more = wert.GetHistoryEntry(text, true); more; more = wert.GetHistoryEntry(text, false)) {
    // Empty entries are skipped without ending the walk.
    if (!text.empty()) texts.push_back(text);
  }
  return texts;
}

}  // namespace uilib
