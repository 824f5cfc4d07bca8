/*
 * Implements a UTF-8 string with a cursor that steps by whole characters while offsets stay in
 * bytes. DecodeUtf8 is the base: CharLength, CharStart and Get rest on it, and a byte that starts
 * no valid sequence counts as one character, read as Windows-1252. The class table is indexed by
 * Windows-1252 byte, which GetClass reaches through the code point. Cursor and line change in the
 * cursor methods and in Replace; the other text changes leave them as they are, so a cursor may
 * stand beyond a shortened text.
 */
#include "tagtext/quarn_string.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/text/text.h"

namespace {

constexpr std::array<unsigned char, 256> MakeClasses() {
  std::array<unsigned char, 256> k{};
  for (int c = 0; c < 256; ++c) {
    // Class 1 is what remains: control characters, and the bytes from 0x80 up that are not among
    // the letters set at the end.
    unsigned char v = 1;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      v = 4;
    } else if (c >= '0' && c <= '9') {
      v = 8;
    } else if ((c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x5F) || c == 0x7C) {
      v = 16;
    } else if (c == 0x60 || c == 0x7B || c == 0x7D || c == 0x7E || c == 0x7F) {
      v = 32;
    }
    k[static_cast<std::size_t>(c)] = v;
  }
  // Set after the loop, which has given these four class 1.
  k['\t'] = k['\n'] = k['\r'] = k[' '] = 2;
  for (int c : {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC}) k[static_cast<std::size_t>(c)] = 4;
  return k;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at s[i] and its code point; 0 when there is none.
int DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  // Needs i < s.size(). On a result of 0, cp may be unset or hold a partial value, so callers must
  // not use it. Example: C3 A4 gives 0x03, then (0x03 << 6) | 0x24 = 0xE4.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  int len = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1Fu, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0Fu, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07u, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (i + static_cast<std::size_t>(len) > s.size()) return 0;
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if (!IsContinuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // min refuses overlong forms: C0 80 would decode to 0, below 0x80. Surrogates and values above
  // 0x10FFFF are refused as well.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// The UTF-8 text of a single-byte argument: ASCII as it is, other bytes as Windows-1252.
std::string CharText(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x80 ? std::string(1, c) : plat::Cp1252ToUtf8(std::string_view(&c, 1));
}

// The code point that a byte without valid UTF-8 around it stands for, read as Windows-1252.
char32_t Cp1252CodePoint(unsigned char b) {
  // Outside 0x80 to 0x9F the Windows-1252 byte equals its code point; inside, 0x80 for example is
  // the euro sign, U+20AC.
  if (b < 0x80 || b >= 0xA0) return b;
  const char c = static_cast<char>(b);
  const std::string u = plat::Cp1252ToUtf8(std::string_view(&c, 1));
  char32_t cp = b;
  // A failed decode may have overwritten cp, so the byte is put back.
  if (!u.empty() && DecodeUtf8(u, 0, cp) == 0) cp = b;
  return cp;
}

// Code points below 0x100 coincide with Windows-1252 from 0xA0 up, and 0x80 to 0x9F are control
// characters in both readings; every character beyond is not one the table names a class for.
int ClassOfCodePoint(char32_t cp) { return cp < 0x100 ? kClasses[cp] : 1; }

int SaturatedLength(std::size_t n) { return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

}  // namespace

const char* CQUARNStringPosErr::what() const noexcept { return "read past the end of the text"; }

CQUARNString::CQUARNString(const char* text) : text_(text ? text : "") {}

// Zero bytes within `length` are kept; a null text or a length of 0 or less gives an empty text.
CQUARNString::CQUARNString(const char* text, int length)
    : text_(text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string()) {}

CQUARNString::CQUARNString(const std::string& text) : text_(text) {}

int CQUARNString::CharStart(int p) const {
  if (p <= 0 || p >= Length()) return p;
  // A UTF-8 character has at most four bytes, so three steps back suffice. For a euro sign at
  // bytes 0 to 2 and p = 2, q reaches 0, whose length 3 covers p, and 0 is the answer. If the
  // character found does not reach p, the byte at p is a stray and stands alone.
  for (int q = p; q >= 0 && q >= p - 3; --q) {
    if (!IsContinuation(static_cast<unsigned char>(text_[static_cast<std::size_t>(q)]))) {
      return q + CharLength(q) > p ? q : p;
    }
  }
  return p;
}

int CQUARNString::CharLength(int i) const {
  char32_t cp;
  const int n = DecodeUtf8(text_, static_cast<std::size_t>(i), cp);
  return n == 0 ? 1 : n;
}

void CQUARNString::Forward() {
  if (cursor_ == INT_MAX) return;
  // Past the end the cursor still moves on by one, up to INT_MAX, where the check above keeps it
  // from overflowing.
  cursor_ = cursor_ < Length() ? cursor_ + CharLength(cursor_) : cursor_ + 1;
  if (cursor_ < Length() && text_[static_cast<std::size_t>(cursor_)] == '\n') ++line_;
}

void CQUARNString::Backward() {
  if (cursor_ <= 0 || cursor_ - 1 > Length())
    throw std::out_of_range("CQUARNString::Backward: cursor outside the text");
  // From one byte past the end this steps back to the end itself; from the end or inside,
  // CharStart finds the start of the character before.
  cursor_ = cursor_ <= Length() ? CharStart(cursor_ - 1) : cursor_ - 1;
  if (cursor_ < Length() && text_[static_cast<std::size_t>(cursor_)] == '\n') --line_;
}

char32_t CQUARNString::Get() const {
  if (cursor_ < 0 || cursor_ >= Length()) throw CQUARNStringPosErr();
  char32_t cp;
  if (DecodeUtf8(text_, static_cast<std::size_t>(cursor_), cp) == 0) {
    cp = Cp1252CodePoint(static_cast<unsigned char>(text_[static_cast<std::size_t>(cursor_)]));
  }
  return cp;
}

int CQUARNString::GetClass() const { return ClassOfCodePoint(Get()); }

int CQUARNString::CharClass(char c) { return kClasses[static_cast<unsigned char>(c)]; }

void CQUARNString::SkipWS() {
  // Going byte by byte is enough: the four white space characters are ASCII, and bytes of longer
  // UTF-8 characters are never class 2.
  while (cursor_ >= 0 && cursor_ < Length() && CharClass(text_[static_cast<std::size_t>(cursor_)]) == 2) {
    ++cursor_;
    if (cursor_ < Length() && text_[static_cast<std::size_t>(cursor_)] == '\n') ++line_;
  }
}

void CQUARNString::Traditional(const char* text) { text_ = text ? text : ""; }

void CQUARNString::Trim(char side) {
  if (text_.empty() || (side != 'L' && side != 'R' && side != 'B')) return;
  // The cut comes before the blanks, so blanks in front of a control character count as trailing:
  // " ab \tcd" becomes " ab " and, with 'B', "ab".
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (static_cast<unsigned char>(text_[i]) < 0x20) {
      text_.resize(i);
      break;
    }
  }
  if (side == 'L' || side == 'B') {
    const std::size_t first = text_.find_first_not_of(' ');
    // A text of blanks alone has no first other character and is emptied.
    text_.erase(0, first == std::string::npos ? text_.size() : first);
  }
  if (side == 'R' || side == 'B') {
    const std::size_t last = text_.find_last_not_of(' ');
    text_.resize(last == std::string::npos ? 0 : last + 1);
  }
}

void CQUARNString::Fill(int length, char fill, char side) {
  if (side != 'R') throw side;
  int chars = 0;
  // Characters are counted, not bytes: "Öl" has three bytes but two characters, so a length of 4
  // adds two fills. A longer text is not cut.
  for (int i = 0; i < Length(); i += CharLength(i)) ++chars;
  if (chars >= length) return;
  const std::string pad = CharText(fill);
  for (; chars < length; ++chars) text_ += pad;
}

void CQUARNString::Insert(const std::string& text, int position) {
  const int p = position < 0 ? 0 : (position > Length() ? Length() : position);
  text_.insert(static_cast<std::size_t>(CharStart(p)), text);
}

void CQUARNString::MustBeginWith(char c) {
  const std::string t = CharText(c);
  // Compares the UTF-8 form of c, which may be longer than one byte. An empty text does not match
  // and so receives it.
  if (text_.compare(0, t.size(), t) != 0) text_.insert(0, t);
}

int CQUARNString::Find2(const char* text, int from, int to) const {
  if (!text) return -1;
  const std::size_t n = std::strlen(text);
  // `to` bounds where a match starts, not where it ends: "cd" in "abcd" with to = 3 is found at 2.
  // Clamping it also keeps p inside the text for compare().
  if (to < 0 || to > Length()) to = Length();
  for (int p = from < 0 ? 0 : from; p < to; ++p) {
    if (text_.compare(static_cast<std::size_t>(p), n, text) == 0) return p;
  }
  return -1;
}

void CQUARNString::Replace(const char* old, const char* replacement) {
  // Stands before the early return, so a null or empty `old` resets the cursor too.
  cursor_ = line_ = 0;
  if (!old || !*old) return;
  const std::string_view o(old);
  const std::string_view r(replacement ? replacement : "");
  // The result grows apart from text_, so `old` and `replacement` may point into this very text.
  // Replacing "aa" by "b" in "aaa" gives "ba".
  std::string out;
  std::size_t from = 0;
  for (std::size_t hit = text_.find(o); hit != std::string::npos; hit = text_.find(o, from)) {
    out.append(text_, from, hit - from);
    out += r;
    from = hit + o.size();
  }
  out.append(text_, from, std::string::npos);
  text_ = std::move(out);
}

bool CQUARNString::SplitString(int& position, char separator, std::string& piece) const {
  if (position < 0 || position >= Length()) {
    piece.clear();
    return false;
  }
  const std::string sep = CharText(separator);
  const std::size_t start = static_cast<std::size_t>(position);
  const std::size_t hit = text_.find(sep, start);
  if (hit == std::string::npos) {
    piece = text_.substr(start);
    // The length + 1 makes the next call return false. A separator at the very end leaves position
    // at the length, which also ends the split: "a;b;" gives "a" and "b", while "a;;b" gives an
    // empty piece in between.
    position = SaturatedLength(text_.size() + 1);
  } else {
    piece = text_.substr(start, hit - start);
    position = static_cast<int>(hit + sep.size());
  }
  return true;
}

int CQUARNString::GetLine(std::string& out, int n) const {
  out.clear();
  if (n < 0) return -1;
  std::size_t start = 0;
  for (int k = 0; k < n; ++k) {
    const std::size_t lf = text_.find('\n', start);
    if (lf == std::string::npos) return -1;
    start = lf + 1;
  }
  std::size_t end = start;
  while (end < text_.size() && static_cast<unsigned char>(text_[end]) >= 0x20) ++end;
  out = text_.substr(start, end - start);
  return static_cast<int>(start);
}

int CQUARNString::GetLineFromPos(int position) const {
  int lines = 1;
  const int end = position < Length() ? position : Length();
  for (int i = 0; i < end; ++i) {
    const char c = text_[static_cast<std::size_t>(i)];
    if (c == '\0') break;
    if (c == '\n') ++lines;
  }
  return lines;
}

CQUARNString& CQUARNString::operator<<(const char* text) {
  if (text) text_ += text;
  return *this;
}

CQUARNString& CQUARNString::operator<<(const std::string& text) {
  text_ += text;
  return *this;
}

CQUARNString& CQUARNString::operator<<(int value) {
  text_ += plat::Format("%d", value);
  return *this;
}

CQUARNString& CQUARNString::operator<<(double value) {
  std::string t = plat::Format("%f", value);
  // Zeros go just when there is a point, which also stops the loop: "10.000000" shrinks to "10."
  // and then "10". Infinity and NaN have no point and stay as printed.
  if (t.find_first_of("eE") == std::string::npos && t.find('.') != std::string::npos) {
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
  }
  text_ += t;
  return *this;
}

namespace velk {

int round(double x) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(x)) return 0;
  const double r = std::round(x);  // halves away from zero
  // The limits are checked as doubles because casting a value outside the int range is undefined;
  // infinities end here too. In range, -2.5 gives -3.
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

}  // namespace velk
