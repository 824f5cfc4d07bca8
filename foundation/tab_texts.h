// Numbered texts with their German wording beside the number, and the numbers the table classes
// put into lists and messages.
//
// The texts belong to the string tables; the German text stands beside each number as well, so
// that a line, list or message is never left empty when a string table lacks the number.
#pragma once

#include <string>
#include <string_view>

#include "foundation/strings.h"

// The text with number `id`, or `fallback` when the string tables have none.
inline std::string LoadStringOr(unsigned id, std::string_view fallback) {
  std::string text = LoadString(id);
  return text.empty() ? std::string(fallback) : text;
}

inline constexpr unsigned kIdsFreieEingabe = 10689;          // "freie Eingabe"
inline constexpr unsigned kIdsNichtVorhanden = 10690;        // "nicht vorhanden"
inline constexpr unsigned kIdsTypUnbekannt = 10691;          // "vorhanden, Typ unbekannt"
inline constexpr unsigned kIdsDin3388Mechanisch = 10692;     // "nach DIN3388-2 (mechanisch)"
inline constexpr unsigned kIdsDin3388Thermisch = 10693;      // "nach DIN3388-4 (thermisch)"
inline constexpr unsigned kIdsRueckstroemsicherung = 10830;  // "Rückströmsicherung"
inline constexpr unsigned kIdsKeinSauger = 10531;            // "Keinen passenden Rauchsauger gefunden."
