/*
 * Converts the stored window rectangle from and to text and decides whether it can still be used
 * on the present screens. Platzierung parses through LiesRect, so malformed text and an
 * unreachable position both end in no value.
 */
#include "tender/ui/core/window_placement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace velkui {

std::optional<CRechteck> LiesRect(const std::string& wert) {
  int zahlen[4];
  const char* p = wert.c_str();
  for (int& z : zahlen) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') return std::nullopt;
    char* ende = nullptr;
    errno = 0;
    const long v = std::strtol(p, &ende, 10);
    // The bounds keep the later subtractions for width and height far from overflow. Base 10
    // matters because SchreibeRect pads with zeros: "0040" must read as 40, not as octal.
    if (ende == p || errno != 0 || v < -100000 || v > 100000) return std::nullopt;
    // A number has to end at a blank, so "10.5" or "10,20" is refused.
    if (*ende != '\0' && *ende != ' ' && *ende != '\t') return std::nullopt;
    z = static_cast<int>(v);
    p = ende;
  }
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  if (*p != '\0') return std::nullopt;
  const CRechteck r{zahlen[0], zahlen[1], zahlen[2], zahlen[3]};
  if (r.Breite() <= 0 || r.Hoehe() <= 0) return std::nullopt;
  return r;
}

std::string SchreibeRect(const CRechteck& r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d %04d %04d %04d", r.links, r.oben, r.rechts, r.unten);
  return buf;
}

std::optional<CRechteck> Platzierung(const std::string& wert, const std::vector<CRechteck>& bildschirme, int sichtbar) {
  const std::optional<CRechteck> r = LiesRect(wert);
  if (!r) return std::nullopt;
  for (const CRechteck& b : bildschirme) {
    const int breite = std::min(r->rechts, b.rechts) - std::max(r->links, b.links);
    const int hoehe = std::min(r->unten, b.unten) - std::max(r->oben, b.oben);
    // A window smaller than `sichtbar` needs to be visible only in its full size. At 40, a window
    // from 1900 to 2300 on a screen ending at 1920 shows 20 pixels and is refused.
    if (breite >= std::min(sichtbar, r->Breite()) && hoehe >= std::min(sichtbar, r->Hoehe()) && breite > 0 && hoehe > 0)
      return r;
  }
  return std::nullopt;
}

}  // namespace velkui
