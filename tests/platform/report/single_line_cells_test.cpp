// Numbers in narrow table columns: a right-aligned cell keeps its text on one line, in a smaller
// size when the column is too narrow, and never changes a text that fits.
#include <gtest/gtest.h>

#include <pango/pango.h>

#include "platform/report/canvas.h"
#include "platform/report/form.h"
#include "platform/report/render.h"
#include "platform/report/rich_text.h"

namespace {

using namespace plat::report;
using namespace plat::report::detail;

TEST(EinzeiligeZelle, ALongNumberStaysOnOneLineInsideItsColumn) {
  FormFont font;
  font.sizePt = 9;
  const double spalte = 15.0 * kUnitsPerMm;  // a value column of the result table, less padding
  struct Fall {
    const char* zahl;
  } faelle[] = {{"94175.3273"}, {"-1234567.8901"}, {"0.000012345678"}, {"93344,0756 Pa"}};
  for (const Fall& f : faelle) {
    const Runs runs = PlainTextToRuns(f.zahl);
    // Wrapped at the column, the number breaks into more than one line ...
    LayoutPtr umbrochen = MakeLayout(font, runs, spalte / 2.5, HAlign::Right);
    EXPECT_GT(pango_layout_get_line_count(umbrochen.get()), 1) << f.zahl;
    // ... on one line it fits the column, also a column far too narrow for it.
    for (double breite : {spalte, spalte / 2.5}) {
      LayoutPtr eine = MakeSingleLineLayout(font, runs, breite, HAlign::Right);
      EXPECT_EQ(pango_layout_get_line_count(eine.get()), 1) << f.zahl;
      EXPECT_LE(LayoutWidth(eine.get()), breite + 1e-6) << f.zahl;
      EXPECT_LE(LayoutHeight(eine.get()), LayoutHeight(MakeLayout(font, runs, 0, HAlign::Right).get()) + 1e-6);
    }
  }
}

TEST(EinzeiligeZelle, ATextThatFitsKeepsItsSize) {
  FormFont font;
  font.sizePt = 9;
  const Runs runs = PlainTextToRuns("273");
  const double spalte = 15.0 * kUnitsPerMm;
  LayoutPtr normal = MakeLayout(font, runs, spalte, HAlign::Right);
  LayoutPtr eine = MakeSingleLineLayout(font, runs, spalte, HAlign::Right);
  EXPECT_DOUBLE_EQ(LayoutHeight(eine.get()), LayoutHeight(normal.get()));
  PangoRectangle a, b;
  pango_layout_get_extents(normal.get(), nullptr, &a);
  pango_layout_get_extents(eine.get(), nullptr, &b);
  EXPECT_EQ(a.x, b.x);  // still right-aligned in its column
  EXPECT_EQ(a.width, b.width);
}

}  // namespace

namespace {

// Faces of the forms reach the layouts as the families the font configuration finds for them: a
// form's "Arial" measures like the face it stands for, in every size (texts are laid out at one
// size and scaled); a name with characters a font pattern would read as properties, or a face
// nobody has, still gives a text of the fallback face.
TEST(Schriften, FormFacesMeasureLikeTheFacesTheyStandForInEverySize) {
  const Runs runs = PlainTextToRuns("Abgastemperatur 89,3 °C");
  FormFont arial;
  arial.face = "Arial";
  FormFont liberation = arial;
  liberation.face = "Liberation Sans";
  for (double pt : {4.0, 9.0, 31.5}) {
    arial.sizePt = liberation.sizePt = pt;
    const double breite = LayoutWidth(MakeLayout(arial, runs, 0, HAlign::Left).get());
    EXPECT_NEAR(breite, LayoutWidth(MakeLayout(liberation, runs, 0, HAlign::Left).get()), 1e-9) << pt;
    // twice the size, twice the width (to pango's 1/1024 unit at the common size)
    FormFont doppelt = arial;
    doppelt.sizePt = 2 * pt;
    EXPECT_NEAR(LayoutWidth(MakeLayout(doppelt, runs, 0, HAlign::Left).get()), 2 * breite, 1e-3 * breite) << pt;
  }
  for (const char* face : {"Arial-12:weight=200", "Keine Schrift", ""}) {
    FormFont f;
    f.face = face;
    f.sizePt = 9;
    LayoutPtr layout = MakeLayout(f, runs, 0, HAlign::Left);
    EXPECT_GT(LayoutWidth(layout.get()), 0) << face;
    EXPECT_GT(LayoutHeight(layout.get()), 0) << face;
  }
}

}  // namespace
