// Arbitrary bytes as tag text, as it arrives over DDE or in a companion file: the reader, the
// element tree, the writer's round trip and the in-house string must neither crash nor loop, and
// what the writer makes of any text must read back as written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/text.h"
#include "tagtext/quarn_string.h"
#include "tagtext/tag_parser.h"
#include "tagtext/tag_tree.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void ReadAll(std::string_view text) {
  CTagParser p;
  int pos = 0;
  for (;;) {
    const int before = pos;
    if (!p.ReadTag(text, pos)) {
      Check(pos >= 0 && static_cast<std::size_t>(pos) <= text.size());
      if (p.GetError() == TagError::NoTag || p.GetError() == TagError::ControlCharacter) break;
      // A malformed tag: a caller that goes on from behind it still makes progress.
      Check(pos > before);
      continue;
    }
    Check(pos > before && static_cast<std::size_t>(pos) <= text.size());
    std::string v;
    p.GetOption("POS", v);
    (void)p.GetNumOption("DURCHM", 0);
    (void)p.GetIntOption("SYSTEM", 0);
    (void)p.GetName();
    for (const TagOption& o : p.GetOptions()) {
      (void)p.GetNumOption(o.first, 0);
      (void)p.GetIntOption(o.first, 0);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = plat::Cp1252ToUtf8(bytes);
  ReadAll(bytes);  // the reader must cope with bytes that are no UTF-8 as well
  ReadAll(text);

  CTagTree tree({"PROJEKT", "BELEGUNG", "HOSE", "WRZ", "WIDERSTAND"});
  if (tree.Read(text)) Check(tree.GetError() == TagTreeError::None);
  for (const CTagElement& e : tree.Elements()) {
    Check(e.parent < static_cast<int>(tree.Elements().size()));
  }

  // Any text as a value and as a name, and any raw option, gives a tag that reads back whole.
  CTagParser w;
  w.GenerateTag(text.substr(0, 16), false);
  w.AddStrOption(text.substr(0, 8), text);
  w.AddOption(text);
  w.AddNumOption("N", static_cast<double>(size));
  const std::string tag = w.GetTagText();
  CTagParser r;
  int pos = 0;
  Check(r.Parse(tag, pos));
  Check(static_cast<std::size_t>(pos) == tag.size());
  Check(!r.GetOptions().empty() && r.GetOptions().front().second == TagValueText(text));
  Check(r.GetOptions().back().first == "N");

  // The in-house string on the same bytes.
  CQUARNString s(text);
  try {
    while (!s.EoS()) {
      (void)s.GetClass();
      s.Forward();
      s.SkipWS();
    }
    while (s.TellPos() > 0) s.Backward();
  } catch (const CQUARNStringPosErr&) {
    Check(false);
  }
  int p = 0;
  std::string piece;
  while (s.SplitString(p, ';', piece)) {
  }
  (void)s.Find2("<", 0, -1);
  s.Trim('B');
  s.Replace(";", ";;");
  return 0;
}
