// The DDE classes: bookkeeping of the server and topics in one process, and the conversations of
// two programs (this test process and a forked partner that plays the other program).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/dde.h"
#include "tests/platform/dde/dde_test_support.h"

namespace {

// Records what the topics hand it; writes `out` when asked for its content.
class RecordingData : public CDDEData {
 public:
  // Handed out by Exchange for direction 0 only; a test sets it before it lets a topic or a client
  // call ask.
  std::string out;
  std::vector<std::pair<std::string, int>> exchanges;
  std::vector<std::string> commands;
  bool handles = false;  // whether Command reports every command handled

  // The pair is stored before `text` is replaced, so for direction 0 the record holds what the
  // caller passed in, not `out`. Direction 1 delivers a text and leaves it unchanged.
  void Exchange(std::string& text, int direction) override {
    exchanges.emplace_back(text, direction);
    if (direction == 0) text = out;
  }
  // Recorded before the decision, so a refused command shows up in `commands` too. With `handles`
  // false the base decides, and it accepts "Beep!".
  bool Command(const std::string& text) override {
    commands.push_back(text);
    return handles || CDDEData::Command(text);
  }
};

// The partner's objects: the "calculation program" answers its tag text until something is poked
// to it, then what was poked; it handles the command "AKTIVATE" only.
class PartnerCalc : public CDDEData {
 public:
  // One field serves both directions: a poke of "x" makes the next request answer "got:x". Each
  // two-program test starts its own partner, so each begins with the tag text again.
  std::string answer = "<ABGASANLAGE ERZEUGER=\"Zenthor 13384\" ORT=\"Görlitz\"></ABGASANLAGE>";
  void Exchange(std::string& text, int direction) override {
    if (direction == 0)
      text = answer;
    else
      answer = "got:" + text;
  }
  bool Command(const std::string& text) override {
    if (text == "AKTIVATE") return true;
    return CDDEData::Command(text);
  }
};

// Makes the partner's state readable from the test process. The fork gave the two programs
// separate memory, so the beep count and the connection count can only travel back as the answer
// to a request.
class PartnerCounter : public CDDEData {
 public:
  int beeps = 0;
  void Exchange(std::string& text, int direction) override {
    if (direction == 0)
      text = "beeps=" + std::to_string(beeps) + " conns=" + std::to_string(CDDESrv::GetServer()->GetConnCount());
  }
};

// Body of the forked partner. Its result is what the fixture compares with 0 after Stop(), so the
// 10 for a server that did not start fails the test. The topics hold plain pointers to the three
// local objects and the beep handler refers to `counter`, so the server has to be destroyed before
// the function returns.
int RunPartnerProgram(int stopFd, int readyFd) {
  PartnerCalc calc;
  PartnerCounter counter;
  CDDEData plain;
  SetDdeBeepHandler([&] { ++counter.beeps; });
  CreateDdeServer();
  CDDESrv* srv = CDDESrv::GetServer();
  if (!srv || srv->GetInstance() == 0) return 10;
  // The objects are given in the order poke, request, execute; a null pointer means that the topic
  // refuses that kind of call.
  srv->AddTopic("BERECHNUNGEN", &calc, &calc, &calc);
  // A request is answered by the counter, while poke and execute go to a plain base object, which
  // ignores poked text and knows the command "Beep!".
  srv->AddTopic("BEEP", &plain, &counter, &plain);
  srv->AddTopic("EMPTY", &plain, &plain, &plain);
  srv->AddTopic("POKEONLY", &calc, nullptr, nullptr);
  // Signalled only after the last topic is registered; otherwise the test could connect while a
  // topic is still absent and take that for a refusal.
  ddetest::SignalReady(readyFd);
  plat::dde::ServeUntil(
      *srv->GetPlatformServer(), [&] { return ddetest::StopRequested(stopFd); }, 60000);
  DestroyDdeServer();
  return 0;
}

// The server and the beep handler are process-wide, so both are reset after each test, even one
// that stopped at a failed assertion. Handlers set by the tests refer to local variables and must
// not outlive them.
class DdeClasses : public ::testing::Test {
 protected:
  void TearDown() override {
    DestroyDdeServer();
    SetDdeBeepHandler(nullptr);
  }
  ddetest::TempSocketFolder folder_;
};

// Two programs: the partner is forked before this process creates its own server.
class DdeTwoPrograms : public DdeClasses {
 protected:
  void SetUp() override {
    partner_ = std::make_unique<ddetest::Child>(RunPartnerProgram);
    ASSERT_TRUE(partner_->WaitReady()) << "partner did not start";
    CreateDdeServer();
    srv_ = CDDESrv::GetServer();
    ASSERT_NE(srv_, nullptr);
    ASSERT_NE(srv_->GetInstance(), 0u) << srv_->GetInitError();
    // The answer to a request is handed to the topic of the same name in this process, so the
    // partner's names are registered here as well. NOTTHERE exists only here and UNKNOWN, used by
    // the tests, in neither program; that separates a refusal by the partner from one on this
    // side.
    for (const char* topic : {"BERECHNUNGEN", "BEEP", "EMPTY", "POKEONLY", "NOTTHERE"})
      srv_->AddTopic(topic, &received_, &client_, &client_);
  }
  // Runs even when SetUp stopped early, hence the check of the pointer. The base's TearDown
  // destroys the server a second time, which does nothing once it is gone.
  void TearDown() override {
    DestroyDdeServer();
    if (partner_) {
      EXPECT_EQ(partner_->Stop(), 0);
    }
    DdeClasses::TearDown();
  }
  // The last text the own topics' poke object received from a request.
  std::string LastReceived() const { return received_.exchanges.empty() ? "<none>" : received_.exchanges.back().first; }

  std::unique_ptr<ddetest::Child> partner_;
  CDDESrv* srv_ = nullptr;
  RecordingData received_;  // poke object of the own topics
  RecordingData client_;    // the object that makes the client calls
};

}  // namespace

// --- one process ----------------------------------------------------------------------------------

TEST_F(DdeClasses, StringsCompareWithoutRegardToCaseAndShareTheirHandle) {
  const CDDEString a("Berechnungen");
  const CDDEString b("BERECHNUNGEN");
  const CDDEString c("BERECHNUNGENLAS");
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != c);
  CDDEString copy(a);
  EXPECT_EQ(copy.GetHandle(), a.GetHandle());
  copy = c;
  EXPECT_EQ(copy.GetHandle(), c.GetHandle());
  // Comparing ignores case, but the text keeps the spelling the string was created with.
  EXPECT_EQ(a.GetText(), "Berechnungen");
  // A default handle stands for the empty string.
  EXPECT_TRUE(CDDEString(CDDEString::Handle()) == CDDEString(""));
}

// Follows one server from creation to destruction. Without a server a data object reports instance
// 0 and the static IsTopic answers false instead of failing.
TEST_F(DdeClasses, ServerBookkeeping) {
  EXPECT_EQ(CDDESrv::GetServer(), nullptr);
  EXPECT_EQ(CDDEData().GetInstance(), 0u);
  CreateDdeServer();
  CDDESrv* srv = CDDESrv::GetServer();
  ASSERT_NE(srv, nullptr);
  CreateDdeServer();
  EXPECT_EQ(CDDESrv::GetServer(), srv) << "a second call keeps the one server";
  EXPECT_NE(srv->GetInstance(), 0u) << srv->GetInitError();
  EXPECT_EQ(srv->GetService().GetText(), "QUARN_SERV");
  EXPECT_GE(srv->GetFd(), 0);

  RecordingData first, second;
  srv->AddTopic("ZarvData", &first, &first, &first);
  srv->AddTopic("zarvdata", &second, &second, &second);
  EXPECT_EQ(srv->GetTopicCount(), 2u) << "the same name is appended again";
  // Both entries match in the lookup, so the poke object shows which one was taken.
  EXPECT_EQ(srv->FindTopicByName("ZARVDATA").m_pPoke, &first) << "lookups find the first";
  EXPECT_TRUE(srv->HasTopic(CDDEString("zarvDATA")));
  EXPECT_TRUE(CDDESrv::IsTopic(CDDEString("ZarvData")));
  EXPECT_FALSE(CDDESrv::IsTopic(CDDEString("FROMKUNDE")));
  EXPECT_THROW(srv->FindTopicByName("FROMKUNDE"), CDDEerrTopic);
  // No program has connected, so no connection number can be found or removed.
  EXPECT_THROW(srv->FindConn(7), CDDEerrConn);
  EXPECT_THROW(srv->RemoveConn(7), CDDEerrConn);
  srv->RemoveAllTopics();
  EXPECT_EQ(srv->GetTopicCount(), 0u);

  DestroyDdeServer();
  EXPECT_EQ(CDDESrv::GetServer(), nullptr);
  EXPECT_EQ(CDDEData().GetInstance(), 0u);
  EXPECT_FALSE(CDDESrv::IsTopic(CDDEString("ZarvData")));
  DestroyDdeServer();  // nothing left to destroy
}

// Calls a topic directly, without server or partner. Three separate recorders make a call that
// reaches the wrong object visible.
TEST_F(DdeClasses, TopicRoutesToItsObjects) {
  RecordingData poke, request, execute;
  request.out = "Antwort";
  CDDETopic topic("BERECHNUNGEN", &poke, &request, &execute);

  const CDDEDataHandle h = topic.Request();
  // The length is given because a string built from the literal alone would end at the first zero:
  // 7 letters and the zero make 8 bytes.
  EXPECT_EQ(h.bytes, std::string("Antwort\0", 8)) << "the answer carries its terminating zero";
  EXPECT_EQ(h.item, "BERECHNUNGEN");
  EXPECT_EQ(h.format, CF_TEXT);

  // Poked data ends at its first zero: of these 7 bytes only "abc" reaches the object, with
  // direction 1.
  const CDDEDataHandle withZero{std::string("abc\0def", 7), "BERECHNUNGEN", CF_TEXT};
  topic.Poke(&withZero);
  ASSERT_EQ(poke.exchanges.size(), 1u);
  EXPECT_EQ(poke.exchanges[0], std::make_pair(std::string("abc"), 1));

  const CDDEDataHandle beep{std::string("Beep!\0", 6), "", CF_TEXT};
  const CDDEDataHandle other{std::string("beep!\0", 6), "", CF_TEXT};
  int beeps = 0;
  SetDdeBeepHandler([&] { ++beeps; });
  EXPECT_TRUE(topic.Execute(&beep));
  EXPECT_FALSE(topic.Execute(&other)) << "only the exact text is the base's command";
  EXPECT_EQ(beeps, 1);
  // Both texts reached the object; the refusal of "beep!" came from the base's Command, not from
  // the topic.
  EXPECT_EQ(execute.commands, (std::vector<std::string>{"Beep!", "beep!"}));
}

// `none` gets valid data, so its exceptions stem from the absent objects; `all` has its objects,
// so there the data is at fault, either without a single byte or a null pointer.
TEST_F(DdeClasses, TopicFaultsAreDdeExceptions) {
  RecordingData data;
  CDDETopic none("T", nullptr, nullptr, nullptr);
  CDDETopic all("T", &data, &data, &data);
  const CDDEDataHandle empty{"", "T", CF_TEXT};
  const CDDEDataHandle text{"x", "T", CF_TEXT};
  EXPECT_THROW(none.Poke(&text), CDDEerrNoPoke);
  EXPECT_THROW(none.Request(), CDDEerrNoRequest);
  EXPECT_THROW(none.Execute(&text), CDDEerrNoCommand);
  EXPECT_THROW(all.Poke(&empty), CDDEerrData);
  EXPECT_THROW(all.Poke(nullptr), CDDEerrData);
  EXPECT_THROW(all.Execute(nullptr), CDDEerrData);
  // The data is checked before the object is called, so no refused poke has left a record.
  EXPECT_TRUE(data.exchanges.empty());
  // The throw itself is proved above; here it is caught through the common base class, and what()
  // still names the concrete one.
  try {
    all.Poke(&empty);
  } catch (const CDDEerr& e) {
    EXPECT_STREQ(e.what(), "CDDEerrData");
  }
}

// The base object ignores a delivered text (direction 1) and answers a question (direction 0) with
// an empty one.
TEST_F(DdeClasses, BaseDataObject) {
  CDDEData base;
  std::string text = "alt";
  base.Exchange(text, 1);
  EXPECT_EQ(text, "alt");
  base.CallExchange(text, 0);
  EXPECT_EQ(text, "");
}

TEST_F(DdeClasses, AloneTheClientCallsFail) {
  // Without a server every client call fails.
  RecordingData data;
  EXPECT_EQ(data.Execute("BERECHNUNGEN", "AKTIVATE"), 0);
  EXPECT_EQ(data.Request("BERECHNUNGEN"), 0);

  // With the own server only, the call would reach this process itself, which is refused.
  CreateDdeServer();
  CDDESrv::GetServer()->AddTopic("BERECHNUNGEN", &data, &data, &data);
  // The object would now accept any command and has a text to give, so the failures below can't
  // come from the object itself.
  data.handles = true;
  data.out = "text";
  EXPECT_EQ(data.Execute("BERECHNUNGEN", "AKTIVATE"), 0);
  EXPECT_EQ(data.Request("BERECHNUNGEN"), 0);
  EXPECT_EQ(data.Poke("BERECHNUNGEN"), 0);
  EXPECT_TRUE(data.commands.empty());
  // Poke fetches the text from the calling object before it looks for a partner, so this one
  // exchange happens although the call fails. Execute and Request leave no trace.
  EXPECT_EQ(data.exchanges.size(), 1u) << "only the poke's own Exchange(text, 0)";
}

// --- two programs -----------------------------------------------------------------------------------

TEST_F(DdeTwoPrograms, ExecuteIsAcknowledgedOnlyWhenHandled) {
  struct Case {
    const char* topic;
    const char* command;
    int result;
    const char* why;
  } cases[] = {
      {"BERECHNUNGEN", "AKTIVATE", 1, "handled by the partner's object"},
      {"berechnungen", "AKTIVATE", 1, "topics compare without regard to case"},
      {"BERECHNUNGEN", "HOLEDATEN", 0, "a command the partner does not handle"},
      {"BERECHNUNGEN", "aktivate", 0, "commands are case-sensitive"},
      {"BEEP", "Beep!", 1, "the base object's one command"},
      {"BEEP", "", 0, "an empty command"},
      {"POKEONLY", "AKTIVATE", 0, "the partner's topic has no execute object"},
      {"NOTTHERE", "AKTIVATE", 0, "the partner has no such topic"},
      {"UNKNOWN", "AKTIVATE", 0, "not registered in this process"},
  };
  // All rows run against the same partner, one conversation after another; only the row with
  // "Beep!" raises its beep count.
  for (const auto& c : cases) EXPECT_EQ(client_.Execute(c.topic, c.command), c.result) << c.why;
  ASSERT_EQ(client_.Request("BEEP"), 1);
  // The single connection is the one that carries this very request.
  EXPECT_EQ(LastReceived(), "beeps=1 conns=1")
      << "one beep, and every earlier conversation is gone from the partner's list";
}

TEST_F(DdeTwoPrograms, RequestHandsTheAnswerToTheOwnTopicsPokeObject) {
  EXPECT_EQ(client_.Request("BERECHNUNGEN"), 1);
  ASSERT_EQ(received_.exchanges.size(), 1u);
  EXPECT_EQ(received_.exchanges[0].first, "<ABGASANLAGE ERZEUGER=\"Zenthor 13384\" ORT=\"Görlitz\"></ABGASANLAGE>");
  EXPECT_EQ(received_.exchanges[0].second, 1);
  EXPECT_TRUE(client_.exchanges.empty()) << "the calling object is not the receiver";

  // An empty answer still carries its terminating zero, so it is handed on.
  EXPECT_EQ(client_.Request("EMPTY"), 1);
  ASSERT_EQ(received_.exchanges.size(), 2u);
  EXPECT_EQ(received_.exchanges[1], std::make_pair(std::string(), 1));

  // No answer: nothing is handed on.
  EXPECT_EQ(client_.Request("POKEONLY"), 0);
  EXPECT_EQ(client_.Request("NOTTHERE"), 0);
  EXPECT_EQ(client_.Request("UNKNOWN"), 0);
  EXPECT_EQ(received_.exchanges.size(), 2u);
}

TEST_F(DdeTwoPrograms, PokeCarriesTheObjectsText) {
  client_.out = "LOADKNR=\"4711\" Grüße";
  EXPECT_EQ(client_.Poke("BERECHNUNGEN"), 1);
  // The calling object was asked once for its text, with direction 0.
  ASSERT_EQ(client_.exchanges.size(), 1u);
  EXPECT_EQ(client_.exchanges[0].second, 0);
  // Reading the text back proves that the partner's object stored it and that quotes and umlauts
  // survive both directions.
  ASSERT_EQ(client_.Request("BERECHNUNGEN"), 1);
  EXPECT_EQ(LastReceived(), "got:LOADKNR=\"4711\" Grüße");

  client_.out = "";
  EXPECT_EQ(client_.Poke("BERECHNUNGEN"), 0) << "an empty poke is refused by the receiving topic";
  client_.out = "x";
  // A result of 1 means that the topic took the text, not that it was used: the poke object of
  // BEEP is a plain base object.
  EXPECT_EQ(client_.Poke("BEEP"), 1);
  EXPECT_EQ(client_.Poke("NOTTHERE"), 0);
}

// Talks to the partner through the platform's conversation, which lets the test choose format and
// item name itself.
TEST_F(DdeTwoPrograms, ServerRefusesWhatItsTopicsCannotServe) {
  using plat::dde::Conversation;
  using plat::dde::Outcome;
  // No connection comes about although this process has registered NOTTHERE in its own server.
  EXPECT_EQ(Conversation::Connect(kDdeServiceName, "NOTTHERE", 1000), nullptr);
  auto conv = Conversation::Connect(kDdeServiceName, "BERECHNUNGEN", 1000);
  ASSERT_NE(conv, nullptr);
  EXPECT_EQ(conv->Request("BERECHNUNGEN", 2).outcome, Outcome::NotProcessed)
      << "only the clipboard text format is served";
  EXPECT_EQ(conv->Poke("BERECHNUNGEN", "x", 2).outcome, Outcome::NotProcessed);
  // The item name is never looked at.
  const plat::dde::Answer a = conv->Request("whatever");
  EXPECT_EQ(a.outcome, Outcome::Data);
  // Still the first answer and not "got:x", so the refused poke never reached the object, and the
  // conversation stays usable after two refusals.
  EXPECT_EQ(a.text, "<ABGASANLAGE ERZEUGER=\"Zenthor 13384\" ORT=\"Görlitz\"></ABGASANLAGE>");
}
