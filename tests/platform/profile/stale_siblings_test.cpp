// Temporary siblings that interrupted writes left behind go at the next write of that file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/profile/files.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using StaleSiblings = plat_test::TempDirTest;

void Alt(const std::string& path, int sekunden) {
  const timeval t[2] = {{std::time(nullptr) - sekunden, 0}, {std::time(nullptr) - sekunden, 0}};
  ::utimes(path.c_str(), t);
}

TEST_F(StaleSiblings, NurEigeneAlteGeschwisterDerGeschriebenenDatei) {
  const std::string datei = Path("qk13384.INI");
  struct Fall {
    const char* name;
    int alter;  // [s]
    bool ordner;
    bool gesperrt;  // a writer (here: this test) holds its lock
    bool bleibt;
  } faelle[] = {
      {"qk13384.INI.tmpAb12Cd", 3600, false, false, false},  // an interrupted save
      {"qk13384.INI.tmpZz99Yy", 3600, true, false, false},   // a left-behind folder
      {"qk13384.INI.tmpXy34Zw", 5, false, true, true},       // a save still running elsewhere
      {"qk13384.INI.tmpTt56Uv", 5, false, false, false},     // the sibling of a killed writer
      {"qk13384.INI.tmpNe77Uu", 0, false, false, true},      // just made, not yet locked
      {"qk13384.INI.tmpZz88Oo", 5, true, false, true},       // a recent folder waits its time
      {"qk13384.INI.tmpkurz", 3600, false, false, true},     // not a sibling's name
      {"qk13384.INI.tmpAb12C-", 3600, false, false, true},
      {"anderes.INI.tmpAb12Cd", 3600, false, false, true},  // another file's sibling
  };
  std::vector<int> sperren;
  for (const Fall& f : faelle) {
    const std::string p = Path(f.name);
    if (f.ordner) {
      fs::create_directory(p);
      std::ofstream(p + "/teil") << "x";
    } else {
      std::ofstream(p) << "x";
    }
    if (f.gesperrt) {
      const int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      struct flock fl {};
      fl.l_type = F_WRLCK;
      fl.l_whence = SEEK_SET;
      ASSERT_EQ(0, ::fcntl(fd, F_OFD_SETLK, &fl));
      sperren.push_back(fd);
    }
    Alt(p, f.alter);
  }
  Write(datei, "[Global]\r\n");
  for (const Fall& f : faelle) EXPECT_EQ(f.bleibt, fs::exists(Path(f.name))) << f.name;
  EXPECT_EQ("[Global]\r\n", Read(datei));
  for (const int fd : sperren) ::close(fd);
}

}  // namespace
