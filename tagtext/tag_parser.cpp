/*
 * Reads single tags such as <NAME A=1 B="x"> out of a longer text and assembles tags for output. A
 * table sorts each byte into a class, and a cursor walks the tag from left to right by those
 * classes. ReadTag looks for the next "<" and hands over to Parse, which fills name, options, end
 * flag and error state for the look-up methods. GenerateTag starts an output tag and must come
 * before the Add...Option calls that extend it. AddOption runs the reader on a probe text to
 * decide whether a ready-made option can be taken over unchanged.
 */
#include "tagtext/tag_parser.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/text/text.h"

namespace {

enum CharKind : unsigned char { kEnd, kBlank, kQuote, kSlash, kOpen, kEquals, kClose, kLetter, kOtherName };

constexpr std::array<unsigned char, 256> MakeKinds() {
  std::array<unsigned char, 256> k{};
  for (int c = 0; c < 256; ++c) {
    // The default class takes what no rule below claims: digits, ".", "-", "+", "_" and the high
    // bytes above 0x9A. That is why a bare value such as A=-1.5 reads as one run of name
    // characters.
    unsigned char v = kOtherName;
    if (c < 0x20) {
      v = kEnd;
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0x9A)) {
      v = kLetter;
    }
    k[static_cast<std::size_t>(c)] = v;
  }
  // These assignments must follow the loop, which has put tab, line feed and carriage return into
  // kEnd as bytes below 0x20. Without the override a line break between two options would stop the
  // tag as a control character.
  k['\t'] = k['\n'] = k['\r'] = k[' '] = kBlank;
  k['"'] = kQuote;
  k['/'] = kSlash;
  k['<'] = kOpen;
  k['='] = kEquals;
  k['>'] = kClose;
  return k;
}
constexpr std::array<unsigned char, 256> kKinds = MakeKinds();

CharKind KindOf(unsigned char c) { return static_cast<CharKind>(kKinds[c]); }

// Texts longer than an int can address are read as if they ended there; positions are ints in
// every caller.
std::string_view Clip(std::string_view text) {
  return text.size() > static_cast<std::size_t>(INT_MAX) ? text.substr(0, INT_MAX) : text;
}

// The read position inside one tag. The end of the text reads as a zero byte, which like every
// character of class end is never stepped over, so no step can leave the text.
struct Cursor {
  std::string_view text;
  std::size_t i;

  unsigned char Peek() const { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; }
  CharKind Kind() const { return KindOf(Peek()); }
  bool AtName() const { return IsTagNameChar(Peek()); }
  void Step() {
    if (Kind() != kEnd) ++i;
  }
  // This loop and the ones below may use ++i directly: each has just tested for a class other than
  // kEnd, and the end of the text reads as kEnd, so i cannot pass text.size().
  void SkipBlanks() {
    while (Kind() == kBlank) ++i;
  }
  // False when no name character stands here; target is then empty and only blanks have been
  // passed. UTF-8 letters stay whole because each of their bytes is a name character.
  bool ReadName(std::string& target) {
    SkipBlanks();
    target.clear();
    const std::size_t from = i;
    while (AtName()) ++i;
    target.assign(text.substr(from, i - from));
    return i > from;
  }
  // False only for a quoted value that is not closed; the value keeps what was read.
  bool ReadValue(std::string& target) {
    SkipBlanks();
    // A bare value may be empty: "A=>" gives A an empty value. Blanks after "=" are skipped first,
    // so in "A= B=2" the option A takes "B" as its value and the second "=" then stops the tag.
    if (Kind() != kQuote) {
      ReadName(target);
      return true;
    }
    ++i;
    target.clear();
    const std::size_t from = i;
    while (Kind() != kQuote && Kind() != kEnd) ++i;
    target.assign(text.substr(from, i - from));
    // The closing quote is stepped over only when it is there. At kEnd the cursor stays put, so
    // Parse finds the same end again and leaves its option loop.
    if (Kind() == kEnd) return false;
    ++i;
    return true;
  }
};

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipCSpace(std::string_view s, std::size_t i) {
  while (i < s.size() && IsCSpace(s[i])) ++i;
  return i;
}

// scanf "%x" from s[i]: white space, sign, optional "0x", hexadecimal digits. The value keeps its
// low 32 bits, as an unsigned conversion does.
bool ScanHex(std::string_view s, std::size_t i, unsigned& out) {
  i = SkipCSpace(s, i);
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  // The prefix is skipped only when a hexadecimal digit follows it. In "0xg" the "0" itself is
  // read as the number, giving 0 and success instead of a failure for lack of digits.
  if (i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') && HexDigit(s[i + 2]) >= 0) {
    i += 2;
  }
  std::uint32_t v = 0;
  std::size_t digits = 0;
  for (; i < s.size() && HexDigit(s[i]) >= 0; ++i, ++digits) v = v * 16u + static_cast<std::uint32_t>(HexDigit(s[i]));
  if (digits == 0) return false;
  // Unsigned subtraction wraps, so "-1" becomes 0xFFFFFFFF, which ScanTagInt hands on as the int
  // -1.
  out = neg ? 0u - v : v;
  return true;
}

// scanf "%d": white space, sign, decimal digits; saturates at the int range.
bool ScanDec(std::string_view s, int& out) {
  std::size_t i = SkipCSpace(s, 0);
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  long long v = 0;
  std::size_t digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
    // Once v is past 2147483648 further digits are counted but no longer added, so v stays below
    // about 2.2e10 and cannot overflow. "99999999999" stops at 9999999999 and is clamped to
    // 2147483647 below; "-2147483648" is still read exactly.
    if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (s[i] - '0');
  }
  if (digits == 0) return false;
  if (neg) v = -v;
  out = static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
  return true;
}

}  // namespace

const char* TagErrorText(TagError error) {
  switch (error) {
    case TagError::None: return "no error";
    case TagError::NoTag: return "no tag";
    case TagError::Truncated: return "text ended inside the tag";
    case TagError::UnclosedQuote: return "quoted value not closed";
    case TagError::ControlCharacter: return "control character in the tag text";
    case TagError::UnexpectedCharacter: return "unexpected character in the tag";
  }
  return "unknown error";
}

bool IsTagNameChar(unsigned char c) {
  const CharKind k = KindOf(c);
  return k == kLetter || k == kOtherName;
}

// Works byte for byte, so the length never changes. Tab and line breaks are of class kBlank and
// stay as they are.
std::string TagValueText(std::string_view value) {
  std::string out(value);
  for (char& c : out) {
    const CharKind k = KindOf(static_cast<unsigned char>(c));
    if (k == kQuote) {
      c = '\'';
    } else if (k == kEnd) {
      c = ' ';
    }
  }
  return out;
}

std::string TagNameText(std::string_view name, bool allowEmpty) {
  std::string out(name);
  for (char& c : out) {
    if (!IsTagNameChar(static_cast<unsigned char>(c))) c = '_';
  }
  if (out.empty() && !allowEmpty) out = "_";
  return out;
}

// The pointer leads into `options` and holds only as long as that vector is not changed.
const std::string* FindTagOption(const std::vector<TagOption>& options, std::string_view name) {
  for (const TagOption& o : options) {
    if (plat::EqualNoCase(o.first, name)) return &o.second;
  }
  return nullptr;
}

bool ScanTagNumber(std::string_view value, double& out) {
  const std::size_t start = SkipCSpace(value, 0);
  std::size_t i = start;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
  std::size_t mantissa = 0;
  while (i < value.size() && IsDigit(value[i])) ++i, ++mantissa;
  if (i < value.size() && value[i] == '.') {
    ++i;
    while (i < value.size() && IsDigit(value[i])) ++i, ++mantissa;
  }
  // At least one digit before or after the point is required, which turns away "-", "." and words
  // like "inf" before AtoF sees them. `out` is written only on success, so callers can preset it
  // with their default.
  if (mantissa == 0) return false;
  const double v = plat::AtoF(value.substr(start));
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ScanTagInt(std::string_view value, int& out) {
  unsigned hex = 0;
  // "0x1F" gives 31 and "0xFFFFFFFF" gives -1. When no hexadecimal digit follows the prefix, as in
  // "0xg", the decimal scan takes over and reads the leading 0.
  if (value.size() >= 2 && value[0] == '0' && value[1] == 'x' && ScanHex(value, 2, hex)) {
    out = static_cast<int>(hex);
    return true;
  }
  return ScanDec(value, out);
}

// Also drops the tag being written. Since Parse begins with this call, one object cannot read a
// tag while it holds a half-written one.
void CTagParser::Reset() {
  text_.clear();
  name_.clear();
  options_.clear();
  tagPos_ = 0;
  endTag_ = false;
  error_ = TagError::None;
  errorPos_ = 0;
}

bool CTagParser::ReadTag(std::string_view text, int& position) {
  text = Clip(text);
  if (position < 0 || static_cast<std::size_t>(position) > text.size()) {
    error_ = TagError::NoTag;
    errorPos_ = position < 0 ? 0 : static_cast<int>(text.size());
    return false;
  }
  std::size_t i = static_cast<std::size_t>(position);
  while (i < text.size() && text[i] != '<' && text[i] != '\0') ++i;
  if (i == text.size() || text[i] == '\0') {
    // A zero byte inside the text ends it as it ends a C string for the partner programs; whatever
    // follows it is not read, and the caller learns that the text did not simply end.
    error_ = i < text.size() ? TagError::ControlCharacter : TagError::NoTag;
    errorPos_ = static_cast<int>(i);
    return false;
  }
  // From here on the caller's position has moved, even if the tag turns out malformed. The returns
  // above leave it alone and do not call Reset, so the last tag stays readable.
  position = static_cast<int>(i);
  return Parse(text, position);
}

// For "<A X=1>" from position 0 the name is A, the option X has the value 1, the cursor meets ">"
// at index 6 and position becomes 7, where the next call can go on.
bool CTagParser::Parse(std::string_view text, int& position) {
  Reset();
  text = Clip(text);
  if (position < 0 || static_cast<std::size_t>(position) > text.size()) {
    error_ = TagError::NoTag;
    errorPos_ = position < 0 ? 0 : static_cast<int>(text.size());
    return false;
  }
  Cursor cur{text, static_cast<std::size_t>(position)};
  cur.SkipBlanks();
  if (cur.Kind() != kOpen) {
    error_ = TagError::NoTag;
    errorPos_ = static_cast<int>(cur.i);
    return false;
  }
  ++cur.i;
  cur.SkipBlanks();
  // Taken before a slash is stepped over, so "</A>" at the start of the text reports 0 just as
  // "<A>" does.
  tagPos_ = cur.i == 0 ? 0 : static_cast<int>(cur.i - 1);
  if (cur.Kind() == kSlash) {
    endTag_ = true;
    ++cur.i;
    cur.SkipBlanks();
  }
  // The result is not tested: "<>" reads as a well-formed tag with an empty name.
  cur.ReadName(name_);
  cur.SkipBlanks();
  // Each round consumes at least one name character, so the loop ends. No blank is needed after a
  // quoted value, and an option without "=" is stored with an empty value, the same as X="".
  while (cur.AtName()) {
    TagOption option;
    cur.ReadName(option.first);
    cur.SkipBlanks();
    if (cur.Kind() == kEquals) {
      ++cur.i;
      cur.SkipBlanks();
      const std::size_t valueStart = cur.i;
      // The error position is the opening quote, not the place where the text ran out. The check
      // after the loop leaves an error set here in place, so it is not reported as Truncated.
      if (!cur.ReadValue(option.second) && error_ == TagError::None) {
        error_ = TagError::UnclosedQuote;
        errorPos_ = static_cast<int>(valueStart);
      }
      cur.SkipBlanks();
    }
    options_.push_back(std::move(option));
  }
  const bool closed = cur.Kind() == kClose;
  if (!closed && error_ == TagError::None) {
    errorPos_ = static_cast<int>(cur.i);
    // The end of the text also reads as kEnd, so this test must come first; otherwise a cut-off
    // tag would be reported as a control character.
    if (cur.i >= text.size()) {
      error_ = TagError::Truncated;
    } else if (cur.Kind() == kEnd) {
      error_ = TagError::ControlCharacter;
    } else {
      error_ = TagError::UnexpectedCharacter;
    }
  }
  // Passes the ">" or the character that stopped the tag, but stays at a control character or the
  // end. For "<A/B>" the error position is 2 and the position handed back is 3.
  cur.Step();
  position = static_cast<int>(cur.i);
  return closed;
}

std::string CTagParser::GetName() const { return plat::ToUpper(name_); }

bool CTagParser::GetOption(std::string_view name, std::string& value) const {
  const std::string* v = FindTagOption(options_, name);
  if (!v) return false;
  value = *v;
  return true;
}

bool CTagParser::TestOption(std::string_view name) const { return FindTagOption(options_, name) != nullptr; }

double CTagParser::GetNumOption(std::string_view name, double def) const {
  const std::string* v = FindTagOption(options_, name);
  double out = def;
  if (v && ScanTagNumber(*v, out)) return out;
  return def;
}

int CTagParser::GetIntOption(std::string_view name, int def) const {
  const std::string* v = FindTagOption(options_, name);
  int out = def;
  if (v && ScanTagInt(*v, out)) return out;
  return def;
}

// Throws away what was written before; name and options of the last tag read are not touched.
void CTagParser::GenerateTag(std::string_view name, bool endTag) {
  text_ = endTag ? "/" : "";
  text_ += TagNameText(name, false);
}

void CTagParser::BeginOption() {
  // Options after an empty name would be read as the name; a tag always gets one.
  if (text_.empty() || text_ == "/") text_ += '_';
  text_ += ' ';
}

void CTagParser::AddOption(std::string_view option) {
  // Accept the text as it stands only when it reads back as nothing but options and leaves an
  // option that follows it alone (a trailing "A=" would take the next option as its value).
  const std::string probe = "<X " + std::string(option) + " Z=1>";
  CTagParser reader;
  int pos = 0;
  // All conditions are needed. With "A=1>" the probe closes at the inner ">", leaving pos at 7 of
  // 12 characters. With "A=" the option swallows the "Z", and the "=" after it stops the tag. Both
  // then take the quoted form below, as A="1>" and A="".
  if (reader.Parse(probe, pos) && static_cast<std::size_t>(pos) == probe.size() && !reader.options_.empty() &&
      reader.options_.back() == TagOption("Z", "1")) {
    BeginOption();
    text_ += option;
    return;
  }
  const std::size_t eq = option.find('=');
  const std::string name = plat::Trim(option.substr(0, eq));
  if (eq == std::string_view::npos) {
    BeginOption();
    text_ += TagNameText(name, false);
    return;
  }
  std::string value = plat::Trim(option.substr(eq + 1));
  // One surrounding pair of quotes is removed because AddStrOption adds its own, and TagValueText
  // would turn the old ones into apostrophes. The length test keeps a lone quote from counting as
  // a pair.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  AddStrOption(name, value);
}

// Needs no quotes, since digits, sign, "." and "e" are all name characters: 1234567 is written as
// 1.23457e+06 and reads back as 1234570.
void CTagParser::AddNumOption(std::string_view name, double value) {
  BeginOption();
  text_ += TagNameText(name, false);
  text_ += '=';
  text_ += plat::Format("%g", value);
}

void CTagParser::AddStrOption(std::string_view name, std::string_view value) {
  BeginOption();
  text_ += TagNameText(name, false);
  text_ += "=\"";
  text_ += TagValueText(value);
  text_ += '"';
}

std::string CTagParser::GetTagText() const { return "<" + text_ + ">"; }
