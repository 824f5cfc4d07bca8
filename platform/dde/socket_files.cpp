/*
 * Names, connects to and cleans up the socket files of the conversation layer. Each file name
 * carries its owner's process number, so the cleanup can parse a name, ask the system whether that
 * process still exists and, for a final name, try a connection before it deletes anything. The
 * connection helper doubles as that probe and reports failures through an error number instead of
 * an exception. Nothing is kept between calls.
 */
#include "platform/dde/socket_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace plat::dde::detail {

namespace {

const char kSockSuffix[] = ".sock";
const char kNewSuffix[] = ".new";

bool EndsWith(const std::string& s, const char* suffix, std::size_t n) {
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Signal 0 delivers nothing and just tests for existence. EPERM would mean that the process lives
// under another user, so ESRCH alone counts as gone.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

}  // namespace

std::string SocketFileName(const std::string& key, pid_t pid, bool temporary) {
  return key + "." + std::to_string(static_cast<long long>(pid)) + (temporary ? kNewSuffix : kSockSuffix);
}

// The last dot separates key and number, so a key may contain dots: "A.B.123.sock" gives key "A.B"
// and pid 123. `key` and `pid` are written on success only, `temporary` as soon as a suffix
// matches.
bool ParseSocketFileName(const std::string& name, std::string& key, pid_t& pid, bool& temporary) {
  std::string stem;
  if (EndsWith(name, kSockSuffix, sizeof kSockSuffix - 1)) {
    stem = name.substr(0, name.size() - (sizeof kSockSuffix - 1));
    temporary = false;
  } else if (EndsWith(name, kNewSuffix, sizeof kNewSuffix - 1)) {
    stem = name.substr(0, name.size() - (sizeof kNewSuffix - 1));
    temporary = true;
  } else {
    return false;
  }
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string digits = stem.substr(dot + 1);
  if (digits.empty() || digits.size() > 9) return false;  // keeps the value inside pid_t
  long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // kill() takes 0 as the caller's own process group, so a file with the number 0 would never look
  // abandoned.
  if (value <= 0) return false;
  key = stem.substr(0, dot);
  pid = static_cast<pid_t>(value);
  return true;
}

std::size_t MaxSocketPath() { return sizeof(sockaddr_un{}.sun_path) - 1; }

bool PeerCredentials(int fd, PeerInfo& peer) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
  peer.pid = cred.pid;
  peer.uid = cred.uid;
  return true;
}

bool IsAcceptablePeer(const PeerInfo& peer) {
  return peer.uid == ::geteuid() && peer.pid != ::getpid() && peer.pid > 0;
}

int ConnectSocket(const std::string& path, int timeoutMs, int& err) {
  err = 0;
  if (path.size() > MaxSocketPath()) {
    err = ENAMETOOLONG;
    return -1;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  // A full accept queue makes a Unix-domain connect wait for the send time-out.
  timeval tv{};
  // 1500 ms becomes 1 s and 500000 µs. A value of 0 would mean no limit, because an all-zero
  // timeval switches the time-out off.
  tv.tv_sec = timeoutMs / 1000;
  tv.tv_usec = static_cast<suseconds_t>((timeoutMs % 1000) * 1000);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The length check above leaves room for the terminating zero that the + 1 copies.
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int rc;
  do {
    rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    err = errno;
    ::close(fd);
    return -1;
  }
  // Switched to non-blocking after the connect: on a non-blocking socket a full queue would fail
  // at once instead of waiting for the time-out.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    err = errno;
    ::close(fd);
    return -1;
  }
  return fd;
}

void RemoveStaleSockets(const std::string& folder) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return;
  const pid_t self = ::getpid();
  while (dirent* e = ::readdir(dir.get())) {
    const std::string name = e->d_name;
    std::string key;
    pid_t pid = 0;
    bool temporary = false;
    if (!ParseSocketFileName(name, key, pid, temporary) || pid == self) continue;
    if (!ProcessIsGone(pid)) continue;
    const std::string path = folder + "/" + name;
    if (temporary) {
      ::unlink(path.c_str());
      continue;
    }
    // The process number may live on in another process namespace that shares the folder:
    // only a socket that nobody listens on is removed.
    int err = 0;
    const int fd = ConnectSocket(path, 200, err);
    if (fd >= 0) {
      ::close(fd);
      continue;
    }
    // A refused connection shows that nobody listens. Other errors, such as EAGAIN from a full
    // queue, do not prove that, so the file stays.
    if (err == ECONNREFUSED) ::unlink(path.c_str());
  }
}

}  // namespace plat::dde::detail
