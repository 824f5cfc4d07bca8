// Reader and writer of tag text: the exchange format of installation descriptions, chimney
// templates, option lines and command-line tags, e.g.
//
//   <ABGASANLAGE FORMAT=1 ERZEUGER="Harlen 13384 Windows"><PROJEKT NUMMER="12/3">...</ABGASANLAGE>
//
// Texts handed to this reader are UTF-8 std::strings; the tag text on disk and over DDE is
// Windows-1252 and is converted by the caller (plat::Cp1252ToUtf8 / plat::Utf8ToCp1252). The
// structure characters are all ASCII and every byte from 0x80 up is a name character in both
// encodings, so a text reads the same before and after that conversion.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Why the last tag could not be read.
enum class TagError {
  None,                 // the tag was read
  NoTag,                // no "<" where the tag should start, or no further tag in the text
  Truncated,            // the text ended inside the tag (before its ">")
  UnclosedQuote,        // a quoted value ran into the end of the text or a control character
  ControlCharacter,     // a control character (or a zero byte) inside the tag or between tags
  UnexpectedCharacter,  // a character that cannot stand there, e.g. "/" or "=" in place of ">"
};
// Short English description for diagnostics ("text ended inside the tag", ...).
const char* TagErrorText(TagError error);

// One option of a tag: name as written (case kept) and value without the quotes.
using TagOption = std::pair<std::string, std::string>;

// --- helpers shared by the parser, the element tree and other writers of tag text --------------
// True for a byte that may stand in a name or a bare value.
bool IsTagNameChar(unsigned char c);
// A text value as it must stand between the double quotes: a double quote becomes an apostrophe
// (the format has no escape) and a control character that would end the value becomes a blank.
// Everything else, "<", ">", "/" and "=" included, stays: inside quotes it cannot end the tag.
std::string TagValueText(std::string_view value);
// A name as it can be written: every byte that is not a name character becomes "_"; an empty name
// becomes "_" when `allowEmpty` is false.
std::string TagNameText(std::string_view name, bool allowEmpty);
// The first option whose name equals `name` without regard to case; nullptr when there is none.
const std::string* FindTagOption(const std::vector<TagOption>& options, std::string_view name);
// A value read like scanf "%lf": leading white space skipped, the longest number at the start
// taken ("." as decimal point, optional exponent). False when the value does not start with a
// number or the number is beyond the range of a double.
bool ScanTagNumber(std::string_view value, double& out);
// A value read like scanf "0x%x", and when that does not convert, like "%d". Numbers beyond the
// 32-bit range saturate (decimal) or keep their low 32 bits as the hexadecimal form does. False
// when neither form converts.
bool ScanTagInt(std::string_view value, int& out);

// CTagParser reads one tag at a time from a caller's text and keeps its name, end-tag flag and
// options; it can also assemble one tag for output. It has no nesting model (callers walk the tags
// and decide what each means; CTagTree adds nesting where a caller wants it), keeps no pointer into
// the text between calls and never recurses, so any input, however long or odd, is read in one
// linear pass. Reading follows the format the partner programs write and read:
// - a value in double quotes is read up to the closing quote and may hold blanks, line breaks,
//   "<", ">", "=" and "/"; there is no escape character;
// - a bare value is a run of name characters (so it ends at "/", "<", ">", "=", a quote or a blank);
// - a tag that breaks these rules reads as "not well formed" (false) with the reason in GetError.
// Writing always puts text values in quotes after TagValueText, so no typed text can change the
// structure, and writer and reader agree on every value except that a double quote comes back as
// an apostrophe.
class CTagParser {
 public:
  CTagParser() = default;

  // Empties name, written text and options; tag position and end flag become 0.
  void Reset();

  // Finds the next "<" at or after `position` and reads that tag (Parse). No further tag: false,
  // position unchanged, the last tag kept, GetError() NoTag (ControlCharacter when a zero byte
  // ended the search before the end of the text). Loops `while (ReadTag(text, pos))` therefore
  // end at the end of the text or at a malformed tag; GetError() tells which.
  bool ReadTag(std::string_view text, int& position);
  // Reads one tag starting at `position` (blanks before the "<" are skipped). True when the tag is
  // well formed; then `position` stands behind its ">". Not at "<": false and position unchanged.
  // A malformed tag: false, the options read so far kept, position behind the character that
  // stopped the tag (never behind the end of the text).
  bool Parse(std::string_view text, int& position);

  std::string GetName() const;                             // upper case
  const std::string& GetRawName() const { return name_; }  // as written
  bool IsEndTag() const { return endTag_; }
  // Index, in the text last parsed, of the character just before the tag name (the "<").
  int GetTagPos() const { return tagPos_; }
  const std::vector<TagOption>& GetOptions() const { return options_; }

  // Look-ups by option name without regard to case; the first of several equal names wins.
  // GetOption leaves `value` as it was when the option is absent.
  bool GetOption(std::string_view name, std::string& value) const;
  bool TestOption(std::string_view name) const;
  // The value as a number ("%lf" rules); `def` when absent, not a number or out of range.
  double GetNumOption(std::string_view name, double def) const;
  // The value as "0x" hexadecimal or decimal integer; `def` when absent or unreadable.
  int GetIntOption(std::string_view name, int def) const;

  TagError GetError() const { return error_; }
  // Byte index in the text where the last read failed (meaningful when GetError() is not None).
  int GetErrorPos() const { return errorPos_; }

  // Writing: GenerateTag, any number of Add...Option, GetTagText. Names pass TagNameText; an
  // empty tag name is written as "_", because options after an empty name would read as the name.
  void GenerateTag(std::string_view name, bool endTag);
  // Appends a blank and a ready-made option text such as "A=1" or "B=\"x\"". A text that would not
  // read back as options on its own (e.g. "A=a/b", "A=" or "A=\"x") is written as one quoted
  // option with the name before the first "=" and the value after it.
  void AddOption(std::string_view option);
  // Appends " name=value" with the number as "%g" (at most six significant digits, "." always).
  void AddNumOption(std::string_view name, double value);
  // Appends " name=\"value\"" with the value passed through TagValueText.
  void AddStrOption(std::string_view name, std::string_view value);
  // "<" + the written text + ">".
  std::string GetTagText() const;

 private:
  void BeginOption();

  std::string text_;  // the tag being written, without the angle brackets
  int tagPos_ = 0;
  std::string name_;
  bool endTag_ = false;
  std::vector<TagOption> options_;
  TagError error_ = TagError::None;
  int errorPos_ = 0;
};
