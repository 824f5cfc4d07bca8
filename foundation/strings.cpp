/*
 * Serves numbered texts from tables embedded at build time, lets language files lay replacements
 * over them, and formats texts whose conversions are data. Both sources go through the same line
 * splitting and unescaping into two maps held by one function-local static, which is filled on
 * first use. A lookup asks the replacements first and then the built-in texts. FormatString passes
 * the text it finds to FormatText, which converts each argument to what the conversion expects.
 */
#include "foundation/strings.h"

#include <cmath>
#include <limits>
#include <map>

#include "platform/profile/files.h"
#include "platform/text/text.h"

// Generated at build time from resources/strings/*.tsv (string_tables.cpp in the build folder).
struct EmbeddedStringTable {
  const char* name;
  const unsigned char* data;
  unsigned long size;
};
extern const EmbeddedStringTable kEmbeddedStringTables[];
extern const unsigned long kEmbeddedStringTableCount;

namespace {

// A backslash at the end or before an unlisted letter stays as written. An escaped backslash is
// consumed as a pair, so two backslashes followed by n give one backslash and the letter n, not a
// line break.
std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[i + 1];
      if (c == 't') {
        out += '\t';
        ++i;
        continue;
      }
      if (c == 'r') {
        out += '\r';
        ++i;
        continue;
      }
      if (c == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (c == '\\') {
        out += '\\';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// Leading decimal id of a line and the separator after it; false when the line is no text line.
bool ZerlegeZeile(std::string_view line, char sep, unsigned& id, std::string_view& text) {
  // The outputs are set only on success, so a caller can try a second separator after a failure.
  // The text is a view into the line and lives only as long as the content behind it.
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ')) ++i;
  const std::size_t start = i;
  unsigned long long v = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    v = v * 10 + static_cast<unsigned>(line[i] - '0');
    // Checking after each digit keeps v far below the limit of its own type, however long the
    // digit run is: 4294967295 is accepted and 4294967296 is rejected.
    if (v > std::numeric_limits<unsigned>::max()) return false;
    ++i;
  }
  if (i == start) return false;
  // Blanks before the separator are accepted only for '=', as in "12 = text"; a tab must follow
  // the number directly.
  std::size_t j = i;
  while (sep == '=' && j < line.size() && line[j] == ' ') ++j;
  if (j >= line.size() || line[j] != sep) return false;
  id = static_cast<unsigned>(v);
  text = line.substr(j + 1);
  return true;
}

// The views point into the content, which must outlive them. Content that ends with a line break
// yields one more, empty line; the callers skip empty lines.
std::vector<std::string_view> Zeilen(std::string_view content) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= content.size()) {
    std::size_t nl = content.find('\n', start);
    std::string_view line = content.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

struct Texte {
  std::map<unsigned, std::string> eingebaut;
  std::map<unsigned, std::string> sprache;  // replacements from language files
};

Texte& AlleTexte() {
  static Texte t = [] {
    Texte texte;
    for (unsigned long i = 0; i < kEmbeddedStringTableCount; ++i) {
      const EmbeddedStringTable& tab = kEmbeddedStringTables[i];
      std::vector<StringTableEntry> eintraege;
      ParseStringTable(std::string(reinterpret_cast<const char*>(tab.data), tab.size), eintraege);
      // The emplace keeps the first text when several tables hold the same number, so the table
      // order decides. Bad lines are passed over here; CountBuiltinStringConflicts is the place
      // that reports them.
      for (StringTableEntry& e : eintraege) texte.eingebaut.emplace(e.id, std::move(e.text));
    }
    return texte;
  }();
  return t;
}

// --- safe formatting of texts that are data -------------------------------------------------------

long long AlsGanzzahl(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Int: return a.i;
    case FormatArg::Kind::Double:
      if (std::isnan(a.d)) return 0;
      // Converting a double outside the integer range is undefined in C++, so large values are
      // clamped just short of the limits and NaN becomes 0.
      if (a.d >= 9.2e18) return std::numeric_limits<long long>::max();
      if (a.d <= -9.2e18) return std::numeric_limits<long long>::min();
      return static_cast<long long>(a.d);
    case FormatArg::Kind::Text: return plat::AtoI(a.s);
  }
  return 0;
}

double AlsZahl(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Int: return static_cast<double>(a.i);
    case FormatArg::Kind::Double: return a.d;
    case FormatArg::Kind::Text: return plat::AtoF(a.s);
  }
  return 0.0;
}

std::string AlsText(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Int: return plat::Format("%lld", a.i);
    // The format keeps six significant digits: 1234567.0 becomes "1.23457e+06".
    case FormatArg::Kind::Double: return plat::Format("%g", a.d);
    case FormatArg::Kind::Text: return a.s;
  }
  return {};
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int AlsInt(long long v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

// Appends to `out` without clearing it. A bad line does not stop the parsing: the good entries are
// still delivered, the result is false, and `error` names only the first bad line.
bool ParseStringTable(const std::string& content, std::vector<StringTableEntry>& out, std::string* error) {
  std::string_view inhalt = content;
  // A UTF-8 byte order mark would stand before the first number and make that line unreadable.
  if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
  bool ok = true;
  int nr = 0;
  for (std::string_view line : Zeilen(inhalt)) {
    ++nr;
    if (line.empty() || line.front() == '#') continue;
    unsigned id;
    std::string_view text;
    if (!ZerlegeZeile(line, '\t', id, text)) {
      if (ok && error) *error = plat::Format("line %d: expected <number><TAB><text>", nr);
      ok = false;
      continue;
    }
    out.push_back({id, Unescape(text)});
  }
  return ok;
}

int CountBuiltinStringConflicts(std::string* detail) {
  // The same text under the same number in several area files is fine (areas share common
  // texts); two different texts under one number are a conflict.
  std::map<unsigned, std::pair<std::string, std::string>> herkunft;  // id -> (file, text)
  int konflikte = 0;
  for (unsigned long i = 0; i < kEmbeddedStringTableCount; ++i) {
    const EmbeddedStringTable& tab = kEmbeddedStringTables[i];
    std::vector<StringTableEntry> eintraege;
    std::string fehler;
    if (!ParseStringTable(std::string(reinterpret_cast<const char*>(tab.data), tab.size), eintraege, &fehler)) {
      ++konflikte;
      if (detail) *detail += std::string(tab.name) + ": " + fehler + "\n";
    }
    for (const StringTableEntry& e : eintraege) {
      // The first text seen for a number stays the reference for all later ones. With "x", "y",
      // "y" in three tables the count is 2, because both later texts differ from the first.
      auto [it, neu] = herkunft.emplace(e.id, std::make_pair(std::string(tab.name), e.text));
      if (!neu && it->second.second != e.text) {
        ++konflikte;
        if (detail) *detail += plat::Format("%u in %s and %s\n", e.id, it->second.first.c_str(), tab.name);
      }
    }
  }
  return konflikte;
}

std::string LoadString(unsigned id) {
  Texte& t = AlleTexte();
  // A replacement counts even when its text is empty, so a language file can blank out a built-in
  // text.
  if (auto it = t.sprache.find(id); it != t.sprache.end()) return it->second;
  if (auto it = t.eingebaut.find(id); it != t.eingebaut.end()) return it->second;
  return {};
}

bool LoadLanguageFile(const std::string& path, std::string* error) {
  std::string bytes;
  if (!plat::ReadFile(plat::NormalizePath(path), bytes)) {
    if (error) *error = "cannot read language file " + path;
    return false;
  }
  std::string content = plat::ExternalTextToUtf8(bytes);
  std::string_view inhalt = content;
  if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
  // The file is collected here first, and a number that appears twice keeps its last text. The
  // merge below leaves replacements from an earlier file in place unless this file names them too.
  std::map<unsigned, std::string> neu;
  for (std::string_view line : Zeilen(inhalt)) {
    if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') continue;
    unsigned id;
    std::string_view text;
    // The tab form is tried first, so a text that contains '=' stays whole, and its surrounding
    // blanks are kept.
    if (ZerlegeZeile(line, '\t', id, text)) {
      neu[id] = Unescape(text);
    } else if (ZerlegeZeile(line, '=', id, text)) {
      // INI values lose surrounding blanks unless quoted, as the profile functions treat them.
      std::string wert = plat::Trim(text);
      // The quotes go before the unescaping; the length check keeps a single quote character from
      // being taken as a pair.
      if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') wert = wert.substr(1, wert.size() - 2);
      neu[id] = Unescape(wert);
    }
  }
  Texte& t = AlleTexte();
  for (auto& [id, text] : neu) t.sprache[id] = std::move(text);
  return true;
}

void ResetLanguage() { AlleTexte().sprache.clear(); }

std::string FormatText(std::string_view fmt, std::initializer_list<FormatArg> args) {
  std::string out;
  const FormatArg* arg = args.begin();
  const FormatArg* const argEnde = args.end();
  std::size_t i = 0;
  while (i < fmt.size()) {
    const char c = fmt[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    // %[flags][width][.precision][length]conversion
    std::size_t j = i + 1;
    // The conversion is rebuilt without length modifiers, because the code below fixes the
    // argument type itself: "%ld" is run as "%d" with an int.
    std::string spec = "%";
    while (j < fmt.size() && std::string_view("-+ #0").find(fmt[j]) != std::string_view::npos) spec += fmt[j++];
    bool ok = true;
    auto ziffern = [&](int maxZiffern) {
      int n = 0;
      while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') {
        // Too many digits only clear the flag; the scan goes on so that the whole run can be
        // copied back unchanged.
        if (++n > maxZiffern) ok = false;
        spec += fmt[j++];
      }
    };
    ziffern(3);  // widths and precisions above 999 are not formats a text would hold
    if (j < fmt.size() && fmt[j] == '.') {
      spec += fmt[j++];
      ziffern(3);
    }
    while (j < fmt.size() && std::string_view("hlLqjzt").find(fmt[j]) != std::string_view::npos) ++j;
    // An unfinished or oversized conversion is copied up to its letter, which the next pass adds
    // as plain text: "%1234d" stays "%1234d" and uses up no argument.
    if (j >= fmt.size() || !ok) {
      out.append(fmt.substr(i, j - i));
      i = j;
      continue;
    }
    const char conv = fmt[j];
    const std::string_view geschrieben = fmt.substr(i, j + 1 - i);
    i = j + 1;
    const FormatArg* a = arg != argEnde ? arg : nullptr;
    switch (conv) {
      case 'd':
      case 'i':
      case 'c':
        if (a) out += plat::Format((spec + conv).c_str(), AlsInt(AlsGanzzahl(*a)));
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        // Negative numbers wrap to unsigned as in printf, so -1 with "%x" prints "ffffffff".
        if (a) out += plat::Format((spec + conv).c_str(), static_cast<unsigned>(AlsGanzzahl(*a)));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        if (a) out += plat::Format((spec + (conv == 'F' ? 'f' : conv)).c_str(), AlsZahl(*a));
        break;
      case 's':
        if (a) out += plat::Format((spec + 's').c_str(), AlsText(*a).c_str());
        break;
      default:
        out.append(geschrieben);  // not a conversion this formatter knows: keep the text
        // Continues the outer loop and so skips the step to the next argument: after "%*" the same
        // argument is still there for the next conversion.
        continue;
    }
    if (arg != argEnde) ++arg;
  }
  return out;
}

std::string FormatString(unsigned id, std::initializer_list<FormatArg> args) {
  return FormatText(LoadString(id), args);
}
