// Conversations between this test process (client) and forked partner processes (servers).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/dde/dde.h"
#include "tests/platform/dde/dde_test_support.h"
#include "tests/platform/dde/partner.h"

using namespace plat::dde;
using ddetest::Child;

namespace {

const char kService[] = "QUARN_SERV";

// GoogleTest builds a new fixture for each test, so folder_ sets the socket folder before the body
// forks a partner, and the partner inherits the setting. The body's locals are destroyed before
// the fixture, so the partners have been stopped and reaped when the folder is emptied.
class DdeConversation : public ::testing::Test {
 protected:
  // A partner serving `topics` under kService; waits until it has registered.
  static std::unique_ptr<Child> StartPartner(std::set<std::string> topics) {
    // The lambda runs in the forked child, and what RunPartner returns becomes the exit code that
    // Stop() or Reap() later reports.
    auto child = std::make_unique<Child>(
        [topics](int stopFd, int readyFd) { return ddetest::RunPartner(kService, topics, stopFd, readyFd); });
    // Without this wait a test could look for the service before its socket exists. ASSERT macros
    // need a void function, so a failure is only recorded and the child is returned anyway.
    EXPECT_TRUE(child->WaitReady()) << "partner did not start";
    return child;
  }

  static std::unique_ptr<Conversation> Connect(const std::string& topic, int timeoutMs = 3000) {
    std::string error;
    auto conv = Conversation::Connect(kService, topic, timeoutMs, &error);
    // A failed connection is recorded but still returned as null, so callers must check the
    // pointer before using it.
    EXPECT_NE(conv, nullptr) << error;
    return conv;
  }

  // lstat looks at the directory entry itself, so a socket file counts as existing even when no
  // process listens on it any more.
  static bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
  }

  ddetest::TempSocketFolder folder_;
};

long long ElapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

TEST_F(DdeConversation, RequestPokeAndExecuteReachThePartner) {
  auto partner = StartPartner({"BERECHNUNGEN"});
  auto conv = Connect("BERECHNUNGEN");
  ASSERT_NE(conv, nullptr);
  EXPECT_EQ(conv->PeerPid(), partner->Pid());
  EXPECT_EQ(conv->TimeoutMs(), 3000);

  struct Case {
    const char* what;
    std::function<Answer()> call;
    Outcome outcome;
    std::string text;
  };
  Conversation& c = *conv;
  // The order matters, because all cases share one conversation and the partner remembers what it
  // was sent. "last-poke" and "last-exec" read back what an earlier case left there: the poke of
  // "Ω-Wert" is what makes the next request return "?-Wert", and "last-exec" returns "unknown"
  // although that command was refused.
  const Case cases[] = {
      {"request", [&] { return c.Request("echo"); }, Outcome::Data, "BERECHNUNGEN/echo"},
      {"request of an empty text", [&] { return c.Request("empty"); }, Outcome::Data, ""},
      {"request the server does not serve", [&] { return c.Request("nothing"); }, Outcome::NotProcessed, ""},
      {"request answered busy", [&] { return c.Request("busy"); }, Outcome::Busy, ""},
      {"request in another format", [&] { return c.Request("echo", 2); }, Outcome::NotProcessed, ""},
      {"poke", [&] { return c.Poke("item", "Grüße, 5 € ok"); }, Outcome::Ack, ""},
      {"poked text arrives whole", [&] { return c.Request("last-poke"); }, Outcome::Data, "Grüße, 5 € ok"},
      {"poke refused", [&] { return c.Poke("item", "refuse"); }, Outcome::NotProcessed, ""},
      {"poke beyond the code page", [&] { return c.Poke("item", "Ω-Wert"); }, Outcome::Ack, ""},
      {"such characters become ?", [&] { return c.Request("last-poke"); }, Outcome::Data, "?-Wert"},
      {"execute handled", [&] { return c.Execute("ok"); }, Outcome::Ack, ""},
      {"execute with umlauts", [&] { return c.Execute("Grüße"); }, Outcome::Ack, ""},
      {"execute not handled", [&] { return c.Execute("unknown"); }, Outcome::NotProcessed, ""},
      {"the command arrived", [&] { return c.Request("last-exec"); }, Outcome::Data, "unknown"},
  };
  for (const Case& k : cases) {
    const Answer a = k.call();
    // Comparing names instead of enum values makes a failure readable, and the std::string makes
    // it a comparison of contents, not of pointers.
    EXPECT_EQ(OutcomeName(a.outcome), std::string(OutcomeName(k.outcome))) << k.what;
    EXPECT_EQ(a.text, k.text) << k.what;
  }
  conv->Disconnect();
  EXPECT_FALSE(conv->IsConnected());
  EXPECT_EQ(conv->Request("echo").outcome, Outcome::Disconnected);
  // Zero means the partner ended by itself when its stop pipe closed; one that had to be killed or
  // died from a signal would give -1.
  EXPECT_EQ(partner->Stop(), 0);
}

TEST_F(DdeConversation, LargeTextsArriveWhole) {
  auto partner = StartPartner({"T"});
  auto conv = Connect("T");
  ASSERT_NE(conv, nullptr);
  // Wholeness, not speed, is checked here: on a loaded machine moving megabytes through a partner
  // process may take longer than the usual transaction time.
  conv->SetTimeoutMs(60000);
  const std::string big = ddetest::PartnerHandler::BigText();
  const Answer got = conv->Request("big");
  ASSERT_EQ(got.outcome, Outcome::Data);
  // EXPECT_EQ would print both texts on a mismatch, so only the sizes are reported.
  EXPECT_TRUE(got.text == big) << "size " << got.text.size() << " instead of " << big.size();
  // The same text now travels the other way. If this poke failed, the read-back below would say
  // nothing about it, hence ASSERT.
  ASSERT_EQ(conv->Poke("item", big).outcome, Outcome::Ack);
  EXPECT_TRUE(conv->Request("last-poke").text == big);
}

TEST_F(DdeConversation, ConnectNeedsAServerThatAcceptsTheTopic) {
  std::string error;
  // No partner has been started and the folder is new, so there is no server to find yet.
  EXPECT_EQ(Conversation::Connect(kService, "T", 500, &error), nullptr);
  EXPECT_NE(error.find("no server"), std::string::npos) << error;

  auto partner = StartPartner({"T"});
  EXPECT_EQ(Conversation::Connect(kService, "OTHER", 500, &error), nullptr);
  EXPECT_NE(error.find("OTHER"), std::string::npos) << error;
  EXPECT_EQ(Conversation::Connect("ANOTHER_SERVICE", "T", 500, &error), nullptr);
  // Service names compare without regard to case.
  auto conv = Conversation::Connect("quarn_serv", "T", 500, &error);
  ASSERT_NE(conv, nullptr) << error;
  EXPECT_EQ(conv->Request("echo").text, "T/echo");
}

TEST_F(DdeConversation, TimeOutThenTheLateAnswerIsDropped) {
  auto partner = StartPartner({"T"});
  auto conv = Connect("T", 200);
  ASSERT_NE(conv, nullptr);
  const auto start = std::chrono::steady_clock::now();
  const Answer slow = conv->Request("slow");  // the partner needs 1500 ms
  EXPECT_EQ(slow.outcome, Outcome::TimedOut);
  // The client's limit is 200 ms and the answer takes 1500 ms. A bound of 1200 leaves a loaded
  // machine a second of slack, yet still fails if the client waits for the answer.
  EXPECT_LT(ElapsedMs(start), 1200) << "the client must give up at its time-out";
  EXPECT_TRUE(conv->IsConnected());
  // The next transaction waits past the late "slow" answer and gets its own.
  conv->SetTimeoutMs(3000);
  // The partner is still busy with "slow" for about 1300 ms, which the new limit of 3000 ms
  // covers. Taking the first answer to arrive would yield the text for "slow" instead of "T/echo".
  const Answer next = conv->Request("echo");
  EXPECT_EQ(next.outcome, Outcome::Data);
  EXPECT_EQ(next.text, "T/echo");
}

TEST_F(DdeConversation, PartnerDyingMidTransaction) {
  auto partner = StartPartner({"T"});
  // The path is built now because it needs the pid, which Reap() resets to 0.
  const std::string socket = folder_.SocketOf(kService, partner->Pid());
  auto conv = Connect("T", 5000);
  ASSERT_NE(conv, nullptr);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(conv->Request("die").outcome, Outcome::Disconnected);
  EXPECT_LT(ElapsedMs(start), 2500) << "a vanished partner must not cost the whole time-out";
  EXPECT_FALSE(conv->IsConnected());
  // Reap() only waits, since this partner exits on its own. The expected 3 differs from the codes
  // 98 and 99 that Child uses itself and from -1 for a kill.
  EXPECT_EQ(partner->Reap(), 3);

  // The partner left its socket file behind; the next client removes it.
  EXPECT_TRUE(Exists(socket));
  // The connection fails because nobody listens on the leftover socket; the attempt is made for
  // its side effect, checked next.
  EXPECT_EQ(Conversation::Connect(kService, "T", 500), nullptr);
  EXPECT_FALSE(Exists(socket));
}

TEST_F(DdeConversation, ClientLeavingMidTransactionDoesNotHarmTheServer) {
  auto partner = StartPartner({"T"});
  const int fd = ddetest::RawConnect(folder_.SocketOf(kService, partner->Pid()));
  ASSERT_GE(fd, 0);
  Message connect;
  connect.type = MsgType::Connect;
  connect.name = kService;
  connect.text = "T";
  Message request;
  request.type = MsgType::Request;
  request.transaction = 1;
  request.format = kCfText;
  request.name = "big";  // an answer far larger than the socket buffer, written to nobody
  // Both frames go out together and the socket is closed without reading, so the server finds a
  // valid request whose client has already gone.
  ASSERT_TRUE(ddetest::RawSend(fd, ddetest::Frame(connect) + ddetest::Frame(request)));
  ::close(fd);

  auto conv = Connect("T");
  ASSERT_NE(conv, nullptr);
  EXPECT_EQ(conv->Request("echo").text, "T/echo");
  // The server notices the vanished client when its answer cannot be written.
  std::string seen;
  // The server notices the loss at a time of its own, so the count is polled up to 100 times with
  // 20 ms pauses, about two seconds in all.
  for (int i = 0; i < 100 && seen != "1"; ++i) {
    seen = conv->Request("disconnects").text;
    if (seen != "1") std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(seen, "1");
  // An exit code of 0 also shows that writing to the closed socket did not end the partner with a
  // signal.
  EXPECT_EQ(partner->Stop(), 0);
}

TEST_F(DdeConversation, AProcessNeverTalksToItself) {
  // Declared before the server so that it is destroyed after it; the server must not outlive the
  // handler it calls.
  ddetest::PartnerHandler handler({"T"});
  auto server = Server::Register(kService, handler);
  ASSERT_NE(server, nullptr);
  handler.server = server.get();
  std::string error;
  EXPECT_EQ(Conversation::Connect(kService, "T", 300, &error), nullptr);

  // Even going round the client's check, the server refuses its own process.
  const int fd = ddetest::RawConnect(server->SocketPath());
  ASSERT_GE(fd, 0);
  Message connect;
  connect.type = MsgType::Connect;
  connect.name = kService;
  connect.text = "T";
  ASSERT_TRUE(ddetest::RawSend(fd, ddetest::Frame(connect)));
  // The kernel has queued the connection and the frame by now; this call gives the server 100 ms
  // on this thread to deal with them.
  ServeFor(*server, 100);
  bool closed = false;
  // An empty result together with closed set means the server hung up without sending any reply.
  EXPECT_EQ(ddetest::RawReceive(fd, 500, closed), "");
  EXPECT_TRUE(closed);
  ::close(fd);
  EXPECT_EQ(server->ConversationCount(), 0u);

  // A second registration of the same service by this process is refused.
  ddetest::NullHandler other;
  EXPECT_EQ(Server::Register("quarn_serv", other, &error), nullptr);
  EXPECT_NE(error.find("already"), std::string::npos) << error;
}

TEST_F(DdeConversation, SeveralServersOfOneService) {
  auto alpha = StartPartner({"ALPHA", "BOTH"});
  auto beta = StartPartner({"BETA", "BOTH"});
  // This process serves the service too; its own server is never chosen.
  ddetest::PartnerHandler ownHandler({"ALPHA", "BETA", "BOTH"});
  // Registered after both forks, so neither partner inherits this server's socket.
  auto own = Server::Register(kService, ownHandler);
  ASSERT_NE(own, nullptr);

  auto a = Connect("ALPHA");
  auto b = Connect("BETA");
  auto both = Connect("BOTH");
  ASSERT_TRUE(a && b && both);
  EXPECT_EQ(a->PeerPid(), alpha->Pid());
  EXPECT_EQ(b->PeerPid(), beta->Pid());
  // Both partners accept this topic and nothing fixes which one is tried first, so either is
  // right.
  EXPECT_TRUE(both->PeerPid() == alpha->Pid() || both->PeerPid() == beta->Pid());
  EXPECT_EQ(a->Request("pid").text, std::to_string(alpha->Pid()));
  EXPECT_EQ(b->Request("pid").text, std::to_string(beta->Pid()));

  // With one partner gone, the other still answers on the topic they share.
  alpha.reset();
  // Resetting alpha stopped its process and waited for its end, so only beta can answer here.
  auto again = Connect("BOTH");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->PeerPid(), beta->Pid());
}

TEST_F(DdeConversation, NestedEventLoopAnswersBusy) {
  auto partner = StartPartner({"T"});
  auto nesting = Connect("T");
  auto other = Connect("T");
  ASSERT_TRUE(nesting && other);
  // Request blocks until its answer comes, so it needs a thread of its own while this one uses the
  // second conversation.
  auto first = std::async(std::launch::async, [&] { return nesting->Request("nest"); });
  // Gives "nest" time to reach the partner; an "echo" arriving first would be answered normally
  // instead of with Busy.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(other->Request("echo").outcome, Outcome::Busy);
  // Waiting for the nested answer first ensures the inner loop is over, so the last "echo" gets
  // data again.
  const Answer nested = first.get();
  EXPECT_EQ(nested.outcome, Outcome::Data);
  EXPECT_EQ(nested.text, "nested");
  EXPECT_EQ(other->Request("echo").outcome, Outcome::Data);
}
