/*
 * Compiles condition and template texts into trees and evaluates them against the names a Scope
 * supplies. Parser reads the text by recursive descent from ParseOr, the loosest binding, down to
 * ParsePrimary, sharing one read position, one nesting depth and the first error met. Eval then
 * walks the tree, with CallFunction for function nodes, and passes ExprValue results upward; each
 * carries a printable text beside its typed value. Template cuts its source into literals and
 * Expression objects and joins their results as runs. A tree is only read after parsing, so one
 * parse serves many evaluations.
 */
#include "platform/report/expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "platform/text/text.h"

namespace plat::report {

// Children sit in args in source order: one for Not and Neg, two for And through Div, as many as
// the function table allows for Call. Eval indexes them without checking, so only trees parsed
// without an error may reach it.
struct Expression::Node {
  enum class Op {
    Const,
    Name,
    Call,
    Not,
    Neg,
    And,
    Or,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Add,
    Sub,
    Mul,
    Div,
  };
  Op op = Op::Const;
  ExprValue constant;
  std::string name;  // Name, Call (upper-cased function name)
  std::vector<std::unique_ptr<Node>> args;
};

namespace {

using Node = Expression::Node;
using Op = Node::Op;
using Type = ExprValue::Type;

// isalpha is undefined for negative char values, hence the cast. Bytes with the high bit set count
// as letters, which keeps a UTF-8 name such as "Größe" in one piece.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }
bool IsNameChar(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

ExprValue MakeText(std::string s) {
  ExprValue v;
  v.type = Type::Text;
  v.text = std::move(s);
  return v;
}
// A result that is not finite, such as an overflowing product, becomes 0 here, so no infinity or
// NaN reaches a later operator or the print.
ExprValue MakeNumber(double x) {
  ExprValue v;
  v.type = Type::Number;
  v.number = std::isfinite(x) ? x : 0.0;
  v.text = FormatNumber(v.number);
  return v;
}
// The text is what a template prints and what "+" joins: true + "x" gives "1x".
ExprValue MakeBool(bool b) {
  ExprValue v;
  v.type = Type::Bool;
  v.truth = b;
  v.text = b ? "1" : "0";
  return v;
}

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  // ParseOr stops at the first character it cannot use, so leftover input is an error: "1 < 2 < 3"
  // fails at column 7, the second "<". After an error the tree may hold null children, which is
  // why it is dropped here.
  std::unique_ptr<Node> ParseAll(std::string& error) {
    auto node = ParseOr();
    SkipBlanks();
    if (error_.empty() && pos_ < s_.size()) Fail("unerwartetes Zeichen \"" + std::string(1, s_[pos_]) + "\"");
    if (!error_.empty()) {
      error = error_ + " (Spalte " + std::to_string(errorPos_ + 1) + ")";
      return nullptr;
    }
    return node;
  }

 private:
  // Keeps the first error only. Callers unwinding after it may report follow-ups, such as a
  // missing ")", without hiding the cause or its column.
  void Fail(const std::string& message) {
    if (error_.empty()) {
      error_ = message;
      errorPos_ = pos_;
    }
  }
  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  // Skips blanks even when sym does not match. pos_ never passes the end, so substr cannot throw;
  // near the end it returns a shorter piece that fails the comparison.
  bool Symbol(std::string_view sym) {
    SkipBlanks();
    if (s_.substr(pos_, sym.size()) == sym) {
      pos_ += sym.size();
      return true;
    }
    return false;
  }
  // A keyword must not run on into a name ("order" is no "or").
  bool Keyword(std::string_view word) {
    SkipBlanks();
    if (pos_ + word.size() > s_.size()) return false;
    if (!EqualNoCase(s_.substr(pos_, word.size()), word)) return false;
    if (pos_ + word.size() < s_.size() && IsNameChar(s_[pos_ + word.size()])) return false;
    pos_ += word.size();
    return true;
  }
  static std::unique_ptr<Node> Binary(Op op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
    auto n = std::make_unique<Node>();
    n->op = op;
    n->args.push_back(std::move(a));
    n->args.push_back(std::move(b));
    return n;
  }

  // Builds left-leaning trees: "a or b or c" becomes (a or b) or c. The error test comes first in
  // the loop so that nothing more is consumed after a failure.
  std::unique_ptr<Node> ParseOr() {
    auto left = ParseAnd();
    while (error_.empty() && (Keyword("or") || Symbol("||"))) left = Binary(Op::Or, std::move(left), ParseAnd());
    return left;
  }
  std::unique_ptr<Node> ParseAnd() {
    auto left = ParseNot();
    while (error_.empty() && (Keyword("and") || Symbol("&&"))) left = Binary(Op::And, std::move(left), ParseNot());
    return left;
  }
  // Sits above the comparison, so "not a = b" negates the whole comparison. The depth limit bounds
  // the parser's recursion. A pair of parentheses costs two levels, one in ParsePrimary and one
  // here, so 99 nested pairs pass and a hundredth fails. The early return may leave depth_ raised
  // because the error ends the parse anyway.
  std::unique_ptr<Node> ParseNot() {
    if (++depth_ > 200) {
      Fail("Ausdruck zu tief geschachtelt");
      return nullptr;
    }
    std::unique_ptr<Node> result;
    SkipBlanks();
    if (Keyword("not") || (pos_ < s_.size() && s_[pos_] == '!' && s_.substr(pos_, 2) != "!=" && Symbol("!"))) {
      result = std::make_unique<Node>();
      result->op = Op::Not;
      result->args.push_back(ParseNot());
    } else {
      result = ParseCompare();
    }
    --depth_;
    return result;
  }
  std::unique_ptr<Node> ParseCompare() {
    auto left = ParseSum();
    if (!error_.empty()) return left;
    // Two-character symbols must come before their one-character prefixes. With "<" tried first,
    // "a <= b" would match "<" and then fail on "=".
    static const struct {
      const char* sym;
      Op op;
    } ops[] = {{"==", Op::Eq}, {"<>", Op::Ne}, {"!=", Op::Ne}, {"<=", Op::Le},
               {">=", Op::Ge}, {"=", Op::Eq},  {"<", Op::Lt},  {">", Op::Gt}};
    for (const auto& o : ops) {
      if (Symbol(o.sym)) return Binary(o.op, std::move(left), ParseSum());
    }
    return left;
  }
  std::unique_ptr<Node> ParseSum() {
    auto left = ParseProduct();
    // Looping instead of recursing on the right keeps "-" left-associative: "10 - 4 - 3" is (10 -
    // 4) - 3 = 3. ParseProduct does the same for "/".
    for (;;) {
      if (!error_.empty()) return left;
      if (Symbol("+")) {
        left = Binary(Op::Add, std::move(left), ParseProduct());
      } else if (Symbol("-")) {
        left = Binary(Op::Sub, std::move(left), ParseProduct());
      } else {
        return left;
      }
    }
  }
  std::unique_ptr<Node> ParseProduct() {
    auto left = ParseUnary();
    for (;;) {
      if (!error_.empty()) return left;
      if (Symbol("*")) {
        left = Binary(Op::Mul, std::move(left), ParseUnary());
      } else if (Symbol("/")) {
        left = Binary(Op::Div, std::move(left), ParseUnary());
      } else {
        return left;
      }
    }
  }
  std::unique_ptr<Node> ParseUnary() {
    // Binds tighter than "*", so "-2 * 3" is (-2) * 3. Recursing into itself allows "--x", and
    // each sign counts towards the depth limit.
    if (Symbol("-")) {
      if (++depth_ > 200) {
        Fail("Ausdruck zu tief geschachtelt");
        return nullptr;
      }
      auto n = std::make_unique<Node>();
      n->op = Op::Neg;
      n->args.push_back(ParseUnary());
      --depth_;
      return n;
    }
    return ParsePrimary();
  }
  std::unique_ptr<Node> ParsePrimary() {
    SkipBlanks();
    if (pos_ >= s_.size()) {
      Fail("Ausdruck unvollständig");
      return nullptr;
    }
    const char c = s_[pos_];
    // A new node is a Const, so the literal branches below only fill in its constant.
    auto n = std::make_unique<Node>();
    if (c == '(') {
      ++pos_;
      if (++depth_ > 200) {
        Fail("Ausdruck zu tief geschachtelt");
        return nullptr;
      }
      n = ParseOr();
      --depth_;
      if (!Symbol(")")) Fail("\")\" fehlt");
      return n;
    }
    if (c == '"' || c == '\'') {
      const char quote = c;
      ++pos_;
      std::string text;
      for (;;) {
        if (pos_ >= s_.size()) {
          Fail("Zeichenkette ohne Ende");
          return nullptr;
        }
        if (s_[pos_] == quote) {
          // a doubled quote stands for itself
          if (pos_ + 1 < s_.size() && s_[pos_ + 1] == quote) {
            text += quote;
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        text += s_[pos_++];
      }
      n->constant = MakeText(std::move(text));
      return n;
    }
    // A comma ends the number because it separates arguments, as in "Left(x,2)". The form "12,5"
    // is read only from texts, by ReadNumber.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const std::size_t start = pos_;
      while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
      double x = 0;
      if (!ParseDouble(s_.substr(start, pos_ - start), x)) {
        pos_ = start;
        Fail("ungültige Zahl");
        return nullptr;
      }
      n->constant = MakeNumber(x);
      // Keeps the spelling of the source: 1.50 prints as "1.50", where MakeNumber would have left
      // "1.5".
      n->constant.text = std::string(s_.substr(start, pos_ - start));
      return n;
    }
    if (IsNameStart(c)) {
      const std::size_t start = pos_;
      while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
      std::string name(s_.substr(start, pos_ - start));
      SkipBlanks();
      // The next non-blank character decides between name and call, so "Len (x)" is a call too.
      if (pos_ < s_.size() && s_[pos_] == '(') {
        ++pos_;
        n->op = Op::Call;
        n->name = ToUpper(name);
        // Has to agree with CallFunction, which relies on these argument counts to index args
        // unchecked. A function that takes an argument but has no branch there would yield an
        // empty text.
        static const struct {
          const char* name;
          int minArgs, maxArgs;
        } functions[] = {{"EMPTY", 1, 1}, {"TRIM", 1, 1}, {"UPPER", 1, 1}, {"LOWER", 1, 1},
                         {"LEN", 1, 1},   {"LEFT", 2, 2}, {"RIGHT", 2, 2}, {"MID", 2, 3},
                         {"IF", 3, 3},    {"STR", 2, 2},  {"VAL", 1, 1},   {"PAGE", 0, 0}};
        const auto* fn =
            std::find_if(std::begin(functions), std::end(functions), [&](const auto& f) { return n->name == f.name; });
        if (fn == std::end(functions)) {
          // Moves back so that the reported column is that of the function name, not of the
          // parenthesis.
          pos_ = start;
          Fail("unbekannte Funktion \"" + name + "\"");
          return nullptr;
        }
        // Without an immediate ")" at least one argument must follow, and so after each comma:
        // "Len(x,)" fails at the ")".
        if (!Symbol(")")) {
          for (;;) {
            if (++depth_ > 200) {
              Fail("Ausdruck zu tief geschachtelt");
              return nullptr;
            }
            n->args.push_back(ParseOr());
            --depth_;
            if (!error_.empty()) return n;
            if (Symbol(")")) break;
            if (!Symbol(",")) {
              Fail("\",\" oder \")\" erwartet");
              return n;
            }
          }
        }
        if (int(n->args.size()) < fn->minArgs || int(n->args.size()) > fn->maxArgs) {
          pos_ = start;
          Fail("falsche Zahl von Argumenten für " + name);
        }
        return n;
      }
      // Tested regardless of case and before the scope is ever asked, so a scope value named
      // "True" cannot be reached.
      if (EqualNoCase(name, "true")) {
        n->constant = MakeBool(true);
      } else if (EqualNoCase(name, "false")) {
        n->constant = MakeBool(false);
      } else {
        n->op = Op::Name;
        n->name = std::move(name);
      }
      return n;
    }
    Fail("unerwartetes Zeichen \"" + std::string(1, c) + "\"");
    return nullptr;
  }

  // Only a view: the source must outlive the parser. Nodes copy their strings, so the finished
  // tree does not need it.
  std::string_view s_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  std::string error_;
  std::size_t errorPos_ = 0;
};

// Code points of a UTF-8 text, for Len/Left/Right/Mid.
std::vector<std::string_view> Chars(std::string_view s) {
  // The entries are views into s, so the text must outlive the result. The lead byte alone gives
  // the length, cut down for a sequence broken off at the end. "Kä" has three bytes and gives two
  // entries.
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0xF0) {
      n = 4;
    } else if (c >= 0xE0) {
      n = 3;
    } else if (c >= 0xC0) {
      n = 2;
    }
    n = std::min(n, s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}
std::string JoinChars(const std::vector<std::string_view>& chars, std::size_t from, std::size_t count) {
  std::string out;
  // A start past the end gives an empty text, so callers need not check it. Comparing i - from
  // avoids the sum of from and count, which could wrap.
  for (std::size_t i = from; i < chars.size() && i - from < count; ++i) out += chars[i];
  return out;
}

double NumberOrZero(const ExprValue& v) {
  double x = 0;
  return v.ToNumber(x) ? x : 0.0;
}
// Rounds down: 2.9 gives 2, -0.5 gives -1. The limits come before the cast because converting a
// double outside the range of long long is undefined.
long long IntOf(const ExprValue& v) {
  const double x = NumberOrZero(v);
  if (x > 1e9) return 1000000000;
  if (x < -1e9) return -1000000000;
  return static_cast<long long>(std::floor(x));
}

// One number is enough to ask for a numeric comparison: 12.5 equals the text "12,50". Two texts
// compare byte by byte, so "10" is less than "9". A boolean beside a text also compares by its
// text: true equals "1" but not "true".
int CompareValues(const ExprValue& a, const ExprValue& b) {
  if (a.type == Type::Bool && b.type == Type::Bool) return int(a.Truth()) - int(b.Truth());
  const bool numeric = a.type == Type::Number || b.type == Type::Number;
  double x = 0, y = 0;
  if (numeric && a.ToNumber(x) && b.ToNumber(y)) return x < y ? -1 : (x > y ? 1 : 0);
  const int c = a.text.compare(b.text);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

ExprValue Eval(const Node* n, Scope& scope);

ExprValue CallFunction(const Node* n, Scope& scope) {
  const std::string& f = n->name;
  auto arg = [&](std::size_t i) { return Eval(n->args[i].get(), scope); };
  // Evaluates only the branch chosen. IF and PAGE come before the shared first argument below,
  // since PAGE has none to read.
  if (f == "IF") return arg(0).Truth() ? arg(1) : arg(2);
  if (f == "PAGE") return MakeNumber(scope.PageNumber());
  const ExprValue a = arg(0);
  if (f == "EMPTY") {
    if (a.type == Type::Picture) return MakeBool(!a.source || a.source->picture.Empty());
    // The text decides for everything but pictures, so Empty(0) is false, while a name the scope
    // does not know is empty.
    return MakeBool(Trim(a.text).empty());
  }
  if (f == "TRIM") return MakeText(Trim(a.text));
  if (f == "UPPER") return MakeText(ToUpper(a.text));
  if (f == "LOWER") return MakeText(ToLower(a.text));
  if (f == "LEN") return MakeNumber(double(Chars(a.text).size()));
  if (f == "VAL") return MakeNumber(NumberOrZero(a));
  if (f == "STR") {
    const long long decimals = std::clamp(IntOf(arg(1)), 0LL, 15LL);
    return MakeText(FormatFixed(NumberOrZero(a), int(decimals)));
  }
  // These views point into a.text, so a has to stay alive until the result is joined.
  const auto chars = Chars(a.text);
  if (f == "LEFT") return MakeText(JoinChars(chars, 0, std::size_t(std::max(0LL, IntOf(arg(1))))));
  if (f == "RIGHT") {
    const std::size_t count = std::size_t(std::max(0LL, IntOf(arg(1))));
    // Right("abcde", 2) starts at 5 - 2 = 3 and gives "de". A count beyond the length starts at 0,
    // because the unsigned subtraction would wrap.
    return MakeText(JoinChars(chars, chars.size() > count ? chars.size() - count : 0, count));
  }
  if (f == "MID") {
    // Positions count from 1: Mid("abcdef", 2, 3) starts at index 1 and gives "bcd". A start below
    // 1 is raised to 1; without a length the rest of the text is taken.
    const long long start = std::max(1LL, IntOf(arg(1)));
    const std::size_t count = n->args.size() > 2 ? std::size_t(std::max(0LL, IntOf(arg(2)))) : chars.size();
    return MakeText(JoinChars(chars, std::size_t(start - 1), count));
  }
  return MakeText("");
}

ExprValue Eval(const Node* n, Scope& scope) {
  switch (n->op) {
    case Op::Const: return n->constant;
    case Op::Name: {
      const Value* v = scope.Lookup(n->name);
      ExprValue out;
      // An unknown name is an empty text rather than an error. "x = 0" is then false, because ""
      // does not read as a number and is compared with "0" as text.
      if (!v) return out;
      out.text = v->text;
      switch (v->kind) {
        case ValueKind::Text: break;
        case ValueKind::Number:
          out.type = Type::Number;
          // A failed read leaves number at 0, so an empty value of this kind does equal 0. The
          // text stays as stored and prints that way, for example "1.234,50".
          ReadNumber(v->text, out.number);
          break;
        case ValueKind::Boolean: {
          out.type = Type::Bool;
          const std::string t = Trim(v->text);
          double x = 0;
          // A number decides by being nonzero; otherwise only the two words count as true, so any
          // other text is false.
          out.truth = ReadNumber(t, x) ? x != 0 : (EqualNoCase(t, "true") || EqualNoCase(t, "wahr"));
          break;
        }
        case ValueKind::RichText:
          out.type = Type::Rich;
          // Points at the scope's own value, which must stay in place while the result is in use.
          // Template::Evaluate reads the styles through it.
          out.source = v;
          out.text = RunsToPlain(RichTextToRuns(v->text));
          break;
        case ValueKind::Picture:
          out.type = Type::Picture;
          out.source = v;
          out.text = v->picture.file;
          break;
      }
      return out;
    }
    case Op::Call: return CallFunction(n, scope);
    case Op::Not: return MakeBool(!Eval(n->args[0].get(), scope).Truth());
    case Op::Neg: return MakeNumber(-NumberOrZero(Eval(n->args[0].get(), scope)));
    // The right side is evaluated only when the left one does not settle the result. The outcome
    // is a boolean, not one of the operands.
    case Op::And: return MakeBool(Eval(n->args[0].get(), scope).Truth() && Eval(n->args[1].get(), scope).Truth());
    case Op::Or: return MakeBool(Eval(n->args[0].get(), scope).Truth() || Eval(n->args[1].get(), scope).Truth());
    default: break;
  }
  // Only operators built by Binary get here, so both children exist.
  const ExprValue a = Eval(n->args[0].get(), scope);
  const ExprValue b = Eval(n->args[1].get(), scope);
  switch (n->op) {
    case Op::Eq: return MakeBool(CompareValues(a, b) == 0);
    case Op::Ne: return MakeBool(CompareValues(a, b) != 0);
    case Op::Lt: return MakeBool(CompareValues(a, b) < 0);
    case Op::Le: return MakeBool(CompareValues(a, b) <= 0);
    case Op::Gt: return MakeBool(CompareValues(a, b) > 0);
    case Op::Ge: return MakeBool(CompareValues(a, b) >= 0);
    // Adds only when neither side is a text, even one that looks like a number: "1" + "2" gives
    // "12". Since the tree leans left, 1 + 2 + "x" gives "3x", but "x" + 1 + 2 gives "x12".
    case Op::Add: {
      const bool numeric =
          (a.type == Type::Number || a.type == Type::Bool) && (b.type == Type::Number || b.type == Type::Bool);
      if (numeric) return MakeNumber(NumberOrZero(a) + NumberOrZero(b));
      return MakeText(a.text + b.text);
    }
    case Op::Sub: return MakeNumber(NumberOrZero(a) - NumberOrZero(b));
    case Op::Mul: return MakeNumber(NumberOrZero(a) * NumberOrZero(b));
    case Op::Div: {
      const double d = NumberOrZero(b);
      return MakeNumber(d == 0 ? 0.0 : NumberOrZero(a) / d);
    }
    default: return MakeText("");
  }
}

}  // namespace

bool ExprValue::Truth() const {
  switch (type) {
    case Type::Bool: return truth;
    case Type::Number: return number != 0;
    case Type::Picture: return source && !source->picture.Empty();
    // Applies to texts and to the plain text of rich ones. Only the exact "0" is false, so the
    // text "0.00" is true although the number 0.00 is not.
    default: {
      const std::string t = plat::Trim(text);
      return !t.empty() && t != "0" && !EqualNoCase(t, "false");
    }
  }
}

bool ExprValue::ToNumber(double& out) const {
  if (type == Type::Number) {
    out = number;
    return true;
  }
  if (type == Type::Bool) {
    out = truth ? 1 : 0;
    return true;
  }
  // Leaves out untouched on failure, as ReadNumber does.
  return ReadNumber(text, out);
}

// Defined here, where Node is complete: the unique_ptr needs the full type to delete the tree.
Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

bool Expression::Parse(std::string_view source, Expression& out, std::string& error) {
  // Cleared first, so a failed parse leaves an empty expression. IsTrue answers true for that, so
  // callers must check the result before using it as a condition.
  out.root_.reset();
  if (Trim(source).empty()) return true;
  Parser parser(source);
  auto root = parser.ParseAll(error);
  if (!root) return false;
  out.root_ = std::move(root);
  return true;
}

ExprValue Expression::Evaluate(Scope& scope) const {
  if (!root_) return MakeText("");
  return Eval(root_.get(), scope);
}

// The test of root_ has to come first: Evaluate gives an empty text for a missing condition, and
// that would count as false.
bool Expression::IsTrue(Scope& scope) const { return !root_ || Evaluate(scope).Truth(); }

// Collects plain characters in literal and stores them when an expression or the end follows. On
// failure out keeps the parts read so far, so use it only after true.
bool Template::Parse(std::string_view source, Template& out, std::string& error) {
  out.parts_.clear();
  std::string literal;
  for (std::size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (c == '}') {
      // Pairs are taken from the left: in "{a}}}" the first brace closes the expression and the
      // other two print one "}".
      if (i + 1 < source.size() && source[i + 1] == '}') {
        literal += '}';
        i += 2;
        continue;
      }
      error = "\"}\" ohne \"{\" (Spalte " + std::to_string(i + 1) + "; \"}}\" für eine Klammer)";
      return false;
    }
    if (c != '{') {
      literal += c;
      ++i;
      continue;
    }
    if (i + 1 < source.size() && source[i + 1] == '{') {
      literal += '{';
      i += 2;
      continue;
    }
    // find the closing brace outside quoted texts
    std::size_t j = i + 1;
    // Tracks quotes so that the brace in {If(a = "}", 1, 2)} does not end the expression. A
    // doubled quote closes and reopens at once, which comes out the same.
    char quote = 0;
    for (; j < source.size(); ++j) {
      if (quote) {
        if (source[j] == quote) quote = 0;
      } else if (source[j] == '"' || source[j] == '\'') {
        quote = source[j];
      } else if (source[j] == '}') {
        break;
      }
    }
    if (j >= source.size()) {
      error = "\"{\" ohne \"}\" (Spalte " + std::to_string(i + 1) + ")";
      return false;
    }
    // Shared because Expression can only be moved; copies of a Template use the same trees, which
    // evaluation does not change.
    auto expr = std::make_shared<Expression>();
    std::string exprError;
    const std::string_view inner = source.substr(i + 1, j - i - 1);
    if (!Expression::Parse(inner, *expr, exprError)) {
      // The column inside exprError counts from the start of the braces' content, not of the
      // template, so that content is quoted with it.
      error = exprError + " in \"{" + std::string(inner) + "}\"";
      return false;
    }
    if (expr->Empty()) {
      error = "leere Klammer \"{}\" (Spalte " + std::to_string(i + 1) + ")";
      return false;
    }
    if (!literal.empty()) out.parts_.push_back({std::move(literal), nullptr});
    // A moved-from string has an unspecified value, so it is emptied before collecting again.
    literal.clear();
    out.parts_.push_back({"", std::move(expr)});
    i = j + 1;
  }
  if (!literal.empty()) out.parts_.push_back({std::move(literal), nullptr});
  return true;
}

Runs Template::Evaluate(Scope& scope) const {
  Runs runs;
  for (const Part& p : parts_) {
    if (!p.expr) {
      AppendRun(runs, Run{p.literal});
      continue;
    }
    const ExprValue v = p.expr->Evaluate(scope);
    // A picture prints nothing here; otherwise its file name, held in text, would appear.
    if (v.type == ExprValue::Type::Picture) continue;
    // Starts again from the stored rich text because v.text has already lost the styles.
    if (v.type == ExprValue::Type::Rich && v.source) {
      for (Run& r : RichTextToRuns(v.source->text)) AppendRun(runs, std::move(r));
      continue;
    }
    for (Run& r : PlainTextToRuns(v.text)) AppendRun(runs, std::move(r));
  }
  return runs;
}

std::string FormatNumber(double x) {
  if (!std::isfinite(x)) return "0";
  // Whole numbers below 1e15 print without decimals or exponent: 3.0 gives "3". Ten significant
  // digits hide binary rounding, so 0.1 + 0.2 prints "0.3".
  if (std::fabs(x) < 1e15 && x == std::floor(x)) return Format("%.0f", x);
  return Format("%.10g", x);
}

// Points count as grouping only when a comma is present: "1.234,50" becomes "1234.50", while
// "1.234" alone reads as 1.234. out is written only on success, which lets callers preset a
// default.
bool ReadNumber(std::string_view text, double& out) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  const bool comma = t.find(',') != std::string::npos;
  const bool point = t.find('.') != std::string::npos;
  if (comma) {
    // "1.234,50": points group thousands; "12,5": the comma is the decimal point
    if (point) t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
    std::replace(t.begin(), t.end(), ',', '.');
  }
  double x = 0;
  if (!ParseDouble(t, x) || !std::isfinite(x)) return false;
  out = x;
  return true;
}

}  // namespace plat::report
