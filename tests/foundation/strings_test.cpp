/*
 * Checks the numbered program texts: lookup in the built-in tables, replacement by a language
 * file, the table parser and the formatting of texts with arguments. A loaded language file
 * changes what later lookups return for the whole process, so the fixture resets it around each of
 * its tests. Files under test are written byte for byte into a temporary folder, then loaded and
 * read back through the lookups. The formatting test needs no files and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "test_support.h"

namespace {

class StringsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = qktest::NewTempDir("s");
    // Starts from the built-in texts even if a test outside this fixture has loaded a language
    // file.
    ResetLanguage();
  }
  void TearDown() override {
    ResetLanguage();
    // With an error code, remove_all reports a failed cleanup there instead of throwing a
    // filesystem error.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    // Binary mode keeps line ends and single bytes such as 0xDC unchanged. The temporary stream
    // closes at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(StringsTest, BuiltInTextsByNumber) {
  EXPECT_EQ(LoadString(40), "F1 = Hilfe");
  EXPECT_EQ(LoadString(90), "(Wert wird vom Programm gesetzt)");
  EXPECT_EQ(LoadString(39), "Fehler beim Umrechnen von %0xd nach %0xd !");
  EXPECT_EQ(LoadString(124), "min. Einstelldruck:\t\tWert von %.1f bis %.1f");  // escapes undone
  EXPECT_EQ(LoadString(0), "");
  EXPECT_EQ(LoadString(4000000000u), "");
}

TEST_F(StringsTest, ATextWithItsFallbackComesFromTheTablesWhenTheyHaveIt) {
  struct Fall {
    unsigned id;
    const char* fallback;
    const char* erwartet;
  } faelle[] = {
      {40, "Hilfe", "F1 = Hilfe"},                      // the table's text wins
      {0, "Ersatz", "Ersatz"},                          // no number 0
      {4000000000u, "Wärmetauscher", "Wärmetauscher"},  // a number the tables lack
      {4000000000u, "", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(LoadStringOr(f.id, f.fallback), f.erwartet) << f.id;
  // A language file's text replaces the table's, and a number it adds no longer falls back.
  ASSERT_TRUE(LoadLanguageFile(Write("lang.tsv", "40\tF1 = Help\n7\tneu\n")));
  EXPECT_EQ(LoadStringOr(40, "Hilfe"), "F1 = Help");
  EXPECT_EQ(LoadStringOr(7, "alt"), "neu");
}

TEST_F(StringsTest, BuiltInTablesAreWellFormedAndDoNotCollide) {
  std::string detail;
  EXPECT_EQ(CountBuiltinStringConflicts(&detail), 0) << detail;
}

TEST_F(StringsTest, TableParserReportsBadLinesAndUnescapes) {
  std::vector<StringTableEntry> e;
  std::string fehler;
  // Byte order mark, comment and blank line yield no entry. In the first text the doubled
  // backslash is taken as a pair, so the n after it stays a letter, while the last backslash and n
  // become a line break. Number 2 shows that an empty text is a valid entry.
  EXPECT_TRUE(ParseStringTable("\xEF\xBB\xBF# Kommentar\r\n\r\n1\ta\\tb\\\\n\\n\r\n2\t\n", e, &fehler));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].id, 1u);
  EXPECT_EQ(e[0].text, "a\tb\\n\n");
  EXPECT_EQ(e[1].text, "");
  e.clear();
  // Two lines are bad: one has no number, the other a number too large for 32 bits. The good entry
  // is kept although the result is false, and the message names the first bad line.
  EXPECT_FALSE(ParseStringTable("1\tok\nkeine Nummer\n99999999999\tzu groß\n", e, &fehler));
  EXPECT_EQ(e.size(), 1u);
  EXPECT_EQ(fehler, "line 2: expected <number><TAB><text>");
}

TEST_F(StringsTest, LanguageFileReplacesTextsByNumber) {
  // INI form in Windows-1252 ("Ü" is 0xDC), with a section, comments and a junk line.
  const std::string ini = Write("lang.ini",
                                "[Texte]\r\n; Kommentar\r\n40=F1 = Help \xDC\r\n90 = (set by program) "
                                "\r\nJunk\r\n7=neu\\tTab\r\n8=\" - im Freien\"\r\n");
  std::string fehler;
  ASSERT_TRUE(LoadLanguageFile(ini, &fehler)) << fehler;
  EXPECT_EQ(LoadString(40), "F1 = Help Ü");
  // The blanks around the equals sign and at the line's end are dropped.
  EXPECT_EQ(LoadString(90), "(set by program)");
  EXPECT_EQ(LoadString(7), "neu\tTab");
  EXPECT_EQ(LoadString(8), " - im Freien");                                 // quotes keep the blanks
  EXPECT_EQ(LoadString(39), "Fehler beim Umrechnen von %0xd nach %0xd !");  // untouched
  // Table form in UTF-8 on top of it.
  ASSERT_TRUE(LoadLanguageFile(Write("lang.tsv", "# en\n40\tF1 = Hilfe (Ü)\n")));
  EXPECT_EQ(LoadString(40), "F1 = Hilfe (Ü)");
  // The second file adds to the first: 40 is replaced again, while 90 keeps the text from the INI
  // file.
  EXPECT_EQ(LoadString(90), "(set by program)");
  ResetLanguage();
  EXPECT_EQ(LoadString(40), "F1 = Hilfe");
}

TEST_F(StringsTest, MissingLanguageFileIsAnErrorAndChangesNothing) {
  std::string fehler;
  EXPECT_FALSE(LoadLanguageFile((dir_ / "fehlt.ini").string(), &fehler));
  EXPECT_NE(fehler.find("fehlt.ini"), std::string::npos);
  EXPECT_EQ(LoadString(40), "F1 = Hilfe");
}

TEST(FormatText, ConversionsTakeTheirArgumentsSafely) {
  struct {
    const char* fmt;
    std::string erwartet;
  } faelle[] = {
      {"von %.1f bis %.1f", "von 10.0 bis 100.0"},
      {"%0xd nach %0xd", "ad nach 64d"},                 // numbers printed as hexadecimal, "d" literal
      {"%5.2f|%-4d|", "10.00|100 |"},                    // double for %d is truncated
      {"%s und %s", "10 und 100"},                       // numbers for %s
      {"100%% %f %f %f", "100% 10.000000 100.000000 "},  // a missing argument prints nothing
      {"%n %*d %q", "%n %*d %q"},                        // unknown and "*" conversions stay text
      {"ende %", "ende %"},
  };
  // Each format gets the same two arguments, 10.0 and 100. In hexadecimal they are a and 64, hence
  // "ad nach 64d".
  for (const auto& f : faelle) EXPECT_EQ(FormatText(f.fmt, {10.0, 100}), f.erwartet) << f.fmt;
  EXPECT_EQ(FormatText("%s: %d", {"Pa", 7}), "Pa: 7");
  EXPECT_EQ(FormatText("%d", {"12abc"}), "12");
  EXPECT_EQ(FormatText("%.3s", {std::string("abcdef")}), "abc");
  // A value beyond the int range is limited to the largest int.
  EXPECT_EQ(FormatText("%d", {1e30}), "2147483647");
  EXPECT_EQ(FormatString(124, {10.0, 100.0}), "min. Einstelldruck:\t\tWert von 10.0 bis 100.0");
}

}  // namespace
