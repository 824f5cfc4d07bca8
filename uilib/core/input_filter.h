// What a parsed edit accepts: keystrokes by the value's kind, the syntax of a whole text when the
// field is left, and the integer step of a spin button.
//
// The syntax test is a full parse, not a count of separators, because pasted text and text typed
// around the program's own marks reach the value through the same test: a text that is not a
// number of the field's kind must never turn into a wrong number silently.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace uilib {

inline constexpr char32_t KEY_BACKSPACE = 0x08;

// True when the field of `kind` (CWerte::EING_*) takes the character `ch` while typing. Backspace
// is taken by every kind; kinds the table does not know take nothing else. `separator` is the
// user's decimal separator (its first character counts).
bool IsCharAccepted(std::uint16_t kind, char32_t ch, std::string_view separator);

// The syntax test of a field's text. Text fields take everything. Numeric kinds take surrounding
// blanks, digits, at most one decimal separator ("." or the user's) in the decimal kinds, one "-"
// in front in the signed kinds, and a trailing "*" (the mark the program writes behind values it
// set). An empty text is a valid empty input; a sign or separator alone is not a number.
bool IsSyntaxValid(std::uint16_t kind, std::string_view text, std::string_view separator);

// One spin step of an integer text: `text` read as a signed integer, stepped by `delta` and kept
// within [min, max] (both cut to integers; equal limits mean no limits). Nothing when the text is
// not an integer or the step leaves the limits.
std::optional<long long> SpinStep(std::string_view text, int delta, double min, double max);

}  // namespace uilib
