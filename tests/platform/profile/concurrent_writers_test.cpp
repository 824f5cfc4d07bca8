// Two processes changing the same settings file at once lose none of each other's keys.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/profile/profile.h"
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

}  // namespace
