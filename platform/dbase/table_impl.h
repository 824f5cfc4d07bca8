// Internal state of an open table, shared by the files of the dBASE layer (not for callers).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbase/table.h"

namespace plat::dbase {

struct FieldInfo {
  std::string name;  // upper case
  char type = 'C';
  int length = 0;
  int decimals = 0;
  int offset = 0;  // from the record start (the deletion flag is byte 0)
};

// What identifies the state of the file on disk; a difference means another program wrote it.
struct FileStamp {
  std::uint32_t counter = 0;  // our change counter in the header
  long count = 0;
  std::int64_t size = 0;
  std::int64_t mtimeNs = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileStamp&) const = default;
};

struct TableImpl {
  explicit TableImpl(Context& c, Table& t) : ctx(&c), self(&t) {}

  Context* ctx;
  Table* self;
  bool open = false;
  std::string path;      // .DBF as found
  std::string memoPath;  // .DBT ("" without memo fields)
  std::string alias;
  int fd = -1;
  int memoFd = -1;
  bool exclusive = false;
  bool readOnly = false;
  int lockDepth = 0;  // Lock() nesting; the write lock is held while > 0

  // header
  unsigned char header[32] = {};
  std::vector<unsigned char> descriptors;  // bytes 32 .. headerLen (kept as read)
  std::uint32_t headerLen = 0;
  std::uint32_t recordLen = 0;
  std::vector<FieldInfo> fields;
  bool hasMemo = false;
  std::uint32_t memoBlockSize = 512;
  bool memoDb4 = true;  // new memos written in the dBASE IV layout

  // records of the file
  long count = 0;
  std::vector<char> data;
  FileStamp stamp;
  std::uint64_t generation = 0;  // new value whenever the records were read again or written

  // current record
  long recNo = 0;  // 0 none yet; count+1 at end of file or for a pending append
  bool pendingAppend = false;
  bool eof = false;
  bool bof = false;
  std::vector<char> rec;
  bool changed = false;
  std::vector<std::optional<std::string>> memo;  // per field: loaded or assigned memo bytes
  std::vector<char> memoChanged;

  // tags
  std::vector<std::unique_ptr<Tag>> tags;
  Tag* selected = nullptr;

  // record an expression reads (the current one unless a tag build points elsewhere)
  const char* evalRecord = nullptr;
  long evalRecNo = 0;

  // --- helpers (table.cpp) ---
  const char* Row(long r) const { return data.data() + static_cast<std::size_t>(r - 1) * recordLen; }
  const char* CurrentForEval() const { return evalRecord ? evalRecord : rec.data(); }
  long CurrentRecNoForEval() const { return evalRecord ? evalRecNo : recNo; }
  int FindField(std::string_view name) const;
  int Fail(int code, const std::string& message) const;
  void LoadCurrent(long r);  // copies record r (or a blank one) into rec
  void BlankRecord();
  int FlushCurrent();  // writes rec when changed
  // A read-only table carries on with the writable copy that the context's copyOnWrite hook
  // names (made now when there is none); true when the table may be changed now.
  bool CarryOnInCopy();
  int CheckForeign();  // reloads when another program wrote the file
  int Reload(bool haveWriteLock);
  std::string ReadMemo(int field, const char* record, int* status) const;

  // --- tags (tag_index.cpp) ---
  int BuildTag(Tag& tag);
  // Drops the keys of every tag; each is built again from the records when it is next used.
  void BuildAllTags();
  // Key of the record in `record` (number r) into out (always); false when the filter excludes it.
  bool MakeKey(Tag& tag, const char* record, long r, std::string& out);
  long Position(const Tag& tag, long r) const;  // index of r in tag order (or insertion point)
  long LowerBound(const Tag& tag, const std::string& key, bool partial) const;
  int CompareKeys(const Tag& tag, const char* a, const char* b, std::size_t n) const;
  void TagRemove(Tag& tag, long r);
  void TagInsert(Tag& tag, long r, const std::string& key, bool member);
  bool UniqueClash(Tag& tag, long r, const std::string& key) const;
};

// Read access to a tag's private data for the files of this layer; the keys are built first.
struct TagView {
  static const std::vector<char>& Keys(const Tag& t) {
    t.Ready();
    return t.keys_;
  }
  static const std::vector<std::uint8_t>& Members(const Tag& t) {
    t.Ready();
    return t.member_;
  }
  static const std::vector<std::uint32_t>& Order(const Tag& t) {
    t.Ready();
    return t.order_;
  }
};

// Seeks a stored-form key (Windows-1252 text, or an encoded number) in `tag` of `table` without
// writing or re-reading first and without changing the selected tag.
int SeekTagRaw(Table& table, Tag& tag, const std::string& key, bool partial);

// A value of the records' state that no table had before (see Table::Generation).
std::uint64_t NextGeneration();

// Numeric keys as 8 bytes whose byte order sorts like the numbers.
void EncodeNumberKey(double v, char* out);
double DecodeNumberKey(const char* in);

// Julian day number of a dBASE date text "YYYYMMDD"; 0 for a blank or invalid date.
double DateTextToJulian(std::string_view text);
std::string JulianToDateText(double julian);  // 8 blanks for 0

// dBASE STR(): right-aligned in `length`, `decimals` reduced when needed, asterisks when the
// number cannot fit.
std::string FormatStr(double value, int length, int decimals);

}  // namespace plat::dbase
