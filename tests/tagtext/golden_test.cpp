// Whole tag texts against golden files: installation texts as the calculation program writes them
// (Windows-1252 on disk, converted at the border like every caller does) and a text written with
// the tag writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/text.h"
#include "tagtext/tag_parser.h"
#include "tagtext/tag_tree.h"
#include "tests/tagtext/golden.h"

namespace {

// These elements stand alone without an end tag, so the tree must not wait for one. In WrittenText
// the list keeps AUFBAU beside PROJEKT instead of inside it.
const std::vector<std::string> kInstallationVoidElements = {"PROJEKT", "BELEGUNG", "HOSE", "WRZ", "WIDERSTAND"};

// A file that cannot be read is recorded as a failure but does not stop the test, which then goes
// on with an empty text. Positions in the tests count bytes of the converted UTF-8 text, not bytes
// on disk.
std::string ReadFixture(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(golden::ReadFile(golden::DataPath(name), bytes)) << name;
  return plat::Cp1252ToUtf8(bytes);
}

// One tag per line, so that a difference in a one-line tag text shows tag by tag.
std::vector<std::string> TagLines(const std::string& cp1252) {
  // Only the printed difference uses these lines; equality is decided on the whole texts before.
  // So it does no harm that a "<" inside a quoted value also starts a new line. The test on
  // `lines.empty()` gives text before the first "<" a line to go into.
  std::vector<std::string> lines;
  for (char c : plat::Cp1252ToUtf8(cp1252)) {
    if (c == '<' || lines.empty()) lines.emplace_back();
    lines.back() += c;
  }
  return lines;
}

TEST(TagTextGolden, InstallationReadTagByTag) {
  const std::string text = ReadFixture("installation_single.tag");
  CTagParser p;
  int pos = 0;
  std::string dump;
  while (p.ReadTag(text, pos)) {
    dump += std::string(p.IsEndTag() ? "</" : "<") + p.GetName() + ">\n";
    for (const TagOption& o : p.GetOptions()) dump += "  " + o.first + " = [" + o.second + "]\n";
  }
  // ReadTag returns false at the end of the text and at a malformed tag alike; only NoTag shows
  // that the whole fixture was read.
  EXPECT_EQ(p.GetError(), TagError::NoTag) << TagErrorText(p.GetError()) << " at " << p.GetErrorPos();
  // A call that finds no more tags leaves `pos` behind the last one, so this holds only if the
  // fixture ends directly with its last ">".
  EXPECT_EQ(pos, static_cast<int>(text.size()));
  EXPECT_TRUE(golden::Compare(dump, "installation_single.dump.txt"));
}

TEST(TagTextGolden, InstallationStructure) {
  // A multiple occupancy leaves its lowest section open; the end of the root closes it.
  const std::string text = ReadFixture("installation_multiple.tag");
  CTagTree tree(kInstallationVoidElements);
  ASSERT_TRUE(tree.Read(text)) << tree.GetErrorText();
  const auto& elements = tree.Elements();
  std::vector<int> depth(elements.size(), 0);
  std::string dump;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const CTagElement& e = elements[i];
    // Works in one pass because a parent stands before its children in the list, so its depth is
    // already known. The root has parent -1 and keeps depth 0; its children get 1 and are indented
    // by two blanks.
    if (e.parent >= 0) depth[i] = depth[static_cast<std::size_t>(e.parent)] + 1;
    dump += std::string(static_cast<std::size_t>(2 * depth[i]), ' ') + e.name;
    for (const char* key : {"POS", "BELEGUNG", "TYP"}) {
      std::string v;
      if (e.GetOption(key, v)) dump += std::string(" ") + key + "=" + v;
    }
    dump += " (" + std::to_string(e.options.size()) + " options, at " + std::to_string(e.position) + ")";
    dump += e.closed ? "\n" : " closed by an outer end tag\n";
  }
  EXPECT_TRUE(golden::Compare(dump, "installation_multiple.tree.txt"));

  const int root = tree.FindChild(-1, "ABGASANLAGE");
  ASSERT_EQ(root, 0);
  // The inner search supplies the section from which the outer one goes on, so the values below
  // belong to a later section than the first.
  const int section = tree.FindChild(root, "ABSCHNITT", tree.FindChild(root, "ABSCHNITT"));
  // Must stop the test here: -1 cast to std::size_t would index far outside the list.
  ASSERT_GE(section, 0);
  EXPECT_EQ(elements[static_cast<std::size_t>(section)].GetNumOption("DURCHM", 0), 0.16);
  EXPECT_EQ(elements[static_cast<std::size_t>(section)].GetIntOption("SYSTEM_S", 0), 310);
}

// One writer makes all the tags. GenerateTag starts a new tag text, so each finished tag has to be
// appended to `text` before the next call.
TEST(TagTextGolden, WrittenText) {
  CTagParser w;
  std::string text;
  w.GenerateTag("ABGASANLAGE", false);
  w.AddNumOption("FORMAT", 1);
  w.AddStrOption("ERZEUGER", "ZEDIVO");
  text += w.GetTagText();
  w.GenerateTag("PROJEKT", false);
  w.AddStrOption("NUMMER", "Angebot \"Süd\" 12/3");
  // The literal is split because "B" is a hexadecimal digit and would otherwise become part of the
  // \x01 escape.
  w.AddStrOption("BEARBEITER",
                 "A\x01"
                 "B");
  w.AddStrOption("ENAME1", "Müller <GmbH>");
  w.AddStrOption("ESTR", "Straße 1 > 2");
  w.AddStrOption("EORT", "Köln");
  text += w.GetTagText();
  w.GenerateTag("AUFBAU", false);
  w.AddNumOption("BELEGUNGEN", 1);
  w.AddStrOption("SCHACHT", "JA");
  w.AddOption("LAS=\"JA\"");
  w.AddNumOption("HGES", 8.5);
  w.AddNumOption("DURCHM", 0.16);
  w.AddNumOption("WA", 0.001);
  // Numbers are written with six significant digits, so this one becomes 1.23457e+06 and does not
  // read back exactly.
  w.AddNumOption("NENNWL", 1234567.0);
  text += w.GetTagText();
  w.GenerateTag("BELEGUNG", false);
  w.AddNumOption("POS", 1);
  w.AddNumOption("ANZAHL", 1);
  text += w.GetTagText();
  w.GenerateTag("AUFBAU", true);
  text += w.GetTagText();
  w.GenerateTag("ABSCHNITT", false);
  w.AddNumOption("POS", 1);
  // A value that looks like tags: if it leaked out of its quotes, the tree below would have more
  // than five elements.
  w.AddStrOption("BEZEICHNUNG", "</ABSCHNITT><ABSCHNITT POS=2>");
  text += w.GetTagText();
  w.GenerateTag("ABSCHNITT", true);
  text += w.GetTagText();
  w.GenerateTag("ABGASANLAGE", true);
  text += w.GetTagText();

  EXPECT_TRUE(golden::Compare(plat::Utf8ToCp1252(text), "written_tags.tag", TagLines));

  // The typed texts changed nothing of the structure and read back as written.
  CTagTree tree(kInstallationVoidElements);
  ASSERT_TRUE(tree.Read(text)) << tree.GetErrorText();
  const auto& e = tree.Elements();
  ASSERT_EQ(e.size(), 5u);
  // Element 3 is missing here because BELEGUNG lies inside AUFBAU, which is element 2.
  EXPECT_EQ(e[0].children, (std::vector<int>{1, 2, 4}));
  std::string v;
  EXPECT_TRUE(e[1].GetOption("NUMMER", v));
  EXPECT_EQ(v, "Angebot 'Süd' 12/3");
  EXPECT_TRUE(e[1].GetOption("ENAME1", v));
  EXPECT_EQ(v, "Müller <GmbH>");
  EXPECT_TRUE(e[4].GetOption("BEZEICHNUNG", v));
  EXPECT_EQ(v, "</ABSCHNITT><ABSCHNITT POS=2>");
  EXPECT_EQ(e[2].GetNumOption("DURCHM", 0), 0.16);
}

}  // namespace
