// The main window's placement as the settings keep it ([Window size] "Rect", "icon", "max",
// "tool", "status").
//
// "Rect" holds the normal rectangle as four numbers (left, top, right, bottom). It is read as four
// whole numbers separated by blanks, not at fixed character positions, and a value that is not
// four numbers, an empty or inverted rectangle, or one that lies on no screen gives the default
// rectangle: a window must never open where nobody can see it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkui {

struct CRechteck {
  int links = 0, oben = 0, rechts = 0, unten = 0;
  int Breite() const { return rechts - links; }
  int Hoehe() const { return unten - oben; }
  bool operator==(const CRechteck&) const = default;
};

// The rectangle of a "Rect" value; none when the value is not four whole numbers or the
// rectangle is empty or inverted.
std::optional<CRechteck> LiesRect(const std::string& wert);
// The value "Rect" stores: "%04d %04d %04d %04d".
std::string SchreibeRect(const CRechteck& r);
// The rectangle to open with: the stored one when it overlaps one of `bildschirme` by at least
// `sichtbar` pixels in both directions, else none (the caller takes its default).
std::optional<CRechteck> Platzierung(const std::string& wert, const std::vector<CRechteck>& bildschirme,
                                     int sichtbar = 40);

}  // namespace velkui
