// printf-style formatting that never looks at the locale and rounds an exact tie away from zero.
//
// Floating conversions start from the exact decimal expansion of the double (every double is a
// finite binary fraction, so at most 767 significant digits) and round that digit string half away
// from zero. Because the digits are exact, "the next digit is 5 or more" is the whole rounding rule:
// a true tie rounds away from zero and anything below the tie stays, so stored files and reports
// come out the same on every machine. Integer, character and pointer conversions go through
// snprintf, which has no locale dependence for them.
#include <sys/types.h>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/text/text.h"

namespace plat {
namespace {

struct Spec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = 0;
  int prec = -1;  // -1: none given
};

// Exact significant digits of a finite nonzero |x| (no leading or trailing zeros) and the decimal
// exponent of the first digit: x = 0.d1d2d3... * 10^(exp + 1). A double m * 2^-k (m odd) has
// exactly k decimals, so fixed notation with k decimals is exact and no longer than needed.
void ExactDigits(double ax, std::string& digits, int& exp) {
  int e2;
  const double fr = std::frexp(ax, &e2);
  auto m = static_cast<std::uint64_t>(std::ldexp(fr, 64 - 11));
  e2 -= 64 - 11;
  while ((m & 1) == 0) {
    m >>= 1;
    ++e2;
  }
  const int decimals = e2 >= 0 ? 0 : -e2;
  char buf[1500];
  const auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, decimals);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t point = text.find('.');
  const std::size_t intLen = point == std::string_view::npos ? text.size() : point;
  digits.clear();
  digits.reserve(text.size());
  for (char c : text)
    if (c != '.') digits += c;
  const std::size_t first = digits.find_first_not_of('0');
  exp = static_cast<int>(intLen) - 1 - static_cast<int>(first);
  digits.erase(0, first);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The first n digits of `digits` (padded with zeros), rounded half away from zero by the digits
// that follow. `carry` is set when rounding overflowed all kept digits (the result is then the
// kept digits all zero, and a leading 1 belongs in front).
std::string RoundDigits(const std::string& digits, long n, bool& carry) {
  carry = false;
  if (n < 0) return {};
  const auto un = static_cast<std::size_t>(n);
  std::string r = digits.substr(0, un);
  r.resize(un, '0');
  if (un < digits.size() && digits[un] >= '5') {
    std::size_t i = un;
    while (i > 0) {
      --i;
      if (r[i] == '9') {
        r[i] = '0';
      } else {
        ++r[i];
        return r;
      }
    }
    carry = true;
  }
  return r;
}

// |x| with `prec` decimals.
std::string FixedBody(double ax, int prec, bool alt) {
  std::string n;
  if (ax == 0) {
    n = "0";
  } else {
    std::string d;
    int e;
    ExactDigits(ax, d, e);
    bool carry;
    n = RoundDigits(d, static_cast<long>(e) + 1 + prec, carry);
    if (carry) n.insert(n.begin(), '1');
    if (n.empty()) n = "0";
  }
  const auto p = static_cast<std::size_t>(prec);
  if (n.size() < p + 1) n.insert(0, p + 1 - n.size(), '0');
  std::string out = n.substr(0, n.size() - p);
  if (prec > 0 || alt) out += '.';
  out.append(n, n.size() - p, p);
  return out;
}

// Rounded significant digits (prec + 1 of them) and the decimal exponent after rounding.
void SciDigits(double ax, int prec, std::string& r, int& e) {
  if (ax == 0) {
    r.assign(static_cast<std::size_t>(prec) + 1, '0');
    e = 0;
    return;
  }
  std::string d;
  ExactDigits(ax, d, e);
  bool carry;
  r = RoundDigits(d, static_cast<long>(prec) + 1, carry);
  if (carry) {
    r.insert(r.begin(), '1');
    r.pop_back();
    ++e;
  }
}

std::string SciBody(double ax, int prec, bool alt, bool upper) {
  std::string r;
  int e;
  SciDigits(ax, prec, r, e);
  std::string out(1, r[0]);
  if (prec > 0 || alt) out += '.';
  out.append(r, 1, std::string::npos);
  out += upper ? 'E' : 'e';
  out += e < 0 ? '-' : '+';
  const int ae = e < 0 ? -e : e;
  if (ae < 10) out += '0';
  out += std::to_string(ae);
  return out;
}

std::string GeneralBody(double ax, int prec, bool alt, bool upper) {
  const int p = prec < 0 ? 6 : (prec == 0 ? 1 : prec);
  std::string r;
  int x;
  SciDigits(ax, p - 1, r, x);
  std::string out = (x < p && x >= -4) ? FixedBody(ax, p - 1 - x, alt) : SciBody(ax, p - 1, alt, upper);
  if (!alt) {
    const std::size_t epos = out.find_first_of("eE");
    std::string mant = out.substr(0, epos);
    const std::string tail = epos == std::string::npos ? std::string() : out.substr(epos);
    if (mant.find('.') != std::string::npos) {
      while (mant.back() == '0') mant.pop_back();
      if (mant.back() == '.') mant.pop_back();
    }
    out = mant + tail;
  }
  return out;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

void Pad(std::string& out, const Spec& spec, const std::string& sign, const std::string& body, bool zeroAllowed,
         std::size_t length) {
  const std::size_t w = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
  const std::size_t fill = w > length ? w - length : 0;
  if (spec.left) {
    out += sign;
    out += body;
    out.append(fill, ' ');
  } else if (spec.zero && zeroAllowed) {
    out += sign;
    out.append(fill, '0');
    out += body;
  } else {
    out.append(fill, ' ');
    out += sign;
    out += body;
  }
}

void FormatFloating(std::string& out, const Spec& spec, char conv, double x) {
  const bool upper = conv == 'E' || conv == 'G' || conv == 'F';
  std::string sign;
  if (std::signbit(x))
    sign = "-";
  else if (spec.plus)
    sign = "+";
  else if (spec.space)
    sign = " ";
  std::string body;
  const double ax = std::fabs(x);
  const bool finite = std::isfinite(x);
  if (std::isnan(x)) {
    body = upper ? "NAN" : "nan";
  } else if (!finite) {
    body = upper ? "INF" : "inf";
  } else {
    const int prec = spec.prec < 0 ? 6 : spec.prec;
    switch (conv) {
      case 'f':
      case 'F': body = FixedBody(ax, prec, spec.alt); break;
      case 'e':
      case 'E': body = SciBody(ax, prec, spec.alt, upper); break;
      default: body = GeneralBody(ax, spec.prec, spec.alt, upper); break;
    }
  }
  Pad(out, spec, sign, body, finite, sign.size() + body.size());
}

// %a: hexadecimal floating point, "0x1.8p+1" whatever the locale's decimal point is.
void FormatHexFloating(std::string& out, const Spec& spec, bool upper, double x) {
  if (!std::isfinite(x)) {
    FormatFloating(out, spec, upper ? 'F' : 'f', x);
    return;
  }
  std::string sign;
  if (std::signbit(x))
    sign = "-";
  else if (spec.plus)
    sign = "+";
  else if (spec.space)
    sign = " ";
  char buf[64];
  const double ax = std::fabs(x);
  const auto res = spec.prec >= 0 && spec.prec < 14
                       ? std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::hex, spec.prec)
                       : std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::hex);
  std::string body(buf, res.ptr);
  if (spec.alt && body.find('.') == std::string::npos) body.insert(body.find('p'), ".");
  body.insert(0, "0x");
  if (upper)
    for (char& c : body) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  sign += body.substr(0, 2);
  body.erase(0, 2);
  Pad(out, spec, sign, body, true, sign.size() + body.size());
}

// Rebuilds the conversion for snprintf with width and precision already resolved.
std::string SnprintfSpec(const Spec& spec, std::string_view length, char conv) {
  std::string f = "%";
  if (spec.left) f += '-';
  if (spec.plus) f += '+';
  if (spec.space) f += ' ';
  if (spec.alt) f += '#';
  if (spec.zero) f += '0';
  if (spec.width > 0) f += std::to_string(spec.width);
  if (spec.prec >= 0) f += '.' + std::to_string(spec.prec);
  f += length;
  f += conv;
  return f;
}

template <class T>
void FormatWithSnprintf(std::string& out, const std::string& f, T value) {
  char small[128];
  const int n = std::snprintf(small, sizeof small, f.c_str(), value);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, static_cast<std::size_t>(n));
    return;
  }
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), f.c_str(), value);
  big.resize(static_cast<std::size_t>(n));
  out += big;
}

void FormatString(std::string& out, const Spec& spec, const char* s) {
  std::string_view text = s ? std::string_view(s) : std::string_view("(null)");
  // Width and precision count characters, not bytes, so columns of German text line up; a
  // multi-byte UTF-8 character is never cut.
  if (spec.prec >= 0) {
    std::size_t chars = 0, i = 0;
    while (i < text.size() && chars < static_cast<std::size_t>(spec.prec)) {
      ++i;
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
      ++chars;
    }
    text = text.substr(0, i);
  }
  Spec plain = spec;
  plain.zero = false;
  Pad(out, plain, {}, std::string(text), false, Utf8Length(text));
}

}  // namespace

std::string VFormat(const char* fmt, va_list args) {
  std::string out;
  if (!fmt) return out;
  va_list ap;
  va_copy(ap, args);
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      const char* q = std::strchr(p, '%');
      if (!q) {
        out += p;
        break;
      }
      out.append(p, static_cast<std::size_t>(q - p));
      p = q;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Spec spec;
    for (;; ++p) {
      if (*p == '-')
        spec.left = true;
      else if (*p == '+')
        spec.plus = true;
      else if (*p == ' ')
        spec.space = true;
      else if (*p == '#')
        spec.alt = true;
      else if (*p == '0')
        spec.zero = true;
      else if (*p == '\'')
        continue;  // digit grouping would come from the locale: ignored
      else
        break;
    }
    if (*p == '*') {
      const int w = va_arg(ap, int);
      if (w < 0) {
        spec.left = true;
        spec.width = w == INT32_MIN ? 0 : -w;
      } else {
        spec.width = w;
      }
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') {
        if (spec.width < 100000) spec.width = spec.width * 10 + (*p - '0');
        ++p;
      }
    }
    if (*p == '.') {
      ++p;
      spec.prec = 0;
      if (*p == '*') {
        const int pr = va_arg(ap, int);
        spec.prec = pr < 0 ? -1 : pr;
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') {
          if (spec.prec < 100000) spec.prec = spec.prec * 10 + (*p - '0');
          ++p;
        }
      }
    }
    // Widths and precisions this large are a mistake in a format, not a wish.
    if (spec.width > 4096) spec.width = 4096;
    if (spec.prec > 4096) spec.prec = 4096;
    if (spec.left) spec.zero = false;
    std::string length;
    while (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'q' || *p == 'j' || *p == 'z' || *p == 't') {
      length += *p;
      ++p;
    }
    const char conv = *p;
    if (conv == '\0') {  // a lone '%' at the end stays as it is
      out += start;
      break;
    }
    ++p;
    switch (conv) {
      case 'd':
      case 'i': {
        Spec s = spec;
        if (s.prec >= 0) s.zero = false;
        if (length == "ll" || length == "q" || length == "j") {
          FormatWithSnprintf(out, SnprintfSpec(s, "ll", 'd'), static_cast<long long>(va_arg(ap, long long)));
        } else if (length == "l" || length == "z" || length == "t") {
          FormatWithSnprintf(out, SnprintfSpec(s, "l", 'd'), va_arg(ap, long));
        } else {
          int v = va_arg(ap, int);
          if (length == "hh")
            v = static_cast<signed char>(v);
          else if (length == "h")
            v = static_cast<short>(v);
          FormatWithSnprintf(out, SnprintfSpec(s, "", 'd'), v);
        }
        break;
      }
      case 'u':
      case 'x':
      case 'X':
      case 'o': {
        Spec s = spec;
        if (s.prec >= 0) s.zero = false;
        s.plus = s.space = false;
        if (length == "ll" || length == "q" || length == "j") {
          FormatWithSnprintf(out, SnprintfSpec(s, "ll", conv), va_arg(ap, unsigned long long));
        } else if (length == "l" || length == "z" || length == "t") {
          FormatWithSnprintf(out, SnprintfSpec(s, "l", conv), va_arg(ap, unsigned long));
        } else {
          unsigned v = va_arg(ap, unsigned);
          if (length == "hh")
            v = static_cast<unsigned char>(v);
          else if (length == "h")
            v = static_cast<unsigned short>(v);
          FormatWithSnprintf(out, SnprintfSpec(s, "", conv), v);
        }
        break;
      }
      case 'c': {
        Spec s = spec;
        s.zero = s.plus = s.space = s.alt = false;
        s.prec = -1;
        FormatWithSnprintf(out, SnprintfSpec(s, "", 'c'), va_arg(ap, int));
        break;
      }
      case 's': FormatString(out, spec, va_arg(ap, const char*)); break;
      case 'p': {
        Spec s;
        s.left = spec.left;
        s.width = spec.width;
        FormatWithSnprintf(out, SnprintfSpec(s, "", 'p'), va_arg(ap, void*));
        break;
      }
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G': {
        const double v = length == "L" ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double);
        FormatFloating(out, spec, conv, v);
        break;
      }
      case 'a':
      case 'A': {
        const double v = length == "L" ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double);
        FormatHexFloating(out, spec, conv == 'A', v);
        break;
      }
      case 'n':
        // Writing through a pointer from a format is never wanted; the argument is skipped.
        (void)va_arg(ap, void*);
        break;
      default:  // unknown conversion: shown as written
        out.append(start, static_cast<std::size_t>(p - start));
        break;
    }
  }
  va_end(ap);
  return out;
}

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = VFormat(fmt, args);
  va_end(args);
  return s;
}

std::string FormatFixed(double x, int decimals) {
  Spec spec;
  if (decimals < 0) decimals = 0;
  if (decimals > 4096) decimals = 4096;
  spec.prec = decimals;
  std::string out;
  FormatFloating(out, spec, 'f', x);
  return out;
}

}  // namespace plat
