// Parser of dBASE expressions into the compiled node form.
#include <cctype>
#include <cmath>

#include "platform/dbase/expression_program.h"
#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"

namespace plat::dbase {

namespace {

// Turns the text of a dBASE expression into a flat list of nodes that refer to each other by
// index. Expression::Parse checks that the tables are open, converts the text to Windows-1252 and
// runs Parser, whose parsing methods descend from the weakest operator, .OR., to single values and
// return a node index or -1. Types are checked during the parse, against the fields and variables
// as they stand then. Variables holds named values that an expression reaches as M->name, and
// Literal quotes a text so that the parser can read it back.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The cast to unsigned char matters because Windows-1252 letters above 127 may be negative as
// char, which std::isalpha must not be given.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Recursive-descent parser working on the Windows-1252 form of the text, so literals hold the
// same bytes the records do.
class Parser {
 public:
  // Keeps a reference to the program and appends nodes to it, so the program must outlive the
  // parser.
  Parser(std::string text, Expression::Program& prog) : s_(std::move(text)), p_(prog) {}

  bool Run(std::string* error) {
    int root = ParseOr();
    if (root >= 0) {
      SkipBlanks();
      // ParseOr stops at the first character it can't use. Text left over here, such as the second
      // "=" in "A = B = C", is therefore an error and not silently dropped.
      if (pos_ < s_.size()) Error("unerwartetes Zeichen \"" + std::string(1, s_[pos_]) + "\"");
    }
    if (!error_.empty()) {
      if (error) *error = error_;
      return false;
    }
    // The root is set on success alone; after a failure the program may hold orphaned nodes and
    // still has root -1.
    p_.root = root;
    return true;
  }

 private:
  std::string s_;
  std::size_t pos_ = 0;
  Expression::Program& p_;
  std::string error_;

  // Keeps the first message, since callers further up may report a follow-up error for the same
  // spot. The position is counted from 1 in Windows-1252 bytes, so it matches characters even
  // after an umlaut. Returning -1 lets callers write "return Error(...)".
  int Error(const std::string& message) {
    if (error_.empty()) error_ = message + " (Stelle " + std::to_string(pos_ + 1) + ")";
    return -1;
  }
  bool Failed() const { return !error_.empty(); }

  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) ++pos_;
  }

  // Matches a dotted keyword such as ".AND." without regard to case.
  bool Keyword(std::string_view word) {
    SkipBlanks();
    // pos_ never passes the end of s_, so the unsigned subtraction can't wrap. The word must be
    // given in capitals, because only the text side is folded.
    if (s_.size() - pos_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(s_[pos_ + i])) != word[i]) return false;
    pos_ += word.size();
    return true;
  }

  bool Accept(std::string_view op) {
    SkipBlanks();
    // At the end of the text compare() sees an empty piece, which differs from a non-empty
    // operator, so no separate bounds check is needed.
    if (s_.compare(pos_, op.size(), op) != 0) return false;
    pos_ += op.size();
    return true;
  }

  int Add(Node n) {
    p_.nodes.push_back(std::move(n));
    return static_cast<int>(p_.nodes.size()) - 1;
  }
  // The reference points into a growing vector: the next Add may move the nodes, so use it at once
  // and keep the index instead.
  Node& N(int i) { return p_.nodes[static_cast<std::size_t>(i)]; }
  char T(int i) { return N(i).type; }

  // Adds a two-operand node and returns its index. The length matters for a C result and stays 0
  // for the other types.
  int Binary(Op op, char type, int a, int b, int length = 0) {
    Node n;
    n.op = op;
    n.type = type;
    n.args[0] = a;
    n.args[1] = b;
    n.argc = 2;
    n.length = length;
    return Add(std::move(n));
  }

  int ParseOr() {
    int left = ParseAnd();
    // The loop makes the operator left-associative: "a .OR. b .OR. c" becomes ((a, b), c).
    // ParseAnd is called for both sides, so .AND. binds tighter than .OR.
    while (!Failed() && Keyword(".OR.")) {
      int right = ParseAnd();
      if (Failed()) return -1;
      if (T(left) != 'L' || T(right) != 'L') return Error(".OR. verlangt logische Werte");
      left = Binary(Op::kOr, 'L', left, right);
    }
    return Failed() ? -1 : left;
  }

  int ParseAnd() {
    int left = ParseNot();
    while (!Failed() && Keyword(".AND.")) {
      int right = ParseNot();
      if (Failed()) return -1;
      if (T(left) != 'L' || T(right) != 'L') return Error(".AND. verlangt logische Werte");
      left = Binary(Op::kAnd, 'L', left, right);
    }
    return Failed() ? -1 : left;
  }

  // Recurses into itself, so ".NOT. .NOT. x" works. Because the operand ends in ParseRelation,
  // ".NOT. A = B" negates the whole comparison and not just A.
  int ParseNot() {
    if (Keyword(".NOT.")) {
      int a = ParseNot();
      if (Failed()) return -1;
      if (T(a) != 'L') return Error(".NOT. verlangt einen logischen Wert");
      Node n;
      n.op = Op::kNot;
      n.type = 'L';
      n.args[0] = a;
      n.argc = 1;
      return Add(std::move(n));
    }
    return ParseRelation();
  }

  int ParseRelation() {
    int left = ParseAdditive();
    if (Failed()) return -1;
    SkipBlanks();
    Cmp cmp;
    bool contains = false;
    // Longer operators are tried before their own beginnings. If "=" came first, "==" would be
    // read as "=" and leave a stray "=" for the right operand; the same goes for "<=" and "<>"
    // against "<".
    if (Accept("=="))
      cmp = Cmp::kExactEq;
    else if (Accept("<>") || Accept("!=") || Accept("#"))
      cmp = Cmp::kNe;
    else if (Accept("<=") || Accept("=<"))
      cmp = Cmp::kLe;
    else if (Accept(">=") || Accept("=>"))
      cmp = Cmp::kGe;
    else if (Accept("<"))
      cmp = Cmp::kLt;
    else if (Accept(">"))
      cmp = Cmp::kGt;
    else if (Accept("="))
      cmp = Cmp::kEq;
    else if (Accept("$")) {
      contains = true;
      cmp = Cmp::kEq;
    } else
      return left;
    int right = ParseAdditive();
    if (Failed()) return -1;
    char a = T(left), b = T(right);
    if (contains) {
      if (a != 'C' || b != 'C') return Error("$ verlangt Zeichenketten");
      return Binary(Op::kContains, 'L', left, right);
    }
    // No conversion takes place here: comparing a number with a text fails at parse time, so the
    // operand type stored below holds for both sides.
    if (a != b) return Error("Vergleich verschiedener Typen");
    if (a == 'L' && cmp != Cmp::kEq && cmp != Cmp::kExactEq && cmp != Cmp::kNe)
      return Error("logische Werte lassen sich nur auf Gleichheit vergleichen");
    int n = Binary(Op::kCompare, 'L', left, right);
    // Set through the index after Binary has added the node; the generic builder doesn't know
    // these two fields.
    N(n).cmp = cmp;
    N(n).operandType = a;
    return n;
  }

  int ParseAdditive() {
    int left = ParseMultiplicative();
    while (!Failed()) {
      SkipBlanks();
      bool plus;
      // A "-" followed by ">" is left alone, as "->" is the alias arrow and not a subtraction.
      if (pos_ < s_.size() && s_[pos_] == '+')
        plus = true;
      else if (pos_ < s_.size() && s_[pos_] == '-' && !(pos_ + 1 < s_.size() && s_[pos_ + 1] == '>'))
        plus = false;
      else
        break;
      ++pos_;
      int right = ParseMultiplicative();
      if (Failed()) return -1;
      char a = T(left), b = T(right);
      if (a == 'C' && b == 'C') {
        // The static length is the sum of both sides, for "-" as well as "+": fields of 10 and 5
        // bytes give 15.
        left = Binary(plus ? Op::kConcat : Op::kConcatTrim, 'C', left, right, N(left).length + N(right).length);
      } else if (a == 'N' && b == 'N') {
        left = Binary(plus ? Op::kAdd : Op::kSub, 'N', left, right);
      } else if (a == 'D' && b == 'N') {
        left = Binary(plus ? Op::kAdd : Op::kSub, 'D', left, right);
      } else if (a == 'N' && b == 'D' && plus) {
        left = Binary(Op::kAdd, 'D', left, right);
      } else if (a == 'D' && b == 'D' && !plus) {
        left = Binary(Op::kDateDiff, 'N', left, right);
      } else {
        return Error(plus ? "+ mit unpassenden Typen" : "- mit unpassenden Typen");
      }
    }
    return Failed() ? -1 : left;
  }

  int ParseMultiplicative() {
    int left = ParseUnary();
    while (!Failed()) {
      SkipBlanks();
      // Both operators share one level and group to the left, so "8 / 4 * 2" is (8 / 4) * 2.
      if (pos_ >= s_.size() || (s_[pos_] != '*' && s_[pos_] != '/')) break;
      bool mul = s_[pos_] == '*';
      ++pos_;
      int right = ParseUnary();
      if (Failed()) return -1;
      if (T(left) != 'N' || T(right) != 'N') return Error("* und / verlangen Zahlen");
      left = Binary(mul ? Op::kMul : Op::kDiv, 'N', left, right);
    }
    return Failed() ? -1 : left;
  }

  int ParseUnary() {
    SkipBlanks();
    if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) {
      bool neg = s_[pos_] == '-';
      ++pos_;
      int a = ParseUnary();
      if (Failed()) return -1;
      if (T(a) != 'N') return Error("Vorzeichen vor einem Wert, der keine Zahl ist");
      // A plus sign adds no node; the operand is returned as it is.
      if (!neg) return a;
      Node n;
      n.op = Op::kNeg;
      n.type = 'N';
      n.args[0] = a;
      n.argc = 1;
      return Add(std::move(n));
    }
    return ParsePrimary();
  }

  int Constant(char type, std::string text, double number, bool logical) {
    Node n;
    n.op = type == 'C' ? Op::kConstC : type == 'N' ? Op::kConstN : Op::kConstL;
    n.type = type;
    // The length must be taken before the text is moved away on the next line. For N and L
    // constants the text is empty and the length 0.
    n.length = static_cast<int>(text.size());
    n.text = std::move(text);
    n.number = number;
    n.logical = logical;
    return Add(std::move(n));
  }

  int ParsePrimary() {
    SkipBlanks();
    if (pos_ >= s_.size()) return Error("Ausdruck endet zu früh");
    char c = s_[pos_];
    if (c == '(') {
      ++pos_;
      int inner = ParseOr();
      if (Failed()) return -1;
      // The brackets leave no node of their own; the order they force is already in the shape of
      // the tree.
      if (!Accept(")")) return Error("\")\" fehlt");
      return inner;
    }
    if (c == '"' || c == '\'' || c == '[') {
      char close = c == '[' ? ']' : c;
      // There is no escape sign: the literal ends at the next closing mark. A text holding one
      // kind of quote has to be written with another, which is how Literal picks its delimiter.
      std::size_t end = s_.find(close, pos_ + 1);
      if (end == std::string::npos) return Error("Zeichenkette ohne Ende");
      std::string text = s_.substr(pos_ + 1, end - pos_ - 1);
      pos_ = end + 1;
      return Constant('C', std::move(text), 0, false);
    }
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
      std::size_t start = pos_;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      // A dot followed by a letter is not taken as a decimal point. In "QTY=1.AND.PAID" the number
      // is therefore 1 and ".AND." remains for Keyword, while "1.5" is read in one piece.
      if (pos_ < s_.size() && s_[pos_] == '.' &&
          !(pos_ + 1 < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_ + 1])))) {
        ++pos_;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      }
      return Constant('N', "", plat::AtoF(std::string_view(s_).substr(start, pos_ - start)), false);
    }
    if (c == '.') {
      if (Keyword(".T.") || Keyword(".Y.")) return Constant('L', "", 0, true);
      if (Keyword(".F.") || Keyword(".N.")) return Constant('L', "", 0, false);
      return Error("unbekanntes Schlüsselwort");
    }
    if (!IsIdentStart(c)) return Error("unerwartetes Zeichen \"" + std::string(1, c) + "\"");
    std::string name = Identifier();
    SkipBlanks();
    // The bracket decides: a name followed by "(" is a function, even where a field has the same
    // name.
    if (pos_ < s_.size() && s_[pos_] == '(') {
      ++pos_;
      return Function(name);
    }
    if (s_.compare(pos_, 2, "->") == 0) {
      pos_ += 2;
      SkipBlanks();
      if (pos_ >= s_.size() || !IsIdentStart(s_[pos_])) return Error("Feldname nach \"->\" fehlt");
      std::string field = Identifier();
      return Qualified(name, field);
    }
    // A name without an alias is looked up in the first table alone; fields of the others need
    // "ALIAS->".
    return FieldRef(0, name);
  }

  // Returns the name in capitals. Alias, field, function and variable lookups all receive this
  // form.
  std::string Identifier() {
    std::size_t start = pos_;
    while (pos_ < s_.size() && IsIdentChar(s_[pos_])) ++pos_;
    return Upper(std::string_view(s_).substr(start, pos_ - start));
  }

  int Qualified(const std::string& alias, const std::string& field) {
    // Tables come before the variable prefix, so a table whose alias is M hides the variables. The
    // alias from the text is in capitals and the comparison is exact.
    for (std::size_t t = 0; t < p_.tables.size(); ++t)
      if (p_.tables[t]->Alias() == alias) return FieldRef(static_cast<int>(t), field);
    if (alias == "M") return Variable(field);
    return Error("unbekannte Tabelle \"" + alias + "\"");
  }

  int Variable(const std::string& name) {
    if (!p_.vars) return Error("keine Variablen gebunden für M->" + name);
    const Variables::Value* v = p_.vars->Find(name);
    if (!v) return Error("unbekannte Variable M->" + name);
    // The node keeps the variable's name, not its value, but its type and text length are fixed by
    // what is bound now. The variable must therefore exist before the parse.
    Node n;
    n.op = v->type == 'C' ? Op::kVarC : v->type == 'N' ? Op::kVarN : Op::kVarL;
    n.type = v->type;
    n.text = name;
    n.length = static_cast<int>(v->text.size());
    return Add(std::move(n));
  }

  int FieldRef(int table, const std::string& name) {
    // Without tables a bare name can't be resolved; this check also protects the index 0 that
    // ParsePrimary passes in.
    if (p_.tables.empty()) return Error("unbekanntes Feld \"" + name + "\"");
    const TableImpl& t = p_.tables[static_cast<std::size_t>(table)]->impl();
    int idx = t.FindField(name);
    if (idx < 0) return Error("unbekanntes Feld \"" + name + "\"");
    const FieldInfo& f = t.fields[static_cast<std::size_t>(idx)];
    Node n;
    n.table = table;
    // Offset, length and decimals are copied from the field, so the node depends on the record
    // layout the table has during the parse.
    n.offset = f.offset;
    n.fieldLength = f.length;
    n.decimals = f.decimals;
    switch (f.type) {
      case 'C':
        n.op = Op::kFieldC;
        n.type = 'C';
        n.length = f.length;
        break;
      case 'N':
      case 'F':
        n.op = Op::kFieldN;
        n.type = 'N';
        break;
      case 'L':
        n.op = Op::kFieldL;
        n.type = 'L';
        break;
      case 'D':
        n.op = Op::kFieldD;
        n.type = 'D';
        break;
      default: return Error("Memofeld \"" + name + "\" kann in keinem Ausdruck stehen");
    }
    return Add(std::move(n));
  }

  // Arguments up to ")" ; returns false on a syntax error.
  bool Arguments(std::vector<int>& args) {
    SkipBlanks();
    if (Accept(")")) return true;
    for (;;) {
      int a = ParseOr();
      if (Failed()) return false;
      args.push_back(a);
      if (Accept(")")) return true;
      if (!Accept(",")) {
        Error("\",\" oder \")\" fehlt");
        return false;
      }
    }
  }

  // Value of a constant numeric argument (for static lengths), or `fallback`.
  int ConstInt(int node, int fallback) {
    const Node& n = N(node);
    if (n.op == Op::kConstN && std::isfinite(n.number)) {
      double v = n.number;
      if (v < 0) v = 0;
      if (v > 100000) v = 100000;
      return static_cast<int>(v);
    }
    if (n.op == Op::kNeg) return fallback;
    return fallback;
  }

  int Function(const std::string& name) {
    std::vector<int> a;
    // Arguments are parsed before the name is looked at, so an error inside them is reported ahead
    // of an unknown function name.
    if (!Arguments(a)) return -1;
    auto want = [&](std::size_t lo, std::size_t hi) {
      if (a.size() < lo || a.size() > hi) {
        Error(name + "() mit falscher Zahl von Argumenten");
        return false;
      }
      return true;
    };
    // Indexes the argument list directly, so want() must have confirmed the count before, or the
    // size must be tested.
    auto type = [&](std::size_t i, char t) {
      if (T(a[i]) != t) {
        Error(name + "() mit Argument falschen Typs");
        return false;
      }
      return true;
    };
    Node n;
    n.argc = static_cast<int>(a.size());
    // A node has three argument slots. Further arguments are still counted in a.size(), so want()
    // rejects them.
    for (std::size_t i = 0; i < a.size() && i < 3; ++i) n.args[i] = a[i];

    if (name == "STR") {
      if (!want(1, 3) || !type(0, 'N')) return -1;
      if (a.size() > 1 && !type(1, 'N')) return -1;
      if (a.size() > 2 && !type(2, 'N')) return -1;
      n.op = Op::kStr;
      n.type = 'C';
      // The width is 10 when it is missing or not a constant. After the limits below, STR(X,0) has
      // length 1 and STR(X,300) has 255.
      n.length = a.size() > 1 ? ConstInt(a[1], 10) : 10;
      if (n.length < 1) n.length = 1;
      if (n.length > 255) n.length = 255;
      return Add(std::move(n));
    }
    if (name == "UPPER" || name == "LOWER" || name == "TRIM" || name == "RTRIM" || name == "LTRIM" ||
        name == "ALLTRIM") {
      if (!want(1, 1) || !type(0, 'C')) return -1;
      n.op = name == "UPPER"     ? Op::kUpper
             : name == "LOWER"   ? Op::kLower
             : name == "LTRIM"   ? Op::kLtrim
             : name == "ALLTRIM" ? Op::kAlltrim
                                 : Op::kRtrim;
      n.type = 'C';
      // Trimming can shorten the value, but the static length stays that of the argument, as an
      // upper size.
      n.length = N(a[0]).length;
      return Add(std::move(n));
    }
    if (name == "LEFT" || name == "RIGHT") {
      if (!want(2, 2) || !type(0, 'C') || !type(1, 'N')) return -1;
      n.op = name == "LEFT" ? Op::kLeft : Op::kRight;
      n.type = 'C';
      int len = N(a[0]).length;
      // LEFT(NAME,3) on a 10-byte field has length 3. With a computed count the full 10 is kept,
      // since the result could be that long.
      n.length = std::min(len, ConstInt(a[1], len));
      return Add(std::move(n));
    }
    if (name == "SUBSTR") {
      if (!want(2, 3) || !type(0, 'C') || !type(1, 'N')) return -1;
      if (a.size() > 2 && !type(2, 'N')) return -1;
      n.op = Op::kSubstr;
      n.type = 'C';
      int len = N(a[0]).length;
      int start = std::max(1, ConstInt(a[1], 1));
      // For a 10-byte text, start 4 leaves 10 - 4 + 1 = 7 bytes and start 12 leaves none. A start
      // that isn't constant counts as 1, which keeps the largest possible length.
      int rest = std::max(0, len - start + 1);
      n.length = a.size() > 2 ? std::min(rest, ConstInt(a[2], rest)) : rest;
      return Add(std::move(n));
    }
    if (name == "SPACE") {
      if (!want(1, 1) || !type(0, 'N')) return -1;
      n.op = Op::kSpace;
      n.type = 'C';
      n.length = std::min(ConstInt(a[0], 0), 255);
      return Add(std::move(n));
    }
    if (name == "VAL") {
      if (!want(1, 1) || !type(0, 'C')) return -1;
      n.op = Op::kVal;
      n.type = 'N';
      return Add(std::move(n));
    }
    if (name == "IIF") {
      if (!want(3, 3) || !type(0, 'L')) return -1;
      if (T(a[1]) != T(a[2])) return Error("IIF() mit verschiedenen Typen");
      n.op = Op::kIif;
      n.type = T(a[1]);
      // Both branches have the same type but may differ in length; the longer one is used so that
      // either result fits.
      n.length = std::max(N(a[1]).length, N(a[2]).length);
      return Add(std::move(n));
    }
    if (name == "DTOS") {
      if (!want(1, 1) || !type(0, 'D')) return -1;
      n.op = Op::kDtos;
      n.type = 'C';
      n.length = 8;
      return Add(std::move(n));
    }
    if (name == "DELETED" || name == "RECNO" || name == "RECCOUNT") {
      if (!want(0, 0)) return -1;
      n.op = name == "DELETED" ? Op::kDeleted : name == "RECNO" ? Op::kRecNo : Op::kRecCount;
      n.type = name == "DELETED" ? 'L' : 'N';
      return Add(std::move(n));
    }
    if (name == "ABS" || name == "INT") {
      if (!want(1, 1) || !type(0, 'N')) return -1;
      n.op = name == "ABS" ? Op::kAbs : Op::kInt;
      n.type = 'N';
      return Add(std::move(n));
    }
    return Error("unbekannte Funktion " + name + "()");
  }
};

}  // namespace

Expression::~Expression() = default;

std::unique_ptr<Expression> Expression::Parse(std::string_view text, std::vector<const Table*> tables,
                                              const Variables* variables, std::string* error) {
  std::unique_ptr<Expression> e(new Expression());
  e->text_ = std::string(text);
  e->prog_ = std::make_unique<Program>();
  // The order counts: nodes store an index into this list, and index 0 serves names without an
  // alias. The tables and variables are held as plain pointers and must outlive the expression's
  // use.
  e->prog_->tables = std::move(tables);
  e->prog_->vars = variables;
  for (const Table* t : e->prog_->tables) {
    if (!t || !t->IsOpen()) {
      if (error) *error = "Tabelle nicht geöffnet";
      return nullptr;
    }
  }
  Parser parser(plat::Utf8ToCp1252(text), *e->prog_);
  // Caught here so that blank text gets its own message instead of the parser's complaint about an
  // early end.
  if (plat::Trim(text).empty()) {
    if (error) *error = "leerer Ausdruck";
    return nullptr;
  }
  if (!parser.Run(error)) return nullptr;
  return e;
}

// Relies on a valid root, which Parse ensures by returning an expression only after a successful
// run.
char Expression::Type() const { return prog_->nodes[static_cast<std::size_t>(prog_->root)].type; }
int Expression::Length() const {
  const Node& n = prog_->nodes[static_cast<std::size_t>(prog_->root)];
  return n.type == 'C' ? n.length : n.type == 'D' ? 8 : n.type == 'L' ? 1 : 8;
}

// --- variables ---------------------------------------------------------------------------------

void Variables::Set(std::string_view name, std::string_view utf8Text) {
  Value& v = values_[Upper(name)];
  // Resets the whole value first, so that setting a name again with another type leaves no old
  // text or number behind.
  v = Value{};
  v.type = 'C';
  v.text = plat::Utf8ToCp1252(utf8Text);
}

void Variables::SetNumber(std::string_view name, double value) {
  Value& v = values_[Upper(name)];
  v = Value{};
  v.type = 'N';
  v.number = value;
}

void Variables::SetLogical(std::string_view name, bool value) {
  Value& v = values_[Upper(name)];
  v = Value{};
  v.type = 'L';
  v.logical = value;
}

// Folds the name as the setters do, so case doesn't matter. The result points into the stored
// values; null means the name is not set.
const Variables::Value* Variables::Find(std::string_view name) const {
  auto it = values_.find(Upper(name));
  return it == values_.end() ? nullptr : &it->second;
}

// Picks a delimiter the text doesn't contain: 5" becomes '5"'. For the bracket form just "]"
// matters, as the parser searches for the closing mark alone. A text with all three closing marks
// can't be written as one literal and gives nullopt.
std::optional<std::string> Literal(std::string_view text) {
  if (text.find('"') == std::string_view::npos) return "\"" + std::string(text) + "\"";
  if (text.find('\'') == std::string_view::npos) return "'" + std::string(text) + "'";
  if (text.find(']') == std::string_view::npos) return "[" + std::string(text) + "]";
  return std::nullopt;
}

}  // namespace plat::dbase
