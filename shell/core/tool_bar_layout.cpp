#include "shell/core/tool_bar_layout.h"

#include <algorithm>

namespace werkzeugleiste {

KnopfMass KnopfGroesse(int knoepfe, int eintraege, int bildschirmBreite) {
  if (knoepfe <= 0) return {};
  const int v = knoepfe + bildschirmBreite / knoepfe - eintraege;
  return {std::min(v, 50), v};
}

std::string KurzerText(const std::string& text, int breite, const std::function<int(const std::string&)>& miss) {
  if (text.empty() || miss(text) <= breite) return text;
  static const std::string kPunkte = "\xE2\x80\xA6";  // "…"
  // The starts of the UTF-8 characters after the first: the places where the text may be cut.
  std::string kurz;
  for (std::size_t ende = text.size(); ende > 0;) {
    do {
      --ende;
    } while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80);
    if (ende == 0) break;
    kurz = text.substr(0, ende) + kPunkte;
    if (miss(kurz) <= breite) return kurz;
  }
  // Not even one character and the dots fit: the first character alone.
  std::size_t eins = 1;
  while (eins < text.size() && (static_cast<unsigned char>(text[eins]) & 0xC0) == 0x80) ++eins;
  return text.substr(0, eins);
}

}  // namespace werkzeugleiste
