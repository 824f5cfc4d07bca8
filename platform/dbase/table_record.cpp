// The current record of a table: loading, writing (with its memo texts and tag entries),
// appending, deletion marks, and the write lock around it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

#include "platform/dbase/file_io.h"
#include "platform/dbase/table_impl.h"
#include "platform/text/text.h"

namespace plat::dbase {

namespace {

// Stores the low byte first whatever the byte order of the machine: 0x0102 becomes 02 01 00 00.
void PutLe32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Block number of a memo pointer field; 0 for none.
std::uint64_t MemoBlock(const char* p, int len) {
  // Characters other than digits are passed over, so "       123" gives 123 and a blank field
  // gives 0.
  std::uint64_t block = 0;
  for (int k = 0; k < len; ++k)
    if (p[k] >= '0' && p[k] <= '9') block = block * 10 + static_cast<std::uint64_t>(p[k] - '0');
  return block;
}

// Longest memo text read [bytes]; the program's memos are short texts, a longer one is damage.
constexpr std::uint64_t kMaxMemo = 64u << 20;

// Locks the single byte at io::kWriter, which serves as the write lock of the table. Nothing is
// locked if the table is exclusive or Lock() already holds the byte, so FlushCurrent can run
// inside Lock() and Unlock().
bool AcquireWrite(TableImpl& t) {
  if (t.exclusive || t.lockDepth > 0) return true;
  return io::WaitLock(t.fd, F_WRLCK, io::kWriter, 1, t.ctx ? t.ctx->lockWaitMs : 10000);
}
// Tests the same conditions as AcquireWrite, so a lock taken by Lock() outlives the single write.
void ReleaseWrite(TableImpl& t) {
  if (t.exclusive || t.lockDepth > 0) return;
  io::Unlock(t.fd, io::kWriter, 1);
}

}  // namespace

int TableImpl::FindField(std::string_view name) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (plat::EqualNoCase(fields[i].name, name)) return static_cast<int>(i);
  return -1;
}

// The blank first byte also means "not deleted". recNo, eof and pendingAppend stay as they are;
// the callers set them.
void TableImpl::BlankRecord() {
  rec.assign(recordLen, ' ');
  std::fill(memo.begin(), memo.end(), std::nullopt);
  std::fill(memoChanged.begin(), memoChanged.end(), 0);
  changed = false;
}

// Copies the row into rec, so edits stay out of the loaded rows until FlushCurrent writes them. An
// unsaved change in the buffer is dropped here, which is why moves flush first. FlushCurrent uses
// the same effect to undo a refused change.
void TableImpl::LoadCurrent(long r) {
  recNo = r;
  if (r >= 1 && r <= count) {
    rec.assign(Row(r), Row(r) + recordLen);
    std::fill(memo.begin(), memo.end(), std::nullopt);
    std::fill(memoChanged.begin(), memoChanged.end(), 0);
    changed = false;
  } else {
    BlankRecord();
  }
}

// Follows the pointer in the record to its block and tells the two memo formats apart by the first
// bytes there. An empty result can mean no memo, an empty text or a failure; the status tells a
// failure from the others.
std::string TableImpl::ReadMemo(int field, const char* record, int* status) const {
  if (status) *status = kSuccess;
  const FieldInfo& f = fields[static_cast<std::size_t>(field)];
  std::uint64_t block = MemoBlock(record + f.offset, f.length);
  if (block == 0 || memoFd < 0) return {};
  auto damaged = [&](const std::string& why) {
    int code = ctx ? ctx->Fail(kErrData, "Die Memodatei \"" + memoPath + "\" ist beschädigt: " + why, ctx->errOther)
                   : kErrData;
    if (status) *status = code;
    return std::string();
  };
  struct stat st;
  if (::fstat(memoFd, &st) != 0) return damaged("nicht lesbar");
  std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  // Block 5 with a block size of 512 starts at byte 2560.
  std::uint64_t pos = block * memoBlockSize;
  if (pos >= size)
    return damaged(plat::Format("Memoverweis %llu hinter dem Dateiende", static_cast<unsigned long long>(block)));
  unsigned char head[8] = {};
  // A short text at the end of the file may have fewer than 8 bytes left. With 3 left, 3 are read,
  // and the text is then treated as the form without a length.
  std::size_t headLen = static_cast<std::size_t>(std::min<std::uint64_t>(8, size - pos));
  if (!io::ReadAt(memoFd, head, headLen, static_cast<off_t>(pos))) return damaged("nicht lesbar");
  if (headLen == 8 && head[0] == 0xFF && head[1] == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
    // The stored length includes the 8 bytes of the head: 13 means 5 bytes of text.
    std::uint64_t len = Le32(head + 4);
    // The test for less than 8 stands first, because len - 8 is unsigned and would wrap to a huge
    // number.
    if (len < 8 || pos + len > size || len - 8 > kMaxMemo)
      return damaged(plat::Format("Memolänge in Block %llu zu groß", static_cast<unsigned long long>(block)));
    std::string text(static_cast<std::size_t>(len - 8), '\0');
    if (!text.empty() && !io::ReadAt(memoFd, text.data(), text.size(), static_cast<off_t>(pos + 8)))
      return damaged("nicht lesbar");
    return text;
  }
  // dBASE III memo: text up to two end-of-file characters (or a single one before the end).
  std::string text;
  std::uint64_t at = pos;
  char buf[512];
  while (at < size) {
    // Checked before each further read, so a damaged memo without an end mark does not pull a huge
    // file into memory.
    if (text.size() > kMaxMemo)
      return damaged(plat::Format("Memo in Block %llu ohne Ende", static_cast<unsigned long long>(block)));
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buf, size - at));
    if (!io::ReadAt(memoFd, buf, n, static_cast<off_t>(at))) return damaged("nicht lesbar");
    text.append(buf, n);
    // Bytes searched before are not searched again: after the second full read the text has 1024
    // bytes and the search starts at 511.
    std::size_t stop = text.find('\x1A', text.size() > n + 1 ? text.size() - n - 1 : 0);
    if (stop != std::string::npos) {
      text.resize(stop);
      return text;
    }
    at += n;
  }
  // The file ended without an end mark; what was read up to there counts as the text.
  return text;
}

// Appends a memo text to the memo file (never over an old one, so a program still reading the old
// text keeps it intact; Pack gives the space back). Called with the write lock held.
static int WriteMemo(TableImpl& t, const std::string& bytes, std::uint64_t& block) {
  if (t.memoFd < 0) return t.Fail(kErrWrite, "Die Memodatei der Tabelle \"" + t.path + "\" fehlt.");
  unsigned char head[4] = {};
  struct stat st;
  if (::fstat(t.memoFd, &st) != 0 || (st.st_size >= 4 && !io::ReadAt(t.memoFd, head, 4, 0)))
    return t.Fail(kErrRead, "Die Memodatei \"" + t.memoPath + "\" kann nicht gelesen werden.");
  // The new text goes behind the end of the file. The header's next-free pointer is not trusted
  // for that: a damaged one could point far past the end (a huge sparse file) or into texts.
  std::uint64_t bs = t.memoBlockSize;
  // Rounds up to whole blocks: 1300 bytes with blocks of 512 give block 3, which starts at byte
  // 1536.
  std::uint64_t end = (static_cast<std::uint64_t>(st.st_size) + bs - 1) / bs;
  // Block 0 holds the file header, and 0 in a record means that there is no memo, so a text starts
  // at block 1 or later.
  std::uint64_t first = std::max<std::uint64_t>(end, 1);
  std::string payload;
  if (t.memoDb4) {
    // The length 4 is given because the literal contains a zero byte, which would otherwise end it
    // early.
    payload.assign("\xFF\xFF\x08\x00", 4);
    unsigned char len[4];
    PutLe32(len, static_cast<std::uint32_t>(bytes.size() + 8));
    payload.append(reinterpret_cast<char*>(len), 4);
    payload += bytes;
  } else {
    payload = bytes + "\x1A\x1A";
  }
  // Padding keeps the end of the file on a block boundary: a payload of 600 bytes grows to 1024,
  // two blocks of 512, and next moves on by 2.
  payload.resize((payload.size() + bs - 1) / bs * bs, '\0');
  std::uint64_t next = first + payload.size() / bs;
  // Block numbers and lengths are stored in 32 bits. The test comes before the first write, so a
  // refused text leaves the memo file as it was.
  if (next > 0xFFFFFFFFULL || bytes.size() > 0x7FFFFFF0ULL)
    return t.Fail(kErrWrite, "Die Memodatei \"" + t.memoPath + "\" ist voll.");
  if (st.st_size < static_cast<off_t>(bs)) {
    // A memo file without its header block (cut short by some other program): give it one.
    std::string header(bs, '\0');
    if (!io::WriteAt(t.memoFd, header.data(), header.size(), 0))
      return t.Fail(kErrWrite, "Die Memodatei \"" + t.memoPath + "\" kann nicht geschrieben werden.");
  }
  // The text is written before the header, and the caller stores the block number in the record
  // after both. If a step fails, the record on disk still points to its old text.
  if (!io::WriteAt(t.memoFd, payload.data(), payload.size(), static_cast<off_t>(first * bs)))
    return t.Fail(kErrWrite, "Die Memodatei \"" + t.memoPath + "\" kann nicht geschrieben werden.");
  PutLe32(head, static_cast<std::uint32_t>(next));
  if (!io::WriteAt(t.memoFd, head, 4, 0))
    return t.Fail(kErrWrite, "Die Memodatei \"" + t.memoPath + "\" kann nicht geschrieben werden.");
  block = first;
  return kSuccess;
}

// Writes the changed buffer to the file and brings the rows and tags in memory into line. The
// order is: lock, adopt foreign changes, test unique keys, write memos, the record and the header,
// then update memory. Callers treat a negative code as failure and must not load another record
// then.
int TableImpl::FlushCurrent() {
  if (!open || !changed) return kSuccess;
  // A change made with no record under it, as at the end of file, has no place to go and is
  // dropped without an error.
  if (!pendingAppend && (recNo < 1 || recNo > count)) {
    changed = false;
    return kSuccess;
  }
  if (readOnly && !CarryOnInCopy())
    return Fail(kErrReadOnly, "Die Tabelle \"" + path + "\" ist schreibgeschützt geöffnet.");
  if (!AcquireWrite(*this))
    return Fail(kErrLock, "Die Tabelle \"" + path + "\" wird gerade von einem anderen Programm geschrieben.");
  // Releases the lock on each of the many returns below.
  struct Releaser {
    TableImpl& t;
    ~Releaser() { ReleaseWrite(t); }
  } releaser{*this};

  // Work on the file as it is now: another program may have appended or changed records.
  if (!exclusive) {
    unsigned char h[32];
    struct stat st;
    if (!io::ReadAt(fd, h, 32, 0) || ::fstat(fd, &st) != 0)
      return Fail(kErrRead, "Die Tabelle \"" + path + "\" kann nicht gelesen werden.");
    FileStamp now;
    now.counter = Le32(h + 24);
    now.count = static_cast<long>(Le32(h + 4));
    now.size = st.st_size;
    now.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    now.inode = st.st_ino;
    // The header and file data are compared with what was seen last; a difference means that
    // another program wrote. This must happen under the lock, or the file could change again
    // before the write.
    if (!(now == stamp)) {
      int rc = Reload(true);
      if (rc != kSuccess) return rc;
    }
  }
  // Computed after the reload because the count may have grown. If the table had 10 records and
  // another program added one, the new record becomes 12, not 11.
  long r = pendingAppend ? count + 1 : recNo;
  if (r > count + 1 || (!pendingAppend && r > count)) {
    // The record is gone from the file. Without clearing the flag, each later move would try to
    // write it again and fail.
    changed = false;
    return Fail(kErrEntry, plat::Format("Satz %ld der Tabelle \"%s\" gibt es nicht mehr.", r, path.c_str()));
  }

  // Unique tags that refuse a duplicate key: the change is dropped.
  std::string key;
  for (auto& tag : tags) {
    // Tags with another unique setting do not refuse the record; TagInsert leaves the duplicate
    // out of them instead.
    if (tag->def_.unique != kUnique) continue;
    // Tested before anything is written, so a refusal leaves the files untouched. A record that
    // the filter keeps out of the tag cannot clash.
    if (MakeKey(*tag, rec.data(), r, key) && UniqueClash(*tag, r, key)) {
      if (pendingAppend) {
        pendingAppend = false;
        recNo = count + 1;
        eof = true;
        BlankRecord();
      } else {
        LoadCurrent(recNo);
      }
      return kUnique;
    }
  }

  // Memos go before the record, since the record has to hold their block numbers.
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (!memoChanged[f]) continue;
    const FieldInfo& fi = fields[f];
    std::string ptr(static_cast<std::size_t>(fi.length), ' ');
    // An empty or missing text leaves the pointer blank, which MemoBlock reads as 0. Otherwise the
    // number stands at the right: block 123 in a field of 10 becomes seven blanks and "123".
    if (memo[f] && !memo[f]->empty()) {
      std::uint64_t block = 0;
      int rc = WriteMemo(*this, *memo[f], block);
      if (rc != kSuccess) return rc;
      std::string digits = std::to_string(block);
      ptr.replace(ptr.size() - digits.size(), digits.size(), digits);
    }
    std::memcpy(rec.data() + fi.offset, ptr.data(), ptr.size());
  }

  // With a header of 97 bytes and records of 20, record 3 starts at byte 137.
  off_t offset = static_cast<off_t>(headerLen) + static_cast<off_t>(r - 1) * recordLen;
  bool ok;
  if (pendingAppend) {
    std::string out(rec.data(), recordLen);
    // The new record covers the place of the old end-of-file mark, so a new mark is written behind
    // it in the same call.
    out += '\x1A';
    ok = io::WriteAt(fd, out.data(), out.size(), offset);
  } else {
    ok = io::WriteAt(fd, rec.data(), recordLen, offset);
  }
  if (!ok)
    return Fail(kErrWrite, "Die Tabelle \"" + path + "\" kann nicht geschrieben werden: " + io::ErrnoText(errno));

  long newCount = pendingAppend ? count + 1 : count;
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_year counts from 1900, so 2024 is stored as 124; the clamp keeps the value within one byte.
  header[1] = static_cast<unsigned char>(std::clamp(tm.tm_year, 0, 255));
  header[2] = static_cast<unsigned char>(tm.tm_mon + 1);
  header[3] = static_cast<unsigned char>(tm.tm_mday);
  // The header follows the record, so the new count does not reach the file before the record it
  // counts.
  PutLe32(header + 4, static_cast<std::uint32_t>(newCount));
  // Raised with each write. It is among the values compared at the top, so other programs working
  // this way can notice a change that leaves the record count alone.
  PutLe32(header + 24, stamp.counter + 1);
  bool clearMdx = header[28] != 0;
  header[28] = 0;  // no reader may trust a production index we do not keep up to date
  if (clearMdx) {
    // Each descriptor has 32 bytes and its last one is the index flag. descriptors[i - 31] is the
    // first byte of the same descriptor; 0x0D there marks the end of the list, not a field.
    for (std::size_t i = 31; i < descriptors.size(); i += 32)
      if (descriptors[i - 31] != 0x0D) descriptors[i] = 0;
    io::WriteAt(fd, descriptors.data(), descriptors.size(), 32);
  }
  if (!io::WriteAt(fd, header, 32, 0))
    return Fail(kErrWrite, "Die Tabelle \"" + path + "\" kann nicht geschrieben werden: " + io::ErrnoText(errno));
  struct stat st;
  // Taken after our own write, or the next comparison would take that write for a foreign one.
  if (::fstat(fd, &st) == 0) {
    stamp.size = st.st_size;
    stamp.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.inode = st.st_ino;
  }
  stamp.counter += 1;
  stamp.count = newCount;

  // A unique tag that left a duplicate out must be built again: the record that leaves may let
  // the duplicate in.
  std::vector<char> rebuild(tags.size());
  for (std::size_t i = 0; i < tags.size(); ++i) rebuild[i] = tags[i]->def_.unique != 0 && tags[i]->excludedDuplicate_;
  // A tag not built yet is built from the records as they are when it is first used.
  if (pendingAppend) {
    data.resize(data.size() + recordLen);
    count = newCount;
  } else {
    for (std::size_t i = 0; i < tags.size(); ++i)
      if (!rebuild[i]) TagRemove(*tags[i], r);
  }
  // Must precede the loop below: BuildTag reads the rows, and the row of this record has to be the
  // new one.
  std::memcpy(data.data() + static_cast<std::size_t>(r - 1) * recordLen, rec.data(), recordLen);
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (!tags[i]->built_) continue;
    if (rebuild[i]) {
      BuildTag(*tags[i]);
      continue;
    }
    bool member = MakeKey(*tags[i], rec.data(), r, key);
    TagInsert(*tags[i], r, key, member);
  }
  recNo = r;
  pendingAppend = false;
  changed = false;
  eof = false;
  std::fill(memoChanged.begin(), memoChanged.end(), 0);
  generation = NextGeneration();
  return kSuccess;
}

// --- Table: record operations --------------------------------------------------------------------

int Table::FieldCount() const { return static_cast<int>(impl_->fields.size()); }
bool Table::HasMemo() const { return impl_->hasMemo; }

// An unknown name is reported through the context and gives an empty Field. FieldAt gives the same
// for a bad index but reports nothing.
Field Table::GetField(std::string_view name) {
  TableImpl& t = *impl_;
  int idx = t.FindField(name);
  if (idx < 0) {
    if (t.ctx)
      t.ctx->Fail(kErrFieldName, "Die Tabelle \"" + t.path + "\" hat kein Feld \"" + std::string(name) + "\".",
                  t.ctx->errFieldName);
    return Field();
  }
  return Field(this, idx);
}

Field Table::FieldAt(int index) {
  if (index < 0 || index >= FieldCount()) return Field();
  return Field(this, index);
}

int Table::FieldIndex(std::string_view name) const { return impl_->FindField(name); }

std::vector<FieldDef> Table::Fields() const {
  std::vector<FieldDef> out;
  for (const FieldInfo& f : impl_->fields) out.push_back({f.name, f.type, f.length, f.decimals});
  return out;
}

// Writes nothing for the new record yet; the next flush does. Two calls in a row therefore write
// the first record as a blank one.
int Table::AppendBlank() {
  TableImpl& t = *impl_;
  if (!t.open) return kErrParameter;
  if (t.readOnly && !t.CarryOnInCopy())
    return t.Fail(kErrReadOnly, "Die Tabelle \"" + t.path + "\" ist schreibgeschützt geöffnet.");
  int rc = t.FlushCurrent();
  if (rc < 0) return rc;
  t.BlankRecord();
  t.pendingAppend = true;
  // Set after BlankRecord, which clears it. Without it FlushCurrent would take the new record for
  // unchanged and not write it.
  t.changed = true;
  t.recNo = t.count + 1;
  t.eof = t.bof = false;
  return kSuccess;
}

int Table::Flush() {
  if (!impl_->open) return kErrParameter;
  return impl_->FlushCurrent();
}

bool Table::Changed() const { return impl_->changed; }

// Sets the mark in the buffer; it reaches the file with the next flush. A record that is already
// marked does not become changed, which saves a write.
int Table::Delete() {
  TableImpl& t = *impl_;
  if (!t.open || t.eof || (t.recNo < 1 && !t.pendingAppend)) return kErrEntry;
  if (t.rec[0] != '*') {
    t.rec[0] = '*';
    t.changed = true;
  }
  return kSuccess;
}

int Table::Recall() {
  TableImpl& t = *impl_;
  if (!t.open || t.eof || (t.recNo < 1 && !t.pendingAppend)) return kErrEntry;
  if (t.rec[0] != ' ') {
    t.rec[0] = ' ';
    t.changed = true;
  }
  return kSuccess;
}

bool Table::Deleted() const { return impl_->open && !impl_->rec.empty() && impl_->rec[0] == '*'; }

// The view points into the record buffer and must not be kept across a move or another call that
// refills it.
std::string_view Table::RecordBytes() const { return std::string_view(impl_->rec.data(), impl_->rec.size()); }

// Calls nest through lockDepth. While it is above 0, FlushCurrent neither takes nor releases the
// lock, so several writes run under one lock. Each successful call needs its Unlock().
int Table::Lock() {
  TableImpl& t = *impl_;
  if (!t.open) return kErrParameter;
  if (t.readOnly && !t.CarryOnInCopy())
    return t.Fail(kErrReadOnly, "Die Tabelle \"" + t.path + "\" ist schreibgeschützt geöffnet.");
  if (!t.exclusive && t.lockDepth == 0 &&
      !io::WaitLock(t.fd, F_WRLCK, io::kWriter, 1, t.ctx ? t.ctx->lockWaitMs : 10000))
    return t.Fail(kErrLock, "Die Tabelle \"" + t.path + "\" wird gerade von einem anderen Programm geschrieben.");
  ++t.lockDepth;
  return kSuccess;
}

int Table::Unlock() {
  TableImpl& t = *impl_;
  if (!t.open || t.lockDepth == 0) return kSuccess;
  // The pending change is written while the lock is still held. If that fails, the lock is given
  // back all the same and the error is returned.
  int rc = t.FlushCurrent();
  if (--t.lockDepth == 0 && !t.exclusive) io::Unlock(t.fd, io::kWriter, 1);
  return rc < 0 ? rc : kSuccess;
}

}  // namespace plat::dbase
