// A program folder this user may not write: settings writes go to the user's configuration
// folder and are read back from there; the program folder's file stays as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/profile/profile.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ReadOnlyOverlay = plat_test::TempDirTest;

constexpr uid_t kNobody = 65534;

TEST_F(ReadOnlyOverlay, SchreibenGehtInDenBenutzerordner) {
  const std::string prog = Path("prog"), config = Path("config");
  fs::create_directories(prog);
  fs::create_directories(config);
  const std::string ini = prog + "/qk13384.INI";
  Write(ini, "[Global]\r\nSprache=deutsch.lng\r\nLstPrj=alt.JX1\r\n");
  ::chmod(prog.c_str(), 0555);
  ::chmod(config.c_str(), 0777);
  ::chmod(dir_.c_str(), 0755);

  // Root may write anywhere: the check then runs as another user.
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    plat::SetProgramFolder(prog);
    plat::FlushProfileCache();
    int fehler = 0;
    if (!plat::WritePrivateProfileString("Global", "LstPrj", "neu.JX1", ini)) fehler |= 4;
    if (plat::GetPrivateProfileString("Global", "LstPrj", "", ini) != "neu.JX1") fehler |= 8;
    // Keys the program did not write still come from the program folder.
    if (plat::GetPrivateProfileString("Global", "Sprache", "", ini) != "deutsch.lng") fehler |= 16;
    if (plat::GetPrivateProfileString("Global", "Fehlt", "vorgabe", ini) != "vorgabe") fehler |= 32;
    ::_exit(fehler);
  }
  int status = 0;
  ASSERT_EQ(kind, ::waitpid(kind, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  ::chmod(prog.c_str(), 0755);
  EXPECT_EQ("[Global]\r\nSprache=deutsch.lng\r\nLstPrj=alt.JX1\r\n", Read(ini));
  EXPECT_EQ("[Global]\r\nLstPrj=neu.JX1\r\n", Read(config + "/quarn/qk13384.INI"));
}

TEST_F(ReadOnlyOverlay, BeschreibbarerProgrammordnerAendertNichts) {
  const std::string prog = Path("prog"), config = Path("config");
  fs::create_directories(prog);
  fs::create_directories(config);
  const std::string ini = prog + "/qk13384.INI";
  Write(ini, "[Global]\r\nLstPrj=alt.JX1\r\n");
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  plat::SetProgramFolder(prog);
  plat::FlushProfileCache();
  EXPECT_TRUE(plat::WritePrivateProfileString("Global", "LstPrj", "neu.JX1", ini));
  EXPECT_EQ("[Global]\r\nLstPrj=neu.JX1\r\n", Read(ini));
  EXPECT_FALSE(fs::exists(config + "/quarn/qk13384.INI"));
  ::unsetenv("XDG_CONFIG_HOME");
  plat::SetProgramFolder("");
}

}  // namespace
