// The exhaust-air pages' rules without a widget: which cross-section fields the admixture's shape
// shows, and the exhaust-air valves' products with the zeta limits and connection diameter their
// data texts give.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pages/core/page_texts.h"

class CWDouble;
class CTabSonst;

namespace pages {

// The cross-section fields of an opening's shape (0 round, 1 square, 2 rectangular, 3 oval), on
// the exhaust-air opening and on the transfer opening alike: the label of the first field, whether the first field
// edits the diameter (else the first clear width), and whether the second clear width is shown and checked.
struct COeffnungFormFelder {
  Text label;
  bool durchmesser = false;
  bool zweiteWeite = false;
};
COeffnungFormFelder OeffnungFormFelder(int form);

// What a valve product's data text ("lower;upper#diameter") gives; a part that is missing or
// not a number is left empty.
struct CVentilDaten {
  std::optional<double> zetaMin;
  std::optional<double> zetaMax;
  std::optional<double> durchmesser;  // [m]
};
// Numbers are read with "." as the decimal sign whatever the locale.
CVentilDaten LiesVentilDaten(const std::string& text);

// One product of the valve list: its name and its own data text.
struct CVentilProdukt {
  std::string name;
  std::string daten;
};

// The valve products of table SONST (key "ABLV") in index order; none when the table is closed.
std::vector<CVentilProdukt> VentilProdukte(CTabSonst* sonst);

// The entry a stored product name selects: the first whose name begins with it (case ignored);
// an empty name selects the first entry; -1 when nothing matches or the list is empty.
int ProduktZuName(const std::vector<CVentilProdukt>& produkte, const std::string& name);

// Takes a product's data into a valve: the zeta limits when the text has them; a zeta that is not
// the user's (state other than 0) takes the lower limit; the connection diameter when the text
// gives one.
void UebernimmVentilDaten(const std::string& daten, CWDouble& zeta, double& durchmesser);

// The zeta limits of a valve typed in by hand.
inline constexpr double kZetaFreiMin = 0.1;
inline constexpr double kZetaFreiMax = 1000.0;

}  // namespace pages
