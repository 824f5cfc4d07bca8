// The start of a cross-section series: entries read with their areas, malformed entries skipped,
// the recommended start, and the free list for a system without rows in the cross-section table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/core/start_cross_section.h"
#include "tests/support/test_folder.h"

using pages::CStartEintrag;

// Reference values: rectangle 0.2 m x 0.3 m has A = 0.06 m², U = 1.0 m, Dh = 4A/U = 0.24 m;
// circle d = 0.2 m has A = pi/4 * 0.04 = 0.0314159 m², Dh = d; square 0.15 m has A = 0.0225 m².
TEST(StartQuerschnitt, EntriesWithTheirAreas) {
  const struct {
    std::string text;
    int form;
    bool gilt;
    double flaeche, dh, a, b;
  } faelle[] = {
      {"0.200\tx\t0.300", 2, true, 0.06, 0.24, 0.2, 0.3},
      {"0.200", 0, true, 0.0314159265, 0.2, 0.2, 0.0},
      {"0.150", 1, true, 0.0225, 0.15, 0.15, 0.0},
      {"0.000\tx\t0.300", 2, false, 0, 0, 0, 0},
      {"0.200", 2, false, 0, 0, 0, 0},  // a rectangle needs both sides
      {"0.000", 0, false, 0, 0, 0, 0},
      {"kaputt", 0, false, 0, 0, 0, 0},
      {"-0.2", 0, false, 0, 0, 0, 0},
  };
  for (const auto& f : faelle) {
    CStartEintrag e;
    ASSERT_EQ(pages::LiesStartEintrag(f.text, f.form, e), f.gilt) << f.text;
    if (!f.gilt) continue;
    EXPECT_NEAR(e.flaeche, f.flaeche, 1e-9) << f.text;
    EXPECT_NEAR(e.dh, f.dh, 1e-12) << f.text;
    EXPECT_DOUBLE_EQ(e.a, f.a) << f.text;
    EXPECT_DOUBLE_EQ(e.b, f.b) << f.text;
  }
}

TEST(StartQuerschnitt, RecommendedStartIsTheFirstLargeEnough) {
  std::vector<CStartEintrag> liste(3);
  liste[0].flaeche = 0.01;
  liste[1].flaeche = 0.02;
  liste[2].flaeche = 0.03;
  EXPECT_EQ(pages::EmpfohlenerStart(liste, 0.015), 1);
  EXPECT_EQ(pages::EmpfohlenerStart(liste, 0.02), 1) << "an equal area is large enough";
  EXPECT_EQ(pages::EmpfohlenerStart(liste, 0.0), 0);
  EXPECT_EQ(pages::EmpfohlenerStart(liste, 0.05), -1);
  EXPECT_EQ(pages::EmpfohlenerStart({}, 0.0), -1);
}

class StartListe : public qktest::TestOrdner {};

// Without a table (or without rows of the system) the free list of the shape is offered.
TEST_F(StartListe, FreeListWithoutTableRows) {
  const std::string datei = Pfad("INNENTAB.INI");
  Schreibe(datei, "[INNENTAB]\nO1=0.140x0.200\nO2=0x0.3\nO3=0.200x0.300\nR1=0.100\n");
  const std::vector<CStartEintrag> e = pages::StartEintraege(nullptr, 99999, 2, datei);
  ASSERT_EQ(e.size(), 2u) << "the entry without a positive side is skipped";
  EXPECT_EQ(e[1].text, "0.200\tx\t0.300");
  EXPECT_NEAR(e[1].dh, 0.24, 1e-12);
  EXPECT_EQ(pages::StartEintraege(nullptr, 99999, 3, datei).size(), 2u) << "oval shares the list";
  EXPECT_EQ(pages::StartEintraege(nullptr, 99999, 0, datei).size(), 1u);
}
