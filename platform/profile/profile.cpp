// Private profile files with the semantics of the Windows profile functions.
//
// A file is kept as its raw lines (with their own line ends) plus an index of sections and keys,
// so that a write changes exactly the lines it must and hands every other byte back unchanged.
// Parsed files are cached by path and trusted as long as inode, size and times are unchanged:
// the calculation reads settings thousands of times and a stat is much cheaper than a parse.
#include "platform/profile/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/profile/files.h"
#include "platform/profile/settings_lock.h"
#include "platform/text/text.h"

namespace plat {
namespace {

struct IniKey {
  std::string name;   // as written (UTF-8, trimmed)
  std::string raw;    // value as written, trimmed (UTF-8)
  std::string value;  // value as read: trimmed, one pair of surrounding quotes removed
  std::size_t line;
};

struct IniSection {
  std::string name;
  std::size_t header;  // line of "[name]"
  std::size_t end;     // one past the last line that belongs to the section
  std::vector<IniKey> keys;
  std::unordered_map<std::string, std::size_t> keyIndex;  // folded name -> first key
};

struct IniFile {
  std::vector<std::string> lines;  // raw bytes of each line including its line end
  bool utf8 = false;               // the file holds UTF-8 (and not only ASCII)
  bool lfOnly = false;             // new lines end with LF instead of CR LF
  const char* Eol() const { return lfOnly ? "\n" : "\r\n"; }
  std::vector<IniSection> sections;
  std::unordered_map<std::string, std::size_t> sectionIndex;  // folded name -> first section
};

std::string Fold(std::string_view s) { return ToUpper(s); }

std::string TrimBlanks(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return std::string(s.substr(b, e - b));
}

std::string StripQuotes(const std::string& v) {
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
  return v;
}

bool HasHighBytes(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

std::shared_ptr<IniFile> Parse(std::string_view bytes) {
  auto f = std::make_shared<IniFile>();
  f->utf8 = HasHighBytes(bytes) && IsValidUtf8(bytes);
  const bool anyLf = bytes.find('\n') != std::string_view::npos;
  f->lfOnly = anyLf && bytes.find("\r\n") == std::string_view::npos;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t nl = bytes.find('\n', pos);
    const std::size_t end = nl == std::string_view::npos ? bytes.size() : nl + 1;
    f->lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end;
  }
  IniSection* cur = nullptr;
  for (std::size_t i = 0; i < f->lines.size(); ++i) {
    std::string_view raw = f->lines[i];
    if (i == 0 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
    const std::string text = TrimBlanks(f->utf8 ? std::string(raw) : Cp1252ToUtf8(raw));
    if (text.empty() || text[0] == ';') continue;
    if (text[0] == '[') {
      const std::size_t close = text.find(']');
      IniSection s;
      s.name = TrimBlanks(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      s.header = i;
      s.end = i + 1;
      f->sections.push_back(std::move(s));
      cur = &f->sections.back();
      f->sectionIndex.emplace(Fold(cur->name), f->sections.size() - 1);
      continue;
    }
    if (!cur) continue;  // lines before the first section belong to no section
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) continue;
    IniKey k;
    k.name = TrimBlanks(text.substr(0, eq));
    k.raw = TrimBlanks(text.substr(eq + 1));
    k.value = StripQuotes(k.raw);
    k.line = i;
    cur->keyIndex.emplace(Fold(k.name), cur->keys.size());
    cur->keys.push_back(std::move(k));
  }
  for (std::size_t s = 0; s < f->sections.size(); ++s)
    f->sections[s].end = s + 1 < f->sections.size() ? f->sections[s + 1].header : f->lines.size();
  return f;
}

struct CacheEntry {
  dev_t dev;
  ino_t ino;
  off_t size;
  timespec mtime;
  timespec ctime;
  bool racy;  // changed so recently that another change in the same clock tick could go unseen
  std::shared_ptr<const IniFile> file;
  std::uint64_t snapshot = 0;  // the snapshot during which the file was last checked, 0 none
};

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

class ProfileCache {
 public:
  std::mutex mutex;

  // The parsed file, nullptr when it does not exist or cannot be read. Caller holds the mutex.
  // `snapshot` false checks the file also under a snapshot (a write must start from the file as
  // it is, or it would undo another program's change).
  std::shared_ptr<const IniFile> Load(const std::string& path, bool snapshot = true) {
    if (snapshot && snapshots_ > 0) {
      const auto it = entries_.find(path);
      if (it != entries_.end() && it->second.snapshot == snapshot_) return it->second.file;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      entries_.erase(path);
      return nullptr;
    }
    auto it = entries_.find(path);
    if (it != entries_.end()) {
      const CacheEntry& e = it->second;
      if (!e.racy && e.dev == st.st_dev && e.ino == st.st_ino && e.size == st.st_size &&
          SameTime(e.mtime, st.st_mtim) && SameTime(e.ctime, st.st_ctim)) {
        it->second.snapshot = snapshots_ > 0 ? snapshot_ : 0;
        return e.file;
      }
    }
    std::string bytes;
    if (!ReadFile(path, bytes)) return nullptr;
    std::shared_ptr<const IniFile> parsed = Parse(bytes);
    // The stat was taken before the read: if the file changed in between, the times differ and
    // the next call reads again. File times advance in coarse ticks, so a file changed in the
    // last two seconds is not trusted from the cache yet.
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const bool racy = now.tv_sec - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) < 2;
    if (entries_.size() >= 64) entries_.clear();
    entries_[path] = CacheEntry{st.st_dev,  st.st_ino, st.st_size, st.st_mtim,
                                st.st_ctim, racy,      parsed,     snapshots_ > 0 ? snapshot_ : 0};
    return parsed;
  }

  void Forget(const std::string& path) { entries_.erase(path); }
  void Clear() {
    entries_.clear();
    overlays_.clear();
  }

  // The user's file that stands in for `path` when the program folder holding it cannot be
  // written; empty when `path` is written where it is. Decided once per path. Caller holds
  // the mutex.
  const std::string& Overlay(const std::string& path) {
    auto it = overlays_.find(path);
    if (it != overlays_.end()) return it->second;
    std::string overlay;
    const std::string folder = FolderOf(path);
    if (SameFolder(folder, ProgramFolder()) && ::access(folder.c_str(), W_OK) != 0 &&
        (errno == EACCES || errno == EROFS))
      overlay = UserConfigFolder() + "/" + std::filesystem::path(path).filename().string();
    if (overlays_.size() >= 64) overlays_.clear();
    return overlays_[path] = overlay;
  }

  // A new snapshot trusts nothing checked before it; nested ones share the outermost.
  void BeginSnapshot() {
    if (snapshots_++ == 0) ++snapshot_;
  }
  void EndSnapshot() {
    if (snapshots_ > 0) --snapshots_;
  }

 private:
  static bool SameFolder(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
  }

  std::map<std::string, CacheEntry> entries_;
  std::map<std::string, std::string> overlays_;
  int snapshots_ = 0;
  std::uint64_t snapshot_ = 0;
};

ProfileCache& Cache() {
  static ProfileCache cache;
  return cache;
}

const IniSection* FindSection(const IniFile& f, std::string_view section) {
  const auto it = f.sectionIndex.find(Fold(section));
  return it == f.sectionIndex.end() ? nullptr : &f.sections[it->second];
}

const IniKey* FindKey(const IniSection& s, std::string_view key) {
  const auto it = s.keyIndex.find(Fold(key));
  return it == s.keyIndex.end() ? nullptr : &s.keys[it->second];
}

std::string Encode(const IniFile& f, std::string_view utf8) { return f.utf8 ? std::string(utf8) : Utf8ToCp1252(utf8); }

bool EndsWithNewline(const std::string& line) { return !line.empty() && line.back() == '\n'; }

std::string Join(const std::vector<std::string>& lines) {
  std::size_t n = 0;
  for (const auto& l : lines) n += l.size();
  std::string out;
  out.reserve(n);
  for (const auto& l : lines) out += l;
  return out;
}

// A line end for a changed line: the one the replaced line had, or the file's usual one.
std::string LineEndOf(const std::string& line, const std::string& fallback) {
  if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0) return "\r\n";
  if (EndsWithNewline(line)) return "\n";
  return fallback;
}

bool IsBlankLine(const std::string& line) { return TrimBlanks(line).empty(); }

std::string g_profileFile;
std::mutex g_profileFileMutex;

// Longest wait for another process's lock on a settings file; a writer holds it only for one
// read-modify-write, so a lock held longer belongs to a process that hangs.
std::atomic<std::chrono::milliseconds::rep> g_sperrWartezeit{10000};

// Holds an fcntl write lock (open file description lock) on a settings file for one
// read-modify-write, so that two processes changing the same file never lose each other's keys.
// The file is created (empty) when it does not exist yet and then locked, so two first writers
// take turns as well. A writer replaces the file by rename: a lock taken on a file that has been
// replaced meanwhile is given up and taken on the new one. The wait is bounded; a lock that cannot
// be had leaves Gesperrt() false with the reason, and the caller writes nothing.
class SchreibSperre {
 public:
  explicit SchreibSperre(const std::string& path) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_sperrWartezeit.load());
    for (;;) {
      const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
      if (fd < 0) {
        grund_ = std::strerror(errno);
        return;
      }
      struct stat offen;
      if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode)) {
        ::close(fd);
        grund_ = "keine gewöhnliche Datei";
        return;
      }
      struct flock fl {};
      fl.l_type = F_WRLCK;
      fl.l_whence = SEEK_SET;
      // An open-file-description lock: reading the file through another descriptor and closing
      // that (as the parser does) does not release it, as it would a classic record lock.
      if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) {
        struct stat jetzt;
        if (::stat(path.c_str(), &jetzt) == 0 && jetzt.st_dev == offen.st_dev && jetzt.st_ino == offen.st_ino) {
          fd_ = fd;
          return;
        }
        ::close(fd);  // replaced while we waited: lock the file that is there now
      } else {
        const int fehler = errno;
        ::close(fd);
        if (fehler != EAGAIN && fehler != EACCES && fehler != EINTR) {
          grund_ = std::strerror(fehler);
          return;
        }
      }
      if (std::chrono::steady_clock::now() >= ende) {
        grund_ = "von einem anderen Programm gesperrt";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ~SchreibSperre() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  SchreibSperre(const SchreibSperre&) = delete;
  SchreibSperre& operator=(const SchreibSperre&) = delete;

  bool Gesperrt() const { return fd_ >= 0; }
  const std::string& Grund() const { return grund_; }

 private:
  int fd_ = -1;
  std::string grund_;
};

// The value of a key: from the user's overlay file first when the program folder holding `file`
// cannot be written (only keys the program wrote are there), else from `file`. Caller holds the
// cache mutex.
std::optional<std::string> FindValue(ProfileCache& cache, std::string_view section, std::string_view key,
                                     const std::string& file) {
  const std::string& overlay = cache.Overlay(file);
  for (const std::string* p : {&overlay, &file}) {
    if (p->empty()) continue;
    if (const auto f = cache.Load(*p))
      if (const IniSection* s = FindSection(*f, section))
        if (const IniKey* k = FindKey(*s, key)) return k->value;
  }
  return std::nullopt;
}

}  // namespace

std::chrono::milliseconds SetProfileLockWait(std::chrono::milliseconds wait) {
  return std::chrono::milliseconds(g_sperrWartezeit.exchange(wait.count()));
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& file) {
  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  if (auto v = FindValue(cache, section, key, file)) return *v;
  // Windows drops trailing blanks of the default as well.
  std::size_t e = def.size();
  while (e > 0 && (def[e - 1] == ' ' || def[e - 1] == '\t')) --e;
  return std::string(def.substr(0, e));
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, const std::string& file) {
  {
    ProfileCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    const auto wert = FindValue(cache, section, key, file);
    if (!wert) return def;
    const long long v = AtoI(*wert);
    return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
  }
}

namespace {

// Sets `keyName` of section `sectionName` in `f`'s lines to `*value`, or deletes it when `value` is
// null; a missing section is added at the end. false when the lines stay as they were. The
// indices of `f` are stale afterwards.
bool AendereSchluessel(IniFile& f, const std::string& sectionName, const std::string& keyName,
                       const std::string* value) {
  std::vector<std::string>& lines = f.lines;
  const IniSection* s = FindSection(f, sectionName);
  const IniKey* k = s ? FindKey(*s, keyName) : nullptr;
  if (!value) {
    if (!k) return false;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k->line));
  } else if (k) {
    if (k->raw == *value) return false;
    const std::string eol = LineEndOf(lines[k->line], "");
    lines[k->line] = Encode(f, k->name + "=" + *value) + eol;
  } else if (s) {
    std::size_t last = s->header;
    for (std::size_t i = s->header + 1; i < s->end; ++i)
      if (!IsBlankLine(lines[i])) last = i;
    if (!EndsWithNewline(lines[last])) lines[last] += f.Eol();
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), Encode(f, keyName + "=" + *value) + f.Eol());
  } else {
    if (!lines.empty() && !EndsWithNewline(lines.back())) lines.back() += f.Eol();
    lines.push_back(Encode(f, "[" + sectionName + "]") + f.Eol());
    lines.push_back(Encode(f, keyName + "=" + *value) + f.Eol());
  }
  return true;
}

}  // namespace

bool WritePrivateProfileString(std::string_view section, const char* key, const char* value,
                               const std::string& fileIn) {
  // Names that would break the line structure cannot be stored.
  if (section.find_first_of("]\r\n") != std::string_view::npos) return false;
  std::string keyName = key ? TrimBlanks(key) : std::string();
  if (key && (keyName.empty() || keyName.find_first_of("=\r\n") != std::string::npos || keyName[0] == '[' ||
              keyName[0] == ';'))
    return false;
  // A line break inside a value would start a new line of the file (and could forge a key).
  std::string val = value ? value : "";
  for (char& c : val)
    if (c == '\r' || c == '\n') c = ' ';

  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  // A settings file of a program folder this user may not write: the keys the program writes
  // go to the file of the same name in the user's configuration folder instead.
  const std::string& overlay = cache.Overlay(fileIn);
  const std::string& file = overlay.empty() ? fileIn : overlay;
  // Deleting from a file that does not exist changes nothing, and makes no file.
  if ((!key || !value) && ::access(file.c_str(), F_OK) != 0 && errno == ENOENT) return true;
  SchreibSperre sperre(file);
  if (!sperre.Gesperrt()) {
    std::fprintf(stderr, "Die Einstellungen %s können nicht geschrieben werden: %s\n", file.c_str(),
                 sperre.Grund().c_str());
    return false;
  }
  // Under the lock the file is read afresh: another process may have changed it within the
  // same clock tick, which the cache could not tell.
  cache.Forget(file);
  const auto existing = cache.Load(file, false);
  if (!existing) {
    struct stat st;
    if (::stat(file.c_str(), &st) == 0) return false;  // there, but unreadable: never overwrite it
    if (!key || !value) return true;                   // nothing to delete
  }
  IniFile f = existing ? *existing : IniFile{};
  std::vector<std::string>& lines = f.lines;
  const std::string sectionName = TrimBlanks(section);

  if (!key) {
    bool any = false;
    // Every section of that name goes, so that no later duplicate comes to light.
    for (std::size_t i = f.sections.size(); i-- > 0;) {
      const IniSection& s = f.sections[i];
      if (!EqualNoCase(s.name, sectionName)) continue;
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(s.header),
                  lines.begin() + static_cast<std::ptrdiff_t>(s.end));
      any = true;
    }
    if (!any) return true;
  } else if (!AendereSchluessel(f, sectionName, keyName, value ? &val : nullptr)) {
    return true;  // unchanged: leave the file (and its time stamp) alone
  }
  const std::string content = Join(lines);
  cache.Forget(file);
  return WriteFileAtomic(file, content);
}

bool WritePrivateProfileStrings(std::string_view section, const std::vector<std::pair<std::string, std::string>>& werte,
                                const std::string& fileIn) {
  if (section.find_first_of("]\r\n") != std::string_view::npos) return false;
  std::vector<std::pair<std::string, std::string>> saubere;
  for (const auto& [key, value] : werte) {
    std::string keyName = TrimBlanks(key);
    if (keyName.empty() || keyName.find_first_of("=\r\n") != std::string::npos || keyName[0] == '[' ||
        keyName[0] == ';')
      return false;
    std::string val = value;
    for (char& c : val)
      if (c == '\r' || c == '\n') c = ' ';
    saubere.emplace_back(std::move(keyName), std::move(val));
  }
  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  const std::string& overlay = cache.Overlay(fileIn);
  const std::string& file = overlay.empty() ? fileIn : overlay;
  SchreibSperre sperre(file);
  if (!sperre.Gesperrt()) {
    std::fprintf(stderr, "Die Einstellungen %s können nicht geschrieben werden: %s\n", file.c_str(),
                 sperre.Grund().c_str());
    return false;
  }
  cache.Forget(file);
  const auto existing = cache.Load(file, false);
  if (!existing) {
    struct stat st;
    if (::stat(file.c_str(), &st) == 0) return false;  // there, but unreadable: never overwrite it
  }
  IniFile f = existing ? *existing : IniFile{};
  const std::string sectionName = TrimBlanks(section);
  bool geaendert = false;
  for (const auto& [keyName, val] : saubere) {
    if (!AendereSchluessel(f, sectionName, keyName, &val)) continue;
    geaendert = true;
    // The next key is looked up in the changed lines, in the file's own encoding and line ends.
    const bool utf8 = f.utf8, lfOnly = f.lfOnly;
    f = *Parse(Join(f.lines));
    f.utf8 = utf8;
    f.lfOnly = lfOnly;
  }
  if (!geaendert) return true;
  const std::string content = Join(f.lines);
  cache.Forget(file);
  return WriteFileAtomic(file, content);
}

std::vector<std::string> GetPrivateProfileSectionNames(const std::string& file) {
  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  std::vector<std::string> names;
  if (const auto f = cache.Load(file)) {
    for (std::size_t i = 0; i < f->sections.size(); ++i)
      if (f->sectionIndex.at(Fold(f->sections[i].name)) == i) names.push_back(f->sections[i].name);
  }
  return names;
}

std::vector<std::string> GetPrivateProfileKeys(std::string_view section, const std::string& file) {
  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  std::vector<std::string> names;
  if (const auto f = cache.Load(file)) {
    if (const IniSection* s = FindSection(*f, section)) {
      for (std::size_t i = 0; i < s->keys.size(); ++i)
        if (s->keyIndex.at(Fold(s->keys[i].name)) == i) names.push_back(s->keys[i].name);
    }
  }
  return names;
}

void FlushProfileCache() {
  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  cache.Clear();
}

ProfileSnapshot::ProfileSnapshot() {
  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  cache.BeginSnapshot();
}

ProfileSnapshot::~ProfileSnapshot() {
  ProfileCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  cache.EndSnapshot();
}

void SetProfileFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_profileFileMutex);
  g_profileFile = path;
}

const std::string& GetProfileFile() {
  std::lock_guard<std::mutex> lock(g_profileFileMutex);
  if (g_profileFile.empty()) {
    // Until the application names its settings file: "<program>.INI" in the program folder.
    std::string exe = "qk13384";
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
      exe = std::filesystem::path(std::string(buf, static_cast<std::size_t>(n))).filename().string();
    }
    g_profileFile = ProgramFolder() + "/" + exe + ".INI";
  }
  return g_profileFile;
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view def) {
  return GetPrivateProfileString(section, key, def, GetProfileFile());
}

int GetProfileInt(std::string_view section, std::string_view key, int def) {
  return GetPrivateProfileInt(section, key, def, GetProfileFile());
}

bool WriteProfileString(std::string_view section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, GetProfileFile());
}

bool WriteProfileInt(std::string_view section, std::string_view key, int value) {
  const std::string k(key);
  return WritePrivateProfileString(section, k.c_str(), std::to_string(value).c_str(), GetProfileFile());
}

}  // namespace plat
