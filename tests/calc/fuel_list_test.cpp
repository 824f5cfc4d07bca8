// The process-wide fuel list.
#include <gtest/gtest.h>

#include "foundation/fuel_list.h"
#include "fuel_fixture.h"

namespace {

// Exercises the process-wide fuel list in both directions: Find turns a fuel number into an index,
// Get turns an index into an entry. The tests change that shared list and do not restore it, so
// each one first sets its own starting content through LadeBrennstoffe or Clear.
TEST(BrennstoffListe, FindsByFuelNumberAndReportsMissingOnes) {
  fixture::LadeBrennstoffe();
  EXPECT_EQ(BrennstoffListe.Anzahl(), 3);
  EXPECT_EQ(BrennstoffListe.GetLetzterIndex(), 2);
  EXPECT_EQ(BrennstoffListe.Find(fixture::kErdgasNr), fixture::kErdgas);
  EXPECT_EQ(BrennstoffListe.Find(fixture::kPelletsNr), fixture::kPellets);
  EXPECT_EQ(BrennstoffListe.Find(99), -1);  // not loaded: no index, never the first fuel
  EXPECT_EQ(BrennstoffListe.Get(fixture::kPellets)->FW, 127.0);
  EXPECT_EQ(BrennstoffListe.Get(-1), nullptr);
  EXPECT_EQ(BrennstoffListe.Get(3), nullptr);
}

TEST(BrennstoffListe, FirstEntryWinsForADuplicateNumber) {
  fixture::LadeBrennstoffe();
  CBrennstoff doppelt = fixture::Heizoel();
  doppelt.BRSTNR = fixture::kErdgasNr;
  // The duplicate is appended behind the three loaded fuels, so a search from the back would
  // return 3 instead of 0.
  BrennstoffListe.Add(doppelt);
  EXPECT_EQ(BrennstoffListe.Find(fixture::kErdgasNr), fixture::kErdgas);
}

TEST(BrennstoffListe, NeverHoldsMoreThanThirtyEntries) {
  BrennstoffListe.Clear();
  EXPECT_EQ(BrennstoffListe.GetLetzterIndex(), -1);
  EXPECT_EQ(BrennstoffListe.Find(0), -1);  // an empty list finds nothing, not even number 0
  for (int i = 0; i < CBrennstoffListe::MAX_EINTRAEGE; ++i) {
    CBrennstoff b;
    b.BRSTNR = 100 + i;
    EXPECT_TRUE(BrennstoffListe.Add(b)) << i;
  }
  CBrennstoff zuviel;
  zuviel.BRSTNR = 999;
  EXPECT_FALSE(BrennstoffListe.Add(zuviel));
  EXPECT_EQ(BrennstoffListe.Anzahl(), 30);
  EXPECT_EQ(BrennstoffListe.Find(999), -1);
  // Numbering starts at 100, so index 29 holds 129; the refused 999 has not replaced the last
  // entry.
  EXPECT_EQ(BrennstoffListe.Get(29)->BRSTNR, 129);
  BrennstoffListe.Clear();
  EXPECT_EQ(BrennstoffListe.Anzahl(), 0);
  EXPECT_EQ(BrennstoffListe.Get(0), nullptr);
}

}  // namespace
