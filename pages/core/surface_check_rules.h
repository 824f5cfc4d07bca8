// The rules of the surface-temperature check dialog that need no window: the texts of its section
// list, the operating state a chosen section is checked in, and the shown result.
#pragma once

#include <string>
#include <vector>

namespace pages {

// One flue section as the section list needs it.
struct OftAbschnitt {
  bool schornstein = false;  // a chimney section (else a connecting piece)
  int belegung = 0;          // occupancy number
  int position = 0;          // position number
};

// The list texts in the order given (connecting pieces first, then chimney sections, as the
// caller passes them): in a multiple occupancy with occupancy and position numbers, otherwise with
// the running number of the section within its kind.
std::vector<std::string> OftAbschnittTexte(const std::vector<OftAbschnitt>& abschnitte, bool mehrfach);

// The operating state a section is checked in: with a secondary-air device the last state whose
// case code is 9; else in a multiple occupancy the current state; otherwise, and when no state
// qualifies, state 0. `fallCodes` holds the case code of every state of the document.
int OftBetriebszustand(bool nebenluft, bool mehrfach, int aktuell, const std::vector<int>& fallCodes);

// The surface temperature as the dialog shows it [°C].
std::string OftErgebnisText(double temperatur);

}  // namespace pages
