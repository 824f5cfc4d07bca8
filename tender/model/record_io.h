// The plain words and texts of the tender file's records, read or written by the archive's
// direction: 32-bit words for ints and flags (a flag keeps the low byte of its word) and
// framework strings.
#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/archive.h"

namespace velk {

inline void Wort(plat::Archive& ar, int& wert) {
  if (ar.IsLoading()) {
    std::int32_t n = 0;
    ar >> n;
    wert = n;
  } else {
    ar << static_cast<std::int32_t>(wert);
  }
}

inline void Flag(plat::Archive& ar, std::uint8_t& flag) {
  int n = flag;
  Wort(ar, n);
  flag = static_cast<std::uint8_t>(n & 0xFF);
}

inline void Text(plat::Archive& ar, std::string& text) {
  if (ar.IsLoading())
    ar >> text;
  else
    ar << text;
}

}  // namespace velk
