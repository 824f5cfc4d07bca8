// Code page conversions and the case and trimming helpers.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/text.h"

namespace {

// Yields each byte value from first to 0xFF once, in rising order, so AllBytesFrom(0x80) gives 128
// bytes. The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop
// would not end.
std::string AllBytesFrom(int first) {
  std::string s;
  for (int b = first; b <= 0xFF; ++b) s += static_cast<char>(b);
  return s;
}

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  const std::string bytes = AllBytesFrom(0x01);
  const std::string utf8 = plat::Cp1252ToUtf8(bytes);
  EXPECT_TRUE(plat::IsValidUtf8(utf8));
  // An exact return means that no two of these 255 bytes may share a character.
  EXPECT_EQ(plat::Utf8ToCp1252(utf8), bytes);
}

TEST(Cp1252, MapsTheCharactersOfTheUpperHalf) {
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"\x80", "€"},           {"\xE4\xF6\xFC\xDF", "äöüß"}, {"\xC4\xD6\xDC", "ÄÖÜ"},      {"\x9F", "Ÿ"},
      {"\x84\x93\x94", "„“”"}, {"\x96\x97", "–—"},           {"\xB0\xB2\xB3\xB5", "°²³µ"}, {"\xA0", "\u00A0"},
      {"\x81", "\u0081"},  // undefined in Windows-1252: kept as the C1 control of the same value
  };
  for (const auto& c : cases) {
    // Checked in both directions, so a row must map one to one.
    EXPECT_EQ(plat::Cp1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(plat::Utf8ToCp1252(c.utf8), c.bytes);
  }
}

// Plain ASCII is the same in both, also where an upper-half byte follows or ends the text.
TEST(Cp1252, AsciiStandsAsItIs) {
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"", ""},
      {"Rohr DN 150", "Rohr DN 150"},
      {"Bogen 45\xB0", "Bogen 45°"},
      {"\x80 netto", "€ netto"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::Cp1252ToUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(plat::Utf8ToCp1252("ĀΩ€"), "??\x80");
  // The literal is split because a hex escape takes in each hex digit that follows: written
  // together, the b would become part of the last escape.
  EXPECT_EQ(plat::Utf8ToCp1252("a\xF0\x9F\x94\xA5"
                               "b"),
            "a?b");  // one '?' per character, not per byte
  EXPECT_EQ(plat::Utf8ToCp1252("Rohr ∅ 150"), "Rohr ? 150");
}

TEST(Cp1252, InvalidUtf8BytesAreTakenAsWindows1252) {
  // 0xFC cannot begin a valid UTF-8 sequence, so the byte passes through unchanged instead of
  // becoming a question mark.
  EXPECT_EQ(plat::Utf8ToCp1252("M\xFCller"), "M\xFCller");
  EXPECT_EQ(plat::Utf8ToCp1252("\xC3"), "\xC3");  // a truncated sequence at the end
  EXPECT_EQ(plat::Utf8ToCp1252("\xE4\xB8"), "\xE4\xB8");
}

TEST(Cp437, BoxDrawingAndUmlauts) {
  // Bytes and text correspond by position, 19 of each: 0xDA is the first corner, 0xE1 the ß at the
  // end.
  const std::string bytes = "\xDA\xC4\xBF\xB3\xC0\xD9\xC9\xCD\xBB\xBA\xC8\xBC\x8E\x99\x9A\x84\x94\x81\xE1";
  const std::string text = "┌─┐│└┘╔═╗║╚╝ÄÖÜäöüß";
  EXPECT_EQ(plat::Cp437ToUtf8(bytes), text);
  EXPECT_EQ(plat::Utf8ToCp437(text), bytes);
}

TEST(Cp437, EveryUpperByteRoundTripsAndLowerHalfIsAscii) {
  const std::string bytes = AllBytesFrom(0x80);
  EXPECT_EQ(plat::Utf8ToCp437(plat::Cp437ToUtf8(bytes)), bytes);
  // CR and LF stay control characters, although code page 437 also has glyphs for their values.
  EXPECT_EQ(plat::Cp437ToUtf8("Zeile 1\r\nZeile 2"), "Zeile 1\r\nZeile 2");
}

TEST(Cp437, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(plat::Utf8ToCp437("€ 5"), "? 5");
  // Š exists in Windows-1252 but not in code page 437.
  EXPECT_EQ(plat::Utf8ToCp437("Š"), "?");
  // A stray Windows-1252 byte is read as that character first: 0xE4 is "ä", 0x84 in code page 437.
  EXPECT_EQ(plat::Utf8ToCp437("\xE4"), "\x84");
}

// The refused rows cover overlong forms (C0 80, C1 BF, E0 80 80), a surrogate (ED A0 80), a value
// past U+10FFFF (F4 90 80 80), a truncated sequence and lone bytes. F4 8F BF BF is U+10FFFF
// itself, the last valid code point.
TEST(Utf8, Validity) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},          {"plain", true},         {"€ä𝄞", true},           {"\xC0\x80", false},
      {"\xC1\xBF", false}, {"\xE0\x80\x80", false}, {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
      {"\xE2\x82", false}, {"\x80", false},         {"\xFF", false},         {"\xF4\x8F\xBF\xBF", true},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf8, ExternalTextIsUtf8WhenValidElseWindows1252) {
  EXPECT_EQ(plat::ExternalTextToUtf8("Gr\xFC\xDF"), "Grüß");
  EXPECT_EQ(plat::ExternalTextToUtf8("Grüß"), "Grüß");
  // A leading byte order mark is dropped from the result.
  EXPECT_EQ(plat::ExternalTextToUtf8("\xEF\xBB\xBFGrüß"), "Grüß");
  EXPECT_EQ(plat::ExternalTextToUtf8("plain"), "plain");
}

TEST(Case, UpperAndLowerCoverWindows1252Letters) {
  // ß keeps its form, and ÿ (0xFF) pairs with Ÿ (0x9F), so a fixed distance of 0x20 between the
  // cases is not enough.
  EXPECT_EQ(plat::ToUpper("straße äöü àéî šœžÿ xyz 1/2"), "STRAßE ÄÖÜ ÀÉÎ ŠŒŽŸ XYZ 1/2");
  EXPECT_EQ(plat::ToLower("STRAßE ÄÖÜ ÀÉÎ ŠŒŽŸ XYZ"), "straße äöü àéî šœžÿ xyz");
  // × is 0xD7 and ÷ is 0xF7, 0x20 apart like a letter pair, so a range test alone would swap them.
  EXPECT_EQ(plat::ToUpper("÷×"), "÷×");  // no letters
  EXPECT_EQ(plat::ToUpper("a\xFF"
                          "b"),
            "A\xFF"
            "B");  // invalid bytes kept
}

TEST(Case, CompareWithoutRegardToCase) {
  EXPECT_TRUE(plat::EqualNoCase("Müller", "MÜLLER"));
  EXPECT_TRUE(plat::EqualNoCase("Global", "gLOBAL"));
  EXPECT_TRUE(plat::EqualNoCase("", ""));
  EXPECT_FALSE(plat::EqualNoCase("a", "ab"));
  EXPECT_FALSE(plat::EqualNoCase("ä", "a"));
  EXPECT_FALSE(plat::EqualNoCase("\xE4", "ä"));  // a stray byte is not the letter
  EXPECT_EQ(plat::CompareNoCase("abc", "ABC"), 0);
  EXPECT_LT(plat::CompareNoCase("abc", "ABD"), 0);
  EXPECT_GT(plat::CompareNoCase("b", "A"), 0);
  // A text that is a prefix of the other sorts first.
  EXPECT_LT(plat::CompareNoCase("ab", "ABC"), 0);
  EXPECT_GT(plat::CompareNoCase("abc", "AB"), 0);
  EXPECT_LT(plat::CompareNoCase("z", "ä"), 0);
}

TEST(Trim, RemovesBlanksTabsAndLineEnds) {
  EXPECT_EQ(plat::Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(plat::TrimLeft("  a "), "a ");
  EXPECT_EQ(plat::TrimRight("  a \t"), "  a");
  EXPECT_EQ(plat::Trim(" \r\n\t "), "");
  // 0xA0 is the no-break space of Windows-1252 and stays.
  EXPECT_EQ(plat::Trim("\xA0x"), "\xA0x");  // only the four blank characters
}

}  // namespace
