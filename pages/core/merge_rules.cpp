/*
 * Chooses the question and the sketch shown before two pipe sections are joined, by looking up the
 * removed component and the kind of section in a fixed table.
 */
#include "pages/core/merge_rules.h"

namespace pages {

namespace {
// The position is the key: the rows follow `komponente` 0 to 2, and the columns are connecting
// piece, then chimney. The text numbers do not follow the rows, so sorting by them would mix up
// the components.
constexpr Text kFragen[3][2] = {
    {{10368,
      "Sie haben eine Nebenluftvorrichtung aus dem Verbindungsstück entfernt.\nSoll Zenthor den Abschnitt bis zur "
      "Nebenluftvorrichtung und den Abschnitt ab der Nebenluftvorrichtung zusammenfassen?\n(Bezug ist der Abschnitt "
      "bis zur Nebenluftvorrichtung)"},
     {10369,
      "Sie haben eine Nebenluftvorrichtung aus dem Schornstein entfernt.\nSoll Zenthor den Abschnitt bis zur "
      "Nebenluftvorrichtung und den Abschnitt ab der Nebenluftvorrichtung zusammenfassen?\n(Bezug ist der Abschnitt "
      "bis zur Auftrennung des Nebenluftvorrichtung)"}},
    {{10366,
      "Sie haben das Hosenstück aus dem Verbindungsstück entfernt.\nSoll Zenthor den Abschnitt bis zur Auftrennung "
      "des Abgasweges und den Abschnitt ab der Auftrennung des Abgasweges zusammenfassen?\n(Bezug ist der Abschnitt "
      "bis zur Auftrennung des Abgasweges)"},
     {10367,
      "Sie haben das Hosenstück aus dem Schornstein entfernt.\nSoll Zenthor den Abschnitt bis zur Auftrennung des "
      "Abgasweges und den Abschnitt ab der Auftrennung des Abgasweges zusammenfassen?\n(Bezug ist der Abschnitt bis "
      "zur Auftrennung des Abgasweges)"}},
    {{10600,
      "Sie haben den Wärmetauscher aus dem Verbindungsstück entfernt.\nSoll Zenthor den Abschnitt bis zum "
      "Wärmetauscher und den Abschnitt ab dem Wärmetauscher zusammenfassen?\n(Bezug ist der Abschnitt bis zum "
      "Wärmetauscher)"},
     {10601,
      "Sie haben den Wärmetauscher aus dem Schornstein entfernt.\nSoll Zenthor den Abschnitt bis zum Wärmetauscher "
      "und den Abschnitt ab dem Wärmetauscher zusammenfassen?\n(Bezug ist der Abschnitt bis zum Wärmetauscher)"}},
};
}  // namespace

CZusammFrage ZusammFrage(int komponente, int abschnitt) {
  // Guards the table index; the default result has an empty question and no sketch name.
  if (komponente < 0 || komponente > 2) return {};
  // Any nonzero section selects the chimney column. For example, (1, 0) gives text 10366 with
  // IDB_ROHR_ZU_1, the sketch that only the trouser piece uses.
  return {kFragen[komponente][abschnitt != 0 ? 1 : 0], komponente == 1 ? "IDB_ROHR_ZU_1" : "IDB_ROHR_ZU"};
}

}  // namespace pages
