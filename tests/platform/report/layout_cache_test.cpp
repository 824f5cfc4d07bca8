// The table cells' layout cache of a print job: one layout per distinct text, font, width,
// alignment and kind, with the measures of a layout made afresh.
#include <gtest/gtest.h>

#include <pango/pango.h>

#include <string>
#include <vector>

#include "platform/report/canvas.h"
#include "platform/report/form.h"
#include "platform/report/render.h"
#include "platform/report/rich_text.h"

namespace {

using namespace plat::report;
using namespace plat::report::detail;

// Checks that a print job's layout cache hands out the same layout for equal cells and a separate
// one for cells that differ in layout. The tests start from one base cell and pass its fields to
// the cache one by one. Sharing is judged by comparing layout pointers, so entries got earlier
// must stay valid while later calls add more.
struct Zelle {
  FormFont font;
  Runs runs;
  double breite;  // [logical units]
  HAlign ausrichtung;
  bool einzeilig;
};

// Text and width belong together: at 9 pt the text must need more than one line in 300 units, or
// the line count check in the first test fails.
Zelle Grundzelle() {
  FormFont font;
  font.sizePt = 9;
  return {font, PlainTextToRuns("Abgastemperatur am Eintritt in den Schornstein"), 300.0, HAlign::Left, false};
}

TEST(LayoutCache, EqualCellsShareOneLayoutWithTheMeasuresOfAFreshOne) {
  const Zelle z = Grundzelle();
  LayoutCache cache;
  const LayoutCache::Entry& a = cache.Get(z.font, z.runs, z.breite, z.ausrichtung, z.einzeilig);
  const LayoutCache::Entry& b = cache.Get(z.font, z.runs, z.breite, z.ausrichtung, z.einzeilig);
  EXPECT_EQ(a.layout.get(), b.layout.get());

  // Built without the cache and without a single-line argument, so it is comparable only because
  // the base cell has `einzeilig` false.
  LayoutPtr frisch = MakeLayout(z.font, z.runs, z.breite, z.ausrichtung);
  EXPECT_GT(pango_layout_get_line_count(frisch.get()), 1);  // the text wraps: several cut places
  EXPECT_DOUBLE_EQ(LayoutHeight(frisch.get()), a.height);
  EXPECT_EQ(LineBottoms(frisch.get()), a.bottoms);
}

TEST(LayoutCache, EveryPropertyOfTheCellMakesALayoutOfItsOwn) {
  struct Fall {
    const char* was;
    void (*aendere)(Zelle&);
  } faelle[] = {
      {"Text", [](Zelle& z) { z.runs = PlainTextToRuns("Abgastemperatur am Austritt aus dem Schornstein"); }},
      {"Laufstil", [](Zelle& z) { z.runs.front().bold = true; }},
      {"Schriftart", [](Zelle& z) { z.font.face = "Courier New"; }},
      {"Groesse", [](Zelle& z) { z.font.sizePt = 11; }},
      {"fett", [](Zelle& z) { z.font.bold = true; }},
      {"kursiv", [](Zelle& z) { z.font.italic = true; }},
      {"unterstrichen", [](Zelle& z) { z.font.underline = true; }},
      {"Breite", [](Zelle& z) { z.breite = 200.0; }},
      {"Ausrichtung", [](Zelle& z) { z.ausrichtung = HAlign::Right; }},
      {"einzeilig", [](Zelle& z) { z.einzeilig = true; }},
      // two runs that join to the same text are not the same cell
      {"Laeufe",
       [](Zelle& z) {
         // The blank at the end of the first run keeps the joined text equal to the base cell's.
         // Without it the case would differ in its text too and prove nothing about runs.
         z.runs = {plat::report::Run{"Abgastemperatur am Eintritt "}, plat::report::Run{"in den Schornstein"}};
         z.runs.back().italic = true;
       }},
  };
  for (const Fall& f : faelle) {
    // Both cells must go through the same cache, since two caches would give different pointers
    // even for equal cells. A new one per case keeps earlier variants out.
    LayoutCache cache;
    const Zelle z = Grundzelle();
    Zelle anders = z;
    f.aendere(anders);
    const LayoutCache::Entry& a = cache.Get(z.font, z.runs, z.breite, z.ausrichtung, z.einzeilig);
    const LayoutCache::Entry& b =
        cache.Get(anders.font, anders.runs, anders.breite, anders.ausrichtung, anders.einzeilig);
    EXPECT_NE(a.layout.get(), b.layout.get()) << f.was;
  }
}

TEST(LayoutCache, TheColourIsDrawnNotLaidOut) {
  Zelle z = Grundzelle();
  LayoutCache cache;
  const LayoutCache::Entry& a = cache.Get(z.font, z.runs, z.breite, z.ausrichtung, z.einzeilig);
  // Changed between the two lookups, so the second must hit the entry made under the old colour.
  z.font.colour = Colour{200, 0, 0, 255};
  const LayoutCache::Entry& b = cache.Get(z.font, z.runs, z.breite, z.ausrichtung, z.einzeilig);
  EXPECT_EQ(a.layout.get(), b.layout.get());
}

TEST(LayoutCache, AnEmptyCellHasTheHeightOfOneLine) {
  Zelle z = Grundzelle();
  // No runs at all, rather than one run with empty text.
  z.runs = {};
  LayoutCache cache;
  const LayoutCache::Entry& leer = cache.Get(z.font, z.runs, z.breite, z.ausrichtung, z.einzeilig);
  // The runs are a temporary that is gone after this statement, while the entry is still read
  // below.
  const LayoutCache::Entry& eins = cache.Get(z.font, PlainTextToRuns("x"), z.breite, z.ausrichtung, z.einzeilig);
  EXPECT_GT(leer.height, 0.0);
  EXPECT_DOUBLE_EQ(eins.height, leer.height);
  EXPECT_EQ(1u, leer.bottoms.size());
}

}  // namespace
