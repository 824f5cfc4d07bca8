// Two programs on one table: appends seen by the other, exclusive opening refused while the
// table is in use, concurrent appends not lost.
//
// The second program is a forked child that opens the table itself; it reports through its exit
// code (GoogleTest assertions are not used in the child).
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/platform/dbase/dbase_test_util.h"

namespace {

using namespace dbtest;

// Runs `body` in a child process and returns its exit code (-1 when it did not exit normally).
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    int code = body();
    ::_exit(code);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ProcessTest : public DbaseTest {
 protected:
  void SetUp() override {
    DbaseTest::SetUp();
    auto t = db::Table::Create(ctx, Path("SHARED"), {{"WER", 'C', 10, 0}, {"NR", 'N', 6, 0}, {"TEXT", 'M', 10, 0}});
    ASSERT_TRUE(t);
  }
  // Appends `n` records written by `who` in a fresh context of the calling process.
  static int AppendRecords(const std::string& path, const char* who, int n) {
    db::Context c;
    c.SetMessageHook([](int, const std::string&) {});
    auto t = db::Table::Open(c, path);
    if (!t) return 10;
    for (int i = 0; i < n; ++i) {
      if (t->AppendBlank() != db::kSuccess) return 11;
      t->GetField("WER").Assign(who);
      t->GetField("NR").AssignLong(i);
      t->GetField("TEXT").AssignMemo(std::string(who) + " " + std::to_string(i));
      if (t->Flush() != db::kSuccess) return 12;
    }
    return 0;
  }
};

TEST_F(ProcessTest, AppendsOfAnotherProgramAreSeenAndIndexed) {
  auto t = db::Table::Open(ctx, Path("SHARED"));
  ASSERT_TRUE(t);
  ASSERT_EQ(t->CreateTags({{"WER", "WER+STR(NR,6)"}}), db::kSuccess);
  t->SelectTag("WER");
  t->AppendBlank();
  t->GetField("WER").Assign("eltern");
  ASSERT_EQ(t->Flush(), db::kSuccess);
  ASSERT_EQ(t->Top(), db::kSuccess);

  std::string path = Path("SHARED");
  EXPECT_EQ(InChild([&] { return AppendRecords(path, "kind", 3); }), 0);

  EXPECT_EQ(t->RecCount(), 4);
  ASSERT_EQ(t->Seek("kind"), db::kSuccess);  // the tag was rebuilt with the new records
  EXPECT_EQ(t->GetField("TEXT").Memo(), "kind 0");
  std::vector<std::string> order;
  for (int rc = t->Top(); rc == db::kSuccess; rc = t->Skip()) order.push_back(t->GetField("WER").Trimmed());
  EXPECT_EQ(order, (std::vector<std::string>{"eltern", "kind", "kind", "kind"}));

  // And the other way round: a child sees what this program wrote later.
  t->AppendBlank();
  t->GetField("WER").Assign("spaeter");
  ASSERT_EQ(t->Flush(), db::kSuccess);
  EXPECT_EQ(InChild([&] {
              db::Context c;
              auto other = db::Table::Open(c, path);
              if (!other || other->RecCount() != 5) return 1;
              other->Go(5);
              return other->GetField("WER").Trimmed() == "spaeter" ? 0 : 2;
            }),
            0);
}

TEST_F(ProcessTest, ChangedRecordOfAnotherProgramIsReadAgain) {
  auto t = db::Table::Open(ctx, Path("SHARED"));
  ASSERT_TRUE(t);
  t->AppendBlank();
  t->GetField("WER").Assign("alt");
  ASSERT_EQ(t->Flush(), db::kSuccess);
  t->CreateTags({{"WER", "WER"}});
  t->SelectTag("WER");
  std::string path = Path("SHARED");
  EXPECT_EQ(InChild([&] {
              db::Context c;
              auto other = db::Table::Open(c, path);
              if (!other || other->Go(1) != db::kSuccess) return 1;
              other->GetField("WER").Assign("neu");
              return other->Flush() == db::kSuccess ? 0 : 2;
            }),
            0);
  EXPECT_EQ(t->Seek("alt"), db::kAfter);  // the old key is gone from the rebuilt tag
  EXPECT_EQ(t->GetField("WER").Trimmed(), "neu");
  EXPECT_EQ(t->Seek("neu"), db::kSuccess);
  EXPECT_EQ(t->GetField("WER").Trimmed(), "neu");
}

TEST_F(ProcessTest, ExclusiveOpeningIsRefusedWhileTheTableIsInUse) {
  std::string path = Path("SHARED");
  auto shared = db::Table::Open(ctx, path);
  ASSERT_TRUE(shared);
  // Another program cannot take it exclusively ...
  EXPECT_EQ(InChild([&] {
              db::Context c;
              c.SetMessageHook([](int, const std::string&) {});
              c.accessMode = db::AccessMode::kExclusive;
              auto t = db::Table::Open(c, path);
              if (t) return 1;
              return c.errorCode == db::kErrLock ? 0 : 2;
            }),
            0);
  // ... nor can a second table object of this program (locks belong to the open file).
  {
    db::SettingsGuard keep(ctx);
    ctx.accessMode = db::AccessMode::kExclusive;
    EXPECT_FALSE(db::Table::Open(ctx, path));
    EXPECT_EQ(ctx.errorCode, db::kErrLock);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(Path("SHARED.DBF")), std::string::npos);
  }
  shared.reset();
  // Once it is free, exclusive opening works, and then nobody else can open it at all.
  ctx.accessMode = db::AccessMode::kExclusive;
  auto excl = db::Table::Open(ctx, path);
  ASSERT_TRUE(excl) << ctx.errorText;
  EXPECT_TRUE(excl->IsExclusive());
  EXPECT_EQ(InChild([&] {
              db::Context c;
              c.SetMessageHook([](int, const std::string&) {});
              return db::Table::Open(c, path) ? 1 : 0;
            }),
            0);
  excl.reset();
  EXPECT_EQ(InChild([&] {
              db::Context c;
              return db::Table::Open(c, path) ? 0 : 1;
            }),
            0);
}

TEST_F(ProcessTest, ConcurrentAppendsAreAllKept) {
  std::string path = Path("SHARED");
  std::fflush(nullptr);
  pid_t a = ::fork();
  if (a == 0) ::_exit(AppendRecords(path, "a", 150));
  pid_t b = ::fork();
  if (b == 0) ::_exit(AppendRecords(path, "b", 150));
  int sa = 0, sb = 0;
  ASSERT_EQ(::waitpid(a, &sa, 0), a);
  ASSERT_EQ(::waitpid(b, &sb, 0), b);
  ASSERT_TRUE(WIFEXITED(sa) && WIFEXITED(sb));
  EXPECT_EQ(WEXITSTATUS(sa), 0);
  EXPECT_EQ(WEXITSTATUS(sb), 0);
  auto t = db::Table::Open(ctx, path);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->RecCount(), 300);
  std::vector<int> seenA(150), seenB(150);
  for (int rc = t->Top(); rc == db::kSuccess; rc = t->Skip()) {
    std::string who = t->GetField("WER").Trimmed();
    long nr = t->GetField("NR").Long();
    ASSERT_TRUE(nr >= 0 && nr < 150);
    ASSERT_EQ(t->GetField("TEXT").Memo(), who + " " + std::to_string(nr));
    (who == "a" ? seenA : seenB)[static_cast<std::size_t>(nr)]++;
  }
  for (int i = 0; i < 150; ++i) {
    EXPECT_EQ(seenA[static_cast<std::size_t>(i)], 1) << i;
    EXPECT_EQ(seenB[static_cast<std::size_t>(i)], 1) << i;
  }
  std::string dbf = ReadBytes(path + ".DBF");
  EXPECT_EQ(dbf.back(), '\x1A');
}

TEST_F(ProcessTest, PackWaitsForOtherUsers) {
  std::string path = Path("SHARED");
  ASSERT_EQ(AppendRecords(path, "x", 3), 0);
  auto t = db::Table::Open(ctx, path);
  ASSERT_TRUE(t);
  auto other = db::Table::Open(ctx, path);  // another user of the same file
  ASSERT_TRUE(other);
  t->Go(1);
  t->Delete();
  EXPECT_EQ(t->Pack(), db::kErrLock);
  EXPECT_EQ(t->RecCount(), 3);  // nothing lost, the record stays marked
  other.reset();
  EXPECT_EQ(t->Pack(), db::kSuccess);
  EXPECT_EQ(t->RecCount(), 2);
  // Still shared after the pack: another program can open it.
  EXPECT_EQ(InChild([&] {
              db::Context c;
              auto again = db::Table::Open(c, path);
              return again && again->RecCount() == 2 ? 0 : 1;
            }),
            0);
}

}  // namespace
