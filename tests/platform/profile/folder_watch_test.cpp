// The folder watch: every kind of change in a watched folder is seen once, a quiet folder answers
// no change, and a watch that cannot see (no such folder, the folder removed) answers "changed"
// every time rather than missing a change.
#include "platform/profile/folder_watch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using FolderWatchTest = plat_test::TempDirTest;

// Appends one byte in place, keeping the file's size class and its folder entry.
void SchreibeAnOrt(const std::string& pfad) {
  const int fd = ::open(pfad.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "x", 1, 0), 1);
  ::close(fd);
}

TEST_F(FolderWatchTest, EachKindOfChangeIsSeenOnce) {
  Write(Path("a.dbf"), "alt");
  Write(Path("b.dbf"), "alt");
  struct Fall {
    const char* name;
    std::function<void()> aendere;
  } faelle[] = {
      {"written in place", [&] { SchreibeAnOrt(Path("a.dbf")); }},
      {"replaced by a rename", [&] { Write(Path("a.dbf"), "neu"); }},
      {"created", [&] { Write(Path("c.dbf"), "neu"); }},
      {"removed", [&] { fs::remove(Path("c.dbf")); }},
      {"renamed", [&] { fs::rename(Path("b.dbf"), Path("d.dbf")); }},
  };
  plat::FolderWatch wache({dir_});
  ASSERT_TRUE(wache.Watching());
  EXPECT_TRUE(wache.Changed());  // the first question: nothing was looked at yet
  EXPECT_FALSE(wache.Changed());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.aendere();
    EXPECT_TRUE(wache.Changed());
    EXPECT_FALSE(wache.Changed());  // seen once; a quiet folder answers no change
  }
  // Reading changes nothing.
  EXPECT_EQ(Read(Path("a.dbf")), "neu");
  EXPECT_FALSE(wache.Changed());
}

TEST_F(FolderWatchTest, SecondFolderIsWatchedToo) {
  fs::create_directories(Path("zwei"));
  plat::FolderWatch wache({dir_, Path("zwei")});
  ASSERT_TRUE(wache.Watching());
  EXPECT_TRUE(wache.Changed());
  EXPECT_FALSE(wache.Changed());
  Write(Path("zwei/x.dbf"), "neu");
  EXPECT_TRUE(wache.Changed());
  EXPECT_FALSE(wache.Changed());
}

TEST_F(FolderWatchTest, WatchThatCannotSeeAnswersChangedEveryTime) {
  plat::FolderWatch fehlt({Path("gibt-es-nicht")});
  EXPECT_FALSE(fehlt.Watching());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(fehlt.Changed()) << i;

  fs::create_directories(Path("weg"));
  plat::FolderWatch wache({Path("weg")});
  ASSERT_TRUE(wache.Watching());
  EXPECT_TRUE(wache.Changed());
  EXPECT_FALSE(wache.Changed());
  // The folder goes and comes back under the same name: the watch saw it go and from then on
  // cannot tell, so it answers "changed".
  fs::remove(Path("weg"));
  fs::create_directories(Path("weg"));
  EXPECT_TRUE(wache.Changed());
  EXPECT_FALSE(wache.Watching());
  Write(Path("weg/neu.dbf"), "neu");
  EXPECT_TRUE(wache.Changed());
  EXPECT_TRUE(wache.Changed());
}

}  // namespace
