// Settings read under a snapshot: one state of each file for the snapshot's life, the process's own
// writes included; another program's change is seen after the snapshot ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "temp_dir.h"

namespace {

using plat_test::TempDirTest;

// Another program writes the file; its new time stamp lies a few seconds ahead, so the change
// is visible to the file-status check without waiting for the clock tick.
void SchreibtAnderesProgramm(const std::string& datei, const std::string& inhalt, int sekunden) {
  ASSERT_TRUE(plat::WriteFileAtomic(datei, inhalt));
  struct timespec zeiten[2];
  ::clock_gettime(CLOCK_REALTIME, &zeiten[0]);
  zeiten[0].tv_sec += sekunden;
  zeiten[1] = zeiten[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0);
}

TEST_F(TempDirTest, SnapshotKeepsOneStateOfTheSettings) {
  const std::string ini = Path("qk.ini");
  SchreibtAnderesProgramm(ini, "[Global]\nMaxDistance=.3\n", -10);
  plat::FlushProfileCache();
  {
    plat::ProfileSnapshot lauf;
    EXPECT_EQ(plat::GetPrivateProfileString("Global", "MaxDistance", "", ini), ".3");
    SchreibtAnderesProgramm(ini, "[Global]\nMaxDistance=.5\n", 10);
    EXPECT_EQ(plat::GetPrivateProfileString("Global", "MaxDistance", "", ini), ".3");
    {
      plat::ProfileSnapshot innen;  // a nested scope shares the outer state
      EXPECT_EQ(plat::GetPrivateProfileString("Global", "MaxDistance", "", ini), ".3");
    }
    EXPECT_EQ(plat::GetPrivateProfileString("Global", "MaxDistance", "", ini), ".3");
    // The process's own write reaches the file and is read back at once.
    ASSERT_TRUE(plat::WritePrivateProfileString("Global", "DinKorrektur", "0", ini));
    EXPECT_EQ(plat::GetPrivateProfileInt("Global", "DinKorrektur", 1, ini), 0);
    EXPECT_EQ(plat::GetPrivateProfileString("Global", "MaxDistance", "", ini), ".5");  // the write read the file anew
  }
  // Without a snapshot every read checks the file.
  SchreibtAnderesProgramm(ini, "[Global]\nMaxDistance=.7\n", 20);
  EXPECT_EQ(plat::GetPrivateProfileString("Global", "MaxDistance", "", ini), ".7");
  // The next snapshot starts from the file as it is then.
  plat::ProfileSnapshot naechster;
  SchreibtAnderesProgramm(ini, "[Global]\nMaxDistance=.9\n", 30);
  EXPECT_EQ(plat::GetPrivateProfileString("Global", "MaxDistance", "", ini), ".9");
}

}  // namespace
