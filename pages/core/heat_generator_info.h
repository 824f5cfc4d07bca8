// The texts of the heat-generator information window: the firing data of one appliance of the
// heat-generator table at full and part load, the connector, the year and the mark of an appliance
// the user entered himself. The window beside the type list shows them.
#pragma once

#include <array>
#include <string>

class CWaerme;

namespace waerme {

// Controls of the window in the order of WrzInfo::felder.
inline constexpr std::array<int, 14> kInfoFelder = {1008, 1010, 1012, 1013, 1014, 1015, 1016,
                                                    1017, 1018, 1019, 1020, 1021, 1022, 1023};

struct WrzInfo {
  // Full and part load of output, efficiency, CO2, mass flow [g/s], temperature and draught (or
  // overpressure), then the connector diameter and the year.
  std::array<std::string, 14> felder;
  std::string druckLabel = "Pw";  // "Pwo" for an appliance that works with overpressure
  bool selbstErfasst = false;     // the record was entered by a user
};

// A mass flow [kg/s] in g/s: six decimals, trailing zeros dropped, `dezimal` as the separator
// (0.0125 -> "12.5").
std::string MassenstromText(double kgProS, char dezimal = '.');

// The texts of the module `w` (read from a record), `hand` its record's HAND field.
WrzInfo WrzInfoTexte(const CWaerme& w, bool hand, char dezimal = '.');

}  // namespace waerme
