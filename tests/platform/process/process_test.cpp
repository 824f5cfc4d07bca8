#include "platform/process/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  ::chmod(path.c_str(), 0755);
}

// Waits (bounded) until `pred` holds.
template <class Pred>
bool Eventually(Pred pred) {
  for (int i = 0; i < 500; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return pred();
}

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    fs::path root = base ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(root);
    std::string tmpl = (root / "processXXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(dir_);
  }
  std::string dir_;
  std::string oldPath_;
};

TEST_F(ProcessTest, ExitCodesComeBack) {
  EXPECT_EQ(plat::RunProgram({"/bin/true"}), 0);
  EXPECT_EQ(plat::RunProgram({"/bin/sh", "-c", "exit 3"}), 3);
  EXPECT_EQ(plat::RunProgram({"true"}), 0) << "bare names are looked up in PATH";

  plat::Process p;
  ASSERT_TRUE(p.Start({"/bin/sh", "-c", "exit 7"}));
  ASSERT_TRUE(p.Wait());
  EXPECT_TRUE(p.Exited());
  EXPECT_EQ(p.ExitCode(), 7);
  EXPECT_TRUE(p.Wait(0)) << "an ended program stays ended";
  EXPECT_EQ(p.ExitCode(), 7);
}

TEST_F(ProcessTest, ArgumentsArriveVerbatimWithoutAShell) {
  const std::string out = dir_ + "/arg.txt";
  const std::string marker = dir_ + "/injected";
  const std::string nasty = "a b;touch " + marker + " | `touch " + marker + "` $(touch " + marker +
                            ") & * ? ~ > < 'q' \"dq\" \\ $HOME\nline2";
  ASSERT_EQ(plat::RunProgram({"/bin/sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", nasty, out}), 0);
  EXPECT_EQ(ReadAll(out), nasty);
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(ProcessTest, StartFailuresAreReportedCleanly) {
  const std::string plain = dir_ + "/not_executable";
  std::ofstream(plain) << "data";
  ::chmod(plain.c_str(), 0644);
  struct Case {
    std::vector<std::string> argv;
    plat::StartOptions options;
    const char* errorPart;
  };
  const Case cases[] = {
      {{}, {}, "Kein Programm"},
      {{""}, {}, "Kein Programm"},
      {{dir_ + "/missing"}, {}, "nicht gefunden"},
      {{"qk-no-such-program-on-path"}, {}, "nicht gefunden"},
      {{plain}, {}, "kann nicht gestartet werden"},
      {{"/bin/true"}, {dir_ + "/no/such/folder", false}, "Arbeitsordner"},
      {{"/bin/echo", std::string("a\0b", 3)}, {}, "Nullzeichen"},
  };
  for (const Case& c : cases) {
    plat::Process p;
    EXPECT_FALSE(p.Start(c.argv, c.options)) << (c.argv.empty() ? "(empty)" : c.argv[0]);
    EXPECT_FALSE(p.Started());
    EXPECT_NE(p.Error().find(c.errorPart), std::string::npos) << p.Error();
    std::string error;
    EXPECT_EQ(plat::RunProgram(c.argv, c.options, 1000, &error), -1);
    EXPECT_EQ(error, p.Error());
  }
}

TEST_F(ProcessTest, WorkingFolder) {
  fs::create_directory(dir_ + "/work");
  plat::StartOptions options;
  options.workingFolder = dir_ + "/work";
  ASSERT_EQ(plat::RunProgram({"/bin/sh", "-c", "pwd -P > where.txt"}, options), 0);
  EXPECT_EQ(ReadAll(dir_ + "/work/where.txt"), fs::canonical(dir_ + "/work").string() + "\n");
}

TEST_F(ProcessTest, TimeOutStopsWaitingAndRunProgramEndsTheProgram) {
  plat::Process p;
  ASSERT_TRUE(p.Start({"/bin/sleep", "30"}));
  EXPECT_FALSE(p.Wait(50));
  EXPECT_TRUE(p.Running());
  p.Terminate();
  ASSERT_TRUE(p.Wait(5000));
  EXPECT_FALSE(p.Exited());
  EXPECT_EQ(p.Signal(), SIGTERM);

  std::string error;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(plat::RunProgram({"/bin/sleep", "30"}, {}, 100, &error), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "the program must not run to its end";
  EXPECT_NE(error.find("abgebrochen"), std::string::npos) << error;

  EXPECT_EQ(plat::RunProgram({"/bin/sh", "-c", "kill -9 $$"}, {}, 5000, &error), -1);
  EXPECT_NE(error.find("Signal 9"), std::string::npos) << error;
}

TEST_F(ProcessTest, NoDescriptorOfOursLeaksIntoTheChild) {
  const int fd = ::open("/dev/null", O_RDONLY);  // deliberately without O_CLOEXEC
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::dup2(fd, 57), 57);
  ::close(fd);
  EXPECT_EQ(plat::RunProgram({"/bin/sh", "-c", "test -e /proc/self/fd/57"}), 1);
  ::close(57);
}

TEST_F(ProcessTest, ProgramsThatNobodyWaitsForAreReaped) {
  pid_t detachedPid = -1;
  {
    plat::Process p;
    ASSERT_TRUE(p.Start({"/bin/sleep", "0.2"}));
    detachedPid = p.Pid();
  }  // destroyed while running: left to run, reaped later
  EXPECT_EQ(::kill(detachedPid, 0), 0) << "the destructor must not stop the program";
  EXPECT_TRUE(Eventually([&] { return ::kill(detachedPid, 0) != 0 && errno == ESRCH; }))
      << "the ended program must not stay a zombie";

  const std::string out = dir_ + "/detached.txt";
  ASSERT_TRUE(plat::StartDetached(
      {"/bin/sh", "-c", "cut -d' ' -f6 /proc/$$/stat > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"", "sh", out}));
  ASSERT_TRUE(Eventually([&] { return fs::exists(out); }));
  const std::string sid = ReadAll(out);
  ASSERT_FALSE(sid.empty());
  EXPECT_NE(std::atoi(sid.c_str()), ::getsid(0)) << "own session";
}

TEST_F(ProcessTest, PathLookupSkipsTheCurrentFolder) {
  fs::create_directory(dir_ + "/bin");
  WriteScript(dir_ + "/bin/qk-tool", "exit 0\n");
  WriteScript(dir_ + "/qk-planted", "exit 0\n");
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  ::setenv("PATH", (":.:bin:" + dir_ + "/bin").c_str(), 1);
  EXPECT_EQ(plat::FindProgramOnPath("qk-tool"), dir_ + "/bin/qk-tool");
  EXPECT_EQ(plat::FindProgramOnPath("qk-planted"), "") << "empty and relative PATH entries mean the current folder";
  plat::Process p;
  EXPECT_FALSE(p.Start({"qk-planted"}));
  fs::current_path(cwd);
  EXPECT_EQ(plat::FindProgramOnPath(dir_ + "/bin/qk-tool"), dir_ + "/bin/qk-tool");
  EXPECT_EQ(plat::FindProgramOnPath(dir_ + "/bin"), "");
}

TEST_F(ProcessTest, ProgramPathFromSettings) {
  fs::create_directories(dir_ + "/Zarv");
  WriteScript(dir_ + "/Zarv/ZarvDIAG", "exit 0\n");
  WriteScript(dir_ + "/Zarv/Tool.exe", "exit 0\n");
  std::string windows = dir_ + "/ZARV/zarvdiag.exe";
  for (char& c : windows) {
    if (c == '/') c = '\\';
  }
  EXPECT_EQ(plat::ResolveProgramPath(windows), dir_ + "/Zarv/ZarvDIAG");
  EXPECT_EQ(plat::ResolveProgramPath(" " + dir_ + "/zarv/TOOL.EXE "), dir_ + "/Zarv/Tool.exe");
  EXPECT_EQ(plat::ResolveProgramPath(dir_ + "/Zarv/Missing.exe"), dir_ + "/Zarv/Missing.exe");
}

// A stand-in for xdg-open that records its arguments and answers with a given code.
class DesktopOpenTest : public ProcessTest {
 protected:
  void SetUp() override {
    ProcessTest::SetUp();
    fs::create_directory(dir_ + "/bin");
    record_ = dir_ + "/opened.txt";
    ::setenv("PATH", (dir_ + "/bin").c_str(), 1);
  }
  void FakeOpener(int code) {
    WriteScript(dir_ + "/bin/xdg-open", "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + record_ +
                                            "\"; done\nexit " + std::to_string(code) + "\n");
  }
  std::string record_;
};

TEST_F(DesktopOpenTest, OpensFilesAndAddresses) {
  FakeOpener(0);
  std::ofstream(dir_ + "/-bericht.rtf") << "x";
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  std::string error;
  EXPECT_TRUE(plat::OpenWithDesktop("-bericht.rtf", &error, 5000)) << error;
  fs::current_path(cwd);
  EXPECT_TRUE(plat::OpenWithDesktop("https://example.invalid/a?b=c&d", &error, 5000)) << error;
  EXPECT_EQ(ReadAll(record_), fs::canonical(dir_).string() + "/-bericht.rtf\nhttps://example.invalid/a?b=c&d\n");
}

TEST_F(DesktopOpenTest, Failures) {
  std::string error;
  FakeOpener(0);
  EXPECT_FALSE(plat::OpenWithDesktop(dir_ + "/missing.pdf", &error));
  EXPECT_NE(error.find("nicht gefunden"), std::string::npos) << error;
  EXPECT_FALSE(plat::OpenWithDesktop("  ", &error));

  FakeOpener(3);
  std::ofstream(dir_ + "/a.pdf") << "x";
  EXPECT_FALSE(plat::OpenWithDesktop(dir_ + "/a.pdf", &error, 5000));
  EXPECT_NE(error.find("Code 3"), std::string::npos) << error;

  fs::remove(dir_ + "/bin/xdg-open");
  EXPECT_FALSE(plat::OpenWithDesktop(dir_ + "/a.pdf", &error));
  EXPECT_NE(error.find("xdg-open"), std::string::npos) << error;
}

}  // namespace
