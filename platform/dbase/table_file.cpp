// Opening, creating, reloading and packing of dBASE IV tables: everything that reads or writes a
// whole file. Every number taken from a file header is checked against the file's size before it
// is used, so a damaged file is refused with its name instead of being read past its end.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/dbase/file_io.h"
#include "platform/dbase/table_impl.h"
#include "platform/profile/files.h"
#include "platform/text/text.h"

namespace plat::dbase {

namespace {

// Joins the bytes lowest first, whatever the byte order or alignment of the machine: 10 02 00 00
// (hex) gives 0x210, or 528. The casts come before the shifts because a top byte of 0x80 or more
// would otherwise be shifted into the sign bit of an int.
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
void PutLe32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}
void PutLe16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

bool KnownVersion(unsigned char v) {
  return v == 0x03 || v == 0x04 || v == 0x83 || v == 0x8B || v == 0x8E || v == 0x7B;
}
// Versions for which LoadAll takes the block size from offset 20 of the memo header; for the
// others it stays at 512.
bool Db4MemoVersion(unsigned char v) { return v == 0x8B || v == 0x8E || v == 0x7B; }
bool IsMemoType(char t) { return t == 'M' || t == 'B' || t == 'G'; }

// The year is stored as years since 1900 in a single byte, so 2000 becomes 100, and the clamp
// keeps it from wrapping. tm_mon counts from 0, hence the added 1.
void StampDate(unsigned char* header) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  header[1] = static_cast<unsigned char>(std::clamp(tm.tm_year, 0, 255));
  header[2] = static_cast<unsigned char>(tm.tm_mon + 1);
  header[3] = static_cast<unsigned char>(tm.tm_mday);
}

// Condenses one state of the file into values that can be compared. CheckForeign compares the
// fstat values first and needs the counter and record count from the header only when those cannot
// decide.
FileStamp StampOf(const unsigned char* header, const struct stat& st) {
  FileStamp s;
  s.counter = Le32(header + 24);
  s.count = static_cast<long>(Le32(header + 4));
  s.size = static_cast<std::int64_t>(st.st_size);
  s.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  return s;
}

}  // namespace

// --- paths ---------------------------------------------------------------------------------------

std::string DbfPathFor(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  // The dot is looked for in the last path component alone, so a folder name with a dot does not
  // count as an extension: "v1.2/kunden" becomes "v1.2/kunden.DBF".
  if (std::filesystem::path(p).filename().string().find('.') == std::string::npos) p += ".DBF";
  return plat::ResolvePathNoCase(p);
}

std::string MemoPathFor(const std::string& dbfPath) {
  // The memo file follows the letter case of the table's extension.
  std::filesystem::path base(dbfPath);
  const std::string dbfExt = base.extension().string();
  // The first letter after the dot decides: "kunden.dbf" leads to ".dbt", "kunden.Dbf" to ".DBT".
  // A name without an extension takes the upper-case form.
  const std::string ext = dbfExt.size() > 1 && std::islower(static_cast<unsigned char>(dbfExt[1])) ? ".dbt" : ".DBT";
  base.replace_extension();
  return plat::ResolvePathNoCase(base.string() + ext);
}

// --- header parsing --------------------------------------------------------------------------------

// Checks a header against the file size and reads its field list. Returns an empty text when the
// header is sound, else the reason it is not.
std::string ParseHeader(const unsigned char* h, const std::vector<unsigned char>& desc, std::int64_t fileSize,
                        std::vector<FieldInfo>& fields, long& count, std::uint32_t& headerLen,
                        std::uint32_t& recordLen) {
  if (!KnownVersion(h[0])) return plat::Format("unbekannte Dateikennung 0x%02X", h[0]);
  std::uint32_t cnt = Le32(h + 4);
  headerLen = Le16(h + 8);
  recordLen = Le16(h + 10);
  if (headerLen < 32 + 1) return "Dateikopf zu kurz";
  if (static_cast<std::int64_t>(headerLen) > fileSize) return "Datei kürzer als ihr Dateikopf";
  // The output parameters are filled while the checks are still running, so after a failure they
  // hold partial values. LoadAll therefore passes locals and copies them into the table only on
  // success.
  fields.clear();
  std::size_t i = 0;
  bool terminated = false;
  // Byte 0 of a record is the deletion flag, so the first field starts at 1. Fields of 10, 8 and 8
  // bytes get the offsets 1, 11 and 19, and offset ends at 27, the record length expected below.
  int offset = 1;
  while (i < desc.size()) {
    if (desc[i] == 0x0D) {
      terminated = true;
      break;
    }
    // A remainder too short for a whole descriptor ends the loop with terminated still false, so
    // the list is refused instead of being read past its buffer.
    if (i + 32 > desc.size()) break;
    const unsigned char* d = desc.data() + i;
    FieldInfo f;
    for (int k = 0; k < 11 && d[k]; ++k) f.name += static_cast<char>(std::toupper(d[k]));
    while (!f.name.empty() && f.name.back() == ' ') f.name.pop_back();
    if (f.name.empty()) return plat::Format("Feld %zu ohne Namen", fields.size() + 1);
    for (char c : f.name)
      if (static_cast<unsigned char>(c) < 0x20) return "ungültiger Feldname";
    f.type = static_cast<char>(std::toupper(d[11]));
    f.length = d[16];
    f.decimals = d[17];
    switch (f.type) {
      case 'C':
        f.decimals = 0;
        if (f.length < 1) return "Feld " + f.name + " hat die Länge 0";
        break;
      case 'N':
      case 'F':
        if (f.length < 1 || f.length > 20 || f.decimals >= f.length)
          return "Feld " + f.name + " hat eine ungültige Länge";
        break;
      case 'L':
        if (f.length != 1) return "Feld " + f.name + " hat eine ungültige Länge";
        f.decimals = 0;
        break;
      case 'D':
        if (f.length != 8) return "Feld " + f.name + " hat eine ungültige Länge";
        f.decimals = 0;
        break;
      case 'M':
      case 'B':
      case 'G':
        if (f.length != 10) return "Feld " + f.name + " hat eine ungültige Länge";
        f.decimals = 0;
        break;
      default:
        return plat::Format("Feld %s hat den unbekannten Typ \"%c\"", f.name.c_str(),
                            std::isprint(static_cast<unsigned char>(d[11])) ? d[11] : '?');
    }
    f.offset = offset;
    offset += f.length;
    fields.push_back(std::move(f));
    i += 32;
  }
  if (!terminated) return "Feldliste ohne Abschluss";
  if (fields.empty()) return "Tabelle ohne Felder";
  // Field access relies on offset plus length staying inside a row, so the header's record length
  // must equal the sum of the fields exactly.
  if (static_cast<std::uint32_t>(offset) != recordLen)
    return plat::Format("Satzlänge %u passt nicht zu den Feldern (%d)", recordLen, offset);
  // Computed in 64 bits, since a 32-bit count times a 16-bit length overflows 32 bits. A header of
  // 129 bytes and 10 records of 27 need 399 bytes; a longer file is accepted, a shorter one
  // refused.
  std::int64_t need =
      static_cast<std::int64_t>(headerLen) + static_cast<std::int64_t>(cnt) * static_cast<std::int64_t>(recordLen);
  if (need > fileSize) return plat::Format("Satzanzahl %u im Dateikopf größer als die Datei", cnt);
  count = static_cast<long>(cnt);
  return {};
}

std::uint64_t NextGeneration() {
  // One counter for all tables: a table opened again, or another table at the same address,
  // never shows a number an earlier state had.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// --- TableImpl: loading ----------------------------------------------------------------------------

int TableImpl::Fail(int code, const std::string& message) const {
  if (!ctx) return code;
  return ctx->Fail(code, message, ctx->errOther);
}

// Reads header, field list and records (and checks the memo pointers) into this object.
// `initial`: the first load at open; later loads must find the same field list.
static int LoadAll(TableImpl& t, bool initial, bool show) {
  // Works on locals until all checks have passed, so a failed reload leaves the previously loaded
  // records in place. The show argument decides whether a failure is reported; the code is
  // returned either way.
  auto damaged = [&](const std::string& why) {
    std::string msg = "Die Tabelle \"" + t.path + "\" ist beschädigt: " + why;
    return t.ctx ? t.ctx->Fail(kErrData, msg, show) : kErrData;
  };
  struct stat st;
  if (::fstat(t.fd, &st) != 0) return damaged(io::ErrnoText(errno));
  std::int64_t size = st.st_size;
  unsigned char h[32];
  if (size < 32 || !io::ReadAt(t.fd, h, 32, 0)) return damaged("Datei zu kurz");
  // Needed ahead of ParseHeader to size the descriptor buffer. The minimum of 33 leaves at least
  // one byte for the end mark of the field list.
  std::uint32_t headerLen = Le16(h + 8);
  if (headerLen < 33 || headerLen > size) return damaged("Datei kürzer als ihr Dateikopf");
  std::vector<unsigned char> desc(headerLen - 32);
  if (!io::ReadAt(t.fd, desc.data(), desc.size(), 32)) return damaged("Dateikopf nicht lesbar");
  std::vector<FieldInfo> fields;
  long count = 0;
  std::uint32_t recordLen = 0;
  std::string why = ParseHeader(h, desc, size, fields, count, headerLen, recordLen);
  if (!why.empty()) return damaged(why);
  // Field handles hold a position and tags hold parsed expressions, both tied to the field list
  // seen at open. A reload with other names, types or lengths would make them read the wrong
  // bytes.
  if (!initial) {
    bool same = fields.size() == t.fields.size() && recordLen == t.recordLen;
    for (std::size_t i = 0; same && i < fields.size(); ++i)
      same = fields[i].name == t.fields[i].name && fields[i].type == t.fields[i].type &&
             fields[i].length == t.fields[i].length;
    if (!same) return damaged("die Feldliste wurde von einem anderen Programm geändert");
  }
  // ParseHeader has shown that this product fits into the file, so a false record count cannot ask
  // for more memory than the file is long.
  std::vector<char> data(static_cast<std::size_t>(count) * recordLen);
  if (!data.empty() && !io::ReadAt(t.fd, data.data(), data.size(), headerLen))
    return damaged("Datensätze nicht lesbar");

  bool hasMemo = false;
  for (const FieldInfo& f : fields) hasMemo = hasMemo || IsMemoType(f.type);
  std::uint32_t blockSize = 512;
  if (hasMemo) {
    if (t.memoFd < 0) {
      std::string msg = "Die Memodatei \"" + t.memoPath + "\" der Tabelle \"" + t.path + "\" fehlt.";
      return t.ctx ? t.ctx->Fail(kErrData, msg, show) : kErrData;
    }
    struct stat ms;
    auto memoDamaged = [&](const std::string& w) {
      std::string msg = "Die Memodatei \"" + t.memoPath + "\" ist beschädigt: " + w;
      return t.ctx ? t.ctx->Fail(kErrData, msg, show) : kErrData;
    };
    if (::fstat(t.memoFd, &ms) != 0) return memoDamaged(io::ErrnoText(errno));
    std::int64_t memoSize = ms.st_size;
    unsigned char mh[32] = {};
    if (memoSize >= 32 && !io::ReadAt(t.memoFd, mh, 32, 0)) return memoDamaged("Kopf nicht lesbar");
    // A block size outside 64 to 32768 falls back to 512. A memo file shorter than 32 bytes leaves
    // mh zeroed and ends up here too; each non-zero pointer then fails the range check below.
    if (Db4MemoVersion(h[0])) {
      std::uint16_t bs = Le16(mh + 20);
      if (bs >= 64 && bs <= 32768) blockSize = bs;
    }
    // Every memo pointer must lie inside the memo file.
    for (long r = 0; r < count; ++r) {
      const char* rec = data.data() + static_cast<std::size_t>(r) * recordLen;
      for (const FieldInfo& f : fields) {
        if (!IsMemoType(f.type)) continue;
        // Reads the pointer as decimal text with blanks or NULs allowed before and after the
        // digits, not between them: "      12  " is block 12, "     1 2  " is bad. An entirely
        // blank pointer stays 0, which means no memo. Deleted records are checked as well.
        std::uint64_t block = 0;
        bool digits = false, bad = false, ended = false;
        for (int k = 0; k < f.length; ++k) {
          char c = rec[f.offset + k];
          if (c >= '0' && c <= '9') {
            if (ended) bad = true;
            digits = true;
            block = block * 10 + static_cast<std::uint64_t>(c - '0');
            if (block > 0xFFFFFFFFULL) bad = true;
          } else if (c == ' ' || c == '\0') {
            if (digits) ended = true;
          } else {
            bad = true;
          }
        }
        if (bad) return memoDamaged(plat::Format("ungültiger Memoverweis in Satz %ld", r + 1));
        // The start of the block must lie before the end of the file: block 3 of 512 bytes starts
        // at 1536, so the memo file needs at least 1537 bytes. With a block number below 2^32 and
        // a block size of at most 32768 the product stays far inside 64 bits.
        if (block != 0 && static_cast<std::int64_t>(block * blockSize) >= memoSize)
          return memoDamaged(plat::Format("Memoverweis in Satz %ld zeigt hinter das Dateiende", r + 1));
      }
    }
  }

  // From here on the new state replaces the old one; up to this line t has only been read.
  std::memcpy(t.header, h, 32);
  t.descriptors = std::move(desc);
  t.headerLen = headerLen;
  t.recordLen = recordLen;
  t.fields = std::move(fields);
  t.hasMemo = hasMemo;
  t.memoBlockSize = blockSize;
  t.memoDb4 = h[0] != 0x83;
  t.count = count;
  t.data = std::move(data);
  // The stamp uses the fstat made before the records were read. A write that comes later differs
  // from it and makes CheckForeign reload instead of going unnoticed.
  t.stamp = StampOf(h, st);
  t.generation = NextGeneration();
  return kSuccess;
}

int TableImpl::CheckForeign() {
  // An exclusive opener holds a write lock on the whole file, so there are no foreign changes to
  // look for.
  if (!open || exclusive) return kSuccess;
  struct stat st;
  if (::fstat(fd, &st) != 0) return Fail(kErrRead, "Die Tabelle \"" + path + "\" kann nicht gelesen werden.");
  std::int64_t mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  if (mtime != stamp.mtimeNs || st.st_size != stamp.size || st.st_ino != stamp.inode) return Reload(false);
  // File times are coarse: a write within the same clock tick as the one already seen leaves
  // them unchanged. Only while the last change is that recent, the header's change counter
  // (bumped by every write of this layer) decides; otherwise one system call is enough.
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  // The limit is 100 ms. A file changed 3 seconds ago is settled here; one changed 40 ms ago has
  // its header read. A file time ahead of the clock gives a negative difference and takes the
  // header path too.
  if (nowNs - mtime > 100000000LL) return kSuccess;
  unsigned char h[32];
  if (!io::ReadAt(fd, h, 32, 0)) return Fail(kErrRead, "Die Tabelle \"" + path + "\" kann nicht gelesen werden.");
  if (StampOf(h, st) == stamp) return kSuccess;
  return Reload(false);
}

int TableImpl::Reload(bool haveWriteLock) {
  bool locked = false;
  // With lockDepth above 0 this descriptor already holds kWriter as a write lock. Asking for a
  // read lock on the same descriptor would turn it into one, and the unlock below would then drop
  // it in the middle of the caller's writes.
  if (!haveWriteLock && !exclusive && lockDepth == 0) {
    if (!io::WaitLock(fd, F_RDLCK, io::kWriter, 1, ctx ? ctx->lockWaitMs : 10000))
      return Fail(kErrLock, "Die Tabelle \"" + path + "\" wird gerade von einem anderen Programm geschrieben.");
    locked = true;
  }
  int rc = LoadAll(*this, false, ctx ? ctx->errOther : false);
  if (locked) io::Unlock(fd, io::kWriter, 1);
  if (rc != kSuccess) return rc;
  BuildAllTags();
  // An unsaved change in the record buffer must survive the reload, so the buffer is refilled only
  // when nothing is pending. If the file shrank from 50 to 40 records while record 50 was current,
  // the table goes to 41, end of file. A record number of 0, not yet positioned, stays.
  if (!changed) {
    if (recNo >= 1 && recNo <= count) {
      LoadCurrent(recNo);
    } else if (recNo > count) {
      recNo = count + 1;
      eof = true;
      BlankRecord();
    }
  } else if (pendingAppend) {
    recNo = count + 1;
  }
  return kSuccess;
}

// --- open ------------------------------------------------------------------------------------------

static int OpenFiles(TableImpl& t, std::string_view requested) {
  // Failures return with the descriptors still open; Table::Open closes them through CloseFiles.
  Context& ctx = *t.ctx;
  auto openFail = [&](int code, const std::string& msg) { return ctx.Fail(code, msg, ctx.errOpen); };
  t.path = DbfPathFor(requested);
  t.readOnly = ctx.readOnly;
  // A read-only table is not locked exclusively, because fcntl grants a write lock only on a
  // descriptor opened for writing.
  t.exclusive = ctx.accessMode == AccessMode::kExclusive && !t.readOnly;
  // Non-blocking open: a FIFO or device named as a table is refused below instead of blocking.
  int flags = (t.readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
  t.fd = ::open(t.path.c_str(), flags);
  if (t.fd < 0) {
    int err = errno;
    if (err == ENOENT) return openFail(kErrOpen, "Die Tabelle \"" + t.path + "\" wurde nicht gefunden.");
    return openFail(kErrOpen, "Die Tabelle \"" + t.path + "\" kann nicht geöffnet werden: " + io::ErrnoText(err));
  }
  struct stat st;
  if (::fstat(t.fd, &st) != 0 || !S_ISREG(st.st_mode))
    return openFail(kErrOpen, "\"" + t.path + "\" ist keine Tabellendatei.");
  // Tried once without waiting: the conflicting lock is held for as long as the other side has the
  // table open, not just for a moment.
  bool locked = t.exclusive ? io::TryLock(t.fd, F_WRLCK, 0, 0) : io::TryLock(t.fd, F_RDLCK, io::kPresence, 1);
  if (!locked) return openFail(kErrLock, "Die Tabelle \"" + t.path + "\" wird von einem anderen Programm benutzt.");

  // The memo file is needed before the records can be checked; open it when the header says
  // there are memo fields (found again by LoadAll from the field list).
  unsigned char h[32] = {};
  // This is a tolerant first look. A header that cannot be used skips the memo step, and a memo
  // file that cannot be opened leaves memoFd at -1; LoadAll then refuses the table and says why.
  if (st.st_size >= 32 && io::ReadAt(t.fd, h, 32, 0)) {
    std::uint16_t headerLen = Le16(h + 8);
    if (headerLen > 32 && headerLen <= st.st_size) {
      std::vector<unsigned char> desc(headerLen - 32u);
      if (io::ReadAt(t.fd, desc.data(), desc.size(), 32)) {
        bool memo = false;
        for (std::size_t i = 0; i + 32 <= desc.size() && desc[i] != 0x0D; i += 32)
          memo = memo || IsMemoType(static_cast<char>(std::toupper(desc[i + 11])));
        if (memo) {
          t.memoPath = MemoPathFor(t.path);
          t.memoFd = ::open(t.memoPath.c_str(), flags);
          struct stat mst;
          if (t.memoFd >= 0 && (::fstat(t.memoFd, &mst) != 0 || !S_ISREG(mst.st_mode)))
            return openFail(kErrOpen, "\"" + t.memoPath + "\" ist keine Memodatei.");
        }
      }
    }
  }
  // While the table is being opened, a writer of another program must not be half-way through.
  bool readLock = !t.exclusive && io::WaitLock(t.fd, F_RDLCK, io::kWriter, 1, ctx.lockWaitMs);
  int rc = LoadAll(t, true, ctx.errOpen);
  if (readLock) io::Unlock(t.fd, io::kWriter, 1);
  if (rc != kSuccess) return rc;

  const std::string name = std::filesystem::path(t.path).stem().string();
  t.alias.clear();
  for (char c : name) t.alias += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  t.rec.assign(t.recordLen, ' ');
  t.memo.assign(t.fields.size(), std::nullopt);
  t.memoChanged.assign(t.fields.size(), 0);
  t.recNo = 0;
  t.eof = t.bof = false;
  t.open = true;
  return kSuccess;
}

// Moves a table opened read-only onto a writable copy in the folder that copyOnWrite names,
// keeping the same object and its handles. On false the table stays read-only if no copy could be
// made or opened, and the caller refuses the write.
bool TableImpl::CarryOnInCopy() {
  if (!open || !readOnly || !ctx || !ctx->copyOnWrite) return false;
  const std::string folder = ctx->copyOnWrite(path);
  if (folder.empty()) return false;
  const std::string target = folder + "/" + std::filesystem::path(path).filename().string();
  const std::string targetMemo =
      memoPath.empty() ? std::string() : folder + "/" + std::filesystem::path(memoPath).filename().string();
  auto fail = [&](const std::string& why) {
    ctx->Fail(kErrCreate, "Die Tabelle \"" + path + "\" kann nicht nach \"" + folder + "\" kopiert werden: " + why,
              ctx->errOther);
    return false;
  };
  // The copy is written beside its place and renamed into it, the memo file first, so a copy
  // interrupted half-way is never taken for a whole one.
  std::string error;
  auto copy = [&](const std::string& from, const std::string& to) {
    std::string bytes;
    if (!plat::ReadFile(from, bytes)) {
      error = io::ErrnoText(errno);
      return false;
    }
    return plat::WriteFileAtomic(to, bytes, &error);
  };
  // A copy that is already there is used as it is, so earlier changes in it are kept. lstat looks
  // at the name itself: a symbolic link counts as existing, and O_NOFOLLOW then refuses to open
  // it.
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0) {
    if (!targetMemo.empty() && !copy(memoPath, targetMemo)) return fail(error);
    if (!copy(path, target)) return fail(error);
  }
  const int newFd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (newFd < 0) return fail(io::ErrnoText(errno));
  int newMemoFd = -1;
  if (!targetMemo.empty()) {
    newMemoFd = ::open(targetMemo.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (newMemoFd < 0) {
      const int err = errno;
      ::close(newFd);
      return fail(io::ErrnoText(err));
    }
  }
  struct stat nst;
  // The copy must be open and locked before the old descriptors go. Up to this point the object is
  // unchanged, so a failure leaves it working on the old file.
  if (::fstat(newFd, &nst) != 0 || !S_ISREG(nst.st_mode) || !io::TryLock(newFd, F_RDLCK, io::kPresence, 1)) {
    ::close(newFd);
    if (newMemoFd >= 0) ::close(newMemoFd);
    return fail("die Kopie ist keine Tabellendatei oder wird von einem anderen Programm benutzt");
  }
  if (memoFd >= 0) ::close(memoFd);
  ::close(fd);  // releases the locks on the installation's file
  fd = newFd;
  memoFd = newMemoFd;
  path = target;
  memoPath = targetMemo;
  readOnly = false;
  // The counted locks belonged to the old descriptor and went with it.
  lockDepth = 0;
  // the records of the copy, with the record being changed kept as it is
  return Reload(false) == kSuccess;
}

// Copes with a half-opened table and with repeated calls, since a descriptor is closed only when
// it is not negative and is then set to -1. Loaded records and tags are left to Close.
static void CloseFiles(TableImpl& t) {
  if (t.memoFd >= 0) ::close(t.memoFd);
  if (t.fd >= 0) ::close(t.fd);  // releases the locks of this descriptor
  t.memoFd = t.fd = -1;
  t.open = false;
  t.lockDepth = 0;
}

Table::Table(Context& ctx) : impl_(std::make_unique<TableImpl>(ctx, *this)) {}

// Close comes first because it may still have a change to write and needs the context for
// reporting. Unregister also runs for a table that Open gave up on before registering it.
Table::~Table() {
  Close();
  if (impl_->ctx) impl_->ctx->Unregister(this);
}

std::unique_ptr<Table> Table::Open(Context& ctx, std::string_view path) {
  std::unique_ptr<Table> t(new Table(ctx));
  if (OpenFiles(*t->impl_, path) != kSuccess) {
    CloseFiles(*t->impl_);
    return nullptr;
  }
  ctx.Register(t.get());
  return t;
}

// The pending change is written while the descriptor is still open, and the files are closed even
// if that fails; a negative code is passed on. Clearing the tags ends the life of the Tag pointers
// handed out earlier. On a table already closed this returns at once, so the destructor may follow
// an explicit Close.
int Table::Close() {
  TableImpl& t = *impl_;
  if (!t.open) return kSuccess;
  int rc = t.FlushCurrent();
  CloseFiles(t);
  t.selected = nullptr;
  t.tags.clear();
  t.data.clear();
  t.data.shrink_to_fit();
  t.count = 0;
  t.recNo = 0;
  t.changed = false;
  t.pendingAppend = false;
  return rc < 0 ? rc : kSuccess;
}

bool Table::IsOpen() const { return impl_->open; }
Context& Table::GetContext() const { return *impl_->ctx; }
const std::string& Table::FilePath() const { return impl_->path; }
const std::string& Table::Alias() const { return impl_->alias; }
bool Table::IsExclusive() const { return impl_->exclusive; }
bool Table::IsReadOnly() const { return impl_->readOnly; }
std::int16_t Table::HeaderReservedShort() const { return static_cast<std::int16_t>(Le16(impl_->header + 12)); }

std::uint64_t Table::Generation() const { return impl_->generation; }

int Table::Refresh() {
  if (!impl_->open) return kErrParameter;
  // The own change goes out before the file is examined, so a reload does not meet an unsaved
  // record buffer.
  int rc = impl_->FlushCurrent();
  if (rc < 0) return rc;
  return impl_->CheckForeign();
}

// --- create ----------------------------------------------------------------------------------------

namespace {

// Checks the list and also brings it into the stored form: upper-case names and types, fixed
// lengths for L, D and M whatever the caller gave. Create passes a copy for that reason. An empty
// text means the list is good.
std::string CheckFieldList(std::vector<FieldDef>& fields) {
  if (fields.empty()) return "keine Felder angegeben";
  if (fields.size() > 1000) return "zu viele Felder";
  std::vector<std::string> seen;
  long recordLen = 1;
  for (FieldDef& f : fields) {
    std::string upper;
    for (char c : f.name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The name has 11 bytes in the descriptor, and 10 characters leave one for the closing NUL.
    // The duplicate check below uses the upper-case form, so "Name" and "NAME" collide.
    if (upper.empty() || upper.size() > 10) return "Feldname \"" + f.name + "\" leer oder länger als 10 Zeichen";
    if (!std::isalpha(static_cast<unsigned char>(upper[0]))) return "Feldname \"" + f.name + "\" ungültig";
    for (char c : upper)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "Feldname \"" + f.name + "\" ungültig";
    if (std::find(seen.begin(), seen.end(), upper) != seen.end()) return "Feld \"" + f.name + "\" doppelt";
    seen.push_back(upper);
    f.name = upper;
    f.type = static_cast<char>(std::toupper(static_cast<unsigned char>(f.type)));
    switch (f.type) {
      case 'C':
        if (f.length < 1 || f.length > 254) return "Feld " + f.name + ": Länge 1 bis 254";
        f.decimals = 0;
        break;
      case 'N':
      case 'F':
        if (f.length < 1 || f.length > 20) return "Feld " + f.name + ": Länge 1 bis 20";
        // Decimals need room for the point and one digit before it: a length of 5 allows at most
        // 3, as in "1.234", and 4 is refused.
        if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.length - 2))
          return "Feld " + f.name + ": ungültige Nachkommastellen";
        break;
      case 'L':
        f.length = 1;
        f.decimals = 0;
        break;
      case 'D':
        f.length = 8;
        f.decimals = 0;
        break;
      case 'M':
        f.length = 10;
        f.decimals = 0;
        break;
      default: return "Feld " + f.name + ": unbekannter Typ";
    }
    recordLen += f.length;
  }
  if (recordLen > 65535) return "Satz länger als 65535 Zeichen";
  return {};
}

}  // namespace

std::unique_ptr<Table> Table::Create(Context& ctx, std::string_view path, const std::vector<FieldDef>& fieldList,
                                     const std::vector<TagDef>& tags) {
  std::string dbf = DbfPathFor(path);
  auto fail = [&](int code, const std::string& msg) {
    ctx.Fail(code, msg, ctx.errOpen);
    return nullptr;
  };
  std::vector<FieldDef> fields = fieldList;
  std::string why = CheckFieldList(fields);
  if (!why.empty()) return fail(kErrCreate, "Die Tabelle \"" + dbf + "\" kann nicht angelegt werden: " + why);

  // An existing file is replaced only when safety is off and nobody else has it open.
  int guardFd = -1;
  if (::access(dbf.c_str(), F_OK) == 0) {
    if (ctx.safety) return fail(kErrCreate, "Die Tabelle \"" + dbf + "\" existiert bereits.");
    guardFd = ::open(dbf.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    // A write lock on the whole file conflicts with the presence lock of every shared opener, so
    // getting it shows that no other user of these locks has the table open.
    if (guardFd < 0 || !io::TryLock(guardFd, F_WRLCK, 0, 0)) {
      if (guardFd >= 0) ::close(guardFd);
      return fail(kErrLock, "Die Tabelle \"" + dbf + "\" wird von einem anderen Programm benutzt.");
    }
  }
  struct GuardCloser {
    int& fd;
    ~GuardCloser() {
      if (fd >= 0) ::close(fd);
    }
  } closer{guardFd};

  bool memo = false;
  long recordLen = 1;
  for (const FieldDef& f : fields) {
    memo = memo || f.type == 'M';
    recordLen += f.length;
  }
  // One 32-byte block for the header, one for each field and one byte for the end mark: 3 fields
  // give 129. The image is a byte longer to hold the end-of-file mark directly behind the empty
  // record area.
  std::size_t headerLen = 32 + 32 * fields.size() + 1;
  if (headerLen > 65535) return fail(kErrCreate, "Die Tabelle \"" + dbf + "\" hat zu viele Felder.");
  std::string image(headerLen + 1, '\0');
  unsigned char* h = reinterpret_cast<unsigned char*>(image.data());
  h[0] = memo ? 0x8B : 0x03;
  StampDate(h);
  PutLe32(h + 4, 0);
  PutLe16(h + 8, static_cast<std::uint16_t>(headerLen));
  PutLe16(h + 10, static_cast<std::uint16_t>(recordLen));
  h[29] = 0x57;  // language driver: Windows ANSI (code page 1252)
  for (std::size_t i = 0; i < fields.size(); ++i) {
    unsigned char* d = h + 32 + 32 * i;
    // The image is zero-filled and the name has at most 10 bytes, so the byte after it is already
    // the closing NUL.
    std::memcpy(d, fields[i].name.data(), fields[i].name.size());
    d[11] = static_cast<unsigned char>(fields[i].type);
    d[16] = static_cast<unsigned char>(fields[i].length);
    d[17] = static_cast<unsigned char>(fields[i].decimals);
  }
  h[headerLen - 1] = 0x0D;
  h[headerLen] = 0x1A;

  // On failure the temporary file is removed here, so callers need to clean up only files that
  // were completed earlier.
  auto writeTemp = [&](const std::string& target, const std::string& content, std::string& temp) {
    int fd = io::MakeTempSibling(target, temp);
    if (fd < 0) return false;
    bool ok = io::WriteAllAndSync(fd, content);
    ok = ::fchmod(fd, 0644) == 0 && ok;
    ::close(fd);
    if (!ok) ::unlink(temp.c_str());
    return ok;
  };
  std::string memoPath, memoTemp, dbfTemp;
  if (memo) {
    memoPath = MemoPathFor(dbf);
    std::string mimage(512, '\0');
    unsigned char* m = reinterpret_cast<unsigned char*>(mimage.data());
    PutLe32(m, 1);  // next free block
    const std::string base = std::filesystem::path(dbf).stem().string();
    for (std::size_t i = 0; i < 8 && i < base.size(); ++i)
      m[8 + i] = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(base[i])));
    PutLe16(m + 20, 512);
    if (!writeTemp(memoPath, mimage, memoTemp))
      return fail(kErrCreate, "Die Memodatei \"" + memoPath + "\" kann nicht angelegt werden: " + io::ErrnoText(errno));
  }
  if (!writeTemp(dbf, image, dbfTemp)) {
    // errno is saved first, since unlink may overwrite it before the message is built.
    int err = errno;
    if (!memoTemp.empty()) ::unlink(memoTemp.c_str());
    return fail(kErrCreate, "Die Tabelle \"" + dbf + "\" kann nicht angelegt werden: " + io::ErrnoText(err));
  }
  // The memo file goes into place first, so a new table with memo fields does not appear under its
  // name before the memo file it needs.
  if (!memoTemp.empty() && ::rename(memoTemp.c_str(), memoPath.c_str()) != 0) {
    int err = errno;
    ::unlink(memoTemp.c_str());
    ::unlink(dbfTemp.c_str());
    return fail(kErrRename, "Die Memodatei \"" + memoPath + "\" kann nicht angelegt werden: " + io::ErrnoText(err));
  }
  if (::rename(dbfTemp.c_str(), dbf.c_str()) != 0) {
    int err = errno;
    ::unlink(dbfTemp.c_str());
    return fail(kErrRename, "Die Tabelle \"" + dbf + "\" kann nicht angelegt werden: " + io::ErrnoText(err));
  }
  if (guardFd >= 0) {
    ::close(guardFd);
    // The closer refers to this variable, and -1 keeps it from closing again. Open is likely to
    // get the same descriptor number, and a second close would then hit the new table's file.
    guardFd = -1;
  }
  std::unique_ptr<Table> t = Open(ctx, dbf);
  // The result is not passed on: a tag that does not fit leaves the caller with an open table
  // lacking that tag.
  if (t && !tags.empty()) t->CreateTags(tags);
  return t;
}

// --- pack ------------------------------------------------------------------------------------------

int Table::Pack() {
  // Builds both new files in memory from the freshly loaded records, writes them to temporary
  // files, renames them into place and then reopens them. Failures up to the renames restore the
  // shared lock and leave the table open on its old files.
  TableImpl& t = *impl_;
  if (!t.open) return kErrParameter;
  if (t.readOnly && !t.CarryOnInCopy())
    return t.Fail(kErrReadOnly, "Die Tabelle \"" + t.path + "\" ist schreibgeschützt geöffnet.");
  int rc = t.FlushCurrent();
  if (rc < 0) return rc;
  // Replacing the files is only safe while nobody else has them open.
  if (!t.exclusive && !io::TryLock(t.fd, F_WRLCK, 0, 0))
    return t.Fail(kErrLock, "Die Tabelle \"" + t.path +
                                "\" kann nicht gepackt werden, solange ein anderes Programm sie benutzt.");
  // The whole-file write lock replaced this descriptor's own presence lock, and unlocking the
  // whole range drops everything. The presence lock must therefore be taken again, or an exclusive
  // opener could come in while the table is open here.
  auto restoreLocks = [&] {
    if (!t.exclusive) {
      io::Unlock(t.fd, 0, 0);
      io::TryLock(t.fd, F_RDLCK, io::kPresence, 1);
    }
  };
  rc = LoadAll(t, false, t.ctx ? t.ctx->errOther : false);  // the latest state of the file
  if (rc != kSuccess) {
    restoreLocks();
    return rc;
  }

  // New images: live records, and the memo texts they point to, written one after the other.
  std::string memoImage;
  std::uint32_t bs = t.memoBlockSize;
  if (t.hasMemo) {
    // Block 0 is the memo header, so the first text goes to block 1 and a pointer of 0 stays free
    // to mean no memo.
    memoImage.assign(bs, '\0');
    if (t.memoFd >= 0) io::ReadAt(t.memoFd, memoImage.data(), std::min<std::size_t>(bs, 512), 0);
  }
  std::string records;
  long live = 0;
  for (long r = 1; r <= t.count; ++r) {
    const char* row = t.Row(r);
    if (row[0] == '*') continue;
    std::string rec(row, t.recordLen);
    for (std::size_t f = 0; f < t.fields.size(); ++f) {
      const FieldInfo& fi = t.fields[f];
      if (!IsMemoType(fi.type)) continue;
      // An unreadable memo ends the packing before a file has been written, rather than dropping
      // the text.
      int status = kSuccess;
      std::string text = t.ReadMemo(static_cast<int>(f), row, &status);
      if (status != kSuccess) {
        restoreLocks();
        return status;
      }
      std::string ptr(static_cast<std::size_t>(fi.length), ' ');
      if (!text.empty()) {
        // Texts are padded to whole blocks, so this division is exact. With 512-byte blocks, a
        // first text of 600 bytes plus its 8-byte head takes 608, padded to 1024: blocks 1 and 2.
        // The image is then 1536 bytes long and the next text gets block 3.
        std::size_t block = memoImage.size() / bs;
        std::string payload;
        if (t.memoDb4) {
          // The length 4 is given because the literal contains a NUL, at which a plain assignment
          // would stop. The stored size includes the 8 bytes of the head, so 600 bytes of text are
          // recorded as 608.
          payload.assign("\xFF\xFF\x08\x00", 4);
          unsigned char len[4];
          PutLe32(len, static_cast<std::uint32_t>(text.size() + 8));
          payload.append(reinterpret_cast<char*>(len), 4);
          payload += text;
        } else {
          payload = text + "\x1A\x1A";
        }
        payload.resize((payload.size() + bs - 1) / bs * bs, '\0');
        memoImage += payload;
        std::string digits = std::to_string(block);
        // The block number is written right-aligned into the blanks: block 12 in a 10-byte field
        // becomes 8 blanks and "12". An empty memo keeps the pointer blank.
        ptr.replace(ptr.size() - digits.size(), digits.size(), digits);
      }
      rec.replace(static_cast<std::size_t>(fi.offset), static_cast<std::size_t>(fi.length), ptr);
    }
    records += rec;
    ++live;
  }
  // The first header field names the next free block, which is the number of blocks now in the
  // image.
  if (t.hasMemo)
    PutLe32(reinterpret_cast<unsigned char*>(memoImage.data()), static_cast<std::uint32_t>(memoImage.size() / bs));

  // Header and field descriptors are taken over byte for byte, so header length and field offsets
  // remain valid; just the record count, change counter, date and byte 28 are set anew.
  std::string image(reinterpret_cast<const char*>(t.header), 32);
  image.append(reinterpret_cast<const char*>(t.descriptors.data()), t.descriptors.size());
  unsigned char* h = reinterpret_cast<unsigned char*>(image.data());
  PutLe32(h + 4, static_cast<std::uint32_t>(live));
  PutLe32(h + 24, t.stamp.counter + 1);
  h[28] = 0;
  StampDate(h);
  image += records;
  image += '\x1A';

  std::string dbfTemp, memoTemp;
  auto writeTemp = [&](const std::string& target, const std::string& content, std::string& temp) {
    int fd = io::MakeTempSibling(target, temp);
    if (fd < 0) return false;
    struct stat st;
    bool ok = io::WriteAllAndSync(fd, content);
    // The new files take the permissions of the present table file, the memo file included.
    if (::fstat(t.fd, &st) == 0) ok = ::fchmod(fd, st.st_mode & 07777) == 0 && ok;
    ::close(fd);
    if (!ok) ::unlink(temp.c_str());
    return ok;
  };
  if (!writeTemp(t.path, image, dbfTemp) || (t.hasMemo && !writeTemp(t.memoPath, memoImage, memoTemp))) {
    int err = errno;
    if (!dbfTemp.empty()) ::unlink(dbfTemp.c_str());
    restoreLocks();
    return t.Fail(kErrWrite, "Die Tabelle \"" + t.path + "\" kann nicht gepackt werden: " + io::ErrnoText(err));
  }
  // Both new files are complete on disk before either replaces the old one.
  if (t.hasMemo && ::rename(memoTemp.c_str(), t.memoPath.c_str()) != 0) {
    int err = errno;
    ::unlink(memoTemp.c_str());
    ::unlink(dbfTemp.c_str());
    restoreLocks();
    return t.Fail(kErrRename, "Die Memodatei \"" + t.memoPath + "\" kann nicht ersetzt werden: " + io::ErrnoText(err));
  }
  if (::rename(dbfTemp.c_str(), t.path.c_str()) != 0) {
    int err = errno;
    ::unlink(dbfTemp.c_str());
    restoreLocks();
    return t.Fail(kErrRename, "Die Tabelle \"" + t.path + "\" kann nicht ersetzt werden: " + io::ErrnoText(err));
  }

  // Reopen the new files with the same access.
  int flags = O_RDWR | O_CLOEXEC;
  // After the rename the old descriptor still refers to the replaced file, so continuing with it
  // would read and write data that the path no longer leads to.
  int newFd = ::open(t.path.c_str(), flags);
  int newMemo = t.hasMemo ? ::open(t.memoPath.c_str(), flags) : -1;
  if (newFd < 0 || (t.hasMemo && newMemo < 0)) {
    if (newFd >= 0) ::close(newFd);
    if (newMemo >= 0) ::close(newMemo);
    CloseFiles(t);
    return t.Fail(kErrOpen, "Die gepackte Tabelle \"" + t.path + "\" kann nicht geöffnet werden.");
  }
  // Locks belong to the open file, so the new one starts without any. Another program may have
  // opened it since the rename; the table is then closed with kErrLock, although the packed files
  // are already in place.
  bool locked = t.exclusive ? io::TryLock(newFd, F_WRLCK, 0, 0) : io::TryLock(newFd, F_RDLCK, io::kPresence, 1);
  if (t.memoFd >= 0) ::close(t.memoFd);
  ::close(t.fd);
  t.fd = newFd;
  t.memoFd = newMemo;
  if (!locked) {
    CloseFiles(t);
    return t.Fail(kErrLock,
                  "Die Tabelle \"" + t.path + "\" wurde während des Packens von einem anderen Programm geöffnet.");
  }
  rc = LoadAll(t, false, t.ctx ? t.ctx->errOther : false);
  if (rc != kSuccess) {
    CloseFiles(t);
    return rc;
  }
  // Removing records shifts the numbers of those behind them, so keys stored by record number are
  // stale, and so is the old current record. Both flags are cleared before Top moves, so that the
  // old buffer is not written into the packed file.
  t.BuildAllTags();
  t.pendingAppend = false;
  t.changed = false;
  return Top();
}

}  // namespace plat::dbase
