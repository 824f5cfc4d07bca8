// Helpers shared by the files of the document's structure building (not for other callers).
#pragma once

#include <cstdint>

class CAufBauE;
class CRohr;

namespace struktur_intern {

// The section count above the occupancies of the last multiple-occupancy build.
void SetAbschnitteMF(int n);
// True when the arrangement code is exactly `code`.
bool IstCode(const CAufBauE& a, std::uint32_t code);
// Pipe kind (section case) of a chimney section from the arrangement code; `bisher` for codes
// without a rule. `erster` is the first section of the array, `belegung` its occupancy number.
int FallNachAnordnung(const CAufBauE& a, bool erster, bool mehrfach, int belegung, int bisher);
// Sets the case; a section with input whose case changes goes to state 3 (to be reviewed).
void SetzeFall(CRohr& r, int fall);

}  // namespace struktur_intern
