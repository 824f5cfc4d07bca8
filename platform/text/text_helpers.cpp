// Number parsing like the C runtime's atof/atoi, without the locale, and the case and trimming
// helpers for UTF-8 text that holds Windows-1252 characters.
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/text/text.h"

namespace plat {
namespace detail {
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c);
void AppendUtf8(std::string& out, char32_t c);
}  // namespace detail

namespace {

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of s ([sign] digits [. digits] [e [sign] digits]),
// 0 when s does not start with one.
std::size_t NumberLength(std::string_view s) {
  // One forward pass. "-12.5e3 kg" gives 7, and "3,5" gives 1 because a comma ends the number.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  }
  // Digits on both sides of the point share one count, so "5." and ".5" are numbers while "-", "."
  // and "+.e3" give 0.
  if (mantissaDigits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // The exponent is scanned with its own index and joined to the number only when a digit
    // follows, so "12e+" gives 2.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Converts a text NumberLength accepted in full. Out of range gives +-HUGE_VAL or +-0 like strtod.
double ConvertNumber(std::string_view num) {
  bool neg = false;
  // std::from_chars accepts no leading "+", so the sign is taken off here and put back at the
  // return, which also keeps "-0" negative.
  if (!num.empty() && (num[0] == '+' || num[0] == '-')) {
    neg = num[0] == '-';
    num.remove_prefix(1);
  }
  double v = 0;
  const auto res = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
  // from_chars leaves v untouched when out of range and does not tell too large from too small, so
  // the case is worked out from the text.
  if (res.ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the position of the first nonzero digit.
    long exp10 = 0;
    const std::size_t epos = num.find_first_of("eE");
    if (epos != std::string_view::npos) {
      std::string_view e = num.substr(epos + 1);
      const bool eneg = !e.empty() && e[0] == '-';
      if (!e.empty() && (e[0] == '+' || e[0] == '-')) e.remove_prefix(1);
      for (char c : e) {
        if (exp10 < 100000) exp10 = exp10 * 10 + (c - '0');
      }
      if (eneg) exp10 = -exp10;
    }
    const std::string_view mant = num.substr(0, epos);
    const std::size_t point = mant.find('.');
    const std::size_t intDigits = point == std::string_view::npos ? mant.size() : point;
    const std::size_t first = mant.find_first_of("123456789");
    long mag = 0;  // decimal exponent of the first nonzero digit, without the exponent part
    if (first != std::string_view::npos) {
      // "123.4" has intDigits 3 and first 0, giving 2; "0.00123" has intDigits 1 and first 4,
      // giving -3. In a fraction, first counts the point too, so no extra 1 is needed.
      mag = first < intDigits ? static_cast<long>(intDigits - first) - 1 : -static_cast<long>(first - intDigits);
    }
    // "0.001e400" gives 400 - 3 = 397 and so HUGE_VAL; "12e-400" gives -400 + 1 = -399 and so 0.
    v = exp10 + mag > 0 ? HUGE_VAL : 0.0;
  }
  return neg ? -v : v;
}

// Windows-1252 letters that have a case partner, as Unicode code points.
char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // Partners here lie 32 apart. 0xF7 is the division sign and has no case; ß (0xDF) lies just
  // below the range and stays.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  switch (c) {
    case 0x0161: return 0x0160;  // š
    case 0x0153: return 0x0152;  // œ
    case 0x017E: return 0x017D;  // ž
    case 0x00FF: return 0x0178;  // ÿ
    default: return c;
  }
}

char32_t LowerOf(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  switch (c) {
    case 0x0160: return 0x0161;
    case 0x0152: return 0x0153;
    case 0x017D: return 0x017E;
    case 0x0178: return 0x00FF;
    default: return c;
  }
}

// Next character of s at i for case-insensitive comparison: upper-case code point; a byte that is
// no valid UTF-8 counts as itself (with a high bit so it never equals a real character).
char32_t NextFolded(std::string_view s, std::size_t& i) {
  // i must be inside s. Each call moves i on by at least one byte, which lets the comparing loops
  // end even on broken UTF-8.
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return (b >= 'a' && b <= 'z') ? b - 32 : b;
  }
  char32_t c;
  const std::size_t len = detail::DecodeUtf8(s, i, c);
  if (len == 0) {
    ++i;
    // 0x110000 is one above the highest code point, so a stray byte 0xE4 becomes 0x1100E4, differs
    // from "ä" and sorts after valid characters.
    return 0x110000 + b;
  }
  i += len;
  return UpperOf(c);
}

template <class Map>
std::string MapCase(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t c;
    const std::size_t len = detail::DecodeUtf8(s, i, c);
    if (len == 0) {
      out += s[i++];
      continue;
    }
    detail::AppendUtf8(out, map(c));
    i += len;
  }
  return out;
}

// Narrower than IsCSpace: vertical tab and form feed are not trimmed, so ParseDouble rejects a
// form feed before "1" where AtoF reads 1.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

double AtoF(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  text.remove_prefix(i);
  const std::size_t n = NumberLength(text);
  return n == 0 ? 0.0 : ConvertNumber(text.substr(0, n));
}

long long AtoI(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  unsigned long long v = 0;
  const unsigned long long limit = neg ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
  bool saturated = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const unsigned d = static_cast<unsigned>(text[i] - '0');
    // Tested before multiplying, so v never wraps. With v = 922337203685477580 and the positive
    // limit, a digit 7 still fits, but 8 lowers the right side to 922337203685477579 and
    // saturates. Further digits take this branch again and leave v at the limit.
    if (v > (limit - d) / 10) {
      saturated = true;
      v = limit;
    } else if (!saturated) {
      v = v * 10 + d;
    }
  }
  // 2^63 does not fit a positive long long, so it is returned as LLONG_MIN without being cast and
  // negated.
  if (neg) return v == static_cast<unsigned long long>(LLONG_MAX) + 1 ? LLONG_MIN : -static_cast<long long>(v);
  return static_cast<long long>(v);
}

bool ParseDouble(std::string_view text, double& out) {
  const std::string t = Trim(text);
  const std::size_t n = NumberLength(t);
  // The number must fill the trimmed text: "1.5x" and "1 2" fail, as do an empty text and "inf".
  if (n == 0 || n != t.size()) return false;
  const double v = ConvertNumber(t);
  // Only overflow is refused here: "1e999" fails, while "1e-999" is accepted as 0.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (NextFolded(a, i) != NextFolded(b, j)) return false;
  }
  return i == a.size() && j == b.size();
}

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = NextFolded(a, i), cb = NextFolded(b, j);
    // The order is that of the upper-case code points, not of a dictionary: "Ä" (0xC4) comes after
    // "Z".
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i == a.size()) return j == b.size() ? 0 : -1;
  return 1;
}

std::string ToUpper(std::string_view utf8) { return MapCase(utf8, UpperOf); }
std::string ToLower(std::string_view utf8) { return MapCase(utf8, LowerOf); }

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimRight(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string TrimLeft(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string FitColumn(std::string_view utf8, std::size_t chars, bool pad) {
  std::size_t i = 0, n = 0;
  // n counts characters, i counts bytes; an invalid byte counts as one character. "Öl" with chars
  // 4 ends at i = 3, n = 2 and gets two blanks with pad.
  for (; i < utf8.size() && n < chars; ++n) {
    char32_t c = 0;
    const std::size_t len = DecodeUtf8(utf8, i, c);
    i += len == 0 ? 1 : len;
  }
  std::string r(utf8.substr(0, i));
  if (pad && n < chars) r.append(chars - n, ' ');
  return r;
}

std::string XmlText(std::string_view text, bool apostroph) {
  std::string out;
  out.reserve(text.size());
  // Working byte by byte is enough, because the bytes of multi-byte UTF-8 characters are 0x80 or
  // above and match none of the cases.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'':
        if (apostroph) {
          out += "&apos;";
          break;
        }
        [[fallthrough]];
      default: out += c;
    }
  }
  return out;
}

}  // namespace plat
