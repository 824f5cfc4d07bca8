// Text conversions and locale-independent number formatting.
//
// Inside the program every text is UTF-8. The system's own files are Windows-1252 (GAEB files
// code page 437), so every reader and writer of such a file converts at the border with these
// functions. Numbers in files, formulas and exchange texts always use "." whatever the process
// locale says, and are rounded the same on every machine: an exact tie is rounded away from zero ("%.0f" of 2.5 is "3",
// "%.2f" of 0.125 is "0.13").
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace plat {

// --- code pages -------------------------------------------------------------------------------
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters Windows-1252 cannot hold become '?'. Invalid UTF-8 bytes are taken as Windows-1252
// bytes already (so a text that never was UTF-8 survives unchanged).
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp437ToUtf8(std::string_view bytes);
std::string Utf8ToCp437(std::string_view utf8);
bool IsValidUtf8(std::string_view text);
// Appends code point `c` as UTF-8; a value that is no Unicode scalar becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
// Decodes the UTF-8 sequence starting at byte `i` into `c`; its length, or 0 when it is invalid.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c);
// Outside plain text (INI files, imports): taken as UTF-8 when it is valid UTF-8, else as 1252.
std::string ExternalTextToUtf8(std::string_view bytes);

// --- formatting ---------------------------------------------------------------------------------
// printf-style formatting with the C runtime's conversions (%d %i %u %ld %lld %x %X %o %c %s %f %e
// %E %g %G %%, flags "-+ #0", width and precision, also as "*"), independent of the locale.
// Floating conversions round exact ties away from zero; %a is supported, inf and nan print as
// glibc does. %s takes a const char* (UTF-8); its width and precision count characters, not
// bytes, so that columns of German text line up. %n writes nothing; the "'" flag is ignored.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* fmt, va_list args);

// x with `decimals` decimals ("%.Nf"), ties away from zero, "." as decimal point.
std::string FormatFixed(double x, int decimals);

// --- parsing ------------------------------------------------------------------------------------
// Like the C runtime's atof: skips leading white space, reads the longest leading number
// ("." decimal point, optional exponent), 0.0 when there is none. Never reads the locale.
double AtoF(std::string_view text);
// Like atoi / atol: leading white space, sign, digits; 0 when none; saturates instead of overflowing.
long long AtoI(std::string_view text);
// Strict parse of a whole number text (surrounding blanks allowed); false when anything else is
// there or the number is out of range; `out` is only set on success.
bool ParseDouble(std::string_view text, double& out);

// --- small text helpers used everywhere --------------------------------------------------------
// ASCII case-insensitive compare and upper/lower case for Windows-1252 letters held as UTF-8
// (ä/Ä, ö/Ö, ü/Ü ... are mapped, ß stays).
bool EqualNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
std::string Trim(std::string_view s);  // blanks, tabs, CR and LF at both ends
std::string TrimRight(std::string_view s);
std::string TrimLeft(std::string_view s);
// The first `chars` characters of UTF-8 text (never cutting inside a character); with `pad`
// filled with blanks to `chars` characters, for columns of a fixed-width list.
std::string FitColumn(std::string_view utf8, std::size_t chars, bool pad);
// Text for XML and HTML: "&", "<", ">" and '"' written as entities, and "'" too with
// `apostroph` (for attributes that may be quoted with it). Everything else stays as it is.
std::string XmlText(std::string_view text, bool apostroph = false);

}  // namespace plat
