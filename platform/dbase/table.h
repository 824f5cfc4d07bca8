// A dBASE IV table (.DBF with its .DBT memo file), its fields and its index tags.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/expression.h"
#include "platform/dbase/types.h"

namespace plat::dbase {

class Table;
struct TableImpl;
struct TagView;

// A field of an open table, bound by name or position. A default-constructed handle is unbound:
// it reads as empty/0/false and ignores writes, so a column that an older file lacks can be used
// without checks. Handles stay valid while the table object lives and the table is open.
// Reads and writes act on the table's current record; at end of file that is a blank record.
class Field {
 public:
  Field() = default;
  bool IsBound() const { return table_ != nullptr; }
  explicit operator bool() const { return IsBound(); }

  std::string Name() const;  // upper case as stored
  char Type() const;         // 'C', 'N', 'F', 'L', 'D', 'M' (0 when unbound)
  int Length() const;
  int Decimals() const;
  bool IsMemo() const;  // M (also B and G)
  FieldDef Def() const;
  int Index() const { return index_; }  // 0-based position in the record

  // --- reading ---
  std::string_view Raw() const;  // the field's bytes in the record (Windows-1252), full width
  std::string Str() const;       // Raw as UTF-8, cut at the first NUL, trailing blanks kept
  std::string Trimmed() const;   // Str without trailing blanks (leading blanks of numbers stay)
  double Double() const;         // N, F and number texts in C fields (blank or "****" give 0)
  long Long() const;             // Double cut towards zero
  int Int() const;
  bool Bool() const;              // first character T, t, Y or y
  std::string Memo() const;       // memo text as UTF-8; for other types Str()
  std::string MemoBytes() const;  // memo contents as stored (no conversion)
  std::size_t MemoLen() const;    // length of MemoBytes

  // --- writing (the record is written by Flush or when the table moves to another record) ---
  // Text: C cut or padded with blanks to the field length (after conversion to Windows-1252);
  // N/F the number the text begins with, formatted with the field's decimals (blank text gives a
  // blank field); L from its first letter (T/t/Y/y true, blank stays blank); D "YYYYMMDD";
  // M replaces the memo text. Returns false when the value does not fit (a number too wide is
  // stored as asterisks, as dBASE does) or the table cannot be written.
  bool Assign(std::string_view utf8);
  bool AssignDouble(double value);
  bool AssignLong(long value);
  bool AssignBool(bool value);
  bool AssignMemo(std::string_view utf8);        // same as Assign for memo fields
  bool AssignMemoBytes(std::string_view bytes);  // memo contents without conversion
  // Field-to-field copy that converts between types and widths (numbers keep their value,
  // texts are cut or padded, memo texts are copied whole).
  bool AssignField(const Field& from);

 private:
  friend class Table;
  Field(Table* table, int index) : table_(table), index_(index) {}
  Table* table_ = nullptr;
  int index_ = -1;
};

// An index tag held in memory: the sorted keys of the records, built from the key expression
// when the tag is first used after it was created (at open, CreateTags, Reindex or when another
// program changed the table) and kept up to date on every write of this program from then on. A
// run that reads a few tables opens every tag of them; building only the tags it seeks in saves
// the others' keys. Nothing is written to disk, so a damaged or missing .MDX never matters.
class Tag {
 public:
  ~Tag();
  const std::string& Name() const { return def_.name; }
  const TagDef& Def() const { return def_; }
  char KeyType() const { return keyType_; }  // 'C' (also for L keys), 'N' or 'D'
  int KeyLength() const { return keyLength_; }
  long KeyCount() const;

 private:
  friend class Table;
  friend struct TableImpl;
  friend struct TagView;
  Tag() = default;
  // Builds the keys when they are not built yet (the tag then belongs to `owner_`).
  void Ready() const;
  TableImpl* owner_ = nullptr;
  bool built_ = false;
  TagDef def_;
  std::unique_ptr<Expression> key_;
  std::unique_ptr<Expression> filter_;
  char keyType_ = 'C';
  int keyLength_ = 0;                 // bytes of a stored key (8 for numeric and date keys)
  std::vector<char> keys_;            // key of record r at (r-1)*keyLength_
  std::vector<std::uint8_t> member_;  // 1 when record r is in the tag
  std::vector<std::uint32_t> order_;  // record numbers in tag order
  bool excludedDuplicate_ = false;    // a unique tag left a record out for its duplicate key
};

// One open table. Created only through Open or Create; the object owns the files' descriptors and
// locks. The data are kept in memory (read at open, read again when another program has written
// the table), so navigation and seeks never touch the disk; writes go to the file at once.
//
// Access: shared opening takes a shared lock that only an exclusive opening conflicts with, and
// takes a short write lock around each write; exclusive opening locks the whole file and fails
// while anybody else has the table open. Changes made by other programs are noticed when the
// table is positioned next (Top, Bottom, Skip, Go, Seek) and its tags are rebuilt then.
class Table {
 public:
  ~Table();  // Close()
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Opens `path` (".DBF" is added when the name has no extension; every path component is
  // matched without regard to case; "\" is taken as "/"). Shared or exclusive after
  // ctx.accessMode, read-only after ctx.readOnly. nullptr on failure, reported through ctx
  // (errOpen) with the file named; a damaged table is refused and left untouched.
  static std::unique_ptr<Table> Open(Context& ctx, std::string_view path);
  // Creates the table (and its .DBT when it has memo fields) with these fields and tags and opens
  // it. While ctx.safety is set an existing file makes it fail (kErrCreate); otherwise it replaces
  // the file. The files are written to temporary siblings and renamed into place.
  static std::unique_ptr<Table> Create(Context& ctx, std::string_view path, const std::vector<FieldDef>& fields,
                                       const std::vector<TagDef>& tags = {});

  int Close();  // writes a pending change and releases the files; the object stays, not open
  bool IsOpen() const;
  Context& GetContext() const;
  const std::string& FilePath() const;  // the .DBF path as found on disk
  const std::string& Alias() const;     // file name without extension, upper case
  bool IsExclusive() const;
  bool IsReadOnly() const;

  // --- structure ---
  int FieldCount() const;
  // Field by name without regard to case; unbound handle when the table lacks it (reported when
  // ctx.errFieldName is set, code kErrFieldName).
  Field GetField(std::string_view name);
  Field FieldAt(int index);                     // 0-based; unbound when out of range
  int FieldIndex(std::string_view name) const;  // -1 when missing (never reported)
  std::vector<FieldDef> Fields() const;
  bool HasMemo() const;
  std::int16_t HeaderReservedShort() const;  // signed 16-bit value at header offset 12

  // --- tags ---
  // Replaces all tags by these (the kit's production-index create). Tags whose expression does
  // not fit the table are reported (kErrExpression) and left out; the others are built.
  int CreateTags(const std::vector<TagDef>& tags);
  int AddTag(const TagDef& tag);
  // Tag by name without regard to case; nullptr when missing (reported when ctx.errTagName).
  Tag* GetTag(std::string_view name);
  const std::vector<std::unique_ptr<Tag>>& Tags() const;
  std::vector<TagDef> TagDefs() const;
  // nullptr selects record-number order. Keeps the current record.
  void SelectTag(Tag* tag);
  int SelectTag(std::string_view name);  // kErrTagName when missing; empty name: record order
  Tag* SelectedTag() const;
  int Reindex();  // rebuilds every tag from the records

  // --- navigation (in the selected tag's order, or record order) ---
  // kSuccess, kEof (past the end; also for an empty table), kBof (Skip backwards ran into the
  // first record; stays there), or a failure.
  int Top();
  int Bottom();
  int Skip(long n = 1);
  int Go(long recNo);  // kEntry when there is no such record
  int GoEof();         // past the last record (blank record)
  int GoBof();         // before the first record (blank record); Skip(1) reaches the first
  bool Eof() const;
  bool Bof() const;
  long RecNo() const;  // 0 before the first positioning, RecCount()+1 at end of file
  long RecCount();     // records in the file (a pending append counted)

  // --- seek in the selected tag (without a selection: the first tag) ---
  // Character tags: the text (UTF-8) is compared with the beginning of each key over its own
  // length (a longer text is cut to the key length): kSuccess when a key begins with it (the first
  // such record becomes current), kAfter positioned on the next key, kEof past the end.
  // Numeric and date tags: the text is read as a number and compared exactly.
  int Seek(std::string_view key);
  // kSuccess when the current record matches `key` and the next record in tag order matches too
  // (it becomes current); otherwise as Seek.
  int SeekNext(std::string_view key);
  int SeekDouble(double key);  // numeric and date tags (a date as its Julian day number)
  int SeekNextDouble(double key);

  // --- record ---
  // Appends a blank record and makes it current; it is written (and gets into the tags) by Flush
  // or by moving to another record. A refused unique key drops it (kUnique).
  int AppendBlank();
  // Writes the current record when changed, then the header. kUnique when a unique tag refuses
  // the key: the change is then dropped and the record keeps its stored contents. Moving to
  // another record writes a pending change the same way but does not return a refusal, so
  // callers that care call Flush first.
  int Flush();
  bool Changed() const;
  int Delete();  // marks the current record deleted (written like any change)
  int Recall();
  bool Deleted() const;
  // Removes the records marked deleted and compacts the memo file, then goes to the first record.
  // The new files are written to temporary siblings and renamed into place, so an interruption
  // never loses records. The table must be open exclusively or have no other user at that moment
  // (kErrLock otherwise, nothing changed).
  int Pack();
  // Current record as stored (deletion flag first, then the fields in Windows-1252).
  std::string_view RecordBytes() const;

  // Holds the write lock across several writes (other programs wait); Unlock releases it.
  int Lock();
  int Unlock();
  // Looks for changes made by other programs now (otherwise done on the next positioning).
  int Refresh();
  // The state of the records: a number that changes whenever this table writes a record or reads
  // the file again (because another program changed it, noticed by Refresh or a positioning).
  // No table ever shows a number another state had, so what was read from the records stays
  // true exactly while this number is unchanged.
  std::uint64_t Generation() const;

  // Internal state, shared with the parts of the layer in other files.
  TableImpl& impl() const { return *impl_; }

 private:
  explicit Table(Context& ctx);
  friend class Field;
  std::unique_ptr<TableImpl> impl_;
};

}  // namespace plat::dbase
