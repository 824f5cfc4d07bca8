/*
 * Judges input to numeric and text fields in three stages: single characters while typing, the
 * whole text afterwards, and integer steps of a spin button. The character test ignores position
 * and count, so "1-2" can be typed and is only refused by IsSyntaxValid. Nothing is stored between
 * calls; kind and separator come in each time.
 */
#include "uilib/core/input_filter.h"

#include <charconv>
#include <cmath>

#include "foundation/values.h"

namespace uilib {
namespace {

bool IsDigit(char32_t ch) { return ch >= '0' && ch <= '9'; }

bool IsSigned(std::uint16_t kind) { return kind == CWerte::EING_INT || kind == CWerte::EING_DOUBLE; }
bool IsDecimal(std::uint16_t kind) { return kind == CWerte::EING_DOUBLE || kind == CWerte::EING_UDOUBLE; }
bool IsNumeric(std::uint16_t kind) { return kind == CWerte::EING_INT || kind == CWerte::EING_UINT || IsDecimal(kind); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool IsCharAccepted(std::uint16_t kind, char32_t ch, std::string_view separator) {
  if (ch == KEY_BACKSPACE) return true;
  if (kind == CWerte::EING_TEXT) return ch >= 0x20 || ch == '\t';
  if (!IsNumeric(kind)) return false;
  if (IsDigit(ch)) return true;
  if (ch == '-' && IsSigned(kind)) return true;
  if (IsDecimal(kind)) {
    if (ch == '.') return true;
    // The cast keeps a byte above 0x7F from turning into a huge char32_t where char is signed.
    if (!separator.empty() && ch == static_cast<unsigned char>(separator.front())) return true;
  }
  return false;
}

bool IsSyntaxValid(std::uint16_t kind, std::string_view text, std::string_view separator) {
  if (kind == CWerte::EING_TEXT) return true;
  if (!IsNumeric(kind)) return Trim(text).empty();
  std::string_view s = Trim(text);
  // Trimming again after the mark is removed lets "12 *" pass as "12".
  if (!s.empty() && s.back() == '*') s = Trim(s.substr(0, s.size() - 1));
  if (s.empty()) return true;
  if (s.front() == '-') {
    if (!IsSigned(kind)) return false;
    s.remove_prefix(1);
  }
  const char sep = separator.empty() ? '.' : separator.front();
  int digits = 0;
  int separators = 0;
  for (char c : s) {
    if (IsDigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else if (IsDecimal(kind) && (c == '.' || c == sep)) {
      // "." and the user's separator share one count, so "1.234,5" with "," as separator is
      // refused.
      if (++separators > 1) return false;
    } else {
      return false;
    }
  }
  // ".5" and "5." pass, "-" and "." do not.
  return digits > 0;
}

std::optional<long long> SpinStep(std::string_view text, int delta, double min, double max) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.back() == '*') s = Trim(s.substr(0, s.size() - 1));
  long long n = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (s.empty()) return std::nullopt;
  const auto [end, ec] = std::from_chars(first, last, n);
  // The whole text must be consumed: "1.5" stops at the point and gives nothing.
  if (ec != std::errc() || end != last) return std::nullopt;
  const long long next = n + delta;
  if (min != max) {
    // Limits are cut toward zero, so 0.5 to 9.8 allows 0 to 9. A step beyond them is refused, not
    // clamped.
    if (static_cast<double>(next) < std::trunc(min) || static_cast<double>(next) > std::trunc(max)) return std::nullopt;
  }
  return next;
}

}  // namespace uilib
