// Expressions and text templates of the form files.
//
// Forms decide with conditions which objects and table lines print ("Kopfdruck",
// "InfoFlag = 0 and not Empty(Wert1)") and fill texts from templates ("Projekt {PrNr}"). Values
// arrive as texts of a declared kind, so the evaluator keeps the text for printing and reads a
// number or truth from it only where an operator asks for one.
//
// Syntax:  or  :=  and { ("or" | "||") and }          literals: 12  1.5  "text"  true  false
//          and :=  not { ("and" | "&&") not }         names:    letters, digits, "_" (not first)
//          not :=  ("not" | "!") not | cmp            functions: Empty(x) Trim(x) Upper(x)
//          cmp :=  sum [ ("=" | "==" | "<>" | "!=" | "<" | "<=" | ">" | ">=") sum ]   Lower(x) Len(x)
//          sum :=  product { ("+" | "-") product }    Left(x,n) Right(x,n) Mid(x,start[,n])
//          product := unary { ("*" | "/") unary }     If(c,a,b) Str(x,decimals) Val(x) Page()
//          unary := "-" unary | primary               Keywords and function names ignore case;
//          primary := literal | name | name "(" args ")" | "(" or ")"      names do not.
//
// Truth: a boolean is itself, a number is true when not 0, a text when it is not empty, not "0"
// and not "false". Comparison: two booleans compare by truth; when a number (or a boolean next to
// a number) takes part and both sides read as numbers, numerically; otherwise as texts, exactly.
// "+" adds numbers and joins anything else as text; "-", "*", "/" work on numbers (a text that
// is no number counts 0; a division by 0 gives 0). Number texts may use "," as decimal point
// ("12,5") and "." as thousands separator ("1.234,50"). A name nobody defined is an empty text.
//
// Templates: literal text with expressions in braces, "{{" and "}}" for literal braces:
// "Seite {Page()} - {Upper(Ort)}". A rich-text value inside braces keeps its styles.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/report.h"
#include "platform/report/rich_text.h"

namespace plat::report {

// Where an expression finds its names.
class Scope {
 public:
  virtual ~Scope() = default;
  virtual const Value* Lookup(std::string_view name) = 0;  // nullptr: unknown
  virtual int PageNumber() const = 0;
};

struct ExprValue {
  enum class Type { Text, Number, Bool, Rich, Picture };
  Type type = Type::Text;
  std::string text;               // what prints (plain text of a rich text)
  double number = 0;              // Number
  bool truth = false;             // Bool
  const Value* source = nullptr;  // Rich and Picture: the value named

  bool Truth() const;
  bool ToNumber(double& out) const;  // false when the text reads as no number
};

class Expression {
 public:
  struct Node;
  Expression();
  ~Expression();
  Expression(Expression&&) noexcept;
  Expression& operator=(Expression&&) noexcept;

  // false with a German message in `error` (and the column) on a syntax error.
  static bool Parse(std::string_view source, Expression& out, std::string& error);
  bool Empty() const { return root_ == nullptr; }
  ExprValue Evaluate(Scope& scope) const;
  // True for an empty expression (a missing condition).
  bool IsTrue(Scope& scope) const;

 private:
  std::unique_ptr<Node> root_;
};

class Template {
 public:
  static bool Parse(std::string_view source, Template& out, std::string& error);
  Runs Evaluate(Scope& scope) const;
  std::string EvaluatePlain(Scope& scope) const { return RunsToPlain(Evaluate(scope)); }

 private:
  struct Part {
    std::string literal;
    std::shared_ptr<Expression> expr;  // null for a literal
  };
  std::vector<Part> parts_;
};

// The text of a number as the forms print computed numbers: integers without decimals, others
// with up to 10 significant digits.
std::string FormatNumber(double x);
// Reads a number text, also with "," as decimal point; false when the text is no number.
bool ReadNumber(std::string_view text, double& out);

}  // namespace plat::report
