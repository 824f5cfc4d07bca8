// Temporary siblings that interrupted writes left behind go at the next write of that file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <fstream>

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
    bool bleibt;
  } faelle[] = {
      {"qk13384.INI.tmpAb12Cd", 3600, false, false},  // an interrupted save
      {"qk13384.INI.tmpZz99Yy", 3600, true, false},   // a left-behind folder
      {"qk13384.INI.tmpXy34Zw", 5, false, true},      // a save still running elsewhere
      {"qk13384.INI.tmpkurz", 3600, false, true},     // not a sibling's name
      {"qk13384.INI.tmpAb12C-", 3600, false, true},
      {"anderes.INI.tmpAb12Cd", 3600, false, true},  // another file's sibling
  };
  for (const Fall& f : faelle) {
    const std::string p = Path(f.name);
    if (f.ordner) {
      fs::create_directory(p);
      std::ofstream(p + "/teil") << "x";
    } else {
      std::ofstream(p) << "x";
    }
    Alt(p, f.alter);
  }
  Write(datei, "[Global]\r\n");
  for (const Fall& f : faelle) EXPECT_EQ(f.bleibt, fs::exists(Path(f.name))) << f.name;
  EXPECT_EQ("[Global]\r\n", Read(datei));
}

}  // namespace
