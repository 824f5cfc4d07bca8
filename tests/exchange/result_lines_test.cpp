// The chimney top's result lines as the outside libraries receive them: only the lines the top
// prints, in order, each with its place in the block; blocks without a result add nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/chimney_top.h"
#include "exchange/result_lines.h"
#include "foundation/strings.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

TEST(Ergebniszeilen, ChimneyTopWithMissingBlocksGivesThePrintedLinesOnly) {
  chimney_top_support::Dokument doc;
  CSKopf kopf;
  kopf.m_pAufBau = &doc.aufbau;
  doc.SetBerechnet(1);
  const double wind = kopf.m_Muendung.GetWinddruck();
  const CAbgasZustand voll = chimney_top_support::Zustand(20.0 + wind, 10.0, 120.0);
  const CAbgasZustand variante = chimney_top_support::Zustand(6.0 + wind, 12.0, 110.0);
  kopf.WerteAus(&voll, 1, -1, nullptr);     // full load: block 0
  kopf.WerteAus(&variante, 9, 1, nullptr);  // full-load variant: block 2; blocks 1 and 3 are missing

  const std::vector<CErgebnisZeile> zeilen = LeseErgebnisZeilen(kopf, 0x10000);
  ASSERT_EQ(zeilen.size(), 14u);
  const std::vector<int> arten = {0, 1, 2, 3, 4, 5, 9, 0, 1, 2, 3, 4, 5, 9};
  const std::string druck = LoadString(10290), temperatur = LoadString(10292);
  const std::string titel = "@" + LoadString(10298) + LoadString(10300);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(zeilen[i].art, arten[i]);
    const std::size_t p = i % 7;
    const std::string erwartet = p == 0   ? druck + (i == 0 ? "" : titel)
                                 : p == 1 ? LoadString(10296)
                                 : p == 3 ? temperatur
                                          : "";
    EXPECT_EQ(zeilen[i].name, erwartet);
    EXPECT_EQ(zeilen[i].wert.empty(), erwartet.empty());
  }
  // The variant misses its draught: the value that the outside libraries judge says so.
  EXPECT_TRUE(ErgebnisWertOk(zeilen[0].wert));
  EXPECT_FALSE(ErgebnisWertOk(zeilen[7].wert));
}

}  // namespace
