/*
 * Maps a place number to its text member so that callers can loop over a line's texts; outside 0
 * to 7 it throws.
 */
#include "foundation/output_line.h"

#include <stdexcept>

std::string& CAusgabeZeile::Text(int i) {
  switch (i) {
    case 0: return m_strText;
    case 1: return m_strWert1;
    case 2: return m_strWert2;
    case 3: return m_strWert3;
    case 4: return m_strWert4;
    case 5: return m_strWert5;
    case 6: return m_strEinheit;
    case 7: return m_strNummer;
    default: throw std::out_of_range("CAusgabeZeile::Text");
  }
}

// The cast only shares the switch above; nothing is modified.
const std::string& CAusgabeZeile::Text(int i) const { return const_cast<CAusgabeZeile*>(this)->Text(i); }
