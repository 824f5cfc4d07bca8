// Two processes changing the same settings file at once lose none of each other's keys.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/profile/settings_lock.h"
#include "temp_dir.h"

namespace {

using ConcurrentWriters = plat_test::TempDirTest;

TEST_F(ConcurrentWriters, KeinSchreibenGehtVerloren) {
  const std::string datei = Path("qk13384.INI");
  Write(datei, "[Global]\r\nSprache=\r\n");
  constexpr int kSchluessel = 100;
  auto schreibe = [&](const char* vorsilbe) {
    for (int i = 0; i < kSchluessel; ++i) {
      const std::string key = vorsilbe + std::to_string(i);
      if (!plat::WritePrivateProfileString("Global", key.c_str(), std::to_string(i).c_str(), datei)) return false;
    }
    return true;
  };
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) ::_exit(schreibe("b") ? 0 : 1);
  EXPECT_TRUE(schreibe("a"));
  int status = 0;
  ASSERT_EQ(kind, ::waitpid(kind, &status, 0));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  plat::FlushProfileCache();
  int fehlend = 0;
  for (const char* vorsilbe : {"a", "b"})
    for (int i = 0; i < kSchluessel; ++i)
      if (plat::GetPrivateProfileInt("Global", vorsilbe + std::to_string(i), -1, datei) != i) ++fehlend;
  EXPECT_EQ(0, fehlend);
  EXPECT_EQ(2u * kSchluessel + 1, plat::GetPrivateProfileKeys("Global", datei).size());
}

// Four processes writing into a settings file that none of them found: the first creates it under
// the lock, the others wait for it, and no key is lost.
TEST_F(ConcurrentWriters, AuchEineNeueDateiVerliertNichts) {
  const std::string datei = Path("neu.INI");
  constexpr int kSchluessel = 60;
  auto schreibe = [&](const std::string& vorsilbe) {
    for (int i = 0; i < kSchluessel; ++i) {
      const std::string key = vorsilbe + std::to_string(i);
      if (!plat::WritePrivateProfileString("Global", key.c_str(), std::to_string(i).c_str(), datei)) return false;
    }
    return true;
  };
  std::vector<pid_t> kinder;
  for (const char* vorsilbe : {"b", "c", "d"}) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) ::_exit(schreibe(vorsilbe) ? 0 : 1);
    kinder.push_back(kind);
  }
  EXPECT_TRUE(schreibe("a"));
  for (const pid_t kind : kinder) {
    int status = 0;
    ASSERT_EQ(kind, ::waitpid(kind, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  plat::FlushProfileCache();
  EXPECT_EQ(4u * kSchluessel, plat::GetPrivateProfileKeys("Global", datei).size());
}

// A lock another writer keeps is waited for, but only so long: then the write fails and the file
// stays as it was; it is never written without the lock.
TEST_F(ConcurrentWriters, GesperrteDateiWirdNichtOhneSperreBeschrieben) {
  const std::string datei = Path("qk13384.INI");
  Write(datei, "[Global]\r\nSprache=DE\r\n");
  const auto vorher = plat::SetProfileLockWait(std::chrono::milliseconds(200));
  // Another open file description's lock stands for another process.
  const int fremd = ::open(datei.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fremd, 0);
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  ASSERT_EQ(0, ::fcntl(fremd, F_OFD_SETLK, &fl));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(plat::WritePrivateProfileString("Global", "Sprache", "EN", datei));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << "the lock is waited for";
  EXPECT_EQ("[Global]\r\nSprache=DE\r\n", Read(datei));
  ::close(fremd);
  EXPECT_TRUE(plat::WritePrivateProfileString("Global", "Sprache", "EN", datei));
  plat::FlushProfileCache();
  EXPECT_EQ("EN", plat::GetPrivateProfileString("Global", "Sprache", "", datei));
  // Deleting from a file that is not there makes none.
  EXPECT_TRUE(plat::WritePrivateProfileString("Global", "Sprache", nullptr, Path("fehlt.INI")));
  EXPECT_FALSE(std::filesystem::exists(Path("fehlt.INI")));
  plat::SetProfileLockWait(vorher);
}

}  // namespace
