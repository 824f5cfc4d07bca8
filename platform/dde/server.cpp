// Server side of the conversations: one listening socket per registered service, one connection
// per conversation, all watched through one epoll descriptor that the owner's event loop serves.
//
// Every descriptor is non-blocking and a connection is read only while it owes no answer, so a
// peer that sends garbage, sends too much, stops reading or vanishes costs that one
// conversation and never blocks or exhausts the server.
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "platform/dde/dde.h"
#include "platform/dde/server_limits.h"
#include "platform/dde/socket_files.h"
#include "platform/text/text.h"

namespace plat::dde {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::uint64_t kListenTag = 0;
using Clock = std::chrono::steady_clock;

std::atomic<int> g_idleTimeoutMs{kDefaultIdleTimeoutMs};
std::atomic<int> g_frameTimeoutMs{kDefaultFrameTimeoutMs};

// The body length a frame's first four bytes announce (little-endian).
std::size_t AnnouncedBody(const std::string& in) {
  return static_cast<std::size_t>(static_cast<unsigned char>(in[0])) |
         static_cast<std::size_t>(static_cast<unsigned char>(in[1])) << 8 |
         static_cast<std::size_t>(static_cast<unsigned char>(in[2])) << 16 |
         static_cast<std::size_t>(static_cast<unsigned char>(in[3])) << 24;
}

std::mutex g_registeredMutex;
std::set<std::string> g_registered;  // service keys this process has registered

struct Conn {
  int fd = -1;
  ConvId id = 0;
  PeerInfo peer;
  bool confirmed = false;
  bool dead = false;
  bool inHandler = false;
  std::uint32_t interest = 0;
  std::string topic;
  std::string in;
  std::string out;
  std::size_t outPos = 0;
  Clock::time_point lastFrame = Clock::now();  // start of the conversation or its last complete frame
  Clock::time_point partSince{};               // first byte of the unfinished frame in `in`
};

std::string FromWire(const std::string& bytes, std::uint16_t format) {
  return format == kCfText ? Cp1252ToUtf8(bytes) : bytes;
}

std::string ToWire(const std::string& text, std::uint16_t format) {
  return format == kCfText ? Utf8ToCp1252(text) : text;
}

}  // namespace

struct Server::Impl {
  std::string service;
  std::string key;
  std::string path;
  ServerHandler* handler = nullptr;
  int listenFd = -1;
  int epollFd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
  std::map<ConvId, std::unique_ptr<Conn>> conns;
  ConvId nextId = 1;
  int depth = 0;  // handler calls in progress; above 0 a nested event loop is serving us

  ~Impl();
  void AcceptAll();
  void HandleEvents(Conn& c, std::uint32_t events);
  void ReadSome(Conn& c);
  void ProcessFrames(Conn& c);
  void Dispatch(Conn& c, const Message& msg);
  Reply CallHandler(Conn& c, const Message& msg);
  template <class F>
  void Guarded(Conn& c, F&& call);
  void Queue(Conn& c, MsgType type, std::uint32_t transaction, std::string text = {});
  void Flush(Conn& c);
  void SetInterest(Conn& c, std::uint32_t events);
  void UpdateInterest(Conn& c);
  void Close(Conn& c, bool notify);
  void CloseStalled();
  void Sweep();
};

Server::Impl::~Impl() {
  for (auto& [id, c] : conns) Close(*c, false);
  conns.clear();
  if (epollFd >= 0) ::close(epollFd);
  if (listenFd >= 0) ::close(listenFd);
  // Remove the socket file only when it still is ours (a successor may have replaced it).
  struct stat st {};
  if (!path.empty() && ::lstat(path.c_str(), &st) == 0 && st.st_dev == dev && st.st_ino == ino) ::unlink(path.c_str());
  if (!key.empty()) {
    std::lock_guard<std::mutex> lock(g_registeredMutex);
    g_registered.erase(key);
  }
}

std::unique_ptr<Server> Server::Register(const std::string& service, ServerHandler& handler, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Server> {
    if (error) *error = why;
    return nullptr;
  };
  if (service.empty()) return fail("empty service name");
  std::string folder;
  try {
    folder = SocketFolder();
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  const std::string key = ServiceFileKey(service);
  {
    std::lock_guard<std::mutex> lock(g_registeredMutex);
    if (!g_registered.insert(key).second) return fail("service " + service + " is already registered by this process");
  }
  auto impl = std::make_unique<Impl>();
  impl->key = key;  // from here on the destructor gives the key back
  impl->service = service;
  impl->handler = &handler;

  detail::RemoveStaleSockets(folder);
  const pid_t self = ::getpid();
  const std::string temp = folder + "/" + detail::SocketFileName(key, self, true);
  impl->path = folder + "/" + detail::SocketFileName(key, self, false);
  if (impl->path.size() > detail::MaxSocketPath()) return fail("socket path too long: " + impl->path);
  // Whatever lies under our names is left over from a former process with our number.
  ::unlink(temp.c_str());
  ::unlink(impl->path.c_str());

  impl->listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (impl->listenFd < 0) return fail(std::string("socket: ") + std::strerror(errno));
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, temp.c_str(), temp.size() + 1);
  if (::bind(impl->listenFd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
    return fail("bind " + temp + ": " + std::strerror(errno));
  if (::listen(impl->listenFd, 16) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return fail(std::string("listen: ") + std::strerror(err));
  }
  if (::rename(temp.c_str(), impl->path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return fail("rename " + temp + ": " + std::strerror(err));
  }
  struct stat st {};
  if (::lstat(impl->path.c_str(), &st) == 0) {
    impl->dev = st.st_dev;
    impl->ino = st.st_ino;
  }
  impl->epollFd = ::epoll_create1(EPOLL_CLOEXEC);
  if (impl->epollFd < 0) return fail(std::string("epoll: ") + std::strerror(errno));
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = kListenTag;
  if (::epoll_ctl(impl->epollFd, EPOLL_CTL_ADD, impl->listenFd, &ev) != 0)
    return fail(std::string("epoll_ctl: ") + std::strerror(errno));
  return std::unique_ptr<Server>(new Server(std::move(impl)));
}

Server::Server(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Server::~Server() = default;

int Server::Fd() const { return impl_->epollFd; }
const std::string& Server::Service() const { return impl_->service; }
const std::string& Server::SocketPath() const { return impl_->path; }

int IdleTimeoutMs() { return g_idleTimeoutMs.load(); }
int FrameTimeoutMs() { return g_frameTimeoutMs.load(); }
void SetIdleTimeoutMs(int ms) { g_idleTimeoutMs = ms < 1 ? kDefaultIdleTimeoutMs : ms; }
void SetFrameTimeoutMs(int ms) { g_frameTimeoutMs = ms < 1 ? kDefaultFrameTimeoutMs : ms; }

std::size_t Server::ConversationCount() const {
  std::size_t n = 0;
  for (const auto& [id, c] : impl_->conns)
    if (c->confirmed && !c->dead) ++n;
  return n;
}

int Server::ServePending() {
  Impl& s = *impl_;
  epoll_event events[32];
  int n;
  do {
    n = ::epoll_wait(s.epollFd, events, 32, 0);
  } while (n < 0 && errno == EINTR);
  for (int i = 0; i < n; ++i) {
    if (events[i].data.u64 == kListenTag) {
      s.AcceptAll();
      continue;
    }
    // Looked up by number: a handler may have closed the conversation meanwhile.
    auto it = s.conns.find(static_cast<ConvId>(events[i].data.u64));
    if (it == s.conns.end() || it->second->dead || it->second->inHandler) continue;
    s.HandleEvents(*it->second, events[i].events);
  }
  s.Sweep();
  return n < 0 ? 0 : n;
}

void Server::Impl::AcceptAll() {
  for (;;) {
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // EAGAIN, or out of descriptors: the rest waits in the queue
    }
    PeerInfo peer;
    CloseStalled();  // a slot held by a silent peer is free again for this one
    std::size_t live = 0;
    for (const auto& [id, c] : conns) live += c->dead ? 0 : 1;
    // Only our own user's processes may talk to us, and never this process itself.
    if (!detail::PeerCredentials(fd, peer) || !detail::IsAcceptablePeer(peer) || live >= kMaxConversations) {
      ::close(fd);
      continue;
    }
    auto c = std::make_unique<Conn>();
    c->fd = fd;
    c->peer = peer;
    c->id = nextId++;
    if (nextId == 0) nextId = 1;
    while (conns.count(c->id) != 0 || c->id == 0) c->id = nextId++;
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = c->id;
    if (::epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) {
      ::close(fd);
      continue;
    }
    c->interest = EPOLLIN;
    conns.emplace(c->id, std::move(c));
  }
}

void Server::Impl::HandleEvents(Conn& c, std::uint32_t events) {
  if (events & EPOLLERR) {
    Close(c, true);
    return;
  }
  if (!c.out.empty()) {
    Flush(c);
    if (c.dead) return;
    if (c.out.empty()) ProcessFrames(c);
  } else if (events & (EPOLLIN | EPOLLHUP)) {
    ReadSome(c);
  }
  if (!c.dead) UpdateInterest(c);
}

void Server::Impl::ReadSome(Conn& c) {
  char buf[kReadChunk];
  ssize_t got;
  do {
    got = ::recv(c.fd, buf, sizeof buf, 0);
  } while (got < 0 && errno == EINTR);
  if (got == 0) {
    Close(c, true);
    return;
  }
  if (got < 0) {
    if (errno != EAGAIN && errno != EWOULDBLOCK) Close(c, true);
    return;
  }
  if (c.in.empty()) c.partSince = Clock::now();
  c.in.append(buf, static_cast<std::size_t>(got));
  ProcessFrames(c);
  if (c.dead || c.in.empty()) return;
  // What stays is an unfinished frame: before the Connect is accepted only a small one may come,
  // and all conversations together hold a bounded amount.
  const std::size_t grenze = c.confirmed ? kMaxFrameBody : kMaxConnectFrame;
  if (c.in.size() >= 4 && AnnouncedBody(c.in) > grenze) {
    Close(c, true);
    return;
  }
  std::size_t gesamt = 0;
  for (const auto& [id, k] : conns) gesamt += k->in.size();
  if (gesamt > kMaxPendingTotal) Close(c, true);
}

void Server::Impl::ProcessFrames(Conn& c) {
  while (!c.dead && c.out.empty()) {
    Message msg;
    std::size_t used = 0;
    const DecodeStatus st = DecodeFrame(c.in, msg, used);
    if (st == DecodeStatus::NeedMore) return;
    if (st != DecodeStatus::Complete || !IsClientMessage(msg.type)) {
      // Out of step or hostile: nothing after this frame can be trusted.
      Close(c, true);
      return;
    }
    c.in.erase(0, used);
    c.lastFrame = Clock::now();
    c.partSince = c.lastFrame;
    Dispatch(c, msg);
    if (!c.dead) Flush(c);
  }
}

void Server::Impl::Dispatch(Conn& c, const Message& msg) {
  if (msg.type == MsgType::Connect) {
    if (c.confirmed || ToUpper(Cp1252ToUtf8(msg.name)) != ToUpper(service)) {
      Queue(c, MsgType::NotProcessed, msg.transaction);
      return;
    }
    if (depth > 0) {
      Queue(c, MsgType::Busy, msg.transaction);
      return;
    }
    const Reply r = CallHandler(c, msg);
    if (c.dead) return;
    if (r.status != Status::Ack) {
      Queue(c, r.status == Status::Busy ? MsgType::Busy : MsgType::NotProcessed, msg.transaction);
      return;
    }
    c.confirmed = true;
    c.topic = Cp1252ToUtf8(msg.text);
    Queue(c, MsgType::Ack, msg.transaction);
    Guarded(c, [&] { handler->OnConnectConfirm(c.id, c.topic); });
    return;
  }
  if (!c.confirmed) {
    Queue(c, MsgType::NotProcessed, msg.transaction);
    return;
  }
  if (depth > 0) {
    Queue(c, MsgType::Busy, msg.transaction);
    return;
  }
  const Reply r = CallHandler(c, msg);
  if (c.dead) return;
  switch (r.status) {
    case Status::Busy: Queue(c, MsgType::Busy, msg.transaction); return;
    case Status::NotProcessed: Queue(c, MsgType::NotProcessed, msg.transaction); return;
    case Status::Data:
    case Status::Ack: break;
  }
  if (msg.type == MsgType::Request) {
    if (r.status == Status::Data)
      Queue(c, MsgType::Data, msg.transaction, ToWire(r.text, msg.format));
    else
      Queue(c, MsgType::NotProcessed, msg.transaction);
  } else {
    Queue(c, MsgType::Ack, msg.transaction);
  }
}

template <class F>
void Server::Impl::Guarded(Conn& c, F&& call) {
  // While the handler runs, a nested event loop must not read this conversation: its answer
  // is not written yet.
  c.inHandler = true;
  SetInterest(c, 0);
  ++depth;
  try {
    call();
  } catch (...) {
    // A failing handler costs its transaction, never the server.
  }
  --depth;
  c.inHandler = false;
}

Reply Server::Impl::CallHandler(Conn& c, const Message& msg) {
  Reply r = Reply::NotProcessed();
  Guarded(c, [&] {
    switch (msg.type) {
      case MsgType::Connect:
        r = handler->OnConnect(Cp1252ToUtf8(msg.text), c.peer) ? Reply::Ack() : Reply::NotProcessed();
        break;
      case MsgType::Request: r = handler->OnRequest(c.id, c.topic, Cp1252ToUtf8(msg.name), msg.format); break;
      case MsgType::Poke:
        r = handler->OnPoke(c.id, c.topic, Cp1252ToUtf8(msg.name), msg.format, FromWire(msg.text, msg.format));
        break;
      case MsgType::Execute: r = handler->OnExecute(c.id, c.topic, Cp1252ToUtf8(msg.text)); break;
      default: break;
    }
  });
  return r;
}

void Server::Impl::Queue(Conn& c, MsgType type, std::uint32_t transaction, std::string text) {
  Message m;
  m.type = type;
  m.transaction = transaction;
  m.text = std::move(text);
  if (!EncodeFrame(m, c.out)) {
    // An answer too large for a frame cannot be delivered: refuse instead.
    m.type = MsgType::NotProcessed;
    m.text.clear();
    EncodeFrame(m, c.out);
  }
}

void Server::Impl::Flush(Conn& c) {
  while (c.outPos < c.out.size()) {
    const ssize_t n = ::send(c.fd, c.out.data() + c.outPos, c.out.size() - c.outPos, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      c.outPos += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    Close(c, true);  // the client went away in the middle of the answer
    return;
  }
  c.out.clear();
  c.outPos = 0;
}

void Server::Impl::SetInterest(Conn& c, std::uint32_t events) {
  if (c.dead || c.interest == events) return;
  epoll_event ev{};
  ev.events = events;
  ev.data.u64 = c.id;
  if (::epoll_ctl(epollFd, EPOLL_CTL_MOD, c.fd, &ev) == 0) c.interest = events;
}

void Server::Impl::UpdateInterest(Conn& c) {
  SetInterest(c, c.out.empty() ? static_cast<std::uint32_t>(EPOLLIN) : static_cast<std::uint32_t>(EPOLLOUT));
}

void Server::Impl::Close(Conn& c, bool notify) {
  if (c.dead) return;
  c.dead = true;
  ::epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
  ::close(c.fd);
  c.fd = -1;
  c.in.clear();
  c.out.clear();
  if (notify && c.confirmed) {
    try {
      handler->OnDisconnect(c.id);
    } catch (...) {
    }
  }
}

void Server::Impl::CloseStalled() {
  const auto now = Clock::now();
  const auto idle = std::chrono::milliseconds(g_idleTimeoutMs.load());
  const auto frame = std::chrono::milliseconds(g_frameTimeoutMs.load());
  for (auto& [id, c] : conns) {
    if (c->dead || c->inHandler || !c->out.empty()) continue;
    const bool teil = !c->in.empty() && now - c->partSince > frame;
    if (teil || now - c->lastFrame > idle) Close(*c, true);
  }
}

void Server::Impl::Sweep() {
  if (depth > 0) return;  // an outer ServePending may still hold a conversation
  CloseStalled();
  for (auto it = conns.begin(); it != conns.end();) {
    if (it->second->dead)
      it = conns.erase(it);
    else
      ++it;
  }
}

}  // namespace plat::dde
