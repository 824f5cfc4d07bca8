// RTF reader: one pass over the text with a stack of group states.
//
// Everything outside the small model (destinations such as style sheets, pictures, headers,
// field instructions, and every "\*" destination) is skipped as a whole group. Skipped groups and
// groups nested deeper than kMaxGroupDepth push no state, only a counter, so memory stays bounded
// by the depth limit whatever the input; \bin counts are clamped to the data that is there.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rtf/char_sets.h"
#include "platform/rtf/rtf.h"
#include "platform/text/text.h"

namespace plat::rtf {
namespace {

constexpr int kDefaultHalfPoints = 24;  // RTF's default size when a text names none
constexpr int kMaxHalfPoints = 3276;    // the largest size rich edit controls accept
constexpr std::size_t kMaxWordLength = 32;
// Larger numbers are held at this value, so every parameter fits an int and 65536 can be added to
// a negative one without trouble.
constexpr int kMaxParameter = 1000000000;

// Where the characters of a group go: into the document, nowhere, or into the font entry being
// collected.
enum class Dest : std::uint8_t { Text, Skip, FontTable };

// What a group inherits from its parent and gives back when it closes. Restoring formatting
// therefore takes no more than popping the stack.
struct State {
  Dest dest = Dest::Text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool hidden = false;
  int halfPoints = kDefaultHalfPoints;
  int font = -1;  // -1: the document's default font
  Align align = Align::Left;
  int uc = 1;  // number of fallback characters after \uN
};

struct FontEntry {
  std::string face;
  // -1 means the entry named no charset; its bytes are then decoded in the document's code page.
  int charset = -1;
};

enum class Word : std::uint8_t {
  Ansi,
  Mac,
  Pc,
  Pca,
  AnsiCpg,
  Deff,
  Uc,
  U,
  Bin,
  FontTable,
  SkipDest,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Hidden,
  Plain,
  FontSize,
  Font,
  Charset,
  Pard,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignJustify,
  Par,
  Line,
  Tab,
  Page,
  Cell,
  Row,
  Char,
};

struct WordInfo {
  Word word;
  char32_t ch = 0;  // for Word::Char
};

// The table is built once on first use. Its string_view keys point at string literals, so they
// stay valid as long as the table does; a key taken from a temporary string would dangle. Lookup
// is case-sensitive.
const std::unordered_map<std::string_view, WordInfo>& Words() {
  static const std::unordered_map<std::string_view, WordInfo> words = [] {
    std::unordered_map<std::string_view, WordInfo> w{
        {"ansi", {Word::Ansi}},
        {"mac", {Word::Mac}},
        {"pc", {Word::Pc}},
        {"pca", {Word::Pca}},
        {"ansicpg", {Word::AnsiCpg}},
        {"deff", {Word::Deff}},
        {"uc", {Word::Uc}},
        {"u", {Word::U}},
        {"bin", {Word::Bin}},
        {"fonttbl", {Word::FontTable}},
        {"b", {Word::Bold}},
        {"i", {Word::Italic}},
        {"ulnone", {Word::UnderlineNone}},
        {"v", {Word::Hidden}},
        {"plain", {Word::Plain}},
        {"fcharset", {Word::Charset}},
        {"fs", {Word::FontSize}},
        {"f", {Word::Font}},
        {"pard", {Word::Pard}},
        {"ql", {Word::AlignLeft}},
        {"qc", {Word::AlignCenter}},
        {"qr", {Word::AlignRight}},
        {"qj", {Word::AlignJustify}},
        {"par", {Word::Par}},
        {"sect", {Word::Par}},
        {"line", {Word::Line}},
        {"tab", {Word::Tab}},
        {"page", {Word::Page}},
        {"cell", {Word::Cell}},
        {"nestcell", {Word::Cell}},
        {"row", {Word::Row}},
        {"nestrow", {Word::Row}},
        {"emdash", {Word::Char, 0x2014}},
        {"endash", {Word::Char, 0x2013}},
        {"emspace", {Word::Char, 0x2003}},
        {"enspace", {Word::Char, 0x2002}},
        {"qmspace", {Word::Char, 0x2005}},
        {"bullet", {Word::Char, 0x2022}},
        {"lquote", {Word::Char, 0x2018}},
        {"rquote", {Word::Char, 0x2019}},
        {"ldblquote", {Word::Char, 0x201C}},
        {"rdblquote", {Word::Char, 0x201D}},
        {"zwj", {Word::Char, 0x200D}},
        {"zwnj", {Word::Char, 0x200C}},
    };
    for (const char* u : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
                          "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
      w[u] = {Word::Underline};
    // Destinations whose content is not part of the text.
    for (const char* d :
         {"colortbl", "stylesheet", "info", "pict", "object", "objdata", "objclass", "header", "headerl", "headerr",
          "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "pn", "fldinst", "datafield",
          "xe", "tc", "txe", "rxe", "template", "filetbl", "revtbl", "listtable", "listoverridetable", "shp", "shpinst",
          "shprslt", "nonshppict", "shppict", "panose", "falt", "fname", "themedata", "colorschememapping",
          "latentstyles", "datastore", "generator", "rsidtbl", "mmathPr", "pgdsctbl", "bkmkstart", "bkmkend", "comment",
          "title", "subject", "author", "operator", "keywords", "doccomm", "userprops", "xmlnstbl", "atnid",
          "atnauthor", "atrfstart", "atrfend", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "fchars",
          "lchars", "background", "wgrffmtfilter", "pnseclvl", "blipuid", "sp", "sn", "sv",
          // list numbers: the text gets no bullet or number, as in the rich edit control
          "listtext", "pntext"})
      w[d] = {Word::SkipDest};
    return w;
  }();
  return words;
}

// Charsets -1 (none named, or font unknown) and 1 follow the document; a charset without a case of
// its own gives 1252 even when the document names another code page.
int CodePageOfCharset(int charset, int documentCodePage) {
  switch (charset) {
    case 0: return 1252;
    case 204: return 1251;
    case 254:  // PC 437
    case 255: return 437;
    case -1:
    case 1: return documentCodePage;
    default: return 1252;
  }
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Walks the input once and builds the document as it goes. Read splits the text into braces,
// control sequences and literal bytes; the handlers change the top State or pass characters to
// Emit, which is the one place where text is added to runs. Format changes only set
// formatChanged_, and the next visible character decides whether a new run is needed. An object
// serves for one Read, because the result is moved out of it.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  Document Read(ReadInfo& info) {
    // These are the same prefixes IsRtf steps over. If the two differed, the loop would not start
    // at the opening brace and the stack would still be empty.
    std::size_t start = 0;
    if (in_.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < in_.size() && (in_[start] == ' ' || in_[start] == '\t' || in_[start] == '\r' || in_[start] == '\n'))
      ++start;
    pos_ = start;
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        OpenGroup();
      } else if (c == '}') {
        ++pos_;
        // Closing the outermost group ends the document; whatever follows it in the input is
        // ignored.
        if (!CloseGroup()) break;
      } else if (stack_.empty()) {
        ++pos_;  // cannot happen for text that passed IsRtf; kept for safety
      } else if (c == '\\') {
        ++pos_;
        ControlSequence();
      } else if (c == '\r' || c == '\n') {
        // Raw line breaks only wrap the RTF source. Paragraphs come from \par, or from a backslash
        // directly before the line break.
        ++pos_;
      } else {
        LiteralByte();
      }
    }
    // Input ended inside a group. The text collected so far is still kept as a last paragraph.
    if (!stack_.empty()) {
      damaged_ = true;
      FinishOpenParagraph();
    }
    info.rtf = true;
    info.damaged = damaged_;
    return std::move(doc_);
  }

 private:
  State& Cur() { return stack_.back(); }
  // Needs an open group unless skippedDepth_ is above zero, since it looks at the top of the
  // stack.
  bool Skipping() const { return skippedDepth_ > 0 || stack_.back().dest == Dest::Skip; }

  void OpenGroup() {
    ucSkip_ = 0;
    if (stack_.empty()) {
      stack_.emplace_back();
      return;
    }
    // Inside a skipped group the braces still have to balance, but no formatting is needed, so
    // counting is enough.
    if (Skipping()) {
      ++skippedDepth_;
      return;
    }
    if (stack_.size() >= static_cast<std::size_t>(kMaxGroupDepth)) {
      damaged_ = true;
      ++skippedDepth_;
      return;
    }
    // The child starts as a copy of its parent. Marking the format as changed splits nothing by
    // itself: in "a{b}c" Emit finds equal formats and keeps one run.
    stack_.push_back(stack_.back());
    formatChanged_ = true;
  }

  // false when the outermost group closed: the document ends there.
  bool CloseGroup() {
    ucSkip_ = 0;
    if (stack_.empty()) return false;
    // Counted groups lie inside the top state's group, so they must close before any state is
    // popped.
    if (skippedDepth_ > 0) {
      --skippedDepth_;
      return true;
    }
    // Catches a font entry that has no closing semicolon, as in {\f0 Arial}. After a semicolon
    // tableFont_ is already -1 and nothing is stored.
    if (Cur().dest == Dest::FontTable) CommitFont();
    if (stack_.size() == 1) {
      // Must come before the pop, because EndParagraph takes the alignment from the top state. The
      // empty stack afterwards tells Read that the braces balanced.
      FinishOpenParagraph();
      stack_.pop_back();
      return false;
    }
    stack_.pop_back();
    formatChanged_ = true;
    return true;
  }

  void ControlSequence() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    const std::size_t wordStart = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    const std::string_view word = in_.substr(wordStart, pos_ - wordStart);
    bool hasParam = false;
    bool negative = false;
    long long param = 0;
    // A minus belongs to the word only when a digit follows; otherwise it stays in the input and
    // is read as text.
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      hasParam = true;
      // Once the limit is reached, further digits are consumed but not added. The largest value
      // before clamping is 9999999999, which a long long holds.
      if (param < kMaxParameter) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (param > kMaxParameter) param = kMaxParameter;
    if (negative) param = -param;
    // One space ends the control word and is not text; a second one is. For \bin the data starts
    // right after this space.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    if (word.size() > kMaxWordLength) return;
    ControlWord(word, hasParam, static_cast<int>(param));
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\'': {
        int value = -1;
        if (pos_ + 1 < in_.size()) {
          const int hi = HexValue(in_[pos_]);
          const int lo = HexValue(in_[pos_ + 1]);
          if (hi >= 0 && lo >= 0) value = hi * 16 + lo;
        }
        // Nothing is consumed here, so the characters after the quote are read again as ordinary
        // input.
        if (value < 0) {
          damaged_ = true;
          return;
        }
        pos_ += 2;
        if (ConsumeFallback()) return;
        Emit(DecodeByte(static_cast<unsigned char>(value), CurrentCodePage()));
        return;
      }
      case '\\':
      case '{':
      case '}':
        if (ConsumeFallback()) return;
        Emit(static_cast<unsigned char>(c));
        return;
      case '~': Emit(0x00A0); return;
      case '_': Emit(0x2011); return;
      case '*':
        // Marks the group that is open now, so the rest of it and its nested groups are dropped,
        // while the parent's state stays as it was.
        if (!Skipping()) Cur().dest = Dest::Skip;
        return;
      case '\r':
      case '\n':
        // A backslash before a line break means \par. With CR LF the CR ends the paragraph and the
        // main loop drops the LF.
        if (!Skipping() && Cur().dest == Dest::Text) EndParagraph();
        return;
      default: return;  // \- optional hyphen, \| \: index marks and unknown symbols
    }
  }

  void ControlWord(std::string_view word, bool hasParam, int param) {
    const auto& words = Words();
    const auto it = words.find(word);
    if (it == words.end()) return;
    const WordInfo info = it->second;
    // Handled before the Skipping test because binary data usually sits in skipped pictures.
    // Braces or backslashes among its bytes would otherwise be taken for RTF and upset the group
    // count.
    if (info.word == Word::Bin) {
      // Binary data follows; its bytes are never text. Clamp a count larger than the data.
      if (hasParam && param > 0) {
        const std::size_t n = static_cast<std::size_t>(param);
        if (n > in_.size() - pos_) damaged_ = true;
        pos_ += std::min(n, in_.size() - pos_);
      }
      return;
    }
    if (Skipping()) return;
    State& s = Cur();
    // A switch word without a number turns its format on: \b and \b1 set bold, \b0 clears it.
    const bool on = !hasParam || param != 0;
    switch (info.word) {
      case Word::Ansi: codePage_ = 1252; return;
      case Word::Mac: codePage_ = 1252; return;
      case Word::Pc: codePage_ = 437; return;
      case Word::Pca: codePage_ = 1252; return;
      case Word::AnsiCpg:
        if (hasParam) codePage_ = param;
        return;
      case Word::Deff:
        if (hasParam) defaultFont_ = param;
        // Text without a font of its own takes its face from the default font, so the current
        // format must be worked out again.
        formatChanged_ = true;
        return;
      case Word::Uc: s.uc = hasParam ? std::clamp(param, 0, 16) : 1; return;
      case Word::U: Unicode(hasParam ? param : 0); return;
      case Word::FontTable: s.dest = Dest::FontTable; return;
      case Word::SkipDest: s.dest = Dest::Skip; return;
      default: break;
    }
    // In the font table only \f and \fcharset have a meaning; formatting words there must not
    // reach the text. A new \f first stores the entry before it, in case that one had no
    // semicolon.
    if (s.dest == Dest::FontTable) {
      if (info.word == Word::Font) {
        CommitFont();
        tableFont_ = hasParam ? param : 0;
      } else if (info.word == Word::Charset) {
        tableCharset_ = param;
      }
      return;
    }
    switch (info.word) {
      case Word::Bold: s.bold = on; break;
      case Word::Italic: s.italic = on; break;
      case Word::Underline: s.underline = on; break;
      case Word::UnderlineNone: s.underline = false; break;
      case Word::Hidden: s.hidden = on; break;
      // Resets character formatting only; the alignment belongs to the paragraph and is reset by
      // \pard.
      case Word::Plain:
        s.bold = s.italic = s.underline = s.hidden = false;
        s.halfPoints = kDefaultHalfPoints;
        s.font = -1;
        break;
      case Word::FontSize:
        s.halfPoints = (!hasParam || param <= 0) ? kDefaultHalfPoints : std::min(param, kMaxHalfPoints);
        break;
      case Word::Font: s.font = (hasParam && param >= 0) ? param : -1; break;
      case Word::Pard: s.align = Align::Left; return;
      case Word::AlignLeft: s.align = Align::Left; return;
      case Word::AlignCenter: s.align = Align::Center; return;
      case Word::AlignRight: s.align = Align::Right; return;
      case Word::AlignJustify: s.align = Align::Justify; return;
      case Word::Par: EndParagraph(); return;
      case Word::Line: Emit('\n'); return;
      case Word::Tab: Emit('\t'); return;
      case Word::Page: PageBreak(); return;
      case Word::Cell: Emit('\t'); return;
      case Word::Row: EndRow(); return;
      case Word::Char: Emit(info.ch); return;
      default: return;  // \fcharset outside the font table
    }
    // Only the character format words get here, by break. Paragraph words and those that emit text
    // return above, since they leave the format of a run alone.
    formatChanged_ = true;
  }

  void Unicode(int param) {
    char32_t cp = static_cast<char32_t>(param < 0 ? param + 65536 : param) & 0xFFFF;
    ucSkip_ = Cur().uc;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (highSurrogate_) {
        highSurrogate_ = 0;
        Emit(0xFFFD);
      }
      highSurrogate_ = cp;
      return;
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
      if (!highSurrogate_) {
        Emit(0xFFFD);
        return;
      }
      cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
      highSurrogate_ = 0;
    }
    Emit(cp);
  }

  // A character that is the fallback of a preceding \uN is dropped.
  bool ConsumeFallback() {
    if (ucSkip_ <= 0) return false;
    --ucSkip_;
    return true;
  }

  void LiteralByte() {
    const auto b = static_cast<unsigned char>(in_[pos_]);
    char32_t cp = b;
    if (b >= 0x80) {
      std::size_t p = pos_;
      // UTF-8 is tried first, and a whole sequence counts as one character, also as a fallback. A
      // byte that starts no valid sequence is decoded alone in the font's code page.
      if (NextUtf8(in_, p, cp)) {
        pos_ = p;
      } else {
        ++pos_;
        cp = DecodeByte(b, CurrentCodePage());
      }
    } else {
      ++pos_;
      if (b < 0x20 && b != '\t') return;
    }
    if (ConsumeFallback()) return;
    // The semicolon ends a font entry. The Skipping test matters for groups beyond the depth
    // limit, where the top state still says FontTable although their content is dropped.
    if (b == ';' && !Skipping() && Cur().dest == Dest::FontTable) {
      CommitFont();
      return;
    }
    Emit(cp);
  }

  int CurrentCodePage() {
    if (stack_.empty() || Cur().dest == Dest::FontTable) return codePage_;
    const auto it = fonts_.find(Cur().font < 0 ? defaultFont_ : Cur().font);
    // An unknown font number gives the document's code page here, whereas CurrentFormat falls back
    // to the face of the default font.
    return CodePageOfCharset(it == fonts_.end() ? -1 : it->second.charset, codePage_);
  }

  void Emit(char32_t cp) {
    if (Skipping()) return;
    // The waiting high surrogate got no partner, so U+FFFD takes its place before the new
    // character. It is cleared first, otherwise the nested Emit would call itself without end.
    if (highSurrogate_ && !(cp >= 0xDC00 && cp <= 0xDFFF)) {
      highSurrogate_ = 0;
      Emit(0xFFFD);
    }
    if ((cp < 0x20 && cp != '\t' && cp != '\n') || cp == 0x7F) return;
    State& s = Cur();
    if (s.dest == Dest::FontTable) {
      if (tableName_.size() < 256) AppendUtf8(tableName_, cp);
      return;
    }
    if (s.hidden) return;
    // The format is worked out only when a visible character arrives. A series such as \b\i\fs20
    // thus costs one step and leaves no empty run behind.
    if (formatChanged_) {
      format_ = CurrentFormat();
      formatChanged_ = false;
      runOpen_ = false;
    }
    if (!runOpen_) {
      // Going on with the last run when the formats agree keeps the rule that adjacent runs
      // differ. A new run gets its character just below, so none stays empty.
      if (para_.runs.empty() || !(para_.runs.back().format == format_)) para_.runs.push_back(Run{"", format_});
      runOpen_ = true;
    }
    AppendUtf8(para_.runs.back().text, cp);
  }

  CharFormat CurrentFormat() {
    const State& s = Cur();
    CharFormat f;
    f.bold = s.bold;
    f.italic = s.italic;
    f.underline = s.underline;
    f.halfPoints = s.halfPoints;
    auto it = fonts_.find(s.font < 0 ? defaultFont_ : s.font);
    if (it == fonts_.end()) it = fonts_.find(defaultFont_);
    if (it != fonts_.end()) f.font = it->second.face;
    return f;
  }

  void CommitFont() {
    const std::string face = Trim(tableName_);
    // The first entry for a font number wins, and an entry with neither name nor charset is
    // dropped. The fields are reset in either case, so calling this twice for one entry does no
    // harm.
    if (tableFont_ >= 0 && !fonts_.count(tableFont_) && (!face.empty() || tableCharset_ >= 0))
      fonts_[tableFont_] = FontEntry{face, tableCharset_};
    tableName_.clear();
    tableCharset_ = -1;
    tableFont_ = -1;
    formatChanged_ = true;
  }

  void EndParagraph() {
    // A surrogate half never pairs across a paragraph end.
    highSurrogate_ = 0;
    // The alignment in force at the end of the paragraph counts, so \qc may stand anywhere before
    // \par.
    para_.align = Cur().align;
    doc_.paragraphs.push_back(std::move(para_));
    // A fresh value rather than the moved-from one; it also clears pageBreakBefore for the next
    // paragraph.
    para_ = Paragraph{};
    runOpen_ = false;
  }

  void FinishOpenParagraph() {
    // Text that ends with \par has nothing open here and so gets no extra empty paragraph.
    if (!para_.runs.empty()) EndParagraph();
  }

  void PageBreak() {
    if (!para_.runs.empty()) EndParagraph();
    // The flag waits on the paragraph not yet begun. If neither text nor a paragraph end follows,
    // that paragraph is never added and the break goes with it.
    para_.pageBreakBefore = true;
  }

  // The tab after the last cell of a row separates nothing.
  void EndRow() {
    if (!para_.runs.empty()) {
      std::string& text = para_.runs.back().text;
      // "a\cell b\cell\row" has collected "a", tab, "b", tab and becomes "a", tab, "b". Only one
      // tab goes, so empty cells before the last keep theirs.
      if (!text.empty() && text.back() == '\t') text.pop_back();
      // A run that held only this tab is removed, because a paragraph may hold no empty run.
      if (text.empty()) para_.runs.pop_back();
    }
    runOpen_ = false;
    EndParagraph();
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<State> stack_;
  // Open groups that have no State on the stack. While this is above zero, the top state belongs
  // to an enclosing group.
  std::size_t skippedDepth_ = 0;
  bool damaged_ = false;

  std::map<int, FontEntry> fonts_;
  int defaultFont_ = 0;
  int codePage_ = 1252;
  // The font entry being collected, up to CommitFont; tableFont_ is -1 while there is none.
  int tableFont_ = -1;
  int tableCharset_ = -1;
  std::string tableName_;

  int ucSkip_ = 0;
  char32_t highSurrogate_ = 0;

  Document doc_;
  // The paragraph being built; it is not part of doc_ until EndParagraph moves it there.
  Paragraph para_;
  CharFormat format_;
  bool formatChanged_ = true;
  // True while the next character may go straight into the last run without comparing formats.
  bool runOpen_ = false;
};

Document ReadPlain(std::string_view text) {
  const std::string utf8 = ExternalTextToUtf8(text);
  Document doc;
  Paragraph para;
  std::string line;
  auto endLine = [&] {
    para.runs.clear();
    // The default CharFormat has size 0 and no face, which leaves both to the writer; runs read
    // from RTF get a real size instead. An empty line becomes a paragraph without runs.
    if (!line.empty()) para.runs.push_back(Run{line, CharFormat{}});
    doc.paragraphs.push_back(para);
    line.clear();
  };
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      endLine();
    } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
      if (c != 0x7F) line += c;
    }
  }
  // A line end at the very end of the text opens no further paragraph: "a\nb\n" gives two, not
  // three.
  if (!line.empty()) endLine();
  return doc;
}

}  // namespace

bool IsRtf(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty() && (text[0] == ' ' || text[0] == '\t' || text[0] == '\r' || text[0] == '\n'))
    text.remove_prefix(1);
  return text.substr(0, 5) == "{\\rtf";
}

Document Read(std::string_view text, ReadInfo* info) {
  ReadInfo local;
  ReadInfo& out = info ? *info : local;
  // Clears what an earlier call left in the caller's struct; for plain text both flags then stay
  // false.
  out = ReadInfo{};
  if (!IsRtf(text)) return ReadPlain(text);
  return Reader(text).Read(out);
}

std::string PlainText(const Document& doc, std::string_view lineEnd) {
  std::string out;
  bool first = true;
  for (const Paragraph& p : doc.paragraphs) {
    // The line end goes between paragraphs, not after the last one, so a document of one paragraph
    // without line breaks comes out with none.
    if (!first) out += lineEnd;
    first = false;
    for (const Run& r : p.runs) {
      for (const char c : r.text) {
        if (c == '\n')
          out += lineEnd;
        else
          out += c;
      }
    }
  }
  return out;
}

std::string RtfToPlainText(std::string_view text, std::string_view lineEnd) { return PlainText(Read(text), lineEnd); }

std::string RTFinText(std::string_view text) { return RtfToPlainText(text, "\r\n"); }

}  // namespace plat::rtf
