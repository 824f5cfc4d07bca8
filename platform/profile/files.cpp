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

void RemoveStaleTempSiblings(const std::string& folder, const std::string& prefix) {
  constexpr time_t kStaleSeconds = 600;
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
    if (suffix && ::lstat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid() && now - st.st_mtime > kStaleSeconds &&
        (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
      stale.push_back(path);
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

bool WriteFileAtomic(const std::string& pathIn, std::string_view content, std::string* error) {
  std::string path = pathIn;
  // A settings file that is a symbolic link is written where the link points, so the link stays.
  struct stat lst;
  if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real)) path = real;
  }
  struct stat old;
  const bool hadOld = ::stat(path.c_str(), &old) == 0;
  if (hadOld && !S_ISREG(old.st_mode)) {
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
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmpl.c_str());
    SetError(error, path, err);
    return false;
  }
  // Make the rename itself durable; failing here does not undo a completed write.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
#endif
  return true;
}

}  // namespace plat
