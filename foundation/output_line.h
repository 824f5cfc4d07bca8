// One line of the calculation program's textual results.
//
// Producers format every number themselves, so a line is only texts plus its kind; the report,
// the result views and the exports read the members directly.
#pragma once

#include <string>

#include "foundation/object.h"

class CAusgabeZeile : public CObject {
 public:
  // Line kinds (m_nLevel).
  enum { LEVEL_WERT = 0, LEVEL_MODUL = 1, LEVEL_GRUPPE = 2, LEVEL_BEMERKUNG = 3, LEVEL_LEER = 4 };

  // The eight texts by their place: 0 label, 1 to 5 value columns, 6 unit, 7 number.
  std::string& Text(int i);
  const std::string& Text(int i) const;

  std::string m_strText;   // label or heading
  std::string m_strWert1;  // value columns (protocol: 1 steady state = variant A, 2 variant B)
  std::string m_strWert2;
  std::string m_strWert3;
  std::string m_strWert4;
  std::string m_strWert5;
  std::string m_strEinheit;  // unit text
  std::string m_strNummer;   // "%02d.%d.%d" of line counter, occupancy, position
  int m_nLevel = 0;          // LEVEL_* line kind
};
