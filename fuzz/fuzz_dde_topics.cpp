// Drives the process's DDE server through whole conversations from another process: connect to
// a topic (or to a wrong service or topic), requests, pokes and executes in any order, and raw
// bytes mixed in. The server must answer or close each conversation, keep serving, and end every
// conversation once its peer has gone; the topics' data objects must see only what the layers
// let through.
//
// The input is a small script, one step per line, so that mutations stay meaningful:
//   C<service>\t<topic>   connect (service "-" stands for the server's own)
//   R<item>               request
//   P<item>\t<data>       poke (a "\n" inside data is written "\\n")
//   E<command>            execute
//   X<bytes>              raw bytes onto the stream
// The client runs in a child process, because the server never talks to its own process.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/dde.h"
#include "platform/dde/dde.h"
#include "platform/dde/wire.h"

namespace {

// A data object like the programs' own: keeps what was poked (bounded), answers requests with
// it, handles two commands.
class FuzzData : public CDDEData {
 public:
  void Exchange(std::string& text, int direction) override {
    if (direction == 0) {
      text = m_Text;
    } else {
      m_Text = text.substr(0, 4096);
    }
  }
  bool Command(const std::string& text) override {
    if (text == "AKTIVATE" || text == "HOLEDATEN") return true;
    return CDDEData::Command(text);
  }

 private:
  std::string m_Text;
};

std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Turns the script into the bytes the client sends.
std::string BuildStream(std::string_view script, const std::string& service) {
  std::string out;
  std::uint32_t transaction = 1;
  while (!script.empty()) {
    const std::size_t nl = script.find('\n');
    std::string_view line = script.substr(0, nl);
    script = nl == std::string_view::npos ? std::string_view() : script.substr(nl + 1);
    if (line.empty()) continue;
    const char kind = line.front();
    line.remove_prefix(1);
    const std::size_t tab = line.find('\t');
    const std::string_view first = line.substr(0, tab);
    const std::string_view second = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    plat::dde::Message msg;
    msg.transaction = transaction++;
    switch (kind) {
      case 'C':
        msg.type = plat::dde::MsgType::Connect;
        msg.transaction = 0;
        msg.name = first == "-" ? service : std::string(first);
        msg.text = std::string(second);
        break;
      case 'R':
        msg.type = plat::dde::MsgType::Request;
        msg.format = plat::dde::kCfText;
        msg.name = std::string(first);
        break;
      case 'P':
        msg.type = plat::dde::MsgType::Poke;
        msg.format = plat::dde::kCfText;
        msg.name = std::string(first);
        msg.text = Unescape(second);
        break;
      case 'E':
        msg.type = plat::dde::MsgType::Execute;
        msg.text = std::string(line);
        break;
      case 'X': out.append(line.data(), line.size()); continue;
      default: continue;
    }
    plat::dde::EncodeFrame(msg, out);
  }
  return out;
}

// The child: sends the stream, then reads the answers until the server closes or the stream ends.
[[noreturn]] void RunClient(const std::string& path, const std::string& stream) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) ::_exit(0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(0);
  std::size_t pos = 0;
  char buf[4096];
  while (pos < stream.size()) {
    const ssize_t n = ::send(fd, stream.data() + pos, stream.size() - pos, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      pos += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
    // The server may be waiting for us to read its answers before it reads on.
    pollfd p{fd, POLLIN | POLLOUT, 0};
    if (::poll(&p, 1, 1000) <= 0) break;
    if (p.revents & POLLIN) {
      if (::recv(fd, buf, sizeof buf, MSG_DONTWAIT) == 0) break;
    }
  }
  ::shutdown(fd, SHUT_WR);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) break;
    if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
  }
  ::_exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::signal(SIGPIPE, SIG_IGN);
  CreateDdeServer();
  CDDESrv* srv = CDDESrv::GetServer();
  if (srv == nullptr || srv->GetPlatformServer() == nullptr) std::abort();
  static FuzzData data;
  static FuzzData pokeOnly;
  srv->AddTopic("BERECHNUNGEN", &data, &data, &data);
  srv->AddTopic("KUNDE", &pokeOnly, nullptr, nullptr);
  srv->AddTopic("NURBEFEHL", nullptr, nullptr, &data);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  CDDESrv* srv = CDDESrv::GetServer();
  plat::dde::Server& server = *srv->GetPlatformServer();
  const std::string stream =
      BuildStream(std::string_view(reinterpret_cast<const char*>(bytes), size), server.Service());
  const pid_t child = ::fork();
  if (child < 0) return 0;
  if (child == 0) RunClient(server.SocketPath(), stream);

  // Serve until the client has gone and its conversation is closed. A conversation that
  // outlives its peer, or a server that stops answering, fails the run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  bool childDone = false;
  for (;;) {
    pollfd p{server.Fd(), POLLIN, 0};
    // Once the client has gone, everything it sent is already waiting: no need to wait more.
    const int ready = ::poll(&p, 1, childDone ? 0 : 5);
    server.ServePending();
    if (!childDone) {
      int status = 0;
      childDone = ::waitpid(child, &status, WNOHANG) == child;
      continue;  // once it has gone, a last quiet poll shows nothing of it is left unserved
    }
    if (ready == 0 && server.ConversationCount() == 0) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      std::abort();
    }
  }
  return 0;
}
