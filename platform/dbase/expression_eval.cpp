// Evaluation of compiled dBASE expressions against the tables' current records.
//
// Texts are built by appending to one output string, so building the keys of a tag allocates
// nothing per record once the buffer has grown; this keeps opening a large table fast.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/dbase/expression_program.h"
#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"

namespace plat::dbase {

namespace {

// Evaluates a parsed expression by recursion over its nodes, which refer to their operands by
// index. EvalC appends text to the caller's buffer, EvalN returns numbers and dates (as Julian day
// numbers), EvalL returns truth values, and they call one another where an operand has another
// type. Field nodes read their bytes from the table's current record, so a result holds only for
// the record current at that moment. The public methods start at the root node and convert its
// result by type. The helpers at the end format numbers and convert dates.
unsigned char UpperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Windows-1252 letters: à..þ (except ÷) map to À..Þ; š œ ž ÿ to Š Œ Ž Ÿ.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  if (c == 0x9A) return 0x8A;
  if (c == 0x9C) return 0x8C;
  if (c == 0x9E) return 0x8E;
  if (c == 0xFF) return 0x9F;
  return c;
}

// Reverses UpperByte for its letter pairs. 0xD7, the multiplication sign, lies among the capitals
// and is left alone, as is 0xDF (ß), which has no capital in Windows-1252.
unsigned char LowerByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A) return 0x9A;
  if (c == 0x8C) return 0x9C;
  if (c == 0x8E) return 0x9E;
  if (c == 0x9F) return 0xFF;
  return c;
}

// Case tables built once from the byte mappings above.
struct CaseTables {
  unsigned char upper[256], lower[256];
  CaseTables() {
    for (int c = 0; c < 256; ++c) {
      upper[c] = UpperByte(static_cast<unsigned char>(c));
      lower[c] = LowerByte(static_cast<unsigned char>(c));
    }
  }
};
const CaseTables& Cases() {
  // Built on the first call; the language makes this initialisation thread-safe.
  static const CaseTables tables;
  return tables;
}

// Numeric field text: the plain form dBASE writes ([blanks][-]digits[.digits][blanks]) is read
// directly (an exact integer divided by a power of ten is rounded exactly like strtod); anything
// else goes through the general reader.
double ParseNumberField(const char* p, int len) {
  // Powers of ten up to 1e22 are exact in a double, so the single division below rounds only once.
  static const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  int i = 0;
  while (i < len && p[i] == ' ') ++i;
  bool neg = false;
  if (i < len && p[i] == '-') {
    neg = true;
    ++i;
  }
  std::uint64_t mantissa = 0;
  int digits = 0, decimals = 0;
  bool point = false, any = false;
  for (; i < len; ++i) {
    char c = p[i];
    if (c >= '0' && c <= '9') {
      any = true;
      // Leading zeros do not use up the 15 digits, but after the point they still count as
      // decimals: "0.05" gives mantissa 5 and decimals 2.
      if (mantissa == 0 && c == '0') {
        if (point) ++decimals;
        continue;
      }
      // 15 digits stay below 2^53, so the mantissa converts to double without loss. Longer numbers
      // are read again from the start by AtoF.
      if (++digits > 15) return plat::AtoF(std::string_view(p, static_cast<std::size_t>(len)));
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Only blanks or NULs may follow the number. Anything else, such as the exponent in "1E5", sends
  // the whole field to AtoF.
  for (int k = i; k < len; ++k)
    if (p[k] != ' ' && p[k] != '\0') return plat::AtoF(std::string_view(p, static_cast<std::size_t>(len)));
  // A field without digits, such as a blank one, counts as 0.
  if (!any) return 0.0;
  // For " -12.50" the mantissa is 1250 with 2 decimals, so 1250 / 100 = 12.5, and the sign is
  // applied last.
  double v = static_cast<double>(mantissa);
  if (decimals > 0) v /= kPow10[decimals > 22 ? 22 : decimals];
  return neg ? -v : v;
}

bool LogicalByte(char c) { return c == 'T' || c == 't' || c == 'Y' || c == 'y'; }

// Clamp for counts taken from numbers (lengths, positions).
long ToCount(double v) {
  // NaN, infinities and negative values become 0. The range is limited before the cast because
  // converting a double that does not fit into long is undefined. Fractions are cut off: 2.9 gives
  // 2.
  if (!std::isfinite(v) || v <= 0) return 0;
  if (v > 1e6) return 1000000;
  return static_cast<long>(v);
}

}  // namespace

// Only as many bytes of the left side count as the right side has, so swapping the sides can
// change the result: "ABC" against "AB" gives 0, "AB" against "ABC" gives -1. An empty right side
// equals every text. memcmp compares bytes as unsigned, so accented letters sort after ASCII.
int CompareDbase(std::string_view left, std::string_view right) {
  std::size_t n = right.size();
  std::string_view l = left.size() > n ? left.substr(0, n) : left;
  int c = std::memcmp(l.data(), right.data(), std::min(l.size(), right.size()));
  if (c != 0) return c < 0 ? -1 : 1;
  if (l.size() < right.size()) return -1;
  return 0;
}

// Appends to `out` and never clears it. Cases that rework their operand note the size at the start
// and change only bytes from there on, since the text before belongs to an enclosing expression.
void Expression::Program::EvalC(int i, std::string& out) const {
  const Node& n = nodes[static_cast<std::size_t>(i)];
  switch (n.op) {
    case Op::kConstC: out += n.text; return;
    case Op::kFieldC: {
      const char* rec = tables[static_cast<std::size_t>(n.table)]->impl().CurrentForEval();
      // The full field width is taken, trailing blanks included, so a field adds the same number
      // of bytes for every record.
      out.append(rec + n.offset, static_cast<std::size_t>(n.fieldLength));
      return;
    }
    case Op::kVarC: {
      const Variables::Value* v = vars ? vars->Find(n.text) : nullptr;
      // An unbound variable, or one of another type, adds no text.
      if (v && v->type == 'C') out += v->text;
      return;
    }
    case Op::kConcat:
      EvalC(n.args[0], out);
      EvalC(n.args[1], out);
      return;
    // Moves the left side's trailing blanks behind the right side, keeping the total length: "AB
    // " - "C" gives "ABC  ".
    case Op::kConcatTrim: {
      std::size_t start = out.size();
      EvalC(n.args[0], out);
      std::size_t end = out.size();
      while (end > start && out[end - 1] == ' ') --end;
      std::size_t blanks = out.size() - end;
      out.resize(end);
      EvalC(n.args[1], out);
      out.append(blanks, ' ');
      return;
    }
    case Op::kStr: {
      double v = EvalN(n.args[0]);
      int len = n.argc > 1 ? static_cast<int>(ToCount(EvalN(n.args[1]))) : 10;
      int dec = n.argc > 2 ? static_cast<int>(ToCount(EvalN(n.args[2]))) : 0;
      // Keeps the width within 1 to 255, whatever the length operand evaluates to.
      if (len < 1) len = 1;
      if (len > 255) len = 255;
      out += FormatStr(v, len, dec);
      return;
    }
    case Op::kUpper:
    case Op::kLower: {
      std::size_t start = out.size();
      EvalC(n.args[0], out);
      const unsigned char* map = n.op == Op::kUpper ? Cases().upper : Cases().lower;
      for (std::size_t k = start; k < out.size(); ++k)
        out[k] = static_cast<char>(map[static_cast<unsigned char>(out[k])]);
      return;
    }
    case Op::kRtrim:
    case Op::kLtrim:
    case Op::kAlltrim: {
      std::size_t start = out.size();
      EvalC(n.args[0], out);
      // The right end is trimmed first, so an all-blank text is already empty when the left end is
      // looked at. ALLTRIM takes both branches.
      if (n.op != Op::kLtrim) {
        std::size_t end = out.size();
        while (end > start && out[end - 1] == ' ') --end;
        out.resize(end);
      }
      if (n.op != Op::kRtrim) {
        std::size_t k = start;
        while (k < out.size() && out[k] == ' ') ++k;
        out.erase(start, k - start);
      }
      return;
    }
    case Op::kLeft:
    case Op::kRight:
    case Op::kSubstr: {
      std::size_t start = out.size();
      EvalC(n.args[0], out);
      std::size_t have = out.size() - start;
      // All three functions are reduced to a window of `count` bytes beginning at `from`, both
      // limited to the bytes present. RIGHT("ABCDE",2) gives from 3 and count 2, hence "DE".
      std::size_t from = 0, count = have;
      if (n.op == Op::kLeft) {
        count = std::min<std::size_t>(have, static_cast<std::size_t>(ToCount(EvalN(n.args[1]))));
      } else if (n.op == Op::kRight) {
        count = std::min<std::size_t>(have, static_cast<std::size_t>(ToCount(EvalN(n.args[1]))));
        from = have - count;
      } else {
        // Positions count from 1, and smaller ones are raised to 1. SUBSTR("ABCDE",2,3) gives from
        // 1 and count 3, hence "BCD"; a start beyond the end gives an empty text.
        long s = ToCount(EvalN(n.args[1]));
        if (s < 1) s = 1;
        from = std::min<std::size_t>(have, static_cast<std::size_t>(s - 1));
        count = have - from;
        if (n.argc > 2) count = std::min<std::size_t>(count, static_cast<std::size_t>(ToCount(EvalN(n.args[2]))));
      }
      // The front is removed first, so the kept bytes begin at `start` when the tail is cut.
      if (from > 0) out.erase(start, from);
      out.resize(start + count);
      return;
    }
    case Op::kSpace: out.append(static_cast<std::size_t>(std::min<long>(ToCount(EvalN(n.args[0])), 255)), ' '); return;
    // Only the chosen branch is evaluated.
    case Op::kIif: EvalC(EvalL(n.args[0]) ? n.args[1] : n.args[2], out); return;
    case Op::kDtos: out += JulianToDateText(EvalN(n.args[0])); return;
    default: return;  // types are checked at parse time; nothing else yields text
  }
}

double Expression::Program::EvalN(int i) const {
  const Node& n = nodes[static_cast<std::size_t>(i)];
  switch (n.op) {
    case Op::kConstN: return n.number;
    case Op::kFieldN: {
      const char* rec = tables[static_cast<std::size_t>(n.table)]->impl().CurrentForEval();
      return ParseNumberField(rec + n.offset, n.fieldLength);
    }
    case Op::kFieldD: {
      const char* rec = tables[static_cast<std::size_t>(n.table)]->impl().CurrentForEval();
      return DateTextToJulian(std::string_view(rec + n.offset, static_cast<std::size_t>(n.fieldLength)));
    }
    case Op::kVarN: {
      const Variables::Value* v = vars ? vars->Find(n.text) : nullptr;
      return v && v->type == 'N' ? v->number : 0.0;
    }
    case Op::kAdd: return EvalN(n.args[0]) + EvalN(n.args[1]);
    case Op::kSub:
    // Dates are day numbers here, so the difference of two dates is a number of days.
    case Op::kDateDiff: return EvalN(n.args[0]) - EvalN(n.args[1]);
    case Op::kMul: return EvalN(n.args[0]) * EvalN(n.args[1]);
    case Op::kDiv: {
      double d = EvalN(n.args[1]);
      return d == 0.0 ? 0.0 : EvalN(n.args[0]) / d;  // dBASE shows an error; a key must not
    }
    case Op::kNeg: return -EvalN(n.args[0]);
    case Op::kVal: {
      std::string s;
      EvalC(n.args[0], s);
      return plat::AtoF(s);
    }
    case Op::kIif: return EvalL(n.args[0]) ? EvalN(n.args[1]) : EvalN(n.args[2]);
    // RECNO, RECCOUNT and DELETED refer to the first table, the one whose fields are found by
    // plain name.
    case Op::kRecNo: return tables.empty() ? 0.0 : static_cast<double>(tables[0]->impl().CurrentRecNoForEval());
    case Op::kRecCount: return tables.empty() ? 0.0 : static_cast<double>(tables[0]->impl().count);
    case Op::kAbs: return std::fabs(EvalN(n.args[0]));
    // Cuts toward zero: INT(-2.7) is -2.
    case Op::kInt: return std::trunc(EvalN(n.args[0]));
    default: return 0.0;
  }
}

bool Expression::Program::EvalL(int i) const {
  const Node& n = nodes[static_cast<std::size_t>(i)];
  switch (n.op) {
    case Op::kConstL: return n.logical;
    case Op::kFieldL: {
      const char* rec = tables[static_cast<std::size_t>(n.table)]->impl().CurrentForEval();
      // A logical field is judged by one byte; a blank or "?" counts as false.
      return LogicalByte(rec[n.offset]);
    }
    case Op::kVarL: {
      const Variables::Value* v = vars ? vars->Find(n.text) : nullptr;
      return v && v->type == 'L' && v->logical;
    }
    // The right operand is skipped when the left one decides, here and in .OR.
    case Op::kAnd: return EvalL(n.args[0]) && EvalL(n.args[1]);
    case Op::kOr: return EvalL(n.args[0]) || EvalL(n.args[1]);
    case Op::kNot: return !EvalL(n.args[0]);
    case Op::kIif: return EvalL(n.args[0]) ? EvalL(n.args[1]) : EvalL(n.args[2]);
    case Op::kDeleted: {
      if (tables.empty()) return false;
      // The first byte of a dBASE record is its deletion mark.
      return tables[0]->impl().CurrentForEval()[0] == '*';
    }
    case Op::kContains: {
      std::string a, b;
      EvalC(n.args[0], a);
      EvalC(n.args[1], b);
      // Trailing blanks of a field on the left count in the search, so "AB " is not found in
      // "XABY". An empty left side is contained in every text.
      return b.find(a) != std::string::npos;
    }
    case Op::kCompare: {
      int c = 0;
      if (n.operandType == 'C') {
        std::string a, b;
        EvalC(n.args[0], a);
        EvalC(n.args[1], b);
        // == compares whole texts but ignores trailing blanks, so a padded field "AB  " equals
        // "AB". An all-blank text becomes empty.
        if (n.cmp == Cmp::kExactEq) {
          std::size_t ea = a.find_last_not_of(' '), eb = b.find_last_not_of(' ');
          a.resize(ea == std::string::npos ? 0 : ea + 1);
          b.resize(eb == std::string::npos ? 0 : eb + 1);
          return a == b;
        }
        c = CompareDbase(a, b);
      } else if (n.operandType == 'L') {
        bool a = EvalL(n.args[0]), b = EvalL(n.args[1]);
        c = a == b ? 0 : 1;
      } else {
        double a = EvalN(n.args[0]), b = EvalN(n.args[1]);
        c = a < b ? -1 : a > b ? 1 : 0;
      }
      switch (n.cmp) {
        case Cmp::kEq:
        case Cmp::kExactEq: return c == 0;
        case Cmp::kNe: return c != 0;
        case Cmp::kLt: return c < 0;
        case Cmp::kGt: return c > 0;
        case Cmp::kLe: return c <= 0;
        case Cmp::kGe: return c >= 0;
      }
      return false;
    }
    default: return false;
  }
}

// --- public evaluation --------------------------------------------------------------------------

std::string Expression::Text1252() const {
  std::string out;
  switch (Type()) {
    case 'C': prog_->EvalC(prog_->root, out); break;
    // 15 significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3.
    case 'N': out = plat::Format("%.15g", prog_->EvalN(prog_->root)); break;
    case 'D': out = JulianToDateText(prog_->EvalN(prog_->root)); break;
    default: out = prog_->EvalL(prog_->root) ? ".T." : ".F."; break;
  }
  return out;
}

std::string Expression::TextUtf8() const { return plat::Cp1252ToUtf8(Text1252()); }

// Other types are converted too: logical to 1 or 0, text through AtoF as VAL does.
double Expression::Number() const {
  char t = Type();
  if (t == 'N' || t == 'D') return prog_->EvalN(prog_->root);
  if (t == 'L') return prog_->EvalL(prog_->root) ? 1.0 : 0.0;
  std::string s;
  prog_->EvalC(prog_->root, s);
  return plat::AtoF(s);
}

bool Expression::Logical() const {
  if (Type() == 'L') return prog_->EvalL(prog_->root);
  return false;
}

// --- helpers shared with the table code ---------------------------------------------------------

std::string FormatStr(double value, int length, int decimals) {
  if (length < 1) length = 1;
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(length), '*');
  // Negative zero compares equal to 0.0, so this replaces it with positive zero.
  if (value == 0.0) value = 0.0;  // no "-0"
  std::string out;
  out.reserve(static_cast<std::size_t>(length));
  // The point and one digit before it take two places, which limits the decimals to length - 2:
  // 3.14159 with length 4 and 3 decimals starts at 2 and gives "3.14".
  int first = std::min(decimals, length > 1 ? length - 2 : 0);
  double whole = std::round(value);  // exact, ties away from zero like "%.0f"
  if (first == 0 && std::fabs(whole) < 1e15) {
    // Whole numbers, the common key part: written directly.
    char buf[24];
    int n = 0;
    std::uint64_t u = static_cast<std::uint64_t>(std::fabs(whole));
    // Digits are collected from the units upward, then the sign, and copied out in reverse. The do
    // loop lets 0 yield one digit, and below 1e15 at most 15 digits and a sign go into the buffer.
    do {
      buf[n++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (whole < 0) buf[n++] = '-';
    // A number too wide for its field becomes asterisks rather than losing digits.
    if (n > length) return std::string(static_cast<std::size_t>(length), '*');
    out.assign(static_cast<std::size_t>(length - n), ' ');
    while (n) out += buf[--n];
    return out;
  }
  // Gives up decimals one at a time until the text fits: 12345.678 with length 7 and 2 decimals
  // fails as "12345.68" and fits as "12345.7".
  for (int d = first; d >= 0; --d) {
    std::string s = plat::FormatFixed(value, d);
    // A small negative value can round to zero, as -0.001 does to "-0.00"; the sign is then
    // dropped.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (static_cast<int>(s.size()) <= length) return std::string(static_cast<std::size_t>(length) - s.size(), ' ') + s;
  }
  return std::string(static_cast<std::size_t>(length), '*');
}

namespace {
// Julian day number of the civil calendar's 1970-01-01, the first day of std::chrono's system clock.
constexpr long kJulianUnixEpoch = 2440588;
}  // namespace

double DateTextToJulian(std::string_view text) {
  // Short text or any character other than a digit gives 0, so a blank date field reads as 0.
  if (text.size() < 8) return 0.0;
  int v[8];
  for (int i = 0; i < 8; ++i) {
    char c = text[static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return 0.0;
    v[i] = c - '0';
  }
  const int y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
  const unsigned m = static_cast<unsigned>(v[4] * 10 + v[5]);
  const unsigned d = static_cast<unsigned>(v[6] * 10 + v[7]);
  if (m < 1 || m > 12 || d < 1 || d > 31) return 0.0;
  // A day beyond the month's end counts on into the next month (0229 of a common year is 0301).
  const std::chrono::sys_days tag{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
  // 19700101 has day count 0 and so gives 2440588.
  return static_cast<double>(tag.time_since_epoch().count() + kJulianUnixEpoch);
}

std::string JulianToDateText(double julian) {
  // The limits are 00010101 and 99991231, so the year fits four digits. The 0 of a blank date lies
  // below them and turns back into eight blanks, keeping the text width constant.
  if (!std::isfinite(julian) || julian < 1721426 || julian > 5373484) return std::string(8, ' ');
  const std::chrono::year_month_day datum{
      std::chrono::sys_days{std::chrono::days{static_cast<long>(julian) - kJulianUnixEpoch}}};
  return plat::Format("%04d%02u%02u", static_cast<int>(datum.year()), static_cast<unsigned>(datum.month()),
                      static_cast<unsigned>(datum.day()));
}

}  // namespace plat::dbase
