/*
 * Feeds short tag texts to CTagTree::Read and checks the elements it builds or, for bad texts, the
 * error it reports. Elements lie in one flat list in the order of their start tags; roots,
 * children and FindChild refer to them by index, so the numbers expected here count start tags
 * from zero. After a failed Read the same object tells the kind of error, its offset in the text
 * and a readable message, until the next Read replaces them.
 */
#include "tagtext/tag_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns element indices into names so that expectations stay readable. Each index must come from
// the same tree, as the element is fetched without a bounds check.
std::vector<std::string> Names(const CTagTree& t, const std::vector<int>& indices) {
  std::vector<std::string> out;
  for (int i : indices) out.push_back(t.Elements()[static_cast<std::size_t>(i)].name);
  return out;
}

TEST(TagTree, EndTagClosesItsElementAndEverythingOpenedInside) {
  CTagTree t;
  ASSERT_TRUE(t.Read("<a X=1><B><C></C><D></b><E></A>")) << t.GetErrorText();
  const auto& e = t.Elements();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(Names(t, t.Roots()), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Names(t, e[0].children), (std::vector<std::string>{"B", "E"}));
  EXPECT_EQ(Names(t, e[1].children), (std::vector<std::string>{"C", "D"}));
  EXPECT_TRUE(e[0].closed);
  EXPECT_TRUE(e[1].closed);
  EXPECT_TRUE(e[2].closed);
  EXPECT_FALSE(e[3].closed);  // D and E were closed by the end tags of B and A
  EXPECT_FALSE(e[4].closed);
  EXPECT_EQ(e[0].GetIntOption("x", 0), 1);
  // Offsets count from zero in the text: "<a X=1>" fills 0 to 6, so B starts at 7.
  EXPECT_EQ(e[1].position, 7);
}

TEST(TagTree, VoidElementsTakeNoChildren) {
  // The lower-case "belegung" also covers the tag BELEGUNG, because void names are matched without
  // regard to case.
  CTagTree t({"PROJEKT", "HOSE", "belegung"});
  ASSERT_TRUE(
      t.Read("<ROOT><PROJEKT NUMMER=\"1\"><AUFBAU><HOSE EINBAU=0><BELEGUNG POS=1 ANZAHL=1></AUFBAU>"
             "<ABSCHNITT POS=1></ABSCHNITT></ROOT>"))
      << t.GetErrorText();
  // Parent -1 searches the roots.
  const int root = t.FindChild(-1, "root");
  ASSERT_EQ(root, 0);
  const auto& e = t.Elements();
  EXPECT_EQ(Names(t, e[0].children), (std::vector<std::string>{"PROJEKT", "AUFBAU", "ABSCHNITT"}));
  const int aufbau = t.FindChild(root, "AUFBAU");
  ASSERT_GE(aufbau, 0);
  EXPECT_EQ(Names(t, e[static_cast<std::size_t>(aufbau)].children), (std::vector<std::string>{"HOSE", "BELEGUNG"}));
  // The third argument is the sibling after which the search goes on. AUFBAU has index 2, so
  // ABSCHNITT at 5 is found; searching on from 5 gives -1, as does the parent 99, which does not
  // exist.
  EXPECT_EQ(t.FindChild(root, "ABSCHNITT", aufbau), 5);
  EXPECT_EQ(t.FindChild(root, "ABSCHNITT", 5), -1);
  EXPECT_EQ(t.FindChild(99, "X"), -1);
}

TEST(TagTree, FindChildWalksRepeatedElements) {
  CTagTree t({"W"});
  ASSERT_TRUE(t.Read("<R><W N=1><X></X><W N=2><W N=3></R>"));
  std::vector<int> found;
  // Passing the last hit back in moves the search on. The W elements have the indices 1, 3 and 4,
  // with X at 2 between them.
  for (int i = t.FindChild(0, "W"); i >= 0; i = t.FindChild(0, "W", i)) {
    found.push_back(t.Elements()[static_cast<std::size_t>(i)].GetIntOption("N", 0));
  }
  EXPECT_EQ(found, (std::vector<int>{1, 2, 3}));
}

TEST(TagTree, MalformedTexts) {
  struct Case {
    const char* what;
    std::string text;
    TagTreeError error;
    TagError tagError;
    int errorPos;
    const char* errorText;
  };
  using T = TagTreeError;
  using E = TagError;
  // For an unclosed element the offset is the end of the text, 6 for "<A><B>", while the message
  // names the outermost open element and where it began.
  const Case cases[] = {
      {"stray end tag", "<A><B></C></A>", T::StrayEndTag, E::None, 6, "end tag C without open element at 6"},
      {"end tag first", "</A>", T::StrayEndTag, E::None, 0, "end tag A without open element at 0"},
      {"unclosed element", "<A><B>", T::UnclosedElement, E::None, 6, "unclosed element A (opened at 0)"},
      {"truncated installation", "<ABGASANLAGE FORMAT=1><PROJEKT NUMMER=\"1", T::MalformedTag, E::UnclosedQuote, 38,
       "quoted value not closed at 38"},
      {"truncated end tag", "<A></A", T::MalformedTag, E::Truncated, 6, "text ended inside the tag at 6"},
      {"malformed tag after good ones", "<A></A><B/>", T::MalformedTag, E::UnexpectedCharacter, 9,
       "unexpected character in the tag at 9"},
      {"zero byte", std::string("<A>\0</A>", 8), T::MalformedTag, E::ControlCharacter, 3,
       "control character in the tag text at 3"},
  };
  for (const Case& c : cases) {
    CTagTree t;
    EXPECT_FALSE(t.Read(c.text)) << c.what;
    EXPECT_EQ(t.GetError(), c.error) << c.what;
    EXPECT_EQ(t.GetTagError(), c.tagError) << c.what;
    EXPECT_EQ(t.GetErrorPos(), c.errorPos) << c.what;
    EXPECT_EQ(t.GetErrorText(), c.errorText) << c.what;
  }
}

TEST(TagTree, NestingDepthIsBounded) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<A>";
  CTagTree t;
  EXPECT_FALSE(t.Read(deep));
  EXPECT_EQ(t.GetError(), TagTreeError::TooDeep);
  // Each "<A>" takes three characters, so the first tag beyond the limit starts at three times the
  // limit. The elements read before it stay in the list.
  EXPECT_EQ(t.GetErrorPos(), 3 * CTagTree::kDefaultMaxDepth);
  EXPECT_EQ(t.Elements().size(), static_cast<std::size_t>(CTagTree::kDefaultMaxDepth));

  CTagTree three({"V"}, 3);
  // V sits inside three open elements, yet passes: a void element opens no level. D in the next
  // text would be the fourth level and fails.
  EXPECT_TRUE(three.Read("<A><B><C><V><V></C></B></A>")) << three.GetErrorText();
  EXPECT_FALSE(three.Read("<A><B><C><D>"));
  EXPECT_EQ(three.GetError(), TagTreeError::TooDeep);
}

TEST(TagTree, EmptyTextsAndNothingButBlanks) {
  CTagTree t;
  EXPECT_TRUE(t.Read(""));
  EXPECT_TRUE(t.Read(" \r\n\t"));
  EXPECT_TRUE(t.Elements().empty());
  EXPECT_EQ(t.GetError(), TagTreeError::None);
  EXPECT_EQ(t.GetErrorText(), "");
}

TEST(TagTree, ReadingAgainStartsAfresh) {
  CTagTree t;
  EXPECT_FALSE(t.Read("<A>"));
  EXPECT_TRUE(t.Read("<B></B>"));
  EXPECT_EQ(t.GetError(), TagTreeError::None);
  ASSERT_EQ(t.Elements().size(), 1u);
  EXPECT_EQ(t.Elements()[0].name, "B");
}

}  // namespace
