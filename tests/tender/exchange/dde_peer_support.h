// Starting the second process of the DDE tests and serving the program's topics until it ends.
// The process is started with fork and exec (the process layer is not part of libvelkcore.so,
// and linking it beside that library would give the settings layer twice).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "foundation/dde.h"
#include "platform/dde/dde.h"

namespace velktest {

class Peer {
 public:
  explicit Peer(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~Peer() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  bool Laeuft() {
    if (ended_ || pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return !ended_;
  }
  // Serves the process's DDE server until the peer ended (at most 20 s); the peer's exit code.
  int BedieneBisEnde() {
    CDDESrv* srv = CDDESrv::GetServer();
    if (srv && srv->GetPlatformServer()) {
      plat::dde::ServeUntil(
          *srv->GetPlatformServer(), [this] { return !Laeuft(); }, 20000);
    }
    for (int i = 0; i < 200 && Laeuft(); ++i) ::usleep(10000);
    return ended_ ? code_ : -1;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int code_ = -1;
};

}  // namespace velktest
