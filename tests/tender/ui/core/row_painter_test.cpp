// Painting a grid row on a recording canvas: colours, alignment, button captions and the cells that
// are never painted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tender/ui/core/row_painter.h"
#include "tests/support/recording_canvas.h"

namespace {

using velkui::CZelle;
using Art = qktest::Aufruf::Art;

// Each cell has an id, a kind, a rectangle measured from the top of the row, and a caption. The
// first four must be painted. The two catchers have empty rectangles, but the marker has a real
// one and a caption, so it has to be left out because of its id and not its size.
const std::vector<CZelle> kZellen = {
    {1001, CZelle::Art::Text, {10, 0, 60, 20}, ""},      // position, left
    {1022, CZelle::Art::Text, {60, 0, 200, 20}, ""},     // article number, left
    {1010, CZelle::Art::Text, {200, 0, 260, 20}, ""},    // quantity, right
    {1055, CZelle::Art::Knopf, {260, 0, 280, 20}, "A"},  // the alternative button
    {velkui::kFangVor, CZelle::Art::Text, {0, 0, 0, 0}, ""},
    {velkui::kFangZurueck, CZelle::Art::Text, {0, 0, 0, 0}, ""},
    {velkui::kMarker, CZelle::Art::Knopf, {0, 0, 10, 20}, "-->"},
};

TEST(Zeilenmaler, RowColours) {
  // With the first argument true the row is white and the second makes no difference. With it
  // false the second picks between two shades of blue.
  EXPECT_EQ(velkui::ZeilenFarbe(true, true), (plat::report::Colour{255, 255, 255, 255}));
  EXPECT_EQ(velkui::ZeilenFarbe(true, false), (plat::report::Colour{255, 255, 255, 255}));
  EXPECT_EQ(velkui::ZeilenFarbe(false, false), (plat::report::Colour{228, 240, 245, 255}));
  EXPECT_EQ(velkui::ZeilenFarbe(false, true), (plat::report::Colour{208, 220, 245, 255}));
}

TEST(Zeilenmaler, CellsAtTheRowWithAlignedValuesAndRedCaptionsOnlyForNonZero) {
  struct Fall {
    std::string knopf;  // the button's value
    bool rot;
  } const faelle[] = {{"1", true}, {"0", false}, {"", false}, {"x", false}, {"-2", true}};
  for (const Fall& f : faelle) {
    qktest::RecordingCanvas c;
    const std::map<int, std::string> werte = {
        {1001, "3"}, {1022, "DV- 110 0500 0130 00"}, {1010, "2"}, {1055, f.knopf}};
    // The cells lie at top 0 and the row is drawn at 40, so every rectangle must arrive at 40. An
    // id without a value gives an empty text.
    velkui::ZeichneZeile(c, kZellen, 40, velkui::ZeilenFarbe(false, false), {}, [&](int id) {
      const auto it = werte.find(id);
      return it == werte.end() ? std::string() : it->second;
    });
    int rechtecke = 0;
    // Texts are looked up by what they say, so the values drawn in one row must differ from each
    // other.
    std::map<std::string, qktest::Aufruf> texte;
    for (const auto& a : c.aufrufe) {
      if (a.art == Art::Rectangle) {
        ++rechtecke;
        EXPECT_EQ(a.rect.top, 40) << "shifted to the row";
        EXPECT_EQ(a.brush.colour, (plat::report::Colour{228, 240, 245, 255}));
      }
      if (a.art == Art::Text) texte[a.text] = a;
    }
    EXPECT_EQ(rechtecke, 4) << "catchers and marker are no cells";
    ASSERT_EQ(texte.count("3"), 1u);
    EXPECT_EQ(texte["3"].punkte[0].x, 12) << "left-aligned 2 pixels inside";
    ASSERT_EQ(texte.count("2"), 1u);
    // The cell's right edge 260 less 2 gives 258, while the left-aligned position starts at 10 + 2
    // = 12.
    EXPECT_EQ(texte["2"].punkte[0].x, 258) << "the quantity right-aligned 2 pixels inside";
    EXPECT_EQ(texte["2"].align & plat::report::kAlignRight, plat::report::kAlignRight);
    EXPECT_EQ(texte.count("-->"), 0u);
    // The drawn caption comes from the cell and the value only decides whether it appears. "-2"
    // counts as non-zero; an empty value and "x" count as zero.
    EXPECT_EQ(texte.count("A"), f.rot ? 1u : 0u) << f.knopf;
    if (f.rot) {
      EXPECT_EQ(texte["A"].textColour, (plat::report::Colour{255, 0, 0, 255}));
    }
  }
}

}  // namespace
