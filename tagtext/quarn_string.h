// The tender program's in-house string: a text with a read cursor and a line counter, plus the
// trimming, padding, splitting and searching that the article database and the tender views use.
#pragma once

#include <exception>
#include <string>

// Thrown by value when a character is read at or past the end of a CQUARNString.
class CQUARNStringPosErr : public std::exception {
 public:
  const char* what() const noexcept override;
};

// CQUARNString holds UTF-8 text, like every text inside the program, while its character classes
// and its notion of "one character" are those of the Windows-1252 texts it was made for: the cursor
// steps over whole UTF-8 characters, Get() answers the character as a code point and GetClass()
// classes it as the Windows-1252 byte it stands for (so "ä" is a letter). Positions (cursor, Find2,
// SplitString, Insert, GetLine) are byte offsets into the UTF-8 text, which callers use with
// std::string directly; Fill counts characters, because it pads keys to the width of a table field,
// which is counted in Windows-1252 characters. Single `char` arguments (fill, separator, side) are
// ASCII or a Windows-1252 byte. Texts longer than an int can count are not supported.
class CQUARNString {
 public:
  CQUARNString() = default;
  CQUARNString(const char* text);               // NOLINT: converting, callers rely on it
  CQUARNString(const char* text, int length);   // exactly the first `length` bytes
  CQUARNString(const std::string& text);        // NOLINT
  CQUARNString(const CQUARNString&) = default;  // copies text, cursor and line
  CQUARNString& operator=(const CQUARNString&) = default;
  ~CQUARNString() = default;

  void operator~() { text_.clear(); }  // empties the text; cursor and line stay

  // --- cursor --------------------------------------------------------------------------------
  void Rewind() { cursor_ = line_ = 0; }
  int TellPos() const { return cursor_; }
  int TellLine() const { return line_; }
  bool EoS() const { return cursor_ >= Length(); }
  // To the next character (one byte past the end); a line feed reached there counts a line.
  void Forward();
  // To the previous character; a line feed reached there takes a line back. Throws
  // std::out_of_range (and leaves the cursor) when the cursor would go below 0 or past the end.
  void Backward();
  // The character at the cursor as a code point; throws CQUARNStringPosErr at or past the end.
  char32_t Get() const;
  // CharClass of the character at the cursor; throws CQUARNStringPosErr at or past the end.
  int GetClass() const;
  // Class of a Windows-1252 byte: 1 control, 2 white space, 4 letter (A-Z, a-z, umlauts, sharp s),
  // 8 digit, 16 punctuation, 32 other (grave accent, braces, tilde, 0x7F).
  static int CharClass(char c);
  // Steps over tab, line feed, carriage return and blank.
  void SkipWS();

  // --- text ----------------------------------------------------------------------------------
  void Traditional(const char* text);  // sets the text (empty for nullptr); cursor and line stay
  const char* Traditional() const { return text_.c_str(); }
  const std::string& Text() const { return text_; }
  int GetLength() const { return Length(); }
  bool IsEmpty() const { return text_.empty(); }

  // Side 'L' removes leading, 'R' trailing, 'B' both blanks; each also cuts the text at its first
  // control character (below 0x20), so a trimmed multi-line text keeps its first line. Other
  // sides change nothing.
  void Trim(char side);
  // Pads on the right with `fill` to `length` characters; only side 'R' exists, any other side is
  // thrown as the exception object (a char), which the extension's callers catch.
  void Fill(int length, char fill, char side);
  // Inserts before byte `position`, clamped to the text and moved back to a character start.
  void Insert(const std::string& text, int position);
  void MustBeginWith(char c);
  // Exported beside MustBeginWith without any effect; kept for the callers that use them.
  void MustEndWith(char) {}
  void MustNotBeginWith(char) {}
  void MustNotEndWith(char) {}

  // First p with from <= p < to (to < 0: the length) where `text` stands; -1 when none.
  int Find2(const char* text, int from, int to) const;
  // Replaces every occurrence of `old` left to right, never rescanning a replacement; an empty
  // `old` replaces nothing. Cursor and line become 0.
  void Replace(const char* old, const char* replacement);
  // piece = text from `position` to the next `separator` or the end; position moves behind the
  // separator (or to the length + 1). False, with an empty piece, when position was not inside.
  bool SplitString(int& position, char separator, std::string& piece) const;
  // out = line n (0-based) up to its first control character; returns the line's start or -1
  // (out emptied) when the text has fewer lines.
  int GetLine(std::string& out, int n) const;
  // 1 + the line feeds among the first `position` bytes (a zero byte ends the count).
  int GetLineFromPos(int position) const;

  CQUARNString& operator<<(const char* text);
  CQUARNString& operator<<(const std::string& text);
  CQUARNString& operator<<(int value);      // "%d"
  CQUARNString& operator<<(double value);   // "%f" without trailing zeros and point: 2.5 -> "2.5", 3.0 -> "3"
  CQUARNString& operator<<(char) = delete;  // would append the character code; say what is meant

  friend bool operator==(const CQUARNString& a, const CQUARNString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CQUARNString& a, const std::string& b) { return a.text_ == b; }
  friend bool operator==(const CQUARNString& a, const char* b) { return a.text_ == (b ? b : ""); }

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  // Byte length of the character starting at byte `i` (1 for a byte that is no valid UTF-8 start).
  int CharLength(int i) const;
  // Start of the character that byte `p` belongs to (p itself outside the text).
  int CharStart(int p) const;

  std::string text_;
  int cursor_ = 0;
  int line_ = 0;
};

namespace velk {
// The integer nearest to x, halves away from zero; saturates at the int range, 0 for NaN. (In a
// namespace of its own because the C library's ::round(double) returns a double.)
int round(double x);
}  // namespace velk
