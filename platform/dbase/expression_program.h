// Compiled form of a dBASE expression (internal to the dBASE layer).
#pragma once

#include <string>
#include <vector>

#include "platform/dbase/expression.h"

namespace plat::dbase {

enum class Op : unsigned char {
  kConstC,
  kConstN,
  kConstL,
  kFieldC,
  kFieldN,
  kFieldL,
  kFieldD,
  kVarC,
  kVarN,
  kVarL,
  kConcat,
  kConcatTrim,  // + and - on texts
  kAdd,
  kSub,
  kMul,
  kDiv,
  kNeg,       // numbers (dates: + - with days)
  kDateDiff,  // date - date in days
  kCompare,   // cmp and operand type in the node
  kContains,  // $
  kAnd,
  kOr,
  kNot,
  kStr,
  kUpper,
  kLower,
  kRtrim,
  kLtrim,
  kAlltrim,
  kLeft,
  kRight,
  kSubstr,
  kSpace,
  kVal,
  kIif,
  kDtos,
  kDeleted,
  kRecNo,
  kRecCount,
  kAbs,
  kInt,
};

enum class Cmp : unsigned char { kEq, kExactEq, kNe, kLt, kGt, kLe, kGe };

struct Node {
  Op op = Op::kConstC;
  char type = 'C';  // result type: C N D L
  int length = 0;   // static length of a C result
  int args[3] = {-1, -1, -1};
  int argc = 0;
  Cmp cmp = Cmp::kEq;
  char operandType = 'C';
  std::string text;  // constant text (Windows-1252) or variable name
  double number = 0.0;
  bool logical = false;
  int table = 0;   // index into Program::tables
  int offset = 0;  // field offset in the record
  int fieldLength = 0;
  int decimals = 0;
};

struct Expression::Program {
  std::vector<Node> nodes;
  int root = -1;
  std::vector<const Table*> tables;
  const Variables* vars = nullptr;

  // Evaluation (expression_eval.cpp). EvalC appends to out.
  void EvalC(int n, std::string& out) const;
  double EvalN(int n) const;
  bool EvalL(int n) const;
};

// Compare of two Windows-1252 texts the dBASE way: over the length of the right side.
int CompareDbase(std::string_view left, std::string_view right);

}  // namespace plat::dbase
