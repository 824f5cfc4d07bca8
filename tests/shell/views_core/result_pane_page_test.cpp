/*
 * Checks the conversion of result rows into a complete page in which style sheet classes have
 * become plain attributes and font or bold tags. The template and the style sheet parser are
 * tested first, then each class through a parameterised test, and finally whole pages, repeated
 * calls and malformed rows. The tests share no state; each builds its page from a literal string.
 */
#include "shell/core/result_pane_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ergebnisseite;

// Case-sensitive, and a pattern such as "<table" matches whatever attributes follow it.
int Zaehle(const std::string& text, const std::string& muster) {
  int n = 0;
  for (std::size_t p = text.find(muster); p != std::string::npos; p = text.find(muster, p + 1)) ++n;
  return n;
}

// The opening tag of the first element that holds `inhalt`.
std::string TagVor(const std::string& seite, const std::string& inhalt) {
  // Takes the first occurrence in the whole page, so the content must be a word that does not
  // appear earlier, for instance in the title. Searching backwards from there finds the cell that
  // encloses it. A missing text or cell gives an empty string, which the callers' comparisons then
  // reject.
  const std::size_t p = seite.find(inhalt);
  if (p == std::string::npos) return {};
  const std::size_t td = seite.rfind("<td", p);
  if (td == std::string::npos) return {};
  // The 1 includes the closing bracket: a tag starting at 100 with its bracket at 114 is 114 + 1 -
  // 100 = 15 characters long.
  return seite.substr(td, seite.find('>', td) + 1 - td);
}

TEST(ResultPanePage, TemplateCarriesTitleStyleSheetAndEmptyDiv) {
  const std::string& v = SeitenVorlage();
  EXPECT_NE(v.find("XHTML 1.0 Transitional"), std::string::npos);
  EXPECT_NE(v.find("text/html; charset=utf-8"), std::string::npos);
  EXPECT_NE(v.find("<title>TITEL HIER</title>"), std::string::npos);
  EXPECT_NE(v.find(".NOKINFO"), std::string::npos);
  // BaueSeite places the rows inside this div, so there must be exactly one.
  EXPECT_EQ(Zaehle(v, "<div"), 1);
}

// The comment in the sheet holds braces and a comma-separated list follows it, so the comment has
// to be removed before rules and selectors are split. For the repeated .a the later background,
// #222, wins.
TEST(ResultPanePage, StyleSheetSplitsSelectorListsAndLaterRulesWin) {
  const auto stile = LiesStilvorlage(
      "/* { not a rule } */ html, BODY { margin: 0; color: red }\n"
      ".a { background-color: #111 } .a { background-color: #222; width: 5px }");
  ASSERT_TRUE(stile.count("html"));
  ASSERT_TRUE(stile.count("body"));  // element names are case-blind
  EXPECT_EQ(stile.at("body").at("color"), "red");
  EXPECT_EQ(stile.at(".a").at("background-color"), "#222");
  EXPECT_EQ(stile.at(".a").at("width"), "5px");
  EXPECT_FALSE(stile.count("/* { not a rule } */ html"));
}

// Each class of the style sheet as the pane must show it.
struct KlassenFall {
  const char* klasse;
  // Expected for every class, even one the sheet does not know; only align and width may be
  // absent.
  const char* bgcolor;
  const char* align;  // "" none
  const char* width;  // "" none
  bool weiss;         // white text
  bool fett;
};

class ResultPaneClasses : public ::testing::TestWithParam<KlassenFall> {};

TEST_P(ResultPaneClasses, ClassBecomesAttributes) {
  const KlassenFall& f = GetParam();
  const std::string zeilen = std::string("<table><tr><td class=\"") + f.klasse + "\">Zelle</td></tr></table>";
  const std::string seite = BaueSeite(zeilen);
  const std::string tag = TagVor(seite, "Zelle");
  EXPECT_NE(tag.find(std::string("bgcolor=\"") + f.bgcolor + "\""), std::string::npos) << tag;
  // An empty string in the table means that the attribute must be missing altogether, not present
  // with an empty value.
  const std::string align = *f.align ? std::string(" align=\"") + f.align + "\"" : "";
  const std::string width = *f.width ? std::string(" width=\"") + f.width + "\"" : "";
  // Comparing the whole tag fixes the order bgcolor, align, width and rules out extra attributes.
  // For OK that is "#2d7100", then "right", then "80".
  EXPECT_EQ(tag, "<td bgcolor=\"" + std::string(f.bgcolor) + "\"" + align + width + ">");
  EXPECT_EQ(tag.find("class="), std::string::npos) << tag;
  const std::size_t inhalt = seite.find("Zelle");
  // Cuts out what stands between the end of the cell's opening tag and its text, which is where
  // the font and bold tags belong.
  const std::string davor = seite.substr(seite.find(tag) + tag.size(), inhalt - seite.find(tag) - tag.size());
  EXPECT_EQ(davor.find("<font color=\"#FFFFFF\">") != std::string::npos, f.weiss) << davor;
  EXPECT_EQ(davor.find("<b>") != std::string::npos, f.fett) << davor;
  // Whatever was opened around the content is closed before the cell ends.
  const std::string danach = seite.substr(inhalt, seite.find("</td>", inhalt) - inhalt);
  EXPECT_EQ(Zaehle(danach, "</font>"), f.weiss ? 1 : 0);
  EXPECT_EQ(Zaehle(danach, "</b>"), f.fett ? 1 : 0);
}

// The class name becomes part of the test name, so each must be unique and made only of characters
// gtest allows there. The class "unbekannt" stands for one missing from the sheet: it gets the
// colour of a plain cell and nothing else.
INSTANTIATE_TEST_SUITE_P(AllClasses, ResultPaneClasses,
                         ::testing::Values(KlassenFall{"kopfzeile", "#cacaca", "", "", false, true},
                                           KlassenFall{"erfuellt", "#2d7100", "center", "80", true, false},
                                           KlassenFall{"OK", "#2d7100", "right", "80", true, false},
                                           KlassenFall{"nichterfuellt", "#c70000", "center", "80", true, false},
                                           KlassenFall{"NOK", "#c70000", "right", "80", true, false},
                                           KlassenFall{"NOKINFO", "#c70000", "center", "", true, false},
                                           KlassenFall{"std", "#e4e4e4", "right", "80", false, false},
                                           KlassenFall{"unbekannt", "#e4e4e4", "", "", false, false}),
                         [](const ::testing::TestParamInfo<KlassenFall>& p) { return std::string(p.param.klasse); });

// Attributes already in the rows stay in front of the added ones, and an inline width of 70px
// turns into the bare number 70.
TEST(ResultPanePage, PlainElementsGetTheSheetsColoursAndInlineWidths) {
  const std::string seite =
      BaueSeite("<table cellspacing=\"1\"><tr><td>a</td><td style=\"width:70px\">b</td></tr></table>");
  EXPECT_NE(seite.find("<table cellspacing=\"1\" bgcolor=\"#ffffff\" width=\"100%\">"), std::string::npos) << seite;
  EXPECT_NE(seite.find("<td bgcolor=\"#e4e4e4\">a"), std::string::npos) << seite;
  EXPECT_NE(seite.find("<td bgcolor=\"#e4e4e4\" width=\"70\">b"), std::string::npos) << seite;
  EXPECT_NE(seite.find("<body bgcolor=\"#999999\"><font face=\"Arial, Helvetica, sans-serif\">"), std::string::npos)
      << seite;
  EXPECT_EQ(seite.find("style="), std::string::npos);
  EXPECT_EQ(seite.find("<style"), std::string::npos);
  // The opening title tag is 7 characters long, so the template's title text must follow it
  // directly and unchanged.
  EXPECT_EQ(seite.find("TITEL HIER"), seite.find("<title>") + 7);
}

TEST(ResultPanePage, EveryRefreshStartsFromTheTemplate) {
  // Whatever letter case the renderer would report, a second page never keeps the first rows.
  const std::string erste = BaueSeite("<TABLE><TR><TD>alt</TD></TR></TABLE>");
  const std::string zweite = BaueSeite("<table><tr><td>neu</td></tr></table>");
  EXPECT_NE(erste.find("alt"), std::string::npos);
  EXPECT_EQ(zweite.find("alt"), std::string::npos);
  EXPECT_EQ(Zaehle(zweite, "<table"), 1);
  // Equal rows give an equal page, so nothing may be carried over from one call to the next.
  EXPECT_EQ(BaueSeite("<table><tr><td>neu</td></tr></table>"), zweite);
  // The rows stand inside the template's div.
  EXPECT_LT(zweite.find("<div"), zweite.find("<table"));
  EXPECT_GT(zweite.find("</div>"), zweite.find("</table>"));
}

// The inputs cover unclosed cells, cut-off tags, an empty class value, surplus closing tags and an
// open comment. Each must still yield a page that reaches its closing html tag.
TEST(ResultPanePage, BrokenRowsNeverCrashAndKeepTheirText) {
  for (const char* zeilen : {"<td class=\"OK\">offen", "<", "<td class=>x</td>", "<td class=\"OK\"", "</td></td>",
                             "<!-- unclosed", "<td style='width:abc'>w</td>"}) {
    const std::string seite = BaueSeite(zeilen);
    EXPECT_NE(seite.find("</html>"), std::string::npos) << zeilen;
  }
  EXPECT_NE(BaueSeite("<td style='width:abc'>w</td>").find(">w"), std::string::npos);
  // A width that is no number is dropped instead of copied. The input has no table on purpose,
  // since a table would bring a width of its own into the page.
  EXPECT_EQ(BaueSeite("<td style='width:abc'>w</td>").find("width="), std::string::npos);
}

}  // namespace
