// The program's numbered texts.
//
// Messages, labels and formats are German texts addressed by number, so that files and partner
// programs that name a text by its number find it. They are compiled into the library from resources/strings/*.tsv; a
// language file named in the settings replaces texts by number, so a translation never touches the code.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text with number `id`; empty when there is none.
std::string LoadString(unsigned id);
// One argument of a format whose text comes from a string table or language file.
class FormatArg {
 public:
  enum class Kind { Int, Double, Text };
  FormatArg(int v) : kind(Kind::Int), i(v) {}
  FormatArg(unsigned v) : kind(Kind::Int), i(v) {}
  FormatArg(long v) : kind(Kind::Int), i(v) {}
  FormatArg(unsigned long v) : kind(Kind::Int), i(static_cast<long long>(v)) {}
  FormatArg(long long v) : kind(Kind::Int), i(v) {}
  FormatArg(double v) : kind(Kind::Double), d(v) {}
  FormatArg(const char* v) : kind(Kind::Text), s(v ? v : "") {}
  FormatArg(std::string v) : kind(Kind::Text), s(std::move(v)) {}
  FormatArg(std::string_view v) : kind(Kind::Text), s(v) {}

  Kind kind;
  long long i = 0;
  double d = 0.0;
  std::string s;
};

// printf-style formatting of a format that is data, not code: a translated text may hold any
// conversions, so each conversion takes the next argument converted to what it expects (a number
// for %d/%x/%f..., a text for %s); a missing argument prints nothing and an unknown or "*"
// conversion stays as written. Numbers use "." (the locale is never read).
std::string FormatText(std::string_view fmt, std::initializer_list<FormatArg> args);
// FormatText with the text `id` as format.
std::string FormatString(unsigned id, std::initializer_list<FormatArg> args);

// Reads a language file and replaces the texts it names. Accepted forms, Windows-1252 or UTF-8:
// the table form ("id<TAB>text" lines, '#' comments, escapes \t \r \n \\) or an INI form
// ("id=text" lines in any section, ';' or '#' comments, the same escapes; blanks around the
// text are dropped unless it stands in double quotes). Returns false with a
// reason when the file cannot be read; lines that are not texts are skipped.
bool LoadLanguageFile(const std::string& path, std::string* error = nullptr);
// Back to the built-in texts.
void ResetLanguage();

// Number of ids that two built-in tables both define (each conflict described in `detail`).
int CountBuiltinStringConflicts(std::string* detail = nullptr);

// Parses one table text into (id, text) pairs; used for the built-in tables and language files.
// Exposed for tests.
struct StringTableEntry {
  unsigned id;
  std::string text;
};
bool ParseStringTable(const std::string& content, std::vector<StringTableEntry>& out, std::string* error = nullptr);
