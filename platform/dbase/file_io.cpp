// Low-level file access of the dBASE layer.
#include "platform/dbase/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace plat::dbase::io {

// Wraps the system calls for reading, writing, locking and replacing files. ReadAt and WriteAt
// loop until the full size is done, so a short transfer continues where it stopped, an interrupted
// call is repeated, and the end of the file during a read counts as failure. The lock functions go
// through LockCall and work on byte ranges. They leave errno set on failure, which WaitLock needs
// to tell a held lock from a real error.
bool ReadAt(int fd, void* buffer, std::size_t size, off_t offset) {
  char* p = static_cast<char*>(buffer);
  while (size > 0) {
    ssize_t n = ::pread(fd, p, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

bool WriteAt(int fd, const void* buffer, std::size_t size, off_t offset) {
  const char* p = static_cast<const char*>(buffer);
  while (size > 0) {
    ssize_t n = ::pwrite(fd, p, size, offset);
    if (n < 0 && errno == EINTR) continue;
    // Zero progress counts as failure too; otherwise the loop could run forever. Part of the data
    // may already be written by then.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

namespace {
int LockCall(int fd, int cmdOfd, int cmdClassic, short type, off_t start, off_t len) {
  struct flock fl;
  // Open-file-description locks require l_pid to be 0, so the structure must not hold leftover
  // values.
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = len;
  fl.l_pid = 0;
  int rc;
  do {
    rc = ::fcntl(fd, cmdOfd, &fl);
  } while (rc < 0 && errno == EINTR);
  // The fallback locks belong to the process rather than to the open file, so two descriptors
  // within one process don't exclude each other there.
  if (rc < 0 && errno == EINVAL) {  // kernel without OFD locks
    do {
      rc = ::fcntl(fd, cmdClassic, &fl);
    } while (rc < 0 && errno == EINTR);
  }
  return rc;
}
}  // namespace

bool TryLock(int fd, short type, off_t start, off_t len) {
  return LockCall(fd, F_OFD_SETLK, F_SETLK, type, start, len) == 0;
}

bool WaitLock(int fd, short type, off_t start, off_t len, int waitMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs > 0 ? waitMs : 0);
  for (int attempt = 0;; ++attempt) {
    if (TryLock(fd, type, start, len)) return true;
    // These two codes mean that someone else holds the range; with another error, waiting wouldn't
    // help.
    if (errno != EAGAIN && errno != EACCES) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    // The first 20 pauses of 200 microseconds cover about 4 ms, then the pause grows to 2 ms. The
    // lock is tried before the deadline is checked, so a wait of 0 still makes one attempt.
    std::this_thread::sleep_for(std::chrono::microseconds(attempt < 20 ? 200 : 2000));
  }
}

void Unlock(int fd, off_t start, off_t len) { LockCall(fd, F_OFD_SETLK, F_SETLK, F_UNLCK, start, len); }

int MakeTempSibling(const std::string& path, std::string& tempPath) {
  const std::filesystem::path p(path);
  std::string buf = (p.parent_path() / ("." + p.filename().string() + ".tmpXXXXXX")).string();
  // mkostemp replaces the X signs in buf itself, so the final name is known only afterwards. The
  // caller gets the open descriptor and has to close it; tempPath is untouched on failure.
  int fd = ::mkostemp(buf.data(), O_CLOEXEC);
  if (fd >= 0) tempPath = buf;
  return fd;
}

bool WriteAllAndSync(int fd, const std::string& content) {
  // Writes from offset 0 without shortening the file, so a longer old content would keep its tail.
  if (!WriteAt(fd, content.data(), content.size(), 0)) return false;
  return ::fsync(fd) == 0;
}

std::string ErrnoText(int err) { return std::strerror(err); }

}  // namespace plat::dbase::io
