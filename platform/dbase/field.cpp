// Reading and writing one field of the current record, with the conversions between the
// stored dBASE text and the program's values.
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"

namespace plat::dbase {

namespace {

// Reads and writes a field as bytes in the table's current record, converting between those bytes
// and text, numbers, dates and logical values. Info finds the field's description and gives null
// for a closed table or a bad index, on which readers return an empty or zero value. Writers first
// ask Writable, then fetch the description again and store through Put, or through AssignMemoBytes
// for memo fields. Both of these change memory and set flags on the table; no file is written
// here.
bool IsMemoType(char t) { return t == 'M' || t == 'B' || t == 'G'; }

const FieldInfo* Info(Table* table, int index) {
  if (!table || !table->IsOpen()) return nullptr;
  const TableImpl& t = table->impl();
  if (index < 0 || static_cast<std::size_t>(index) >= t.fields.size()) return nullptr;
  return &t.fields[static_cast<std::size_t>(index)];
}

// True when the current record may take a value.
bool Writable(Table* table) {
  if (!table || !table->IsOpen()) return false;
  TableImpl& t = table->impl();
  // The end-of-file test comes first, so that a write with no record to receive it doesn't call
  // CarryOnInCopy. That call is made for read-only tables alone and may change the table, so
  // Writable is more than a query.
  if (t.eof || (t.readOnly && !t.CarryOnInCopy())) return false;
  // A record being appended is writable although its number need not lie within 1 to count yet.
  return t.pendingAppend || (t.recNo >= 1 && t.recNo <= t.count);
}

void Put(Table* table, const FieldInfo& f, std::string_view bytes) {
  TableImpl& t = table->impl();
  // Works on a copy, cut to the field length and filled with blanks: "AB" in a 5-byte field
  // becomes "AB" and three blanks. The copy also allows the bytes to come from the same record, as
  // when AssignField copies between two fields of one table.
  std::string v(bytes.substr(0, static_cast<std::size_t>(f.length)));
  v.resize(static_cast<std::size_t>(f.length), ' ');
  // Storing equal bytes leaves the changed flag alone, so rewriting the same value doesn't mark
  // the record.
  if (std::memcmp(t.rec.data() + f.offset, v.data(), v.size()) != 0) {
    std::memcpy(t.rec.data() + f.offset, v.data(), v.size());
    t.changed = true;
  }
}

// A number as the text of a C field: as short as it can be said exactly.
std::string NumberText(double v) {
  if (!std::isfinite(v)) return std::string();
  // A whole number below 1e15 is printed without decimals or exponent, so 1200.0 gives "1200".
  // Other values get up to 15 significant digits, and NaN or infinity gives an empty text.
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return plat::Format("%.0f", v);
  return plat::Format("%.15g", v);
}

}  // namespace

std::string Field::Name() const {
  const FieldInfo* f = Info(table_, index_);
  return f ? f->name : std::string();
}
char Field::Type() const {
  const FieldInfo* f = Info(table_, index_);
  return f ? f->type : '\0';
}
int Field::Length() const {
  const FieldInfo* f = Info(table_, index_);
  return f ? f->length : 0;
}
int Field::Decimals() const {
  const FieldInfo* f = Info(table_, index_);
  return f ? f->decimals : 0;
}
bool Field::IsMemo() const { return IsMemoType(Type()); }
FieldDef Field::Def() const {
  const FieldInfo* f = Info(table_, index_);
  return f ? FieldDef{f->name, f->type, f->length, f->decimals} : FieldDef{};
}

// The view points into the record buffer and covers the full field width, blanks included. It must
// not be kept across a change of record or a write; for a memo field it is the reference in the
// record, not the memo text.
std::string_view Field::Raw() const {
  const FieldInfo* f = Info(table_, index_);
  if (!f) return {};
  const TableImpl& t = table_->impl();
  return std::string_view(t.rec.data() + f->offset, static_cast<std::size_t>(f->length));
}

std::string Field::Str() const {
  std::string_view raw = Raw();
  std::size_t nul = raw.find('\0');
  // Text behind a NUL byte is treated as not belonging to the value.
  if (nul != std::string_view::npos) raw = raw.substr(0, nul);
  return plat::Cp1252ToUtf8(raw);
}

std::string Field::Trimmed() const {
  std::string s = Str();
  std::size_t end = s.find_last_not_of(' ');
  // Only trailing blanks go; leading ones remain. A field of nothing but blanks gives an empty
  // string.
  s.resize(end == std::string::npos ? 0 : end + 1);
  return s;
}

double Field::Double() const {
  const FieldInfo* f = Info(table_, index_);
  if (!f) return 0.0;
  switch (f->type) {
    case 'L': return Bool() ? 1.0 : 0.0;
    // A date becomes its day number, so that differences between dates are counts of days.
    case 'D': return DateTextToJulian(Raw());
    case 'M':
    case 'B':
    case 'G': return plat::AtoF(MemoBytes());
    default: {
      double v = plat::AtoF(Raw());
      return std::isfinite(v) ? v : 0.0;
    }
  }
}

long Field::Long() const {
  double v = std::trunc(Double());
  // The limits are tested before the cast, because converting a double outside the range of long
  // is undefined. With a 64-bit long, LONG_MAX rounds up to 2^63 as a double, so ">=" is needed to
  // catch that value too.
  if (v >= static_cast<double>(LONG_MAX)) return LONG_MAX;
  if (v <= static_cast<double>(LONG_MIN)) return LONG_MIN;
  return static_cast<long>(v);
}

int Field::Int() const {
  long v = Long();
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool Field::Bool() const {
  std::string_view raw = Raw();
  if (raw.empty()) return false;
  // The first byte alone decides, whatever the field type, so a text field holding "Yes" reads as
  // true. A blank gives false.
  char c = raw[0];
  return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

std::string Field::MemoBytes() const {
  const FieldInfo* f = Info(table_, index_);
  if (!f) return {};
  if (!IsMemoType(f->type)) return std::string(Raw());
  TableImpl& t = table_->impl();
  auto& slot = t.memo[static_cast<std::size_t>(index_)];
  // The memo is read on first use and then kept in the table's slot. AssignMemoBytes fills the
  // same slot, so a read after a write returns the new text.
  if (!slot) {
    int status = kSuccess;
    std::string text = t.ReadMemo(index_, t.rec.data(), &status);
    if (status != kSuccess) return {};  // reported; not cached so a repaired file reads again
    slot = std::move(text);
  }
  return *slot;
}

std::string Field::Memo() const {
  if (!IsMemo()) return Str();
  return plat::Cp1252ToUtf8(MemoBytes());
}

std::size_t Field::MemoLen() const { return MemoBytes().size(); }

// --- writing ---------------------------------------------------------------------------------------

bool Field::Assign(std::string_view utf8) {
  if (!Info(table_, index_) || !Writable(table_)) return false;
  // Taking the first write of a read-only table into its copy reads the table anew.
  const FieldInfo* f = Info(table_, index_);
  switch (f->type) {
    case 'C': Put(table_, *f, plat::Utf8ToCp1252(utf8)); return true;
    case 'N':
    case 'F': {
      std::string t = plat::Trim(utf8);
      if (t.empty()) {
        // Empty input leaves the number blank rather than storing 0, a difference AssignField
        // preserves as well.
        Put(table_, *f, std::string());
        return true;
      }
      return AssignDouble(plat::AtoF(t));
    }
    case 'L': {
      std::string t = plat::Trim(utf8);
      std::size_t k = 0;
      while (k < t.size() && t[k] == '.') ++k;
      char c = k < t.size() ? t[k] : ' ';
      char v = (c == 'T' || c == 't' || c == 'Y' || c == 'y')   ? 'T'
               : (c == 'F' || c == 'f' || c == 'N' || c == 'n') ? 'F'
               : c == ' '                                       ? ' '
                                                                : '?';
      Put(table_, *f, std::string(1, v));
      return v != '?';
    }
    case 'D': {
      std::string t = plat::Trim(utf8);
      if (t.empty()) {
        Put(table_, *f, std::string());
        return true;
      }
      // A date must be eight characters that convert to a non-zero day number; otherwise the field
      // keeps its old content.
      if (t.size() != 8 || DateTextToJulian(t) == 0.0) return false;
      Put(table_, *f, t);
      return true;
    }
    default: return AssignMemoBytes(plat::Utf8ToCp1252(utf8));
  }
}

bool Field::AssignDouble(double value) {
  if (!Info(table_, index_) || !Writable(table_)) return false;
  // Taking the first write of a read-only table into its copy reads the table anew.
  const FieldInfo* f = Info(table_, index_);
  switch (f->type) {
    case 'N':
    case 'F': {
      std::string s = FormatStr(value, f->length, f->decimals);
      Put(table_, *f, s);
      // The text has been stored by now. A leading "*" marks a number that didn't fit the field
      // and is passed on as false.
      return s[0] != '*' || f->length == 0;
    }
    case 'L': Put(table_, *f, value != 0.0 ? "T" : "F"); return true;
    case 'D': {
      std::string s = JulianToDateText(value);
      Put(table_, *f, s);
      return true;
    }
    case 'C': {
      std::string s = NumberText(value);
      Put(table_, *f, s);
      // False means the text was cut: 123456 in a 4-byte text field leaves "1234".
      return static_cast<int>(s.size()) <= f->length;
    }
    default: return AssignMemoBytes(NumberText(value));
  }
}

bool Field::AssignLong(long value) { return AssignDouble(static_cast<double>(value)); }

bool Field::AssignBool(bool value) {
  if (!Info(table_, index_) || !Writable(table_)) return false;
  // Taking the first write of a read-only table into its copy reads the table anew.
  const FieldInfo* f = Info(table_, index_);
  if (f->type == 'N' || f->type == 'F') return AssignDouble(value ? 1.0 : 0.0);
  if (IsMemoType(f->type)) return AssignMemoBytes(value ? "T" : "F");
  // A date has no logical form, so it is refused before the record is touched. Text and logical
  // fields go on to take "T" or "F".
  if (f->type == 'D') return false;
  Put(table_, *f, value ? "T" : "F");
  return true;
}

bool Field::AssignMemo(std::string_view utf8) {
  if (!IsMemo()) return Assign(utf8);
  return AssignMemoBytes(plat::Utf8ToCp1252(utf8));
}

bool Field::AssignMemoBytes(std::string_view bytes) {
  if (!Info(table_, index_) || !Writable(table_)) return false;
  // Taking the first write of a read-only table into its copy reads the table anew.
  const FieldInfo* f = Info(table_, index_);
  if (!IsMemoType(f->type)) {
    Put(table_, *f, bytes);
    // Outside memo fields the bytes go in without conversion, and false reports that they were
    // cut.
    return static_cast<int>(bytes.size()) <= f->length;
  }
  TableImpl& t = table_->impl();
  std::size_t i = static_cast<std::size_t>(index_);
  t.memo[i] = std::string(bytes);
  // Marks this one memo as replaced, while the flag below marks the record. No comparison with the
  // old text is made, unlike in Put.
  t.memoChanged[i] = 1;
  t.changed = true;
  return true;
}

bool Field::AssignField(const Field& from) {
  if (!Info(table_, index_) || !Info(from.table_, from.index_) || !Writable(table_)) return false;
  // Taking the first write of a read-only table into its copy reads the table anew.
  const FieldInfo* f = Info(table_, index_);
  // Fetched after Writable too, since the source may belong to the same table and its description
  // may have been read anew.
  const FieldInfo* g = Info(from.table_, from.index_);
  // Folds the types into groups, B and G into M and F into N, so the cases below need not list
  // them.
  char to = IsMemoType(f->type) ? 'M' : f->type == 'F' ? 'N' : f->type;
  char fr = IsMemoType(g->type) ? 'M' : g->type == 'F' ? 'N' : g->type;
  if (to == 'M') {
    if (fr == 'M') return AssignMemoBytes(from.MemoBytes());
    std::string s(from.Raw());
    // The source has a fixed width, so its filling blanks are removed before it becomes a memo of
    // free length.
    std::size_t end = s.find_last_not_of(' ');
    s.resize(end == std::string::npos ? 0 : end + 1);
    return AssignMemoBytes(s);
  }
  if (fr == 'M') {
    if (to == 'C') {
      Put(table_, *f, from.MemoBytes());
      return true;
    }
    return Assign(from.Memo());
  }
  // Numbers are left out because the two fields may differ in width and decimals: "12.50" must be
  // formatted anew for a field with one decimal.
  if (to == fr && to != 'N') {  // C, L and D keep their bytes (C cut or padded)
    Put(table_, *f, from.Raw());
    return true;
  }
  if (to == 'N') {
    std::string_view raw = from.Raw();
    // A blank source stays blank instead of turning into 0. A logical source is exempt, so a blank
    // one is stored as the number 0.
    if (raw.find_first_not_of(' ') == std::string_view::npos && fr != 'L') {
      Put(table_, *f, std::string());
      return true;
    }
    return AssignDouble(from.Double());
  }
  if (to == 'C') {
    if (fr == 'N') {  // the number's text as stored, without the alignment blanks
      std::string s = plat::Trim(from.Raw());
      Put(table_, *f, s);
      return static_cast<int>(s.size()) <= f->length;
    }
    Put(table_, *f, from.Raw());
    return true;
  }
  // Remaining here are logical and date targets with a source of another type. Assign interprets
  // the text and refuses what isn't a valid date.
  return Assign(from.Str());
}

}  // namespace plat::dbase
