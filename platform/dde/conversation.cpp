// Client side of the conversations. Each transaction carries its own number; an answer that
// arrives after its transaction timed out carries the old number and is dropped, so a slow
// server never answers the next question with the previous answer.
#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/dde/dde.h"
#include "platform/dde/socket_files.h"
#include "platform/text/text.h"

namespace plat::dde {

namespace {

using Clock = std::chrono::steady_clock;

// Rounds down to whole milliseconds and clamps to 0..2^30, so the value fits poll's int and is
// never negative, which poll would take as "wait without limit". With 0.4 ms left it already gives
// 0, which the callers read as expired.
int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

enum class IoResult { Ok, TimedOut, Closed };

// One deadline covers the whole buffer, however many sends it takes. It is looked at only when the
// socket is full, so a frame that fits goes out even with a time-out of 0. MSG_NOSIGNAL turns a
// vanished peer into an error return instead of a SIGPIPE that would end the process.
IoResult SendAll(int fd, const std::string& data, Clock::time_point deadline) {
  std::size_t pos = 0;
  while (pos < data.size()) {
    const ssize_t n = ::send(fd, data.data() + pos, data.size() - pos, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      pos += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const int left = MsLeft(deadline);
      if (left == 0) return IoResult::TimedOut;
      // The result of the poll is not needed: the next send either makes progress, reports the
      // error, or comes back here to test the deadline.
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, left);
      continue;
    }
    return IoResult::Closed;
  }
  return IoResult::Ok;
}

struct Candidate {
  pid_t pid;
  std::string path;
};

// An unreadable or absent folder gives an empty list, which Connect reports like a service without
// servers.
std::vector<Candidate> ServersOf(const std::string& folder, const std::string& key) {
  std::vector<Candidate> found;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  const pid_t self = ::getpid();
  while (dirent* e = ::readdir(dir)) {
    std::string k;
    pid_t pid = 0;
    bool temporary = false;
    if (!detail::ParseSocketFileName(e->d_name, k, pid, temporary)) continue;
    // A server binds its socket under the temporary name and renames it once it listens, so a
    // temporary name may not be ready for a connection yet.
    if (temporary || k != key || pid == self) continue;
    found.push_back({pid, folder + "/" + e->d_name});
  }
  ::closedir(dir);
  // A fixed order, so that repeated calls reach the same partner.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.pid < b.pid; });
  return found;
}

}  // namespace

struct Conversation::Impl {
  int fd = -1;
  pid_t peerPid = 0;
  int timeoutMs = kDefaultTimeoutMs;
  // Starts at 1 because 0 is the number under which Connect awaits its answer.
  std::uint32_t nextTransaction = 1;
  // Bytes received but not yet decoded. They outlive a timed-out transaction, so the rest of a
  // half-received answer still joins its beginning.
  std::string in;

  ~Impl() { Close(); }
  // May be called repeatedly. The buffer goes with the descriptor, as its bytes mean nothing
  // without the rest of that stream; peerPid stays readable.
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    in.clear();
  }
  // Sends `msg` and waits for the answer that carries its transaction number.
  Answer Transact(Message msg, std::uint16_t format);
  // Waits for the answer numbered `transaction`; answers with other numbers are dropped.
  Answer Await(std::uint32_t transaction, std::uint16_t format, Clock::time_point deadline);
};

// Decodes what is buffered before it reads, since one recv can bring several frames. If
// transaction 7 timed out and the answers to 7 and 8 arrive together, the first round drops 7 and
// the second returns 8 without another poll.
Answer Conversation::Impl::Await(std::uint32_t transaction, std::uint16_t format, Clock::time_point deadline) {
  Answer a;
  for (;;) {
    Message msg;
    std::size_t used = 0;
    const DecodeStatus st = DecodeFrame(in, msg, used);
    if (st == DecodeStatus::Complete) {
      in.erase(0, used);
      if (IsClientMessage(msg.type)) {
        Close();
        a.outcome = Outcome::ProtocolError;
        return a;
      }
      if (msg.transaction != transaction) continue;  // late answer of a timed-out transaction
      switch (msg.type) {
        case MsgType::Data:
          a.outcome = Outcome::Data;
          a.text = format == kCfText ? Cp1252ToUtf8(msg.text) : msg.text;
          break;
        case MsgType::Ack: a.outcome = Outcome::Ack; break;
        case MsgType::Busy: a.outcome = Outcome::Busy; break;
        default: a.outcome = Outcome::NotProcessed; break;
      }
      return a;
    }
    // Only NeedMore goes on to read. After any other status the start of the next frame is
    // unknown, so the connection cannot be used further.
    if (st != DecodeStatus::NeedMore) {
      Close();
      a.outcome = Outcome::ProtocolError;
      return a;
    }
    const int left = MsLeft(deadline);
    pollfd p{fd, POLLIN, 0};
    const int rc = left == 0 ? 0 : ::poll(&p, 1, left);
    if (rc == 0) {
      // The connection stays open here, unlike after a time-out while sending: incoming frames are
      // still in step, and the late answer is recognised by its number.
      a.outcome = Outcome::TimedOut;
      return a;
    }
    if (rc < 0) {
      if (errno == EINTR) continue;
      Close();
      a.outcome = Outcome::Disconnected;
      return a;
    }
    char buf[64 * 1024];
    const ssize_t got = ::recv(fd, buf, sizeof buf, 0);
    // Zero bytes mean the server closed its end. EAGAIN and EINTR lead to another round, which
    // tests the deadline again.
    if (got > 0) {
      in.append(buf, static_cast<std::size_t>(got));
    } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      Close();
      a.outcome = Outcome::Disconnected;
      return a;
    }
  }
}

Answer Conversation::Impl::Transact(Message msg, std::uint16_t format) {
  Answer a;
  if (fd < 0) return a;  // Disconnected
  msg.transaction = nextTransaction++;
  // After 4294967295 the counter wraps to 0 and is moved on to 1, keeping 0 for Connect.
  if (nextTransaction == 0) nextTransaction = 1;
  std::string frame;
  if (!EncodeFrame(msg, frame)) {
    a.outcome = Outcome::NotProcessed;  // too large to send; nothing went out
    return a;
  }
  // Sending and waiting share this deadline: of 4000 ms, a send that takes 1500 leaves 2500 for
  // the answer.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  switch (SendAll(fd, frame, deadline)) {
    case IoResult::Ok: break;
    case IoResult::TimedOut:
      // Part of a frame may have gone out: the stream is out of step for good.
      Close();
      a.outcome = Outcome::TimedOut;
      return a;
    case IoResult::Closed: Close(); return a;
  }
  return Await(msg.transaction, format, deadline);
}

std::unique_ptr<Conversation> Conversation::Connect(const std::string& service, const std::string& topic, int timeoutMs,
                                                    std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Conversation> {
    if (error) *error = why;
    return nullptr;
  };
  if (timeoutMs < 0) timeoutMs = DefaultTimeoutMs();
  std::string folder;
  try {
    folder = SocketFolder();
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  Message connect;
  connect.type = MsgType::Connect;
  connect.name = Utf8ToCp1252(service);
  connect.text = Utf8ToCp1252(topic);
  std::string frame;
  if (!EncodeFrame(connect, frame)) return fail("service or topic name too long");

  std::string why = "no server of service " + service;
  // The time-out applies to each candidate anew, so two servers that take the connection but stay
  // silent for 4000 ms each hold the caller for about 8 seconds. `why` keeps the last reason
  // recorded.
  for (const Candidate& cand : ServersOf(folder, ServiceFileKey(service))) {
    int err = 0;
    const int fd = detail::ConnectSocket(cand.path, timeoutMs, err);
    if (fd < 0) {
      // Nobody listens there any more: the process died without cleaning up.
      if (err == ECONNREFUSED) ::unlink(cand.path.c_str());
      continue;
    }
    // Impl owns the descriptor from here on, so each `continue` below closes it.
    auto impl = std::make_unique<Impl>();
    impl->fd = fd;
    impl->timeoutMs = timeoutMs;
    PeerInfo peer;
    // Checked before the frame is sent, so service and topic are not disclosed to a refused peer.
    if (!detail::PeerCredentials(fd, peer) || !detail::IsAcceptablePeer(peer)) {
      why = "server " + cand.path + " belongs to another user or to this process";
      continue;
    }
    impl->peerPid = peer.pid;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (SendAll(fd, frame, deadline) != IoResult::Ok) continue;
    const Answer a = impl->Await(0, kCfText, deadline);
    // Any other outcome, Busy and TimedOut included, moves on to the next candidate.
    if (a.outcome == Outcome::Ack) return std::unique_ptr<Conversation>(new Conversation(std::move(impl)));
    why = "no server of service " + service + " accepts topic " + topic;
  }
  return fail(why);
}

Conversation::Conversation(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Conversation::~Conversation() = default;

Answer Conversation::Request(const std::string& item, std::uint16_t format) {
  Message m;
  m.type = MsgType::Request;
  m.format = format;
  m.name = Utf8ToCp1252(item);
  Answer a = impl_->Transact(std::move(m), format);
  if (a.outcome == Outcome::Ack) a.outcome = Outcome::NotProcessed;  // a request wants data
  return a;
}

Answer Conversation::Poke(const std::string& item, const std::string& data, std::uint16_t format) {
  Message m;
  m.type = MsgType::Poke;
  m.format = format;
  m.name = Utf8ToCp1252(item);
  m.text = format == kCfText ? Utf8ToCp1252(data) : data;
  Answer a = impl_->Transact(std::move(m), format);
  // Only Ack means that a poke was carried out; data in reply counts as a refusal.
  if (a.outcome == Outcome::Data) a.outcome = Outcome::NotProcessed;
  return a;
}

Answer Conversation::Execute(const std::string& command) {
  Message m;
  m.type = MsgType::Execute;
  m.text = Utf8ToCp1252(command);
  Answer a = impl_->Transact(std::move(m), kCfText);
  if (a.outcome == Outcome::Data) a.outcome = Outcome::NotProcessed;
  return a;
}

// Later transactions then return Disconnected at once, because Transact tests the descriptor
// first.
void Conversation::Disconnect() { impl_->Close(); }
bool Conversation::IsConnected() const { return impl_->fd >= 0; }
pid_t Conversation::PeerPid() const { return impl_->peerPid; }
int Conversation::TimeoutMs() const { return impl_->timeoutMs; }
// Applies from the next transaction, whose deadline is computed when it starts.
void Conversation::SetTimeoutMs(int ms) { impl_->timeoutMs = ms < 0 ? DefaultTimeoutMs() : ms; }

// --- headless event loop ------------------------------------------------------------------------

bool ServeUntil(Server& server, const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    // Asked before the time is tested, so a condition met just at the deadline still gives true.
    // With timeoutMs 0 it is asked once and nothing is served.
    if (done && done()) return true;
    // Caps the sleep so that `done` is asked again even without traffic: with 120 ms left it waits
    // up to 50, with 30 left up to 30.
    int wait = 50;
    if (timeoutMs >= 0) {
      const int left = MsLeft(deadline);
      if (left == 0) return false;
      wait = std::min(wait, left);
    }
    pollfd p{server.Fd(), POLLIN, 0};
    if (::poll(&p, 1, wait) > 0) server.ServePending();
  }
}

// A negative time becomes 0 and returns at once; passed on unchanged with no `done`, it would loop
// without end.
void ServeFor(Server& server, int ms) { ServeUntil(server, nullptr, ms < 0 ? 0 : ms); }

}  // namespace plat::dde
