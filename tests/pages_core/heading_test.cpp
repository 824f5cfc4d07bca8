// The heading of an input page: the text by module key and structure choices, the colours from the
// module's settings section.
#include <gtest/gtest.h>

#include <string>

#include "calc/chimney_section.h"
#include "document/calc_document.h"
#include "pages/core/heading.h"
#include "tests/support/test_folder.h"

namespace {

using pages::HeadingFacts;
using pages::HeadingText;

struct Fall {
  const char* name;
  const char* key;
  HeadingFacts facts;
  const char* text;
};

HeadingFacts Einfach() { return HeadingFacts{}; }
// The two numbers appear in the heading as "(belegung.position)", so `Mehrfach(2, 1)` leads to
// "(2.1)" at a heat generator.
HeadingFacts Mehrfach(int belegung, int position) {
  HeadingFacts f;
  f.mehrfach = true;
  f.belegung = belegung;
  f.position = position;
  return f;
}
// A chimney-section page: `anzahl` sections, the current one at `index`.
HeadingFacts Schorn(int anzahl, int index, int belegung = 1, int position = 1) {
  // Built on `Mehrfach`, so `mehrfach` is set in every chimney case. Even so, a chimney heading
  // carries one number at most, never the "2.1" form.
  HeadingFacts f = Mehrfach(belegung, position);
  f.schornAnzahl = anzahl;
  f.aktSchorn = index;
  return f;
}
// Takes the facts by value, lets `aendern` alter that copy and returns it, so a table row can
// state its few deviations in one expression.
template <class F>
HeadingFacts Mit(HeadingFacts f, F aendern) {
  aendern(f);
  return f;
}

TEST(Seitenkopf, TextByModuleKeyAndStructureChoices) {
  // The chimney rows fix an order of precedence. The section index must lie inside the sections,
  // otherwise only the plain heading is left; then the transfer opening comes before the top
  // piece, and both before the trouser piece and the numbers. The number is the occupancy with
  // three sections, or with two and no top piece: `Schorn(3, 1, 2, 1)` gives "(2)". With one
  // section, or two including a top piece, it is the position, and only when `absSchorn` is set:
  // position 3 gives "(3)", and without the choice there is no number.
  const Fall faelle[] = {
      {"single heat generator", "WRZ", Einfach(), "Feuerstätte"},
      {"multiple heat generator 2.1", "WRZ", Mehrfach(2, 1), "Feuerstätte (2.1)"},
      {"curve page of heat generator 2.1", "WRZKennlinie", Mehrfach(2, 1), "Feuerstätte (2.1)"},
      {"connecting piece, trouser piece in it, position 1", "VERB",
       Mit(Mehrfach(1, 1), [](auto& f) { f.hosenstueck = 1; }), "Verbindungsstück, VOR Hosenstück"},
      {"connecting piece, trouser piece in it, position 2", "VERB",
       Mit(Einfach(), [](auto& f) { f.hosenstueck = 1, f.position = 2; }), "Verbindungsstück, NACH Hosenstück"},
      {"connecting piece multiple", "VERB", Mehrfach(3, 2), "Verbindungsstück (3.2)"},
      {"connecting piece single, sections chosen", "VERB",
       Mit(Einfach(), [](auto& f) { f.absVerb = 1, f.position = 2; }), "Verbindungsstück (2)"},
      {"connecting piece single, one section", "VERB", Mit(Einfach(), [](auto& f) { f.position = 1; }),
       "Verbindungsstück"},
      {"chimney: transfer opening", "SCHORN", Mit(Schorn(3, 0), [](auto& f) { f.schornUeberstroem = true; }),
       "Abgasanlage senkrecht (Überströmöffnung)"},
      {"chimney: top piece", "SCHORN", Mit(Schorn(3, 2), [](auto& f) { f.schornAufsatz = true; }), "Aufsatz"},
      {"chimney: transfer opening wins over the top piece", "SCHORN",
       Mit(Schorn(2, 1), [](auto& f) { f.schornAufsatz = f.schornUeberstroem = true; }),
       "Abgasanlage senkrecht (Überströmöffnung)"},
      {"chimney: trouser choice 2, occupancy 1", "SCHORN", Mit(Schorn(2, 0, 1), [](auto& f) { f.hosenstueck = 2; }),
       "Abgasanlage waagrecht, VOR Hosenstück"},
      {"chimney: trouser choice 2, occupancy 2", "SCHORN", Mit(Schorn(2, 0, 2), [](auto& f) { f.hosenstueck = 2; }),
       "Abgasanlage senkrecht, NACH Hosenstück"},
      {"chimney: trouser choice 3 (stored as 2 with the flag), occupancy 1", "SCHORN",
       Mit(Schorn(2, 0, 1), [](auto& f) { f.hosenstueck = 2, f.hosenDritteArt = true; }),
       "Abgasanlage senkrecht, NACH Hosenstück"},
      {"chimney: trouser choice 3 (working copy), occupancy 1", "SCHORN",
       Mit(Schorn(2, 0, 1), [](auto& f) { f.hosenstueck = 3; }), "Abgasanlage senkrecht, NACH Hosenstück"},
      {"chimney: trouser choice 3, occupancy 2", "SCHORN", Mit(Schorn(2, 0, 2), [](auto& f) { f.hosenstueck = 3; }),
       "Abgasanlage senkrecht, NACH Hosenstück"},
      {"chimney: three sections number by occupancy", "SCHORN", Schorn(3, 1, 2, 1), "Abgasanlage senkrecht (2)"},
      {"chimney: two sections without top piece number by occupancy", "SCHORN", Schorn(2, 1, 2, 1),
       "Abgasanlage senkrecht (2)"},
      {"chimney: two sections with top piece, sections chosen, number by position", "SCHORN",
       Mit(Schorn(2, 0, 1, 2), [](auto& f) { f.aufsatz = 1, f.absSchorn = 1; }), "Abgasanlage senkrecht (2)"},
      {"chimney: two sections with top piece, one section chosen", "SCHORN",
       Mit(Schorn(2, 0, 1, 2), [](auto& f) { f.aufsatz = 1; }), "Abgasanlage senkrecht"},
      {"chimney: one section, sections chosen, number by position", "SCHORN",
       Mit(Schorn(1, 0, 1, 3), [](auto& f) { f.absSchorn = 2; }), "Abgasanlage senkrecht (3)"},
      {"chimney: one section", "SCHORN", Schorn(1, 0), "Abgasanlage senkrecht"},
      {"chimney: index past the sections", "SCHORN", Mit(Schorn(2, 2), [](auto& f) { f.schornUeberstroem = true; }),
       "Abgasanlage senkrecht"},
      {"chimney: negative index", "SCHORN", Schorn(3, -1, 2), "Abgasanlage senkrecht"},
      {"chimney: no sections at all", "SCHORN", Schorn(0, 0), "Abgasanlage senkrecht"},
      {"outlet", "MUENDUNG", Einfach(), "Mündung"},
      {"project", "PROJEKT", Einfach(), "Projektdaten"},
      {"structure", "INIT-EINFACH", Einfach(), "Aufbau Feuerungsanlage"},
      {"basic data", "Grunddaten", Einfach(), "Grunddaten der Berechnung"},
      {"room", "AufRaum", Einfach(), "Aufstellraum"},
      {"heat exchanger", "WTAUSCHER", Einfach(), "Wärmetauscher"},
      {"secondary air", "Nebenluft", Einfach(), "Nebenluftvorrichtung"},
      {"exhaust-air opening", "ABGASABL", Einfach(), "Abluftöffnung"},
      {"keys are compared exactly", "grunddaten", Einfach(), ""},
      {"keys are compared exactly (blank)", "WRZ ", Einfach(), ""},
      {"chimney head", "SKOPF", Einfach(), "Schornsteinkopf"},
      {"unknown key", "ZETA", Einfach(), ""},
      {"empty key", "", Einfach(), ""},
  };
  // A key without a heading must give an empty text, and so must a known key in other case or with
  // a trailing blank.
  for (const Fall& f : faelle) EXPECT_EQ(HeadingText(f.key, f.facts), f.text) << f.name;
}

// The current index and the module passed in are separate inputs. The top-piece flag comes from
// the section at `m_nAktSchorn`, the occupancy and position from the module, so the test keeps
// passing section 0 while it moves the index.
TEST(Seitenkopf, FactsOfADocumentWhoseChimneyIndexLiesOutsideItsSections) {
  CZenthorDoc doc(CZenthorDoc::Art::Kopie);
  doc.SetzeSchornAnzahl(2);
  ASSERT_EQ(doc.m_arrSchorn.GetSize(), 2);
  doc.m_arrSchorn.Get(1)->m_bAufsatz = 1;
  doc.m_AufBau.m_Aufsatz.m_nWert = 1;
  // A stored 2 together with the marker 1 stands for the third trouser choice, which the facts
  // report as `hosenDritteArt`.
  doc.m_AufBau.m_Hosenstueck.m_nWert = 2;
  doc.m_AufBau.m_HosenMarker.m_nWert = 1;
  CSchorn& abschnitt = *doc.m_arrSchorn.Get(0);
  abschnitt.m_nBelegung = 1;
  abschnitt.m_nPosition = 2;

  // Index 1 is the section with the top piece, while position 2 below still comes from section 0.
  // The heading is "Aufsatz" although a trouser piece is chosen too.
  doc.m_nAktSchorn = 1;
  HeadingFacts f = pages::HeadingFactsOf(doc, &abschnitt);
  EXPECT_EQ(f.schornAnzahl, 2);
  EXPECT_TRUE(f.schornAufsatz);
  EXPECT_FALSE(f.schornUeberstroem);
  EXPECT_TRUE(f.hosenDritteArt);
  EXPECT_EQ(f.belegung, 1);
  EXPECT_EQ(f.position, 2);
  EXPECT_EQ(HeadingText("SCHORN", f), "Aufsatz");

  // Section 0 has occupancy 1, for which a plain choice 2 would read "waagrecht, VOR Hosenstück";
  // the marker turns it into "senkrecht, NACH Hosenstück".
  doc.m_nAktSchorn = 0;
  EXPECT_EQ(HeadingText("SCHORN", pages::HeadingFactsOf(doc, &abschnitt)), "Abgasanlage senkrecht, NACH Hosenstück");

  // With two sections, 2 is the first index past the end. The trouser choice is still set in the
  // document, yet its addition disappears from the heading along with the top piece.
  for (int index : {2, 7, -1}) {
    doc.m_nAktSchorn = index;
    f = pages::HeadingFactsOf(doc, &abschnitt);
    EXPECT_FALSE(f.schornAufsatz) << index;
    EXPECT_EQ(HeadingText("SCHORN", f), "Abgasanlage senkrecht") << index;
  }
  // Without a module the numbers are 0 and nothing is read from one.
  f = pages::HeadingFactsOf(doc, nullptr);
  EXPECT_EQ(f.belegung, 0);
  EXPECT_EQ(f.position, 0);
}

struct FarbFall {
  const char* hintergrund;
  const char* schrift;
  plat::report::Colour h, s;
};

TEST(Seitenkopf, ColoursFromTheirTexts) {
  using C = plat::report::Colour;
  // Both texts are read into one running set of three numbers, background first. Reading stops at
  // the first thing that is no number: "1 2x 3" yields 1 and 2, and the 3 is not reached, so blue
  // keeps 0. The text colour "x" yields nothing and therefore repeats the whole background, 7, 8,
  // 9.
  const FarbFall faelle[] = {
      {"255 255 128", "0 0 0", C{255, 255, 128}, C{0, 0, 0}},
      {"0 128 255", "0 0 0", C{0, 128, 255}, C{0, 0, 0}},
      // A number missing from the background text keeps 0, the start value.
      {"12 34", "0 0 0", C{12, 34, 0}, C{0, 0, 0}},
      // A number missing from the text colour keeps the value read for the background.
      {"255 255 128", "12 34", C{255, 255, 128}, C{12, 34, 128}},
      {"", "", C{0, 0, 0}, C{0, 0, 0}},
      {"rot", "1 2 3", C{0, 0, 0}, C{1, 2, 3}},
      {"  7\t8 9 10", "x", C{7, 8, 9}, C{7, 8, 9}},
      // Numbers outside a colour channel are held to it.
      {"300 -5 99999999999999999999", "0 0 0", C{255, 0, 255}, C{0, 0, 0}},
      {"1 2x 3", "0 0 0", C{1, 2, 0}, C{0, 0, 0}},
  };
  for (const FarbFall& f : faelle) {
    const pages::HeadingColours c = pages::ParseHeadingColours(f.hintergrund, f.schrift);
    EXPECT_EQ(c.hintergrund, f.h) << f.hintergrund << " / " << f.schrift;
    EXPECT_EQ(c.schrift, f.s) << f.hintergrund << " / " << f.schrift;
  }
}

// The base class supplies `Pfad` and `Schreibe`, with which the test puts its own settings file in
// place.
class SeitenkopfProfil : public qktest::TestOrdner {};

TEST_F(SeitenkopfProfil, ColoursFromTheModulesSection) {
  // [Grunddaten] has a short CLHEADER and no CLFONT, so one section covers both an incomplete
  // value and a missing key.
  Schreibe(Pfad("qk13384.INI"), "[WRZ]\nCLHEADER=0 128 255\nCLFONT=255 255 255\n[Grunddaten]\nCLHEADER=12 34\n");
  // Has to stand between writing the file and the first read, so that the colours come from the
  // text just written.
  plat::FlushProfileCache();
  using C = plat::report::Colour;
  pages::HeadingColours c = pages::ReadHeadingColours("WRZ");
  EXPECT_EQ(c.hintergrund, (C{0, 128, 255}));
  EXPECT_EQ(c.schrift, (C{255, 255, 255}));
  c = pages::ReadHeadingColours("Grunddaten");
  // A key that is present replaces the default as a whole: the missing blue becomes 0, not the 128
  // of the default background.
  EXPECT_EQ(c.hintergrund, (C{12, 34, 0}));
  // The missing CLFONT is read as its default, black, and does not take over the 12 and 34 of the
  // background.
  EXPECT_EQ(c.schrift, (C{0, 0, 0}));
  // A section without the keys, and no key at all, give the defaults.
  EXPECT_EQ(pages::ReadHeadingColours("VERB"), pages::HeadingColours{});
  EXPECT_EQ(pages::ReadHeadingColours(""), pages::HeadingColours{});
  // The comparisons with `HeadingColours{}` would agree with any default, so the default
  // background itself is pinned here.
  EXPECT_EQ(pages::HeadingColours{}.hintergrund, (C{255, 255, 128}));
}

}  // namespace
