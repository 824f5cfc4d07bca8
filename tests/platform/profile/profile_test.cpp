// Private profile files: the Windows reading rules and write-back that keeps the rest of the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/profile/profile.h"
#include "temp_dir.h"

namespace {

using plat_test::TempDirTest;

// The list test counts thirteen distinct keys in the first [Global], so a key line added here
// changes that number. The second header, [global], differs in case alone and makes sure that
// Later stays out of reach of a lookup in Global. Every line ends in CR LF, and blanks sit around
// names, values and headers so that trimming can be checked.
const char kSample[] =
    "; Einstellungen\r\n"
    "[Global]\r\n"
    "Name = Value with blanks  \r\n"
    "Quoted=\"  padded  \"\r\n"
    "Single='x'\r\n"
    "Half=\"abc\r\n"
    "Inner=a \"b\" c\r\n"
    "Empty=\r\n"
    "Dup=first\r\n"
    "dup=second\r\n"
    ";Commented=1\r\n"
    "  ; Indented=1\r\n"
    "NoEquals\r\n"
    "Inline=a ; not a comment\r\n"
    "Number= 42abc\r\n"
    "Neg=-7\r\n"
    "Huge=99999999999\r\n"
    "Eq=a=b\r\n"
    "\tTabbed\t=\tt\t\r\n"
    "[global]\r\n"
    "Later=1\r\n"
    "  [ Other ]  \r\n"
    "Name=other\r\n";

class ProfileRead : public TempDirTest {
 protected:
  // The base SetUp must run first: it creates the folder in dir_, and Path builds the file name
  // from that.
  void SetUp() override {
    TempDirTest::SetUp();
    file_ = Path("sample.ini");
    Write(file_, kSample);
  }
  std::string file_;
};

// The default "<def>" occurs nowhere in the sample, so a result shows whether the key was found.
// Empty must give "" and NoEquals must give "<def>": a line counts as a key once it has an equals
// sign, even with nothing after it.
TEST_F(ProfileRead, FollowsTheWindowsRules) {
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Global", "Name", "Value with blanks"},
      {"GLOBAL", "name", "Value with blanks"},  // sections and keys ignore case
      {"Global", "Quoted", "  padded  "},       // one pair of quotes removed, blanks inside kept
      {"Global", "Single", "x"},
      {"Global", "Half", "\"abc"},  // no closing quote: nothing removed
      {"Global", "Inner", "a \"b\" c"},
      {"Global", "Empty", ""},     // present but empty: not the default
      {"Global", "Dup", "first"},  // the first key wins
      {"Global", "Commented", "<def>"},
      {"Global", ";Commented", "<def>"},
      {"Global", "Indented", "<def>"},
      {"Global", "NoEquals", "<def>"},
      {"Global", "Inline", "a ; not a comment"},
      {"Global", "Eq", "a=b"},
      {"Global", "Tabbed", "t"},
      {"Global", "Later", "<def>"},  // only the first section of a name is read
      {"Other", "Name", "other"},
      {"Missing", "Name", "<def>"},
      {"Global", "Missing", "<def>"},
  };
  // The value begins after the first equals sign, so "Eq=a=b" gives "a=b". For "\tTabbed\t=\tt\t"
  // the tabs go on both sides of the key and of the value, which leaves "t".
  for (const auto& c : cases)
    EXPECT_EQ(plat::GetPrivateProfileString(c.section, c.key, "<def>", file_), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileRead, DefaultLosesTrailingBlanks) {
  // The trimming applies to the default as well as to values from the file: the two blanks at the
  // end go, while those around the # stay.
  EXPECT_EQ(plat::GetPrivateProfileString("Nope", "Nope", "768 # 0x0300  ", file_), "768 # 0x0300");
}

TEST_F(ProfileRead, IntegersLikeAtoi) {
  // Leading blanks are skipped and reading stops at the first character that is not a digit, so "
  // 42abc" gives 42.
  EXPECT_EQ(plat::GetPrivateProfileInt("Global", "Number", 5, file_), 42);
  EXPECT_EQ(plat::GetPrivateProfileInt("Global", "Neg", 5, file_), -7);
  // The default 5 stands for an absent key alone. A key that is there but holds no number gives 0,
  // and so does an empty value.
  EXPECT_EQ(plat::GetPrivateProfileInt("Global", "Name", 5, file_), 0);  // present, not numeric
  EXPECT_EQ(plat::GetPrivateProfileInt("Global", "Empty", 5, file_), 0);
  EXPECT_EQ(plat::GetPrivateProfileInt("Global", "Missing", 5, file_), 5);
  // 99999999999 does not fit into an int and ends at the largest one, 2147483647, instead of
  // wrapping round.
  EXPECT_EQ(plat::GetPrivateProfileInt("Global", "Huge", 5, file_), 2147483647);
}

TEST_F(ProfileRead, SectionAndKeyLists) {
  // Section names come in file order with the spelling of their first header, so the later
  // [global] adds no entry. The blanks around and inside "[ Other ]" are dropped.
  EXPECT_EQ(plat::GetPrivateProfileSectionNames(file_), (std::vector<std::string>{"Global", "Other"}));
  EXPECT_EQ(plat::GetPrivateProfileKeys("other", file_), (std::vector<std::string>{"Name"}));
  const auto keys = plat::GetPrivateProfileKeys("Global", file_);
  // Fourteen lines of the first section count as keys, and "dup" repeats "Dup", which leaves
  // thirteen. The check is fatal because front(), back() and keys[6] below need a filled list.
  ASSERT_EQ(keys.size(), 13u);
  EXPECT_EQ(keys.front(), "Name");
  EXPECT_EQ(keys[6], "Dup");  // the second "dup" is not listed again
  EXPECT_EQ(keys.back(), "Tabbed");
  EXPECT_TRUE(plat::GetPrivateProfileKeys("Missing", file_).empty());
}

// Reads and deletions on an absent file succeed without creating it; the first real value does
// create it, together with its section header.
TEST_F(TempDirTest, MissingFileGivesDefaultsAndIsCreatedOnWrite) {
  const std::string f = Path("new.ini");
  EXPECT_EQ(plat::GetPrivateProfileString("S", "k", "d", f), "d");
  EXPECT_EQ(plat::GetPrivateProfileInt("S", "k", 3, f), 3);
  EXPECT_TRUE(plat::GetPrivateProfileSectionNames(f).empty());
  EXPECT_TRUE(plat::WritePrivateProfileString("S", "k", nullptr, f));  // deleting: nothing to do
  EXPECT_TRUE(plat::WritePrivateProfileString("S", nullptr, nullptr, f));
  struct stat st;
  // stat must fail here: neither the reads nor the two deletions may leave an empty file behind.
  EXPECT_NE(::stat(f.c_str(), &st), 0);
  ASSERT_TRUE(plat::WritePrivateProfileString("S", "k", "v", f));
  // A new file has no line ends to follow, so it gets CR LF.
  EXPECT_EQ(Read(f), "[S]\r\nk=v\r\n");
  EXPECT_EQ(plat::GetPrivateProfileString("s", "K", "d", f), "v");
}

// Each write changes only what it must; the rest of the file stays byte for byte.
const char kOriginal[] =
    "; head comment\r\n"
    "\r\n"
    "[Global]\r\n"
    "  Grenzen = 1 \r\n"
    "; between\r\n"
    "Sprache=deutsch\r\n"
    "\r\n"
    "[Datenbank]\r\n"
    "Pfad=C:\\QUARN\\DATEN\r\n"
    "\r\n"
    "; trailing comment of Datenbank\r\n"
    "[Unknown Section]\r\n"
    "x=1\r\n"
    "[global]\r\n"
    "Grenzen=7\r\n";

// Each case makes one write to a fresh copy of kOriginal and compares the whole file, so a change
// to any other line shows up. A null value deletes the key, and a null key deletes the section.
// The expected texts also fix where a new key goes: in Global before the blank line that closes
// the section, in Datenbank after its trailing comment. Edits of a key touch the first [Global],
// while deleting the section removes both.
TEST_F(TempDirTest, WriteBackKeepsTheRestOfTheFile) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* expected;
  } cases[] = {
      {"GLOBAL", "grenzen", "2",  // replaced in place, the key keeps its spelling
       "; head comment\r\n\r\n[Global]\r\nGrenzen=2\r\n; between\r\nSprache=deutsch\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n"},
      {"Global", "Neu", "ja",  // appended after the last line of the section
       "; head comment\r\n\r\n[Global]\r\n  Grenzen = 1 \r\n; between\r\nSprache=deutsch\r\nNeu=ja\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n"},
      {"Datenbank", "Pfad_Kamin", "D:\\K",
       "; head comment\r\n\r\n[Global]\r\n  Grenzen = 1 \r\n; between\r\nSprache=deutsch\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\nPfad_Kamin=D:\\K\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n"},
      {"Global", "Sprache", nullptr,  // delete a key
       "; head comment\r\n\r\n[Global]\r\n  Grenzen = 1 \r\n; between\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n"},
      {"Datenbank", nullptr, nullptr,  // delete a section up to the next one
       "; head comment\r\n\r\n[Global]\r\n  Grenzen = 1 \r\n; between\r\nSprache=deutsch\r\n\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n"},
      {"Global", nullptr, nullptr,  // every section of that name goes
       "; head comment\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\n"
       "[Unknown Section]\r\nx=1\r\n"},
      {"Neue Sektion", "a", " b ",  // new section at the end; the value is written as given
       "; head comment\r\n\r\n[Global]\r\n  Grenzen = 1 \r\n; between\r\nSprache=deutsch\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n[Neue Sektion]\r\na= b \r\n"},
      {"Global", "Gone", nullptr, kOriginal},
      {"Gone", nullptr, nullptr, kOriginal},
  };
  const std::string f = Path("qk.ini");
  for (const auto& c : cases) {
    // The file is reset before every case, so no expectation depends on what an earlier case
    // wrote.
    Write(f, kOriginal);
    // Deleting a key or section that does not exist also counts as success; the last two cases
    // expect true and an unchanged file.
    EXPECT_TRUE(plat::WritePrivateProfileString(c.section, c.key, c.value, f));
    EXPECT_EQ(Read(f), c.expected) << c.section << "/" << (c.key ? c.key : "(null)");
  }
  Write(f, kOriginal);
  ASSERT_TRUE(plat::WritePrivateProfileString("Neue Sektion", "a", " b ", f));
  // The blanks are on disk as "a= b ", but reading trims them. Surrounding blanks therefore do not
  // survive a round trip unless the value is quoted.
  EXPECT_EQ(plat::GetPrivateProfileString("Neue Sektion", "a", "", f), "b");
}

// Passes several pairs for one section in a single call, where existing keys are replaced in place
// and new ones are appended in the order given. The call works as a whole: if one pair is refused
// or the file cannot be replaced, none of the pairs may show up on disk.
TEST_F(TempDirTest, SeveralKeysOfASectionChangeInOneWrite) {
  using Werte = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* name;
    const char* section;
    Werte werte;
    const char* expected;
  } cases[] = {
      {"one replaced, one appended", "Global", Werte{{"grenzen", "2"}, {"Neu", "ja"}},
       "; head comment\r\n\r\n[Global]\r\nGrenzen=2\r\n; between\r\nSprache=deutsch\r\nNeu=ja\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n"},
      {"a new section with both keys", "Layout", Werte{{"xOffset", "5000"}, {"yOffset", "7000"}},
       "; head comment\r\n\r\n[Global]\r\n  Grenzen = 1 \r\n; between\r\nSprache=deutsch\r\n\r\n"
       "[Datenbank]\r\nPfad=C:\\QUARN\\DATEN\r\n\r\n; trailing comment of Datenbank\r\n"
       "[Unknown Section]\r\nx=1\r\n[global]\r\nGrenzen=7\r\n[Layout]\r\nxOffset=5000\r\nyOffset=7000\r\n"},
      {"nothing changes", "Global", Werte{{"Sprache", "deutsch"}}, kOriginal},
  };
  const std::string f = Path("mehr.ini");
  for (const auto& c : cases) {
    Write(f, kOriginal);
    EXPECT_TRUE(plat::WritePrivateProfileStrings(c.section, c.werte, f)) << c.name;
    EXPECT_EQ(Read(f), c.expected) << c.name;
  }
  // A name that would break the file: nothing is written, not even the good key before it.
  Write(f, kOriginal);
  // The bad pair comes second on purpose. A key "a=b" would be read back as key "a" with the value
  // "b=1", so the names have to be checked before anything is written.
  EXPECT_FALSE(plat::WritePrivateProfileStrings("Global", Werte{{"Neu", "ja"}, {"a=b", "1"}}, f));
  EXPECT_EQ(Read(f), kOriginal);
  // A file that cannot be replaced keeps both values.
  Write(f, kOriginal);
  ::chmod(Path("").c_str(), 0500);
  // The folder is read-only just for this call. The result is kept in a variable so that the
  // folder's rights are back before a check can fail or the file is read.
  const bool geschrieben = plat::WritePrivateProfileStrings("Global", Werte{{"Grenzen", "3"}, {"Neu", "ja"}}, f);
  ::chmod(Path("").c_str(), 0700);
  // Root can write into the folder whatever its mode says, so the refusal can be expected from
  // other users only.
  if (::geteuid() != 0) {
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(Read(f), kOriginal);
  }
}

// A write that replaces the file with a newly made one gives it another inode number. The same
// number before and after shows that writing the value already stored did not replace the file.
TEST_F(TempDirTest, UnchangedValueLeavesTheFileAlone) {
  const std::string f = Path("same.ini");
  Write(f, kOriginal);
  struct stat before, after;
  ASSERT_EQ(::stat(f.c_str(), &before), 0);
  EXPECT_TRUE(plat::WritePrivateProfileString("Global", "Sprache", "deutsch", f));
  ASSERT_EQ(::stat(f.c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
}

// The last line has no line end, and each write starts from that same state. Something added
// behind it must first close the line, or "x=1" and "y=2" would run together. Replacing the value
// of the last line adds nothing: the result is "[A]\r\nx=3", still without an end.
TEST_F(TempDirTest, FileWithoutFinalLineEnd) {
  const std::string f = Path("noeol.ini");
  Write(f, "[A]\r\nx=1");
  EXPECT_EQ(plat::GetPrivateProfileString("A", "x", "", f), "1");
  ASSERT_TRUE(plat::WritePrivateProfileString("A", "y", "2", f));
  EXPECT_EQ(Read(f), "[A]\r\nx=1\r\ny=2\r\n");
  Write(f, "[A]\r\nx=1");
  ASSERT_TRUE(plat::WritePrivateProfileString("A", "x", "3", f));
  EXPECT_EQ(Read(f), "[A]\r\nx=3");
  Write(f, "[A]\r\nx=1");
  ASSERT_TRUE(plat::WritePrivateProfileString("B", "y", "2", f));
  EXPECT_EQ(Read(f), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
}

// New lines take the line end the file already uses. Both an appended key and a whole new section
// must come out with a bare LF, and "x = 1" keeps its blanks because it is not the line being
// changed.
TEST_F(TempDirTest, LfOnlyFileIsReadAndKeepsItsLineEnds) {
  const std::string f = Path("lf.ini");
  Write(f, "[A]\nx = 1\n[B]\ny=2\n");
  EXPECT_EQ(plat::GetPrivateProfileString("a", "X", "", f), "1");
  EXPECT_EQ(plat::GetPrivateProfileString("B", "y", "", f), "2");
  ASSERT_TRUE(plat::WritePrivateProfileString("A", "z", "3", f));
  ASSERT_TRUE(plat::WritePrivateProfileString("C", "w", "4", f));
  EXPECT_EQ(Read(f), "[A]\nx = 1\nz=3\n[B]\ny=2\n[C]\nw=4\n");
}

TEST_F(TempDirTest, Windows1252OnDiskUtf8Accepted) {
  const std::string f1252 = Path("ansi.ini");
  // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
  // and the "e" of "Straße" is one.
  Write(f1252,
        "[Anschrift]\r\nName=M\xFCller\r\n[Stra\xDF"
        "e]\r\nOrt=K\xF6ln\r\n");
  // Callers pass and receive UTF-8 whatever the encoding on disk: byte FC comes back as the two
  // bytes of "ü".
  EXPECT_EQ(plat::GetPrivateProfileString("Anschrift", "Name", "", f1252), "Müller");
  // The letters around the ß differ in case between the call and the file, and the section must
  // still match.
  EXPECT_EQ(plat::GetPrivateProfileString("STRAßE", "ort", "", f1252), "Köln");
  ASSERT_TRUE(plat::WritePrivateProfileString("Anschrift", "Vorname", "Jörg €", f1252));
  // The new value is converted to the file's encoding, so "ö" becomes F6 and "€" becomes 80. The
  // bytes already there stay as they were.
  EXPECT_EQ(Read(f1252),
            "[Anschrift]\r\nName=M\xFCller\r\nVorname=J\xF6rg \x80\r\n[Stra\xDF"
            "e]\r\nOrt=K\xF6ln\r\n");

  // A file that is valid UTF-8 is read as UTF-8 and stays UTF-8 when written to.
  const std::string fUtf8 = Path("utf8.ini");
  // The file opens with a UTF-8 byte order mark directly before the first header. It must not hide
  // that section from the reader, and it must still be in front after the write.
  Write(fUtf8, "\xEF\xBB\xBF[Anschrift]\nName=Müller\n");
  EXPECT_EQ(plat::GetPrivateProfileString("anschrift", "name", "", fUtf8), "Müller");
  ASSERT_TRUE(plat::WritePrivateProfileString("ANSCHRIFT", "Ort", "Köln", fUtf8));
  EXPECT_EQ(Read(fUtf8), "\xEF\xBB\xBF[Anschrift]\nName=Müller\nOrt=Köln\n");
}

// Each refused name would read back as something else. "A]" closes the header early, a line feed
// splits it, "k=1" moves the equals sign, "[B]" looks like a header and ";k" like a comment. An
// empty key has no name to find again.
TEST_F(TempDirTest, NamesThatWouldBreakTheFileAreRefused) {
  const std::string f = Path("bad.ini");
  Write(f, "[A]\r\nx=1\r\n");
  EXPECT_FALSE(plat::WritePrivateProfileString("A]", "k", "v", f));
  EXPECT_FALSE(plat::WritePrivateProfileString("A\nB", "k", "v", f));
  EXPECT_FALSE(plat::WritePrivateProfileString("A", "k=1", "v", f));
  EXPECT_FALSE(plat::WritePrivateProfileString("A", "", "v", f));
  EXPECT_FALSE(plat::WritePrivateProfileString("A", "[B]", "v", f));
  EXPECT_FALSE(plat::WritePrivateProfileString("A", ";k", "v", f));
  // A line break inside a value cannot forge another key.
  ASSERT_TRUE(plat::WritePrivateProfileString("A", "k", "v\r\n[B]\r\nevil=1", f));
  // Values are not refused but flattened: CR and LF each become one blank, so every break leaves
  // two blanks and "[B]" stays inside the value of k.
  EXPECT_EQ(plat::GetPrivateProfileString("B", "evil", "none", f), "none");
  EXPECT_EQ(plat::GetPrivateProfileString("A", "k", "", f), "v  [B]  evil=1");
  EXPECT_EQ(Read(f), "[A]\r\nx=1\r\nk=v  [B]  evil=1\r\n");
}

TEST_F(TempDirTest, FailedWritesReportFalseAndKeepTheFile) {
  // Folders that do not exist are not created for the file; the write just reports false.
  EXPECT_FALSE(plat::WritePrivateProfileString("A", "k", "v", Path("no/such/folder/x.ini")));
  // Root can read the file even with mode 0, so the rest of the test has nothing to show there.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  const std::string f = Path("locked.ini");
  Write(f, "[A]\r\nx=1\r\n");
  // The folder itself stays writable, so the file could still be replaced. The refusal has to come
  // from the failed read: taking an unreadable file for an empty one would lose its other keys.
  ASSERT_EQ(::chmod(f.c_str(), 0), 0);
  EXPECT_FALSE(plat::WritePrivateProfileString("A", "x", "2", f));  // unreadable: never overwritten
  // Read below needs the rights back.
  ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
  EXPECT_EQ(Read(f), "[A]\r\nx=1\r\n");
}

// Every lookup after the first follows a change made without the profile functions, and must
// answer from the file as it is now and not from what was read before.
TEST_F(TempDirTest, CacheNoticesOutsideChanges) {
  const std::string f = Path("cache.ini");
  Write(f, "[A]\r\nx=1\r\n");
  EXPECT_EQ(plat::GetPrivateProfileString("A", "x", "", f), "1");
  // Same size, rewritten in place within the same clock tick.
  {
    // "r+b" opens the file without emptying or replacing it, so its inode and length stay the
    // same. With the time stamp possibly equal too, those three alone would not reveal the change.
    FILE* fp = std::fopen(f.c_str(), "r+b");
    ASSERT_NE(fp, nullptr);
    std::fputs("[A]\r\nx=2\r\n", fp);
    std::fclose(fp);
  }
  EXPECT_EQ(plat::GetPrivateProfileString("A", "x", "", f), "2");
  Write(f, "[A]\r\nx=345\r\n");
  EXPECT_EQ(plat::GetPrivateProfileString("A", "x", "", f), "345");
  ASSERT_EQ(::unlink(f.c_str()), 0);
  // Once the file is deleted, the default must come back and not the last known value.
  EXPECT_EQ(plat::GetPrivateProfileString("A", "x", "gone", f), "gone");
}

// The short functions take no path and work on the file named by SetProfileFile, which need not
// exist yet: the first read gives the default, and the first write creates the file.
TEST_F(TempDirTest, ProgramSettingsFile) {
  const std::string f = Path("QK13384.INI");
  plat::SetProfileFile(f);
  EXPECT_EQ(plat::GetProfileFile(), f);
  EXPECT_EQ(plat::GetProfileInt("Global", "Grenzen", 0), 0);
  ASSERT_TRUE(plat::WriteProfileInt("Global", "Grenzen", -2));
  ASSERT_TRUE(plat::WriteProfileString("Global", "Sprache", "english"));
  EXPECT_EQ(plat::GetProfileInt("GLOBAL", "grenzen", 0), -2);
  EXPECT_EQ(plat::GetProfileString("Global", "Sprache", ""), "english");
  // A null value deletes the key here too, which leaves Grenzen as the only line of the section.
  ASSERT_TRUE(plat::WriteProfileString("Global", "Sprache", nullptr));
  EXPECT_EQ(Read(f), "[Global]\r\nGrenzen=-2\r\n");
  // The chosen file holds for the whole process, so the empty path is needed to return to the
  // default in the program folder and not leave later tests with a file that TearDown deletes.
  plat::SetProfileFile({});
  EXPECT_EQ(plat::GetProfileFile(), plat::ProgramFolder() + "/test_platform_profile.INI");
}

TEST_F(TempDirTest, ArbitraryBytesDoNotBreakTheReader) {
  const std::string f = Path("junk.ini");
  std::string junk;
  // 7919 is odd, so each run of 256 steps yields every byte value once. The 2000 bytes thus hold
  // NULs, line ends and brackets, each at least seven times.
  for (int i = 0; i < 2000; ++i) junk += static_cast<char>((i * 7919) % 256);
  // The length is spelled out because the text contains a NUL and would otherwise end there.
  // Eleven covers the ten characters and the closing NUL of the literal.
  junk.append("\n[X]\n\0k=v\n", 11);
  Write(f, junk);
  EXPECT_EQ(plat::GetPrivateProfileString("X", "nothing", "d", f), "d");
  // Writing must work too: the section X behind the junk is found and takes a key that can be read
  // back.
  EXPECT_TRUE(plat::WritePrivateProfileString("X", "k2", "v2", f));
  EXPECT_EQ(plat::GetPrivateProfileString("X", "k2", "d", f), "v2");
}

}  // namespace
