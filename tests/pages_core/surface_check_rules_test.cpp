// The surface-temperature check's section list, the operating state a section is checked in and
// the shown result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/core/surface_check_rules.h"

namespace {

TEST(OberflaechenPruefung, SectionTexts) {
  const std::vector<pages::OftAbschnitt> abschnitte{{false, 1, 1}, {false, 1, 2}, {true, 1, 1}, {true, 2, 3}};
  const std::vector<std::string> einfach{"Verbindungsstück (1)", "Verbindungsstück (2)", "Schornstein (1)",
                                         "Schornstein (2)"};
  const std::vector<std::string> mehrfach{"Verbindungsstück (1.1)", "Verbindungsstück (1.2)", "Schornstein (1.1)",
                                          "Schornstein (2.3)"};
  EXPECT_EQ(pages::OftAbschnittTexte(abschnitte, false), einfach) << "numbered within their kind";
  EXPECT_EQ(pages::OftAbschnittTexte(abschnitte, true), mehrfach) << "occupancy and position";
  EXPECT_TRUE(pages::OftAbschnittTexte({}, false).empty());
}

TEST(OberflaechenPruefung, OperatingState) {
  struct Fall {
    bool nebenluft, mehrfach;
    int aktuell;
    std::vector<int> codes;
    int zustand;
  } faelle[] = {
      {true, false, 2, {1, 9, 3, 9, 4}, 3},  // the last state of case 9
      {true, true, 2, {1, 2, 3}, 0},         // none of case 9
      {false, true, 2, {1, 9, 3}, 2},        // the current state of a multiple occupancy
      {false, true, 7, {1, 9, 3}, 0},        // a current state out of range
      {false, false, 2, {1, 9, 3}, 0},       // a single occupancy: state 0
      {false, true, 0, {}, 0},               // no states
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(pages::OftBetriebszustand(f.nebenluft, f.mehrfach, f.aktuell, f.codes), f.zustand)
        << f.nebenluft << f.mehrfach << " " << f.aktuell;
}

TEST(OberflaechenPruefung, ResultText) {
  EXPECT_EQ(pages::OftErgebnisText(47.26), "47.3");
  EXPECT_EQ(pages::OftErgebnisText(-3.0), "-3.0");
}

}  // namespace
