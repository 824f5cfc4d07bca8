// Path matching without regard to case, and whole-file reads and atomic writes.
#include "platform/profile/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

#include "platform/profile/output_target.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace plat {
namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name matches `name` without regard to case; the smallest such name
// when several do, so that the choice does not depend on the directory order.
bool FindNoCase(const std::string& dir, const std::string& name, std::string& found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool any = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (EqualNoCase(entry, name) && (!any || entry < found)) {
      found = entry;
      any = true;
    }
  }
  ::closedir(d);
  return any;
}

// The permission bits a new file would get from open(..., 0666) under the current umask, read
// without changing the umask (umask() itself is not thread-safe).
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      const auto mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
      return static_cast<mode_t>(0666 & ~mask);
    }
  }
  return 0644;
}

void SetError(std::string* error, const std::string& what, int err) {
  if (error) *error = what + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string ResolvePathNoCase(std::string_view pathIn) {
  std::string path(pathIn);
  if (path.empty() || Exists(path)) return path;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    parts.push_back(path.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // Walk down as long as components exist in some letter case; what follows the first component
  // that exists in no case (a file still to be made) is kept as given.
  std::string cur;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (i == 0 && path[0] == '/') {
      cur = "/";
      continue;
    }
    const std::string prefix = cur.empty() ? std::string() : (cur.back() == '/' ? cur : cur + "/");
    if (part.empty() || part == "." || part == ".." || Exists(prefix + part)) {
      cur = prefix + part;
      continue;
    }
    std::string found;
    if (!FindNoCase(cur, part, found)) {
      for (std::size_t k = i; k < parts.size(); ++k) cur = (k == i ? prefix : cur + "/") + parts[k];
      return cur;
    }
    cur = prefix + found;
  }
  return cur;
}

std::string NormalizePath(std::string_view path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return ResolvePathNoCase(p);
}

namespace {

// True when no process holds the write lock a writer keeps on its temporary sibling: the writer
// died (or never was one of ours).
bool NobodyWrites(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  struct flock fl {};
  fl.l_type = F_RDLCK;
  fl.l_whence = SEEK_SET;
  const bool frei = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type == F_UNLCK;
  ::close(fd);
  return frei;
}

}  // namespace

void RemoveStaleTempSiblings(const std::string& folder, const std::string& prefix) {
  constexpr time_t kStaleSeconds = 600;
  // A sibling file of a writer that died goes at once; the second of grace covers the moment
  // between a writer's creating its sibling and locking it.
  constexpr time_t kGraceSeconds = 1;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  std::vector<std::string> stale;
  const time_t now = ::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    bool suffix = true;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
      const char c = name[i];
      suffix = suffix && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    }
    struct stat st;
    const std::string path = folder + "/" + name;
    if (!suffix || ::lstat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid()) continue;
    const bool old = now - st.st_mtime > kStaleSeconds && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
    const bool orphan = S_ISREG(st.st_mode) && now - st.st_mtime >= kGraceSeconds && NobodyWrites(path);
    if (old || orphan) stale.push_back(path);
  }
  ::closedir(d);
  for (const std::string& path : stale) {
    if (::unlink(path.c_str()) == 0) continue;
    if (DIR* sub = ::opendir(path.c_str())) {
      while (const dirent* e = ::readdir(sub)) {
        const std::string name = e->d_name;
        struct stat st;
        const std::string inner = path + "/" + name;
        if (name != "." && name != ".." && ::lstat(inner.c_str(), &st) == 0 && S_ISREG(st.st_mode))
          ::unlink(inner.c_str());
      }
      ::closedir(sub);
      ::rmdir(path.c_str());
    }
  }
}

bool IsPrivateStagingFolder(const std::string& folder) {
  const std::size_t slash = folder.find_last_of('/');
  const std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
  constexpr std::size_t kSuffix = 10;  // ".tmp" and six letters or digits
  if (name.size() <= kSuffix + 1 || name[0] != '.' || name.compare(name.size() - kSuffix, 4, ".tmp") != 0) return false;
  for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  struct stat st;
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

bool ReadFile(const std::string& path, std::string& content) {
  // Non-blocking, so that a FIFO or a device named as a file never blocks the open; anything
  // that is not a regular file is refused before the first read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  content = std::move(data);
  return true;
}

namespace {

// Writes through a temporary sibling and a rename. With `followLink` a symbolic link at `pathIn`
// is written where it points; without, the link itself is replaced by the new file.
bool WriteAtomic(const std::string& pathIn, std::string_view content, std::string* error, bool followLink) {
  std::string path = pathIn;
  struct stat lst;
  if (followLink && ::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real)) path = real;
  }
  struct stat old;
  bool hadOld = (followLink ? ::stat(path.c_str(), &old) : ::lstat(path.c_str(), &old)) == 0;
  if (hadOld && !followLink && S_ISLNK(old.st_mode)) {
    hadOld = false;  // the link goes; the new file gets the mode of a new file
  } else if (hadOld && !S_ISREG(old.st_mode)) {
    if (error) *error = path + ": not a regular file";
    return false;
  }
  {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    RemoveStaleTempSiblings(folder, path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp");
  }
  std::string tmpl = path + ".tmpXXXXXX";
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) {
    SetError(error, tmpl, errno);
    return false;
  }
  const mode_t mode = hadOld ? (old.st_mode & 07777) : NewFileMode();
  // The sibling stays locked until it has its name: the lock tells other processes' clean-up
  // (RemoveStaleTempSiblings) that a writer is alive; a killed writer's lock goes with it.
  {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    (void)::fcntl(fd, F_OFD_SETLK, &fl);
  }
  bool ok = WriteAll(fd, content);
  int err = errno;
  // Keeping the old permissions is best effort; the content matters more than the mode.
  if (ok) (void)::fchmod(fd, mode);
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // (A fuzz build leaves the disk syncs out: they would slow the fuzzer down to a crawl.)
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
#endif
  if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  ::close(fd);  // releases the lock; the content was synced (and checked) before the rename
  if (!ok) {
    ::unlink(tmpl.c_str());
    SetError(error, path, err);
    return false;
  }
  // Make the rename itself durable; failing here does not undo a completed write. A staging
  // folder's entries are not worth a sync: its files are moved out (and that folder synced) or
  // removed right after.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  if (!IsPrivateStagingFolder(dir)) {
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
#endif
  return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view content, std::string* error) {
  // A settings file that is a symbolic link is written where the link points, so the link stays.
  return WriteAtomic(path, content, error, true);
}

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string RealPath(const std::string& path) {
  char buf[PATH_MAX];
  return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

bool Inside(const std::string& folder, const std::string& base) {
  if (base.empty()) return false;
  if (base == "/") return true;
  return folder == base ||
         (folder.size() > base.size() && folder.compare(0, base.size(), base) == 0 && folder[base.size()] == '/');
}

}  // namespace

OwnFiles StandardOwnFiles() {
  OwnFiles own;
  own.folders.push_back(ProgramFolder());
  own.extensions = {".dbf", ".dbt", ".mdx", ".ini", ".so", ".jx1", ".jx3", ".velk", ".qk"};
  return own;
}

std::string CheckOutputTarget(const std::string& path, const OwnFiles& own) {
  if (path.empty() || path.back() == '/') return "Keine Ausgabedatei angegeben.";
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name == "." || name == "..") return path + ": kein Dateiname.";
  const std::string folder = RealPath(FolderOf(path));
  if (folder.empty()) return path + ": der Ordner der Ausgabedatei existiert nicht.";
  const std::string lower = ToLower(name);
  for (const std::string& ext : own.extensions) {
    if (lower.size() >= ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ToLower(ext)) == 0)
      return path + ": eine Datei dieser Art (" + ext + ") gehört zum Programm und wird nicht ersetzt.";
  }
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return path + ": keine gewöhnliche Datei.";
    if (S_ISREG(st.st_mode)) {
      for (const std::string& f : own.files) {
        struct stat o {};
        if (!f.empty() && ::stat(f.c_str(), &o) == 0 && o.st_dev == st.st_dev && o.st_ino == st.st_ino)
          return path + ": eine Datei des Programms wird nicht ersetzt.";
      }
    }
  }
  for (const std::string& f : own.folders) {
    if (Inside(folder, RealPath(f)))
      return path + ": in den Programmordner und die Tabellenordner wird keine Ausgabe geschrieben (" + f + ").";
  }
  return {};
}

bool WriteOutputFile(const std::string& path, std::string_view content, const OwnFiles& own, std::string* error) {
  const std::string reason = CheckOutputTarget(path, own);
  if (!reason.empty()) {
    if (error) *error = reason;
    return false;
  }
  return WriteAtomic(path, content, error, false);
}

}  // namespace plat
