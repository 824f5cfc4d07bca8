#include "platform/report/rich_text.h"

#include <cctype>
#include <cstdint>

#include "platform/text/text.h"

namespace plat::report {
namespace {


int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads RTF with a stack of character states. Destinations that hold no printed text (font and
// colour tables, stylesheet, info, pictures, "\*" groups) are skipped as a whole.
class RtfReader {
 public:
  explicit RtfReader(std::string_view s) : s_(s), rawIsUtf8_(IsValidUtf8(s)) {}

  Runs Read() {
    struct State {
      bool bold = false, italic = false, underline = false, skip = false;
      int ucSkip = 1;
    };
    std::vector<State> stack{State{}};
    std::size_t pendingSkip = 0;  // characters to drop after a \u
    bool groupStart = false;
    while (pos_ < s_.size() && !stack.empty()) {
      const char c = s_[pos_];
      State& st = stack.back();
      if (c == '{') {
        stack.push_back(st);
        ++pos_;
        groupStart = true;
        pendingSkip = 0;
        continue;
      }
      if (c == '}') {
        stack.pop_back();
        ++pos_;
        groupStart = false;
        pendingSkip = 0;
        continue;
      }
      if (c == '\r' || c == '\n') {
        ++pos_;
        continue;
      }
      if (c != '\\') {
        ++pos_;
        groupStart = false;
        if (pendingSkip > 0) {
          --pendingSkip;
          continue;
        }
        Emit(st, std::string(1, c), !rawIsUtf8_);
        continue;
      }
      // control word or symbol
      ++pos_;
      if (pos_ >= s_.size()) break;
      const char d = s_[pos_];
      if (d == '\'') {  // \'xx
        int hi = pos_ + 1 < s_.size() ? HexDigit(s_[pos_ + 1]) : -1;
        int lo = pos_ + 2 < s_.size() ? HexDigit(s_[pos_ + 2]) : -1;
        pos_ += 3;
        groupStart = false;
        if (hi < 0 || lo < 0) continue;
        if (pendingSkip > 0) {
          --pendingSkip;
          continue;
        }
        Emit(st, std::string(1, char(hi * 16 + lo)), true);
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(d))) {
        ++pos_;
        const bool wasGroupStart = groupStart;
        groupStart = false;
        if (d == '*' && wasGroupStart) {
          st.skip = true;
        } else if (d == '\\' || d == '{' || d == '}') {
          Emit(st, std::string(1, d), false);
        } else if (d == '~') {
          Emit(st, "\xC2\xA0", false);
        } else if (d == '\n' || d == '\r') {
          Emit(st, "\n", false);
        }
        continue;
      }
      std::string word;
      while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_]))) word += s_[pos_++];
      bool hasParam = false;
      long param = 0;
      bool negative = false;
      if (pos_ < s_.size() && s_[pos_] == '-') {
        negative = true;
        ++pos_;
      }
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
        hasParam = true;
        if (param < 100000000) param = param * 10 + (s_[pos_] - '0');
        ++pos_;
      }
      if (negative) param = -param;
      if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
      const bool wasGroupStart = groupStart;
      groupStart = false;
      if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
          word == "pict" || word == "object" || word == "header" || word == "footer" ||
          word == "listtable" || word == "listoverridetable" || word == "themedata" ||
          word == "datastore" || word == "latentstyles" || word == "generator") {
        if (wasGroupStart || word == "pict") st.skip = true;
      } else if (word == "b") {
        st.bold = !hasParam || param != 0;
      } else if (word == "i") {
        st.italic = !hasParam || param != 0;
      } else if (word == "ul") {
        st.underline = !hasParam || param != 0;
      } else if (word == "ulnone") {
        st.underline = false;
      } else if (word == "plain") {
        st.bold = st.italic = st.underline = false;
      } else if (word == "par" || word == "line") {
        Emit(st, "\n", false);
      } else if (word == "tab") {
        Emit(st, "\t", false);
      } else if (word == "uc") {
        st.ucSkip = hasParam && param >= 0 ? int(param) : 1;
      } else if (word == "u" && hasParam) {
        long cp = param < 0 ? param + 65536 : param;
        std::string u;
        AppendUtf8(u, std::uint32_t(cp));
        Emit(st, u, false);
        pendingSkip = std::size_t(st.ucSkip);
      } else if (word == "emdash") {
        Emit(st, "\xE2\x80\x94", false);
      } else if (word == "endash") {
        Emit(st, "\xE2\x80\x93", false);
      } else if (word == "bullet") {
        Emit(st, "\xE2\x80\xA2", false);
      }
    }
    Flush();
    // the final \par of a remark is no empty line of its own
    while (!runs_.empty() && !runs_.back().text.empty() && runs_.back().text.back() == '\n') {
      runs_.back().text.pop_back();
      if (runs_.back().text.empty()) runs_.pop_back();
    }
    return std::move(runs_);
  }

 private:
  template <class State>
  void Emit(const State& st, const std::string& text, bool cp1252) {
    if (st.skip) return;
    if (cur_.bold != st.bold || cur_.italic != st.italic || cur_.underline != st.underline) {
      Flush();
      cur_.bold = st.bold;
      cur_.italic = st.italic;
      cur_.underline = st.underline;
    }
    if (cp1252) {
      pending1252_ += text;
    } else {
      FlushBytes();
      cur_.text += text;
    }
  }
  void FlushBytes() {
    if (!pending1252_.empty()) {
      cur_.text += Cp1252ToUtf8(pending1252_);
      pending1252_.clear();
    }
  }
  void Flush() {
    FlushBytes();
    if (!cur_.text.empty()) AppendRun(runs_, cur_);
    cur_.text.clear();
  }

  std::string_view s_;
  bool rawIsUtf8_;  // the program hands RTF on as UTF-8 text; raw bytes of a file are Windows-1252
  std::size_t pos_ = 0;
  Runs runs_;
  Run cur_;
  std::string pending1252_;
};

}  // namespace

void AppendRun(Runs& runs, Run run) {
  if (run.text.empty()) return;
  if (!runs.empty() && runs.back().bold == run.bold && runs.back().italic == run.italic &&
      runs.back().underline == run.underline) {
    runs.back().text += run.text;
    return;
  }
  runs.push_back(std::move(run));
}

Runs RichTextToRuns(std::string_view text) {
  if (text.substr(0, 5) == "{\\rtf") return RtfReader(text).Read();
  return PlainTextToRuns(text);
}

Runs PlainTextToRuns(std::string_view text) {
  Runs runs;
  Run run;
  run.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      run.text += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      run.text += text[i];
    }
  }
  AppendRun(runs, std::move(run));
  return runs;
}

std::string RunsToPlain(const Runs& runs) {
  std::string out;
  for (const Run& r : runs) out += r.text;
  return out;
}

}  // namespace plat::report
