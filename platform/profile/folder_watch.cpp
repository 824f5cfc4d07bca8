#include "platform/profile/folder_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace plat {

FolderWatch::FolderWatch(std::vector<std::string> folders) : folders_(std::move(folders)) {
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  // Writes in place, new and replaced files (a rename into place), removals, and the folder itself
  // going away.
  const std::uint32_t mask = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                             IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
  for (const std::string& f : folders_) {
    if (::inotify_add_watch(fd_, f.c_str(), mask) < 0) {
      Beende();
      return;
    }
  }
}

FolderWatch::~FolderWatch() { Beende(); }

void FolderWatch::Beende() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FolderWatch::Changed() {
  bool geaendert = first_;
  first_ = false;
  if (fd_ < 0) return true;
  // Drain every event that is waiting; any event at all is a change.
  alignas(inotify_event) char puffer[4096];
  bool verloren = false;  // the watch no longer sees everything
  for (;;) {
    const ssize_t n = ::read(fd_, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // EAGAIN: nothing more is waiting. Any other failure leaves the watch unreliable.
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) verloren = true;
      break;
    }
    geaendert = true;
    for (ssize_t pos = 0; pos + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      inotify_event e;
      std::memcpy(&e, puffer + pos, sizeof e);
      if ((e.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) != 0) verloren = true;
      pos += static_cast<ssize_t>(sizeof(inotify_event) + e.len);
    }
  }
  if (verloren) Beende();
  return geaendert || verloren;
}

}  // namespace plat
