// The appliance kinds of a heat generator in a multiple occupancy and the curve kind they lead
// to: the kind list by fuel code, the curve kind when the list is filled and when an entry is
// chosen, and the packed word that keeps kind and fuel code with the curves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace waerme {

// One entry of the kind list: its string id and German name.
struct ArtEintrag {
  unsigned id;
  const char* name;
  bool operator==(const ArtEintrag&) const = default;
};

// The kinds for a fuel code; empty for a code above 16 (or below 0). The last entry is always
// "unbekannt" (free curves).
std::vector<ArtEintrag> ArtListe(int brstCode);

// What filling the list decides.
struct ArtFuellung {
  int kurvenArt;  // the curve kind (unchanged: the kind passed in)
  int artIndex;   // the kind index (unchanged: the index passed in)
};
// The curve kind (and, for a new heat generator, the kind index) when the list is filled for
// `brstCode`; `kurvenArt` and `artIndex` are the current ones.
ArtFuellung KurvenArtBeiFuellung(int brstCode, bool neu, int kurvenArt, int artIndex);
// The curve kind when entry `artIndex` is chosen; a code above 16 leaves `kurvenArt`.
int KurvenArtBeiWahl(int brstCode, int artIndex, int kurvenArt);
// Whether `artIndex` is the last entry ("unbekannt") of the list of `brstCode`.
bool IstUnbekannt(int brstCode, int artIndex);

// The packed word: kind index in the upper, fuel code in the lower 16 bits.
inline std::int32_t PackeArt(int artIndex, int brstCode) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(artIndex) << 16) |
                                   (static_cast<std::uint32_t>(brstCode) & 0xFFFFu));
}
inline int ArtAusWort(std::int32_t wort) { return static_cast<int>(static_cast<std::uint32_t>(wort) >> 16); }
inline int CodeAusWort(std::int32_t wort) { return static_cast<int>(static_cast<std::uint32_t>(wort) & 0xFFFFu); }

}  // namespace waerme
