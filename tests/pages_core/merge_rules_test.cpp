// The question before two pipe sections are joined: its text and sketch by the removed component
// and the kind of section.
#include <gtest/gtest.h>

#include <string>

#include "pages/core/merge_rules.h"

TEST(ZusammFrage, ComponentAndSectionChooseTextAndSketch) {
  const struct {
    int komponente, abschnitt;
    unsigned text;
    std::string skizze;
  } faelle[] = {{0, 0, 10368, "IDB_ROHR_ZU"},
                {0, 1, 10369, "IDB_ROHR_ZU"},
                {1, 0, 10366, "IDB_ROHR_ZU_1"},
                {1, 5, 10367, "IDB_ROHR_ZU_1"},
                {2, 0, 10600, "IDB_ROHR_ZU"},
                {2, 1, 10601, "IDB_ROHR_ZU"},
                {3, 0, 0, ""},
                {-1, 1, 0, ""}};
  for (const auto& f : faelle) {
    const pages::CZusammFrage q = pages::ZusammFrage(f.komponente, f.abschnitt);
    EXPECT_EQ(q.frage.id, f.text) << f.komponente << "/" << f.abschnitt;
    EXPECT_EQ(q.skizze, f.skizze) << f.komponente << "/" << f.abschnitt;
  }
  EXPECT_NE(std::string(pages::ZusammFrage(1, 1).frage.deutsch).find("Hosenstück aus dem Schornstein"),
            std::string::npos);
}
