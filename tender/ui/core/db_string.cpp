/*
 * Copies by explicit length, so a field without an end mark works.
 */
#include "tender/ui/core/db_string.h"

CQUARNString Str4ToQuarnString(std::string_view feld) {
  return CQUARNString(feld.data(), static_cast<int>(feld.size()));
}
