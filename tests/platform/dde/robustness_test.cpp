// What a server does with peers that break the rules: malformed and oversized messages, other
// users, sockets of dead processes.
#include <gtest/gtest.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/dde/dde.h"
#include "platform/dde/server_limits.h"
#include "tests/platform/dde/dde_test_support.h"
#include "tests/platform/dde/partner.h"

using namespace plat::dde;
using ddetest::Child;

namespace {

const char kService[] = "QUARN_SERV";
constexpr uid_t kOtherUid = 65534;

std::string Le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

Message ConnectMsg(const std::string& service, const std::string& topic) {
  Message m;
  m.type = MsgType::Connect;
  m.name = service;
  m.text = topic;
  return m;
}

Message RequestMsg(std::uint32_t tr, const std::string& item) {
  Message m;
  m.type = MsgType::Request;
  m.transaction = tr;
  m.format = kCfText;
  m.name = item;
  return m;
}

// Decodes the first frame of what a raw connection received.
bool FirstFrame(const std::string& bytes, Message& m) {
  std::size_t used = 0;
  return DecodeFrame(bytes, m, used) == DecodeStatus::Complete;
}

// Makes the effective user id another user's while keeping the capabilities, so that the
// process can still reach root's private folder: only the credential check can stop it.
// False when this is not possible here (not root, or capabilities locked).
bool BecomeOtherUserKeepingAccess() {
  if (::geteuid() != 0) return false;
  if (::prctl(PR_SET_SECUREBITS, SECBIT_NO_SETUID_FIXUP) != 0) return false;
  return ::setresuid(static_cast<uid_t>(-1), kOtherUid, static_cast<uid_t>(-1)) == 0;
}

class DdeRobustness : public ::testing::Test {
 protected:
  std::unique_ptr<Child> StartPartner() {
    auto child = std::make_unique<Child>(
        [](int stopFd, int readyFd) { return ddetest::RunPartner(kService, {"T"}, stopFd, readyFd); });
    EXPECT_TRUE(child->WaitReady());
    return child;
  }

  // The partner still serves well-behaved clients.
  static void ExpectStillServing() {
    std::string error;
    auto conv = Conversation::Connect(kService, "T", 3000, &error);
    ASSERT_NE(conv, nullptr) << error;
    const Answer a = conv->Request("echo");
    EXPECT_EQ(a.outcome, Outcome::Data);
    EXPECT_EQ(a.text, "T/echo");
  }

  ddetest::TempSocketFolder folder_;
};

}  // namespace

TEST_F(DdeRobustness, MalformedAndOversizedMessagesCostOnlyTheirConversation) {
  auto partner = StartPartner();
  const std::string connect = ddetest::Frame(ConnectMsg(kService, "T"));
  Message ack;
  ack.type = MsgType::Ack;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"text instead of frames", "GET / HTTP/1.1\r\nHost: x\r\n\r\n"},
      {"unknown version", Le32(6) + std::string("\x07\x02", 2) + Le32(1)},
      {"unknown type", connect + Le32(6) + std::string("\x01\x66", 2) + Le32(1)},
      {"string running past the frame",
       connect + Le32(6 + 4 + 2) + std::string("\x01\x04", 2) + Le32(1) + Le32(1000) + "ab"},
      {"bytes after the last field", connect + Le32(6 + 2 + 4 + 1 + 1) + std::string("\x01\x02", 2) + Le32(1) +
                                         std::string("\x01\x00", 2) + Le32(1) + "x" + "y"},
      {"an answer sent by a client", connect + ddetest::Frame(ack)},
      {"length beyond 16 MiB", connect + Le32(static_cast<std::uint32_t>(kMaxFrameBody + 1))},
      {"length of 4 GiB", Le32(0xFFFFFFFFu) + std::string(64, 'x')},
      {"length below the fixed part", Le32(2) + "xx"},
  };
  for (const Case& c : cases) {
    const int fd = ddetest::RawConnect(folder_.SocketOf(kService, partner->Pid()));
    ASSERT_GE(fd, 0) << c.what;
    ASSERT_TRUE(ddetest::RawSend(fd, c.bytes)) << c.what;
    bool closed = false;
    ddetest::RawReceive(fd, 3000, closed);
    EXPECT_TRUE(closed) << c.what << ": the server must drop the conversation";
    ::close(fd);
  }
  ExpectStillServing();
  EXPECT_EQ(partner->Stop(), 0);
}

TEST_F(DdeRobustness, OversizedFrameIsRefusedBeforeItArrives) {
  auto partner = StartPartner();
  const int fd = ddetest::RawConnect(folder_.SocketOf(kService, partner->Pid()));
  ASSERT_GE(fd, 0);
  // A poke announcing 64 MiB; the server must close without waiting for (or storing) the body.
  const std::string head =
      ddetest::Frame(ConnectMsg(kService, "T")) + Le32(64u << 20) + std::string("\x01\x03", 2) + Le32(1);
  (void)ddetest::RawSend(fd, head + std::string(256 * 1024, 'p'));  // may be cut off by the close
  bool closed = false;
  ddetest::RawReceive(fd, 3000, closed);
  EXPECT_TRUE(closed);
  ::close(fd);
  ExpectStillServing();

  // Our own client does not even send what does not fit into a frame.
  auto conv = Conversation::Connect(kService, "T", 3000);
  ASSERT_NE(conv, nullptr);
  EXPECT_EQ(conv->Poke("item", std::string(kMaxFrameBody, 'x')).outcome, Outcome::NotProcessed);
  EXPECT_TRUE(conv->IsConnected());
  EXPECT_EQ(conv->Request("echo").outcome, Outcome::Data);
}

TEST_F(DdeRobustness, RuleBreakingButWellFormedTransactionsAreNotProcessed) {
  auto partner = StartPartner();
  struct Case {
    const char* what;
    std::string bytes;
    MsgType answer;
  };
  const Case cases[] = {
      {"request before connect", ddetest::Frame(RequestMsg(5, "echo")), MsgType::NotProcessed},
      {"connect to another service", ddetest::Frame(ConnectMsg("OTHER", "T")), MsgType::NotProcessed},
      {"connect to a topic not served", ddetest::Frame(ConnectMsg(kService, "X")), MsgType::NotProcessed},
      {"second connect", ddetest::Frame(ConnectMsg(kService, "T")) + ddetest::Frame(ConnectMsg(kService, "T")),
       MsgType::NotProcessed},
  };
  for (const Case& c : cases) {
    const int fd = ddetest::RawConnect(folder_.SocketOf(kService, partner->Pid()));
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(ddetest::RawSend(fd, c.bytes));
    bool closed = false;
    std::string got = ddetest::RawReceive(fd, 300, closed);
    Message m;
    // The second connect's answer follows the first one's acknowledgement.
    std::size_t used = 0;
    if (DecodeFrame(got, m, used) == DecodeStatus::Complete && m.type == MsgType::Ack) got.erase(0, used);
    ASSERT_TRUE(FirstFrame(got, m)) << c.what;
    EXPECT_EQ(static_cast<int>(m.type), static_cast<int>(c.answer)) << c.what;
    EXPECT_FALSE(closed) << c.what << ": a well-formed frame keeps the conversation";
    ::close(fd);
  }
  ExpectStillServing();
}

TEST_F(DdeRobustness, ServerRefusesAPeerOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to play another user";
  ddetest::PartnerHandler handler({"T"});
  auto server = Server::Register(kService, handler);
  ASSERT_NE(server, nullptr);
  const std::string path = server->SocketPath();
  Child intruder([path](int, int) {
    if (!BecomeOtherUserKeepingAccess()) return 77;
    const int fd = ddetest::RawConnect(path);
    if (fd < 0) return 2;  // could not even reach the socket: no credential test possible
    if (!ddetest::RawSend(fd, ddetest::Frame(ConnectMsg(kService, "T")))) return 0;
    bool closed = false;
    const std::string got = ddetest::RawReceive(fd, 3000, closed);
    return got.empty() && closed ? 0 : 1;
  });
  ServeUntil(
      *server, [&] { return intruder.Exited(); }, 10000);
  const int code = intruder.Reap();
  if (code == 77 || code == 2) GTEST_SKIP() << "cannot change the user here";
  EXPECT_EQ(code, 0) << "the server answered a peer of another user";
  EXPECT_EQ(server->ConversationCount(), 0u);
}

TEST_F(DdeRobustness, ClientRefusesAServerOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to play another user";
  const std::string folder = folder_.Path();
  Child impostor([folder](int stopFd, int readyFd) {
    if (!BecomeOtherUserKeepingAccess()) {
      ddetest::SignalReady(readyFd);
      return 77;
    }
    const std::string path = folder + "/" + detail::SocketFileName(ServiceFileKey(kService), ::getpid(), false);
    const int lfd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (::bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(lfd, 4) != 0) return 77;
    ddetest::SignalReady(readyFd);
    // Count what a client sends us before the parent tells us to stop.
    int received = 0;
    while (!ddetest::StopRequested(stopFd)) {
      pollfd p{lfd, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int fd = ::accept(lfd, nullptr, nullptr);
      bool closed = false;
      received += static_cast<int>(ddetest::RawReceive(fd, 500, closed).size());
      ::close(fd);
    }
    return received == 0 ? 0 : 1;
  });
  ASSERT_TRUE(impostor.WaitReady());
  std::string error;
  EXPECT_EQ(Conversation::Connect(kService, "T", 1000, &error), nullptr);
  const int code = impostor.Stop();
  if (code == 77) GTEST_SKIP() << "cannot change the user here";
  EXPECT_NE(error.find("another user"), std::string::npos) << error;
  EXPECT_EQ(code, 0) << "the client told its topic to a server of another user";
}

TEST_F(DdeRobustness, SocketsOfDeadProcessesAreRemovedAtRegistration) {
  // A process that bound sockets (one registered, one half set up) and died without cleaning up.
  const std::string folder = folder_.Path();
  Child dead([folder](int, int) {
    for (bool temporary : {false, true}) {
      const std::string path = folder + "/" + detail::SocketFileName(ServiceFileKey("OLD"), ::getpid(), temporary);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
      if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return 1;
      ::listen(fd, 1);
    }
    return 0;
  });
  const pid_t deadPid = dead.Pid();
  ASSERT_EQ(dead.Reap(), 0);
  const std::string stale = folder + "/" + detail::SocketFileName("OLD", deadPid, false);
  const std::string staleNew = folder + "/" + detail::SocketFileName("OLD", deadPid, true);
  struct stat st {};
  ASSERT_EQ(::lstat(stale.c_str(), &st), 0);
  ASSERT_EQ(::lstat(staleNew.c_str(), &st), 0);

  ddetest::NullHandler handler;
  auto server = Server::Register(kService, handler);
  ASSERT_NE(server, nullptr);
  EXPECT_NE(::lstat(stale.c_str(), &st), 0);
  EXPECT_NE(::lstat(staleNew.c_str(), &st), 0);
  EXPECT_EQ(::lstat(server->SocketPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));

  // Unregistering removes the own socket.
  const std::string own = server->SocketPath();
  server.reset();
  EXPECT_NE(::lstat(own.c_str(), &st), 0);
}

TEST_F(DdeRobustness, ConversationsBeyondTheLimitAreClosed) {
  auto partner = StartPartner();
  std::vector<std::unique_ptr<Conversation>> convs;
  for (std::size_t i = 0; i < kMaxConversations; ++i) {
    convs.push_back(Conversation::Connect(kService, "T", 3000));
    ASSERT_NE(convs.back(), nullptr) << i;
  }
  EXPECT_EQ(Conversation::Connect(kService, "T", 500), nullptr);
  convs.pop_back();
  // The freed place is taken again once the server has seen the close.
  std::unique_ptr<Conversation> again;
  for (int i = 0; i < 50 && !again; ++i) again = Conversation::Connect(kService, "T", 500);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Request("echo").outcome, Outcome::Data);
}

// A peer that opens conversations and then says nothing holds their slots only for the idle time:
// the next client gets a slot after it, and the silent conversations are closed.
TEST_F(DdeRobustness, SilentConversationsLoseTheirSlots) {
  const int vorher = IdleTimeoutMs();
  SetIdleTimeoutMs(300);  // the partner process takes the setting over at its start
  auto partner = StartPartner();
  SetIdleTimeoutMs(vorher);
  std::vector<int> stumm;
  for (std::size_t i = 0; i < kMaxConversations; ++i) {
    const int fd = ddetest::RawConnect(folder_.SocketOf(kService, partner->Pid()));
    ASSERT_GE(fd, 0) << i;
    stumm.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ExpectStillServing();
  for (const int fd : stumm) {
    bool closed = false;
    ddetest::RawReceive(fd, 3000, closed);
    EXPECT_TRUE(closed) << "a silent conversation is closed";
    ::close(fd);
  }
  EXPECT_EQ(partner->Stop(), 0);
}

// An unfinished frame must complete within the frame time; a frame before the Connect may only be
// small; and unfinished frames of all conversations together are bounded.
TEST_F(DdeRobustness, UnfinishedFramesAreBounded) {
  const int vorher = FrameTimeoutMs();
  SetFrameTimeoutMs(300);
  auto partner = StartPartner();
  SetFrameTimeoutMs(vorher);
  const std::string connect = ddetest::Frame(ConnectMsg(kService, "T"));
  const std::string pokeKopf = std::string("\x01\x03", 2) + Le32(1);
  struct Fall {
    const char* was;
    std::string bytes;
    int warte;  // ms before another client makes the server look again
  };
  const Fall faelle[] = {
      {"a poke that never ends", connect + Le32(1u << 20) + pokeKopf + std::string(1000, 'p'), 400},
      {"a connect frame of 1 MiB", Le32(1u << 20) + std::string("\x01\x01", 2) + Le32(0) + std::string(100, 'c'), 0},
  };
  for (const Fall& f : faelle) {
    const int fd = ddetest::RawConnect(folder_.SocketOf(kService, partner->Pid()));
    ASSERT_GE(fd, 0) << f.was;
    (void)ddetest::RawSend(fd, f.bytes);
    std::this_thread::sleep_for(std::chrono::milliseconds(f.warte));
    ExpectStillServing();
    bool closed = false;
    ddetest::RawReceive(fd, 3000, closed);
    EXPECT_TRUE(closed) << f.was;
    ::close(fd);
  }
  // Five conversations each sending all but the last byte of a 15 MiB poke: together beyond what
  // the server holds, so at least one of them is closed while the server keeps serving.
  std::vector<int> fds;
  const std::size_t koerper = 15u << 20;
  for (int i = 0; i < 5; ++i) {
    const int fd = ddetest::RawConnect(folder_.SocketOf(kService, partner->Pid()));
    ASSERT_GE(fd, 0);
    (void)ddetest::RawSend(
        fd, connect + Le32(static_cast<std::uint32_t>(koerper)) + pokeKopf + std::string(koerper - 6 - 1, 'p'));
    fds.push_back(fd);
  }
  int geschlossen = 0;
  for (const int fd : fds) {
    bool closed = false;
    ddetest::RawReceive(fd, 500, closed);
    geschlossen += closed ? 1 : 0;
    ::close(fd);
  }
  EXPECT_GE(geschlossen, 1);
  ExpectStillServing();
  EXPECT_EQ(partner->Stop(), 0);
}
