// Removing one operating state from the chimney top closes the gap: record i stays the result of
// state i, as in the heat generator and the pipe sections, so the walks that remove a state from
// every module keep the top's results beside the modules' records.
#include <gtest/gtest.h>

#include <vector>

#include "calc/chimney_top.h"
#include "calc/operating_state.h"
#include "tests/calc/chimney_top_test_support.h"

namespace {

TEST(ChimneyTopStateOrder, RemovingAStateKeepsTheOrderOfTheOthers) {
  const std::vector<int> modi = {1, 2, 9, 10};
  for (int n = 0; n < static_cast<int>(modi.size()); ++n) {
    SCOPED_TRACE(::testing::Message() << "removed state " << n);
    chimney_top_support::Dokument doc;
    CSKopf kopf;
    kopf.m_pAufBau = &doc.aufbau;
    const CAbgasZustand g = chimney_top_support::Zustand(20.0 + kopf.m_Muendung.GetWinddruck(), 10.0, 120.0);
    for (int i = 0; i < static_cast<int>(modi.size()); ++i)
      kopf.WerteAus(&g, static_cast<std::int16_t>(modi[static_cast<std::size_t>(i)]),
                    static_cast<std::int16_t>(i == 0 ? -1 : i), nullptr);
    ASSERT_EQ(kopf.GetErgebnisAnzahl(), 4);
    EXPECT_EQ(kopf.EntferneZustand(n), n);
    std::vector<int> erwartet = modi;
    erwartet.erase(erwartet.begin() + n);
    ASSERT_EQ(kopf.GetErgebnisAnzahl(), 3);
    EXPECT_EQ(kopf.m_nErgebnisIndex, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kopf.GetErgebnis(i).Modus, erwartet[static_cast<std::size_t>(i)]) << i;
  }
}

}  // namespace
