// Lists the small common dialogs show for one typed value: the units of its quantity and the
// texts of its history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CWerte;

namespace uilib {

// The unit code after choosing entry `index` of the unit list of `unit`'s quantity: the quantity
// (high byte) stays, the position (low byte) becomes the index.
std::uint16_t ChosenUnit(std::uint16_t unit, int index);

// The entry to select in the unit list for `unit`: its position within its quantity.
inline int UnitListIndex(std::uint16_t unit) { return unit & 0xFF; }

// The names of the units of `unit`'s quantity in table order.
std::vector<std::string> UnitNamesOfQuantity(std::uint16_t unit);

// The non-empty texts of the value's history, newest first.
std::vector<std::string> HistoryTexts(CWerte& wert);

}  // namespace uilib
