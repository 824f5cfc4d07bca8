/*
 * Checks how the folder for the service sockets is chosen, created and restricted, which paths are
 * refused, and how service names and pids turn into file names and back. The folder setting is
 * shared by the whole process, so the tests that change it work below a TempSocketFolder and point
 * the setting back at it when done. They remove their own subfolders, because its destructor only
 * unlinks files. The key and file name tests convert strings and touch no folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "platform/dde/dde.h"
#include "platform/dde/socket_files.h"
#include "tests/platform/dde/dde_test_support.h"

using namespace plat::dde;

namespace {

// The mask keeps the permission bits with setuid, setgid and sticky and drops the file type. If
// lstat fails the result is 0, so a comparison with 0700 fails as well.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

}  // namespace

TEST(DdeFolder, CreatedPrivateAndWiderRightsNarrowed) {
  ddetest::TempSocketFolder base;
  const std::string fresh = base.Path() + "/fresh";
  SetSocketFolder(fresh);
  // This call creates the folder, so it has to come before the mode is read.
  EXPECT_EQ(SocketFolder(), fresh);
  EXPECT_EQ(ModeOf(fresh), 0700u);

  const std::string wide = base.Path() + "/wide";
  ASSERT_EQ(::mkdir(wide.c_str(), 0755), 0);
  // The umask can take bits away from mkdir's mode but not from chmod's, so this sets exactly
  // 0777.
  ASSERT_EQ(::chmod(wide.c_str(), 0777), 0);
  SetSocketFolder(wide + "/");
  // The trailing slash given above is dropped from the reported path.
  EXPECT_EQ(SocketFolder(), wide);
  EXPECT_EQ(ModeOf(wide), 0700u);
  ::rmdir(fresh.c_str());
  ::rmdir(wide.c_str());
  SetSocketFolder(base.Path());
}

TEST(DdeFolder, UnsafeFoldersAreRefused) {
  ddetest::TempSocketFolder base;
  const std::string target = base.Path() + "/target";
  const std::string link = base.Path() + "/link";
  const std::string file = base.Path() + "/file";
  ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);

  // The link leads to a folder that is private and would do by itself, so being a link is the
  // reason for refusal.
  std::vector<std::string> unsafe = {link, file, "relative/folder", base.Path() + "/missing/below"};
  const std::string foreign = base.Path() + "/foreign";
  ASSERT_EQ(::mkdir(foreign.c_str(), 0700), 0);
  // Giving a folder to another owner normally takes root, so other users run without this case.
  if (::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0) unsafe.push_back(foreign);

  for (const std::string& bad : unsafe) {
    SetSocketFolder(bad);
    // Setting a bad folder does not throw; the check happens when the folder is asked for.
    // Register and Connect report the same problem as null with an error text.
    EXPECT_THROW(SocketFolder(), std::runtime_error) << bad;
    {
      ddetest::NullHandler handler;
      std::string error;
      EXPECT_EQ(Server::Register("QUARN_SERV", handler, &error), nullptr) << bad;
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(Conversation::Connect("QUARN_SERV", "T", 100, &error), nullptr) << bad;
    }
  }
  ::unlink(link.c_str());
  ::unlink(file.c_str());
  ::rmdir(target.c_str());
  ::rmdir(foreign.c_str());
  SetSocketFolder(base.Path());
}

TEST(DdeFolder, EnvironmentVariableNamesTheFolderWhenNoneIsSet) {
  ddetest::TempSocketFolder base;
  const std::string viaEnv = base.Path() + "/env";
  // Clears the folder that base has set, which would otherwise take precedence over the variable.
  SetSocketFolder("");
  ASSERT_EQ(::setenv(kFolderEnvironmentVariable, viaEnv.c_str(), 1), 0);
  EXPECT_EQ(SocketFolder(), viaEnv);
  ::unsetenv(kFolderEnvironmentVariable);
  ::rmdir(viaEnv.c_str());
  SetSocketFolder(base.Path());
}

// Dots are escaped because they separate key, pid and suffix in a socket file name, and slashes
// because they would lead out of the folder: "../x" becomes "%2E%2E%2FX". Both "Ä" and "ä" give
// "%C3%84", the UTF-8 bytes of the capital.
TEST(DdeFolder, ServiceKeysIgnoreCaseAndKeepNamesSafe) {
  struct Case {
    const char* service;
    const char* key;
  } cases[] = {
      {"QUARN_SERV", "QUARN_SERV"},
      {"quarn_serv", "QUARN_SERV"},
      {"a-b", "A-B"},
      {"../x", "%2E%2E%2FX"},
      {"a.1.sock", "A%2E1%2ESOCK"},
      {"Ä", "%C3%84"},
      {"ä", "%C3%84"},
  };
  for (const Case& c : cases) EXPECT_EQ(ServiceFileKey(c.service), c.key) << c.service;
}

TEST(DdeFolder, SocketFileNamesParseBack) {
  using namespace plat::dde::detail;
  std::string key;
  pid_t pid = 0;
  // Starts as true so that the EXPECT_FALSE below proves the parser wrote it.
  bool temp = true;
  ASSERT_TRUE(ParseSocketFileName(SocketFileName("QUARN_SERV", 1234, false), key, pid, temp));
  EXPECT_EQ(key, "QUARN_SERV");
  EXPECT_EQ(pid, 1234);
  EXPECT_FALSE(temp);
  ASSERT_TRUE(ParseSocketFileName(SocketFileName("A%2EB", 7, true), key, pid, temp));
  EXPECT_EQ(key, "A%2EB");
  EXPECT_TRUE(temp);
  // Covers a missing, non-numeric, zero and ten-digit pid, an empty key and a wrong suffix.
  // 1234567890 would still fit a 32-bit int, so it is not refused for overflow.
  for (const char* bad : {"QUARN_SERV.sock", "QUARN_SERV.12a.sock", "QUARN_SERV.0.sock", ".12.sock",
                          "x.1234567890.sock", "QUARN_SERV.12.txt", "", "."}) {
    EXPECT_FALSE(ParseSocketFileName(bad, key, pid, temp)) << bad;
  }
}
