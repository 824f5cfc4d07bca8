/*
 * Pins down how CQUARNString walks, classes and edits a text, and how velk::round turns a double
 * into an int. The text is UTF-8 and positions are byte offsets, but the cursor moves by whole
 * characters and classes them by their Windows-1252 byte. Table tests build a fresh string for
 * each row, so rows cannot influence one another. The other tests mostly carry one string through
 * a sequence of calls, where the cursor, line count and text left by one step are the start of the
 * next, so their order matters.
 */
#include "tagtext/quarn_string.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/text/text.h"

namespace {

// The classes are single bits. Of the bytes from 0x80 up, the umlauts and ß count as letters (4),
// while an accented letter such as 0xE9 gets 1 like a control character. The table holds unsigned
// bytes because a value such as 0xC4 would be a narrowing error in braces where char is signed.
TEST(QuarnStringClass, CharClassOfBytes) {
  struct Case {
    unsigned char byte;
    int cls;
  };
  const Case cases[] = {
      {'\t', 2}, {'\n', 2},  {'\r', 2},  {' ', 2},  {0x01, 1}, {0x1F, 1}, {0x00, 1},  {'A', 4},   {'z', 4},
      {0xC4, 4}, {0xD6, 4},  {0xDC, 4},  {0xDF, 4}, {0xE4, 4}, {0xF6, 4}, {0xFC, 4},  {'0', 8},   {'9', 8},
      {'!', 16}, {'/', 16},  {':', 16},  {'@', 16}, {'[', 16}, {'_', 16}, {0x7C, 16}, {0x60, 32}, {'{', 32},
      {'}', 32}, {0x7E, 32}, {0x7F, 32}, {0x80, 1}, {0xE9, 1}, {0xC0, 1}, {0xFF, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CQUARNString::CharClass(static_cast<char>(c.byte)), c.cls) << "byte " << int(c.byte);
  }
}

// The cursor reads UTF-8 text but classes each character as the Windows-1252 byte it stands for.
TEST(QuarnStringClass, GetClassAgreesWithTheWindows1252Byte) {
  // Starts at 1, so the zero byte is left out. Bytes from 0x80 up become several UTF-8 bytes, and
  // reaching the end after a single Forward proves that they are still one character.
  for (int b = 1; b < 256; ++b) {
    const char c = static_cast<char>(b);
    CQUARNString s(plat::Cp1252ToUtf8(std::string(1, c)));
    ASSERT_FALSE(s.EoS()) << b;
    EXPECT_EQ(s.GetClass(), CQUARNString::CharClass(c)) << "byte " << b;
    s.Forward();
    EXPECT_TRUE(s.EoS()) << "one character for byte " << b;
  }
}

TEST(QuarnStringCursor, WalksWholeCharacters) {
  // The characters take 1, 2, 3, 1 and 1 bytes, so they start at 0, 1, 3, 6 and 7. The literal is
  // split because "b" would otherwise be read as part of the \xff escape.
  CQUARNString s(
      "aä€\xff"
      "b");  // a stray byte that is no UTF-8 counts as one character
  EXPECT_EQ(s.Get(), U'a');
  s.Forward();
  EXPECT_EQ(s.TellPos(), 1);
  EXPECT_EQ(s.Get(), U'ä');
  EXPECT_EQ(s.GetClass(), 4);
  s.Forward();
  EXPECT_EQ(s.TellPos(), 3);
  EXPECT_EQ(s.Get(), U'€');
  // The euro sign is byte 0x80 in Windows-1252, which has class 1.
  EXPECT_EQ(s.GetClass(), 1);
  s.Forward();
  EXPECT_EQ(s.TellPos(), 6);
  EXPECT_EQ(s.Get(), U'ÿ');  // read as Windows-1252
  s.Forward();
  EXPECT_EQ(s.Get(), U'b');
  s.Backward();
  EXPECT_EQ(s.TellPos(), 6);
  s.Backward();
  EXPECT_EQ(s.TellPos(), 3);
  s.Backward();
  EXPECT_EQ(s.TellPos(), 1);
  s.Backward();
  EXPECT_EQ(s.TellPos(), 0);
}

TEST(QuarnStringCursor, LineCounter) {
  CQUARNString s(std::string("a\nb"));
  s.Forward();  // onto the line feed
  EXPECT_EQ(s.TellPos(), 1);
  EXPECT_EQ(s.TellLine(), 1);
  s.Forward();
  EXPECT_EQ(s.TellLine(), 1);
  s.Backward();  // from 2 back onto the line feed
  EXPECT_EQ(s.TellPos(), 1);
  EXPECT_EQ(s.TellLine(), 0);
  s.Rewind();
  EXPECT_EQ(s.TellPos(), 0);
  EXPECT_EQ(s.TellLine(), 0);

  // Six whitespace bytes stand before the "x"; only the two line feeds raise the line count, not
  // the carriage return.
  CQUARNString ws(std::string(" \t\r\n\n x"));
  ws.SkipWS();
  EXPECT_EQ(ws.TellPos(), 6);
  EXPECT_EQ(ws.TellLine(), 2);
  EXPECT_EQ(ws.Get(), U'x');
  ws.Forward();
  ws.SkipWS();  // at the end: nothing to skip
  EXPECT_EQ(ws.TellPos(), 7);
}

TEST(QuarnStringCursor, ReadingAtOrPastTheEndThrows) {
  CQUARNString s("ab");
  s.Forward();
  s.Forward();
  EXPECT_TRUE(s.EoS());
  EXPECT_THROW(s.Get(), CQUARNStringPosErr);
  EXPECT_THROW(s.GetClass(), CQUARNStringPosErr);
  s.Forward();  // the cursor may stand past the end
  EXPECT_EQ(s.TellPos(), 3);
  EXPECT_THROW(s.Get(), CQUARNStringPosErr);
  s.Backward();
  EXPECT_EQ(s.TellPos(), 2);
  CQUARNString empty;
  EXPECT_TRUE(empty.EoS());
  EXPECT_THROW(empty.Get(), CQUARNStringPosErr);
  // If nothing were thrown, this block would pass silently; the EXPECT_THROW before it rules that
  // out.
  try {
    empty.Get();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "read past the end of the text");
  }
}

// A step back must land between 0 and the length of the text. With length 2, going from 3 to 2 is
// allowed, but from 5 to 4 is refused and the cursor stays at 5.
TEST(QuarnStringCursor, BackwardOutsideTheTextThrowsAndKeepsTheCursor) {
  CQUARNString s("ab");
  EXPECT_THROW(s.Backward(), std::out_of_range);
  EXPECT_EQ(s.TellPos(), 0);
  for (int i = 0; i < 5; ++i) s.Forward();
  EXPECT_EQ(s.TellPos(), 5);
  EXPECT_THROW(s.Backward(), std::out_of_range);  // 4 would still be past the end
  EXPECT_EQ(s.TellPos(), 5);
}

TEST(QuarnStringText, ConstructionCopyAndEmptying) {
  EXPECT_EQ(CQUARNString(nullptr), "");
  EXPECT_EQ(CQUARNString("abcdef", 3), "abc");
  EXPECT_EQ(CQUARNString("abc", 0), "");
  EXPECT_EQ(CQUARNString("abc", -2), "");
  // The explicit length carries the zero byte into the string; all three bytes must count.
  EXPECT_EQ(CQUARNString(std::string("a\0b", 3)).GetLength(), 3);

  CQUARNString a("line\nnext");
  a.Forward();
  a.Forward();
  CQUARNString b(a);
  EXPECT_EQ(b.TellPos(), 2);
  EXPECT_EQ(b, a);
  CQUARNString c;
  c = a;
  EXPECT_EQ(c.TellPos(), 2);
  // An overloaded operator that empties the text, not a destructor call; `c` stays usable. Its
  // cursor now stands past the end of the empty text.
  ~c;
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_EQ(c.TellPos(), 2);  // emptying keeps the cursor
  c.Traditional("neu");
  EXPECT_STREQ(c.Traditional(), "neu");
  c.Traditional(nullptr);
  EXPECT_STREQ(c.Traditional(), "");
  EXPECT_TRUE(CQUARNString("x") == std::string("x"));
  EXPECT_FALSE(CQUARNString("x") == "X");  // equality is exact
}

// The result is as if the text were first cut at its first control character and then stripped of
// blanks on the chosen side: "abc  \r\nxyz" becomes "abc  " and then "abc". An unknown side such
// as 'X' strips nothing.
TEST(QuarnStringText, Trim) {
  struct Case {
    std::string text;
    char side;
    std::string result;
  };
  const Case cases[] = {
      {"abc  \r\nxyz", 'R', "abc"},
      {"  abc", 'L', "abc"},
      {"  abc  ", 'B', "abc"},
      {"  abc  ", 'R', "  abc"},
      {"  abc  ", 'L', "abc  "},
      {"  first\tsecond", 'L', "first"},  // a tab is a control character: the text ends there
      {"   ", 'B', ""},
      {"", 'B', ""},
      {"  abc  ", 'X', "  abc  "},
      {"\nabc", 'L', ""},
      {"  Müller  ", 'B', "Müller"},
  };
  for (const Case& c : cases) {
    CQUARNString s(c.text);
    s.Trim(c.side);
    EXPECT_EQ(s.Text(), c.result) << "'" << c.text << "' side " << c.side;
  }
}

// Fill pads up to a width and never shortens a longer text. "Mü" has two characters in three
// bytes, so width 4 adds two dots; counting bytes would add only one.
TEST(QuarnStringText, FillCountsCharacters) {
  CQUARNString s("12");
  s.Fill(5, ' ', 'R');
  EXPECT_EQ(s, "12   ");
  CQUARNString l("123456");
  l.Fill(5, ' ', 'R');
  EXPECT_EQ(l, "123456");
  CQUARNString u("Mü");  // a 14-character key field holds 14 characters, umlauts included
  u.Fill(4, '.', 'R');
  EXPECT_EQ(u, "Mü..");
  CQUARNString x("a");
  // Filling on the left is refused by throwing the side character itself, so a handler for
  // std::exception would not catch it. The text stays as it was.
  EXPECT_THROW(x.Fill(5, ' ', 'L'), char);
  try {
    x.Fill(5, ' ', 'L');
  } catch (char side) {
    EXPECT_EQ(side, 'L');
  }
  EXPECT_EQ(x, "a");
}

TEST(QuarnStringText, InsertAndMustBeginWith) {
  CQUARNString s("ac");
  s.Insert("b", 1);
  EXPECT_EQ(s, "abc");
  // Positions outside the text are moved to the nearer end: -5 inserts at the front, 99 at the
  // back.
  s.Insert("<", -5);
  s.Insert(">", 99);
  EXPECT_EQ(s, "<abc>");
  CQUARNString u("äb");
  u.Insert("x", 1);  // inside the two bytes of "ä": before it, never splitting the character
  EXPECT_EQ(u, "xäb");

  CQUARNString m("abc");
  m.MustBeginWith('/');
  EXPECT_EQ(m, "/abc");
  m.MustBeginWith('/');
  EXPECT_EQ(m, "/abc");
  CQUARNString e;
  e.MustBeginWith('/');
  EXPECT_EQ(e, "/");
  m.MustEndWith('x');
  m.MustNotBeginWith('/');
  m.MustNotEndWith('c');
  EXPECT_EQ(m, "/abc");
}

// The search covers starts from `from` up to but not including `to`, and -1 for `to` means the end
// of the text. An empty search text is found at `from` itself, whereas a null one is never found.
TEST(QuarnStringText, Find2) {
  struct Case {
    const char* text;
    const char* what;
    int from, to;
    int result;
  };
  const Case cases[] = {
      {"xxab", "ab", 0, -1, 2},  {"xxa", "ab", 0, -1, -1}, {"abab", "ab", 1, -1, 2},
      {"abab", "ab", 0, 2, 0},   {"xxab", "ab", 0, 2, -1},  // the start must lie before `to`
      {"xxab", "ab", -3, 99, 2},                            // out-of-range bounds are clamped
      {"abc", "", 1, -1, 1},     {"", "a", 0, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CQUARNString(c.text).Find2(c.what, c.from, c.to), c.result) << c.text << " / " << c.what;
  }
  EXPECT_EQ(CQUARNString("abc").Find2(nullptr, 0, -1), -1);
}

// Going on behind each inserted text is what lets "a" be replaced by "aa" without an endless loop:
// "aba" gives "aabaa". Replace also puts the cursor back to 0, and a null replacement deletes what
// was found.
TEST(QuarnStringText, ReplaceNeverRescansAReplacement) {
  CQUARNString s("aba");
  s.Forward();
  s.Replace("a", "aa");
  EXPECT_EQ(s, "aabaa");
  EXPECT_EQ(s.TellPos(), 0);
  s.Replace("aa", "");
  EXPECT_EQ(s, "b");
  s.Replace("", "x");  // nothing to look for: nothing changes (and it terminates)
  EXPECT_EQ(s, "b");
  s.Replace("b", nullptr);
  EXPECT_EQ(s, "");
  CQUARNString q("Größe \"x\"");
  q.Replace("\"", "'");
  EXPECT_EQ(q, "Größe 'x'");
}

// `pos` carries the progress from call to call and ends up behind the separator. After the last
// piece it is one past the length, 4 for "a;b", which is how the next call knows to return false
// and empty the piece. Two separators in a row enclose an empty piece.
TEST(QuarnStringText, SplitString) {
  CQUARNString s("a;b");
  int pos = 0;
  std::string piece = "junk";
  EXPECT_TRUE(s.SplitString(pos, ';', piece));
  EXPECT_EQ(piece, "a");
  EXPECT_EQ(pos, 2);
  EXPECT_TRUE(s.SplitString(pos, ';', piece));
  EXPECT_EQ(piece, "b");
  EXPECT_EQ(pos, 4);
  EXPECT_FALSE(s.SplitString(pos, ';', piece));
  EXPECT_EQ(piece, "");
  pos = -1;
  EXPECT_FALSE(CQUARNString("x").SplitString(pos, ';', piece));

  CQUARNString e(";;c");
  pos = 0;
  EXPECT_TRUE(e.SplitString(pos, ';', piece));
  EXPECT_EQ(piece, "");
  EXPECT_EQ(pos, 1);
}

// GetLine counts lines from 0 and returns the byte offset where the line starts, or -1 with an
// emptied line if there is none. The carriage return is not part of the line but does count in the
// offset, so "second" starts at 7.
TEST(QuarnStringText, Lines) {
  CQUARNString s("first\r\nsecond\n\nlast");
  std::string line = "junk";
  EXPECT_EQ(s.GetLine(line, 0), 0);
  EXPECT_EQ(line, "first");
  EXPECT_EQ(s.GetLine(line, 1), 7);
  EXPECT_EQ(line, "second");
  EXPECT_EQ(s.GetLine(line, 2), 14);
  EXPECT_EQ(line, "");
  EXPECT_EQ(s.GetLine(line, 3), 15);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(s.GetLine(line, 4), -1);
  EXPECT_EQ(line, "");
  EXPECT_EQ(s.GetLine(line, -1), -1);

  // Unlike GetLine, this counts lines from 1. Positions outside the text give the first or the
  // last line.
  EXPECT_EQ(s.GetLineFromPos(0), 1);
  EXPECT_EQ(s.GetLineFromPos(7), 2);
  EXPECT_EQ(s.GetLineFromPos(1000), 4);
  EXPECT_EQ(s.GetLineFromPos(-5), 1);
  EXPECT_EQ(CQUARNString(std::string("a\n\0\nb", 5)).GetLineFromPos(5), 2);  // a zero byte ends the count
}

// Doubles are written without an exponent, with at most six decimals and no trailing zeros, so
// 1.0000004 shrinks to "1".
TEST(QuarnStringText, StreamAppend) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {2.5, "2.5"},       {3.0, "3"},       {1000.0, "1000"},        {0.0, "0"},
      {-0.125, "-0.125"}, {1.0000004, "1"}, {1.0000005, "1.000001"}, {1e20, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    CQUARNString s;
    s << c.value;
    EXPECT_EQ(s, c.text) << c.value;
  }
  CQUARNString s("n=");
  s << 42 << " " << std::string("m") << -7;
  EXPECT_EQ(s, "n=42 m-7");
  // The cast selects the overload for C strings; a null one appends nothing.
  s << static_cast<const char*>(nullptr);
  EXPECT_EQ(s, "n=42 m-7");
}

// 0.49999999999999994 is the largest double below one half; adding 0.5 and rounding down would
// give 1, since the sum itself rounds up to 1.0. Values beyond the int range stop at its limits,
// and NaN gives 0.
TEST(QuarnRound, HalvesAwayFromZero) {
  struct Case {
    double x;
    int r;
  };
  const Case cases[] = {
      {-2.5, -3}, {2.5, 3},   {0.0, 0},        {0.49999999999999994, 0}, {-0.4, 0},
      {1.5, 2},   {-1.5, -2}, {1e12, INT_MAX}, {-1e12, INT_MIN},         {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(velk::round(c.x), c.r) << c.x;
}

}  // namespace
