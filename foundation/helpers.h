// Small global helpers used by nearly every part of the calculation program: rounding, number
// parsing and formatting, and the program and data folders.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "foundation/physical_constants.h"

// a rounded to a multiple of 1/f, halves away from zero (RoundTo(1.25, 10) = 1.3). Works for any
// magnitude; a non-finite product is returned unrounded. Inline: the heat-transfer iterations
// round on every step, and every money figure of a tender passes through it several times per
// recomputation.
inline double RoundTo(double a, double f) {
  const double p = a * f;
  if (!std::isfinite(p) || f == 0.0) return a;
  // Rounded in double, not through a 32-bit int: a·f of a large value would overflow it.
  double r = std::trunc(p < 0 ? p - 0.5 : p + 0.5);
  if (r == 0.0) r = 0.0;  // no "-0"
  return r / f;
}
// -1.0 below zero, 1.0 above, 0.0 for zero and NaN.
double Sign(double x);
// t [°C] -> [K]
inline double CelsiusToKelvin(double t) { return phys::Kelvin(t); }
// Leading number of the text like atof ("." decimal point, 0.0 when none), never the locale.
double StrToDouble(std::string_view text);
// x with as many decimals as its six-decimal form needs (at most maxDecimals when that is not 0),
// right-aligned in `width` characters when width is not 0.
std::string FormatDouble(double x, int width = 0, int maxDecimals = 0);

// Folder of the running program, without trailing "/".
std::string GetProgPfad();
// "/" when the path ends in neither "/" nor "\", else empty; callers append it to the path.
std::string AddBackslash(std::string_view path);
// Folder without trailing "/" from a folder setting: "\" becomes "/", a relative folder counts
// from the program folder, letter case is resolved; an empty setting gives the program folder.
std::string FolderFromSetting(const std::string& value);
// Folder of the database files: [Datenbank] "Pfad_<name>" (or "Pfad" without a name) with the
// main data folder as default. A relative folder counts from the program folder; backslashes
// become "/". No trailing "/".
std::string GetDataPath(const std::string& name = {});
// GetDataPath(name) + "/" + file when [Global] "WithDBPfad" (default 1) is not 0, else `file`.
std::string MakeDataFileName(const std::string& file, const std::string& name = {});
// Every double quote replaced by an apostrophe (attribute values of the tag text stand in quotes).
std::string ReplaceDoubleQuotes(std::string_view text);

// Forgets the cached main data folder (tests, and after the settings file changed).
void ResetDataPathCache();
