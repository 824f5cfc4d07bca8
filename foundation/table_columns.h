// Column objects of the program's tables.
//
// Every table class holds one column object per field and binds it by field name when the table
// opens. Older files lack some of the newer fields, so a column may stay unbound: it then reads as
// empty text, 0 or false and ignores writes, and code that must tell the difference asks
// IsBound(). The column kinds only name the field type they are meant for; they behave alike
// apart from the memo assignment, so a column bound to a field of another type still reads and
// writes sensibly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dbase/table.h"

class CTabBase;

class CTabColumn {
 public:
  // A column of `owner`, bound by the owner's open in the order the columns were constructed.
  CTabColumn(CTabBase& owner, std::string name);
  // A free-standing column; bind it with Bind.
  explicit CTabColumn(std::string name);
  ~CTabColumn() = default;
  CTabColumn(const CTabColumn&) = delete;
  CTabColumn& operator=(const CTabColumn&) = delete;

  // Binds the column to the field of its name in `table` (letter case ignored); false and
  // unbound when the table lacks it. Never reported: a missing field is an older file.
  bool Bind(plat::dbase::Table& table);
  void Unbind() { m_field = {}; }
  bool IsBound() const { return m_field.IsBound(); }
  const std::string& Name() const { return m_name; }
  plat::dbase::Field& Field() { return m_field; }
  const plat::dbase::Field& Field() const { return m_field; }
  int Length() const { return m_field.Length(); }  // field width, 0 when unbound

  // --- reading the current record ---
  std::string Text() const { return FieldToStringImpl(); }  // as FieldToString
  double Double() const { return m_field.Double(); }        // character fields: their number
  long Long() const { return m_field.Long(); }
  int Int() const { return m_field.Int(); }
  bool Bool() const;                                             // first character "T"
  std::string MemoText() const { return m_field.Memo(); }        // UTF-8
  std::string MemoBytes() const { return m_field.MemoBytes(); }  // Windows-1252 as stored
  std::size_t MemoLen() const { return m_field.MemoLen(); }

  // --- writing the current record (written by the table's flush or when it moves on) ---
  // Whole number right-aligned in the field width without leading zeros; false when it does not
  // fit (the field then holds asterisks, as dBASE shows an overflow) or the column is unbound.
  bool assignLong(long value) { return m_field.AssignLong(value); }
  bool assignDouble(double value) { return m_field.AssignDouble(value); }
  // Memo columns take the whole text; other columns the text cut or padded to the field width.
  bool Assign(std::string_view utf8);

 private:
  std::string FieldToStringImpl() const;

  std::string m_name;
  plat::dbase::Field m_field;
};

// Character field (C).
class CCharCol : public CTabColumn {
 public:
  using CTabColumn::CTabColumn;
};

// Numeric field (N).
class CNumericCol : public CTabColumn {
 public:
  using CTabColumn::CTabColumn;
};

// Logical field (L).
class CBoolCol : public CTabColumn {
 public:
  using CTabColumn::CTabColumn;
  bool assignBool(bool value) { return Field().AssignBool(value); }
};

// Memo field (M): the text lives in the table's .DBT file.
class CMemoCol : public CTabColumn {
 public:
  using CTabColumn::CTabColumn;
  CMemoCol& operator=(std::string_view utf8) {
    Assign(utf8);
    return *this;
  }
};

// The field's contents as text: the field-width characters of the record with trailing blanks
// removed, cut at the first NUL. Leading blanks stay (numbers are right-aligned in dBASE). A memo
// column gives its memo text (the record itself only holds the memo's block number). Empty when
// the column is unbound.
std::string FieldToString(const CTabColumn& column);
// Assigns the text: a memo column's contents are replaced, any other column receives the text
// cut or padded to its width (numbers are formatted with the field's decimals).
void StringToField(CTabColumn& column, std::string_view utf8);
