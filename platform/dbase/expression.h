// dBASE expressions: the key expressions of tags, the filter and sort expressions of relations.
//
// Supported: field names (NAME, or ALIAS->NAME for a table of a relation), memory variables
// (M->NAME, bound through Variables), string literals "..." '...' [...], numbers, .T. .F.,
// + - * / (strings: + joins, - joins moving the left side's trailing blanks to the end),
// = == <> # != < > <= >= (strings compare byte by byte in Windows-1252 over the length of the
// right side, so 'ABC' = 'AB' is true; == compares whole texts), $ (contained in),
// .AND. .OR. .NOT. (any letter case), parentheses, and the functions
//   STR(n[,len[,dec]]) UPPER LOWER TRIM RTRIM LTRIM ALLTRIM LEFT RIGHT SUBSTR(s,start[,len])
//   SPACE(n) VAL(s) IIF(l,a,b) DTOS(d) DELETED() RECNO() RECCOUNT() ABS(n) INT(n).
// Dates come from D fields (DTOS turns them into YYYYMMDD text).
// Types are fixed when the expression is parsed (C character, N numeric, D date, L logical);
// a type mismatch is a parse error.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::dbase {

class Table;

// Memory variables referred to as M->NAME. Texts are UTF-8. Binding a value keeps it out of the
// expression text, so it can never change the expression (the safe way to filter on a text that
// holds every quote character).
class Variables {
 public:
  struct Value {
    char type = 'C';   // 'C', 'N' or 'L'
    std::string text;  // Windows-1252 bytes (converted when set)
    double number = 0.0;
    bool logical = false;
  };
  void Set(std::string_view name, std::string_view utf8Text);
  void Set(std::string_view name, const char* utf8Text) { Set(name, std::string_view(utf8Text)); }
  void SetNumber(std::string_view name, double value);
  void SetLogical(std::string_view name, bool value);
  void Clear() { values_.clear(); }
  // nullptr when not bound (name without regard to case).
  const Value* Find(std::string_view name) const;

 private:
  std::map<std::string, Value> values_;  // key: upper-case name
};

// A parsed expression bound to its tables. The first table is the one whose fields are found by
// their plain name; the others only through ALIAS->NAME (the alias is the file name without
// extension, any letter case). The master table's alias works too. The tables and the variables
// must outlive the expression.
class Expression {
 public:
  ~Expression();

  // nullptr on a syntax or type error, with a message in `error` (not reported anywhere).
  static std::unique_ptr<Expression> Parse(std::string_view text, std::vector<const Table*> tables,
                                           const Variables* variables, std::string* error);

  const std::string& Text() const { return text_; }
  char Type() const;   // 'C', 'N', 'D' or 'L'
  int Length() const;  // characters of a 'C' result (the key length of a tag on it)

  // Evaluated against the current records of the tables.
  std::string Text1252() const;  // 'C' result as Windows-1252 bytes; others as dBASE shows them
  std::string TextUtf8() const;
  double Number() const;  // 'N' and 'D' (a date as its Julian day number; blank 0)
  bool Logical() const;

  struct Program;  // the compiled form (internal)
  const Program& Compiled() const { return *prog_; }

 private:
  Expression() = default;
  std::string text_;
  std::unique_ptr<Program> prog_;
};

// `text` written as a dBASE string literal: in "..." when it holds no ", else in '...', else in
// [...]. nullopt when the text holds all of ", ' and ]: then no literal can carry it, and the
// caller binds it as a variable (Variables, M->NAME) or compares in code.
std::optional<std::string> Literal(std::string_view text);

}  // namespace plat::dbase
