// Case-insensitive paths, atomic writes and the program's folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "temp_dir.h"

namespace {

using plat_test::TempDirTest;
namespace fs = std::filesystem;

TEST_F(TempDirTest, PathsResolveWithoutRegardToCase) {
  fs::create_directories(Path("Daten/Kamin"));
  Write(Path("Daten/Kamin/STOFF.DBF"), "x");
  const struct {
    std::string in;
    std::string expected;
  } cases[] = {
      {dir_ + "\\daten\\KAMIN\\stoff.dbf", Path("Daten/Kamin/STOFF.DBF")},
      {dir_ + "/Daten/Kamin/STOFF.DBF", Path("Daten/Kamin/STOFF.DBF")},
      {dir_ + "/DATEN/kamin", Path("Daten/Kamin")},
      // a file still to be made keeps its name; the folders above it are found
      {dir_ + "\\daten\\kamin\\Neu.dbf", Path("Daten/Kamin/Neu.dbf")},
      {dir_ + "/nothing/at/all.txt", dir_ + "/nothing/at/all.txt"},
      {dir_ + "//daten/./kamin", Path("Daten/./Kamin")},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::NormalizePath(c.in), c.expected) << c.in;
  EXPECT_EQ(plat::ResolvePathNoCase(dir_ + "/daten/kamin/Stoff.dbf"), Path("Daten/Kamin/STOFF.DBF"));
  EXPECT_EQ(plat::ResolvePathNoCase(""), "");
}

TEST_F(TempDirTest, RelativePathsResolveFromTheCurrentFolder) {
  fs::create_directories(Path("Tab"));
  Write(Path("Tab/Ort.dbf"), "x");
  const fs::path old = fs::current_path();
  fs::current_path(dir_);
  const std::string got = plat::NormalizePath("tab\\ORT.DBF");
  fs::current_path(old);
  EXPECT_EQ(got, "Tab/Ort.dbf");
}

TEST_F(TempDirTest, AtomicWriteReplacesAndKeepsPermissions) {
  const std::string f = Path("doc.qkd");
  std::string error;
  ASSERT_TRUE(plat::WriteFileAtomic(f, std::string("a\0b", 3), &error)) << error;
  EXPECT_EQ(Read(f), std::string("a\0b", 3));
  ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
  ASSERT_TRUE(plat::WriteFileAtomic(f, "second"));
  EXPECT_EQ(Read(f), "second");
  struct stat st;
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir_)) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "no temporary sibling may be left behind";
}

TEST_F(TempDirTest, AtomicWriteThroughASymlinkKeepsTheLink) {
  Write(Path("real.ini"), "old");
  fs::create_symlink(Path("real.ini"), Path("link.ini"));
  ASSERT_TRUE(plat::WriteFileAtomic(Path("link.ini"), "new"));
  EXPECT_TRUE(fs::is_symlink(Path("link.ini")));
  EXPECT_EQ(Read(Path("real.ini")), "new");
}

TEST_F(TempDirTest, AtomicWriteFailuresAreReported) {
  std::string error;
  EXPECT_FALSE(plat::WriteFileAtomic(Path("missing/x.txt"), "x", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  fs::create_directories(Path("adir"));
  EXPECT_FALSE(plat::WriteFileAtomic(Path("adir"), "x", &error));
  EXPECT_TRUE(fs::is_directory(Path("adir")));
}

TEST_F(TempDirTest, ReadFileRefusesWhatIsNoFile) {
  std::string content = "unchanged";
  EXPECT_FALSE(plat::ReadFile(Path("missing"), content));
  EXPECT_FALSE(plat::ReadFile(dir_, content));
  EXPECT_EQ(content, "unchanged");
  Write(Path("empty"), "");
  EXPECT_TRUE(plat::ReadFile(Path("empty"), content));
  EXPECT_EQ(content, "");
}

TEST(Folders, ProgramFolderIsTheExecutablesFolder) {
  const std::string exe = fs::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(plat::ProgramFolder(), exe.substr(0, exe.rfind('/')));
  plat::SetProgramFolder("/opt/quarn/");
  EXPECT_EQ(plat::ProgramFolder(), "/opt/quarn");
  plat::SetProgramFolder(exe.substr(0, exe.rfind('/')));
}

class PrivateTemp : public TempDirTest {
 protected:
  void TearDown() override {
    plat::SetPrivateTempFolder({});
    TempDirTest::TearDown();
  }
  static unsigned Mode(const std::string& p) {
    struct stat st;
    EXPECT_EQ(::lstat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
  }
};

TEST_F(PrivateTemp, CreatedPrivateUnderTmpdir) {
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  ::setenv("TMPDIR", (dir_ + "/").c_str(), 1);
  const std::string folder = plat::PrivateTempFolder();
  if (old)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_EQ(folder, dir_ + "/qk13384-" + std::to_string(::geteuid()));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(Mode(folder), 0700u);
  EXPECT_EQ(plat::PrivateTempFolder().find(dir_), std::string::npos) << "TMPDIR is read on every call";
}

TEST_F(PrivateTemp, OverrideIsCheckedToo) {
  const std::string p = Path("mine");
  plat::SetPrivateTempFolder(p);
  EXPECT_EQ(plat::PrivateTempFolder(), p);
  EXPECT_EQ(Mode(p), 0700u);
  // Readable by others but writable by nobody else: the mode is repaired.
  ASSERT_EQ(::chmod(p.c_str(), 0755), 0);
  EXPECT_EQ(plat::PrivateTempFolder(), p);
  EXPECT_EQ(Mode(p), 0700u);
}

TEST_F(PrivateTemp, RefusesUnsafeFolders) {
  fs::create_directories(Path("target"));
  fs::create_symlink(Path("target"), Path("link"));
  plat::SetPrivateTempFolder(Path("link"));
  EXPECT_THROW(plat::PrivateTempFolder(), std::runtime_error);

  fs::create_directories(Path("open"));
  ASSERT_EQ(::chmod(Path("open").c_str(), 0777), 0);
  plat::SetPrivateTempFolder(Path("open"));
  EXPECT_THROW(plat::PrivateTempFolder(), std::runtime_error);
  EXPECT_EQ(Mode(Path("open")), 0777u) << "a refused folder is left as it is";

  Write(Path("file"), "x");
  plat::SetPrivateTempFolder(Path("file"));
  EXPECT_THROW(plat::PrivateTempFolder(), std::runtime_error);

  plat::SetPrivateTempFolder(Path("no/parent"));
  EXPECT_THROW(plat::PrivateTempFolder(), std::runtime_error);

  if (::geteuid() == 0) {
    // As root a folder of another user can be made: it must be refused as well.
    fs::create_directories(Path("foreign"));
    ASSERT_EQ(::chown(Path("foreign").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(Path("foreign").c_str(), 0700), 0);
    plat::SetPrivateTempFolder(Path("foreign"));
    EXPECT_THROW(plat::PrivateTempFolder(), std::runtime_error);
  }
}

TEST_F(TempDirTest, UserConfigFolderFollowsXdg) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", Path("cfg").c_str(), 1);
  const std::string folder = plat::UserConfigFolder();
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(folder, Path("cfg") + "/quarn");
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace

namespace {

// Only a private folder named like a hidden temporary sibling is a staging folder (its entries go
// unsynced); every other folder, also one of that name that others may enter, gets its sync.
TEST_F(TempDirTest, OnlyPrivateHiddenTemporaryFoldersAreStagingFolders) {
  const struct {
    std::string name;
    fs::perms perms;
    bool staging;
  } cases[] = {
      {".bericht.pdf.tmpAb12Cd", fs::perms::owner_all, true},
      {".x.tmp000000", fs::perms::owner_all, true},
      {".bericht.pdf.tmpAb12Cd", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, false},
      {"bericht.pdf.tmpAb12Cd", fs::perms::owner_all, false},  // not hidden
      {".bericht.pdf.tmpAb12C", fs::perms::owner_all, false},  // five characters
      {".bericht.pdf.tmpAb-2Cd", fs::perms::owner_all, false},
      {".tmpAb12Cd", fs::perms::owner_all, false},  // no name before the suffix
      {"Ausgaben", fs::perms::owner_all, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ordner = Path(c.name);
    fs::create_directory(ordner);
    fs::permissions(ordner, c.perms);
    EXPECT_EQ(plat::IsPrivateStagingFolder(ordner), c.staging);
    // Writing into it works either way.
    Write(ordner + "/datei.txt", "Inhalt");
    EXPECT_EQ(Read(ordner + "/datei.txt"), "Inhalt");
    fs::remove_all(ordner);
  }
  // A file of that name is no folder; a missing folder is none either.
  Write(Path(".datei.tmpAb12Cd"), "x");
  EXPECT_FALSE(plat::IsPrivateStagingFolder(Path(".datei.tmpAb12Cd")));
  EXPECT_FALSE(plat::IsPrivateStagingFolder(Path(".fehlt.tmpAb12Cd")));
}

}  // namespace
