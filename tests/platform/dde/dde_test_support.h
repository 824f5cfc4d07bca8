// Helpers for tests that hold conversations between two processes: a private socket folder per
// test, a forked partner process that can be told to stop, and raw socket access for feeding a
// server what no well-behaved client would send.
#pragma once

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "platform/dde/dde.h"
#include "platform/dde/socket_files.h"

namespace ddetest {

// A fresh socket folder under /tmp (short, for the socket path limit), removed afterwards.
class TempSocketFolder {
 public:
  TempSocketFolder() {
    char tmpl[] = "/tmp/qkdde-XXXXXX";
    const char* made = ::mkdtemp(tmpl);
    path_ = made ? made : "";
    plat::dde::SetSocketFolder(path_);
  }
  ~TempSocketFolder() {
    plat::dde::SetSocketFolder("");
    if (path_.empty()) return;
    if (DIR* d = ::opendir(path_.c_str())) {
      while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") ::unlink((path_ + "/" + n).c_str());
      }
      ::closedir(d);
    }
    ::rmdir(path_.c_str());
  }
  const std::string& Path() const { return path_; }
  // The socket of `service` that process `pid` registers.
  std::string SocketOf(const std::string& service, pid_t pid) const {
    return path_ + "/" + plat::dde::detail::SocketFileName(plat::dde::ServiceFileKey(service), pid, false);
  }

 private:
  std::string path_;
};

// A server handler that refuses everything.
struct NullHandler : plat::dde::ServerHandler {
  bool OnConnect(const std::string&, const plat::dde::PeerInfo&) override { return false; }
  plat::dde::Reply OnRequest(plat::dde::ConvId, const std::string&, const std::string&, std::uint16_t) override {
    return plat::dde::Reply::NotProcessed();
  }
  plat::dde::Reply OnPoke(plat::dde::ConvId, const std::string&, const std::string&, std::uint16_t,
                          const std::string&) override {
    return plat::dde::Reply::NotProcessed();
  }
  plat::dde::Reply OnExecute(plat::dde::ConvId, const std::string&, const std::string&) override {
    return plat::dde::Reply::NotProcessed();
  }
};

inline bool StopRequested(int stopFd) {
  pollfd p{stopFd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;  // the parent closed its end (or wrote)
}

// A forked partner process. `body(stopFd, readyFd)` runs in the child; it writes a byte to
// `readyFd` once it is ready and ends when StopRequested(stopFd). Its return value is the exit
// code; the child never returns into the test framework.
class Child {
 public:
  explicit Child(const std::function<int(int stopFd, int readyFd)>& body) {
    int stop[2], ready[2];
    if (::pipe(stop) != 0 || ::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // The parent's ends of earlier children's pipes must not keep those children alive.
      for (int fd : ParentEnds()) ::close(fd);
      ::close(stop[1]);
      ::close(ready[0]);
      int code = 98;
      try {
        code = body(stop[0], ready[1]);
      } catch (...) {
        code = 99;
      }
      ::_exit(code);
    }
    ::close(stop[0]);
    ::close(ready[1]);
    stopFd_ = stop[1];
    readyFd_ = ready[0];
    ParentEnds().insert(stopFd_);
    ParentEnds().insert(readyFd_);
  }
  ~Child() { Stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  bool WaitReady(int ms = 5000) {
    pollfd p{readyFd_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    char c;
    return ::read(readyFd_, &c, 1) == 1;
  }
  // Asks the child to stop and returns its exit code (-1 when it had to be killed).
  int Stop(int ms = 10000) {
    if (pid_ <= 0) return exit_;
    CloseFd(stopFd_);
    return Reap(ms);
  }
  // Waits for a child that ends by itself.
  int Reap(int ms = 10000) {
    if (pid_ <= 0) return exit_;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    for (;;) {
      const pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) break;
      if (std::chrono::steady_clock::now() > end) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        status = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    CloseFd(readyFd_);
    pid_ = 0;
    exit_ = status == -1 ? -1 : (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return exit_;
  }
  bool Exited() {
    if (pid_ <= 0) return true;
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r != pid_) return false;
    pid_ = 0;
    CloseFd(readyFd_);
    exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }
  int ExitCode() const { return exit_; }

 private:
  static std::set<int>& ParentEnds() {
    static std::set<int> fds;
    return fds;
  }
  static void CloseFd(int& fd) {
    if (fd < 0) return;
    ParentEnds().erase(fd);
    ::close(fd);
    fd = -1;
  }

  pid_t pid_ = -1;
  int stopFd_ = -1;
  int readyFd_ = -1;
  int exit_ = -1;
};

inline void SignalReady(int readyFd) {
  const char c = 1;
  (void)!::write(readyFd, &c, 1);
}

// A plain blocking connection to a socket path; -1 on failure.
inline int RawConnect(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

inline bool RawSend(int fd, const std::string& bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + pos, bytes.size() - pos, MSG_NOSIGNAL);
    if (n <= 0) return false;
    pos += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads what arrives within `ms`; `closed` tells whether the peer closed the connection.
inline std::string RawReceive(int fd, int ms, bool& closed) {
  std::string got;
  closed = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return got;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) return got;
    char buf[4096];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      closed = true;
      return got;
    }
    got.append(buf, static_cast<std::size_t>(n));
  }
}

inline std::string Frame(const plat::dde::Message& m) {
  std::string out;
  plat::dde::EncodeFrame(m, out);
  return out;
}

}  // namespace ddetest
