/*
 * Tests how a mail message is turned into a call of xdg-email, without starting a real mail
 * program. The fixture narrows PATH to a folder of its own, where a generated shell script can
 * take the program's place and record the arguments it receives. SendMail is then judged by its
 * status, its texts and those recorded arguments. PATH belongs to the whole process and is
 * restored after each test.
 */
#include "platform/mail/mail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so callers check for existence first
// where the difference matters.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A temporary PATH that holds only a stand-in for xdg-email, which stores each of its arguments
// in a file of its own (arg1, arg2, ...) so that any byte survives, and exits with a chosen code.
class MailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    fs::path root = base ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(root);
    std::string tmpl = (root / "mailXXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::create_directory(dir_ + "/bin");
    fs::create_directory(dir_ + "/record");
    const char* path = std::getenv("PATH");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv replaces
    // the variable.
    oldPath_ = path ? path : "";
    ::setenv("PATH", (dir_ + "/bin").c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(dir_);
  }

  // `extra` runs before the arguments are recorded. With the narrowed PATH the script can use only
  // shell built-ins and absolute paths such as /bin/sleep. A second call replaces the script but
  // keeps the earlier records.
  void FakeMailProgram(int code, const std::string& extra = "") {
    const std::string script = dir_ + "/bin/xdg-email";
    // The temporary stream closes the file at the end of the statement; a script still open for
    // writing could not be started reliably.
    std::ofstream(script) << "#!/bin/sh\n"
                          << extra << "i=0\nfor a in \"$@\"; do i=$((i+1)); printf '%s' \"$a\" > \"" << dir_
                          << "/record/arg$i\"; done\nexit " << code << "\n";
    ::chmod(script.c_str(), 0755);
  }

  std::vector<std::string> RecordedArguments() const {
    std::vector<std::string> args;
    // Reading stops at the first missing number. Records are not cleared between runs, so a
    // shorter second run in one test would still show the surplus arguments of the first.
    for (int i = 1; fs::exists(dir_ + "/record/arg" + std::to_string(i)); ++i)
      args.push_back(ReadAll(dir_ + "/record/arg" + std::to_string(i)));
    return args;
  }

  // Creates a real file, because SendMail fails when an attachment does not exist.
  std::string Attachment(const std::string& name) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path) << "%PDF-1.4";
    return path;
  }

  std::string dir_;
  std::string oldPath_;
};

TEST_F(MailTest, AvailabilityFollowsThePath) {
  EXPECT_FALSE(plat::IsMailAvailable());
  plat::MailMessage message;
  message.attachments.push_back({Attachment("Haus.PDF"), "Haus.PDF"});
  const plat::MailResult result = plat::SendMail(message);
  EXPECT_EQ(result.status, plat::MailStatus::Unavailable);
  EXPECT_EQ(result.error, "Die Unterstützung für das Mailsystem kann nicht geladen werden.");

  FakeMailProgram(0);
  // The answer changes within one process, so the search must be repeated on each call and not
  // remembered from the first one.
  EXPECT_TRUE(plat::IsMailAvailable());
  ::chmod((dir_ + "/bin/xdg-email").c_str(), 0644);
  // With no execute bit set at all, this holds even for root.
  EXPECT_FALSE(plat::IsMailAvailable()) << "a file that cannot be run is no mail program";
}

TEST_F(MailTest, MessageReachesTheMailProgramAsArguments) {
  FakeMailProgram(0);
  plat::MailMessage message;
  // The "SMTP:" prefix is removed and the display name is not passed on; only the plain address
  // reaches the program.
  message.to.push_back({"Müller GmbH", "SMTP:info@mueller-bau.example"});
  message.to.push_back({"Kunde", "kunde+angebot@example.org"});
  // Quotes, $( ) and backquotes must arrive unchanged, which shows that no shell interprets the
  // text on its way.
  message.subject = "Berechnung \"Haus\"; $(rm -rf /) & `id`";
  message.body = "Zeile 1\nZeile 2 – äöü €";
  message.attachments.push_back({Attachment("Haus.PDF"), "Haus.PDF"});
  message.attachments.push_back({Attachment("Haus.JX1"), "Haus.JX1"});
  // The request adds no argument to the list below and causes no warning either.
  message.receiptRequested = true;

  const plat::MailResult result = plat::SendMail(message, 10000);
  ASSERT_EQ(result.status, plat::MailStatus::Handed) << result.error;
  EXPECT_TRUE(result.warning.empty()) << result.warning;
  const std::vector<std::string> expected{"--utf8",
                                          "--subject",
                                          message.subject,
                                          "--body",
                                          message.body,
                                          "--attach",
                                          dir_ + "/Haus.PDF",
                                          "--attach",
                                          dir_ + "/Haus.JX1",
                                          "--to",
                                          "info@mueller-bau.example",
                                          "--to",
                                          "kunde+angebot@example.org"};
  EXPECT_EQ(RecordedArguments(), expected);
}

TEST_F(MailTest, NoRecipientNoSubjectOnlyTheAttachment) {
  FakeMailProgram(0);
  plat::MailMessage message;
  // An address of blanks alone counts as no recipient. The empty subject and body drop their
  // options too, instead of passing empty arguments.
  message.to.push_back({"", "  "});
  message.attachments.push_back({Attachment("Haus.PDF"), "Haus.PDF"});
  ASSERT_EQ(plat::SendMail(message, 10000).status, plat::MailStatus::Handed);
  EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{"--utf8", "--attach", dir_ + "/Haus.PDF"}));
}

TEST_F(MailTest, AddressesThatCouldInjectIntoTheMailtoAreLeftOut) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {
      {"a.b-c_d@host.example", true},
      {"SMTP: o'neil@host.example ", true},
      {"x@host.example?attach=/etc/passwd", false},
      {"x@host.example&cc=y@z", false},
      {"x@host.example, y@z.example", false},
      {"Name <x@host.example>", false},
      {"-x@host.example", false},
      {"no-at-sign", false},
      {"two@@host", false},
      {"x@host%3Fattach", false},
  };
  for (const Case& c : cases) {
    plat::MailMessage message;
    message.to.push_back({"", c.address});
    plat::MailResult result;
    const std::vector<std::string> argv = plat::BuildMailCommand(message, result);
    // An accepted address gives four elements: the program, --utf8, --to and the address. The size
    // is tested first because a refused address leaves no element at index 2.
    const bool passed = argv.size() == 4 && argv[2] == "--to";
    EXPECT_EQ(passed, c.accepted) << c.address;
    // A refused address does not fail the message; it is left out and mentioned in the warning.
    EXPECT_EQ(result.warning.empty(), c.accepted) << c.address;
  }
}

TEST_F(MailTest, FailuresOfTheHandOver) {
  plat::MailMessage message;
  message.attachments.push_back({dir_ + "/missing.PDF", "missing.PDF"});
  FakeMailProgram(0);
  plat::MailResult result = plat::SendMail(message);
  EXPECT_EQ(result.status, plat::MailStatus::Failed);
  EXPECT_NE(result.error.find("missing.PDF"), std::string::npos) << result.error;
  EXPECT_TRUE(RecordedArguments().empty()) << "nothing is handed over with a missing attachment";

  message.attachments = {{Attachment("Haus.PDF"), "Haus.PDF"}};
  FakeMailProgram(3);
  // The limit must be long enough to see the program end, since its exit code 3 is what turns the
  // result into a failure.
  result = plat::SendMail(message, 10000);
  EXPECT_EQ(result.status, plat::MailStatus::Failed);
  EXPECT_NE(result.error.find("Nachricht senden"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("kein E-Mail-Programm"), std::string::npos) << result.error;
}

TEST_F(MailTest, AMailProgramThatKeepsRunningDoesNotBlock) {
  // Output closed, so a test runner reading our output does not wait for the stand-in.
  FakeMailProgram(0, "exec >/dev/null 2>&1\n/bin/sleep 3\n");
  plat::MailMessage message;
  message.attachments.push_back({Attachment("Haus.PDF"), "Haus.PDF"});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(plat::SendMail(message, 100).status, plat::MailStatus::Handed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
