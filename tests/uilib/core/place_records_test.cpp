/*
 * Checks reading, searching, adding, changing and deleting places in a postcode table. The search
 * fills a list with text lines that carry their record number, and the chosen line leads back to
 * the record through that number. Filling the list moves the table, so a caller notes the record
 * beforehand and returns to it if the search is cancelled. All tests start from the same four
 * records and rely on their numbers.
 */
#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "foundation/strings.h"
#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "uilib/core/place_records.h"

namespace {

class PlaceRecords : public qktest::DialogTest {
 protected:
  // The base class goes first because it provides the context and the folder that the table needs.
  // The order of the Add calls fixes the record numbers: Bergstadt 1, Bachdorf 2, Brunnen 3,
  // Seedorf 4.
  void SetUp() override {
    DialogTest::SetUp();
    tab_ = std::make_unique<CTabPlzOrt>(ctx_, Path("PLZORT"));
    ASSERT_TRUE(tab_->IsOpen());
    Add({"12345", "Bergstadt", "Oberland", "420"});
    Add({"30000", "Bachdorf", "Unterland", "-99"});
    Add({"20000", "Brunnen", "Oberland", "15"});
    Add({"10115", "Seedorf", "Niederland", "3"});
  }
  void TearDown() override {
    // The table is closed before the base class clears up what it was opened with.
    tab_.reset();
    DialogTest::TearDown();
  }
  // The table stands on the new record afterwards. The height must be a number, as std::stol
  // throws on an empty text.
  void Add(const COrtFelder& f) {
    ASSERT_EQ(tab_->AppendBlank(), 0);
    tab_->m_PLZ.Assign(f.plz);
    tab_->m_ORT.Assign(f.ort);
    tab_->m_LAND.Assign(f.land);
    tab_->m_GEOH.assignLong(std::stol(f.hoehe));
    ASSERT_EQ(tab_->Flush(), 0);
  }
  std::unique_ptr<CTabPlzOrt> tab_;
};

// Only the value -99 counts as unknown; an empty height does not.
TEST_F(PlaceRecords, TheHeightNoteShowsExactlyForMinus99) {
  ASSERT_EQ(tab_->Go(2), 0);
  const COrtFelder unknown = LiesOrt(*tab_);
  EXPECT_EQ(unknown.ort, "Bachdorf");
  EXPECT_EQ(unknown.hoehe, "-99");
  EXPECT_TRUE(HoeheUnbekannt(unknown));
  ASSERT_EQ(tab_->Go(1), 0);
  EXPECT_FALSE(HoeheUnbekannt(LiesOrt(*tab_)));
  EXPECT_FALSE(HoeheUnbekannt(COrtFelder{"1", "x", "y", ""}));
}

TEST_F(PlaceRecords, TheFirstLetterFillsTheListAndTheSecondSelects) {
  COrteSuche search(*tab_);
  CTabStringList list;
  EXPECT_EQ(search.FilterGeaendert("", list), -1);
  EXPECT_EQ(list.GetCount(), 0);

  // Upper and lower case count as equal, and the lines are sorted by name: Bachdorf, Bergstadt,
  // Brunnen. Positions in the list therefore differ from record numbers.
  search.FilterGeaendert("b", list);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetText(0), OrtsListenZeile("30000", "Bachdorf", 2, true));
  EXPECT_EQ(list.GetText(1).substr(0, 10), "Bergstadt ");
  EXPECT_EQ(list.GetText(2).substr(0, 8), "Brunnen ");

  // A place added now is not listed: the second letter only selects in the list.
  Add({"40000", "Birkenau", "Oberland", "1"});
  EXPECT_EQ(search.FilterGeaendert("be", list), 1);
  EXPECT_EQ(list.GetCurSel(), 1);
  EXPECT_EQ(search.Gewaehlt(), 1);
  // Birkenau is in the table but not in the list filled earlier, so nothing matches and the three
  // lines stay.
  EXPECT_EQ(search.FilterGeaendert("bi", list), -1);
  EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(PlaceRecords, ChangingTheOrderListsPostcodesFirst) {
  COrteSuche search(*tab_);
  CTabStringList list;
  search.FilterGeaendert("S", list);
  EXPECT_EQ(list.GetCount(), 1);
  // A new order empties the list, and the next first letter or digit fills it again.
  search.SetSortierung(COrteSuche::kNachPlz, list);
  EXPECT_EQ(list.GetCount(), 0);
  search.FilterGeaendert("1", list);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetText(0), OrtsListenZeile("10115", "Seedorf", 4, false));
  EXPECT_EQ(list.GetText(0).substr(0, 11), "10115      ");
  EXPECT_EQ(list.GetText(1).substr(0, 16), "12345      Bergs");
  // The number is read back from the line itself: Bergstadt stands second here but is record 1.
  EXPECT_EQ(SatzAusOrtsZeile(list.GetText(1)), 1);
  list.SetCurSel(0);
  EXPECT_EQ(search.Auswahl(list), 4);
  list.SetCurSel(-1);
  // Without a selected line the answer is 0, which NachOrtsSuche takes as a cancelled search.
  EXPECT_EQ(search.Auswahl(list), 0);
}

// In this order the place has columns 0 to 39, so 20 of the 60 letters are dropped. Eleven blanks
// follow, and the postcode starts at column 51.
TEST_F(PlaceRecords, LinesCutLongPlacesAndKeepTheRecordNumber) {
  const std::string longName(60, 'x');
  const std::string line = OrtsListenZeile("12345678901", longName, 321, true);
  EXPECT_EQ(line.substr(0, 40), std::string(40, 'x'));
  EXPECT_EQ(line.substr(40, 11), std::string(11, ' '));
  EXPECT_EQ(line.substr(51, 10), "1234567890");
  EXPECT_EQ(SatzAusOrtsZeile(line), 321);
}

TEST_F(PlaceRecords, NewStoresTheShownFieldsMarkedAsEnteredByHand) {
  ASSERT_TRUE(NeuerOrt(*tab_, {"99999", "Neuhausen", "Ostland", "512"}));
  EXPECT_EQ(tab_->RecCount(), 5);
  ASSERT_EQ(tab_->Go(5), 0);
  EXPECT_TRUE(tab_->m_HAND.Bool());
  EXPECT_EQ(LiesOrt(*tab_), (COrtFelder{"99999", "Neuhausen", "Ostland", "512"}));
  ASSERT_EQ(tab_->Go(1), 0);
  EXPECT_FALSE(tab_->m_HAND.Bool());
}

TEST_F(PlaceRecords, ACancelledSearchReloadsThePreviousRecord) {
  ASSERT_EQ(tab_->Go(3), 0);
  const long before = tab_->RecNo();
  COrteSuche search(*tab_);
  CTabStringList list;
  search.FilterGeaendert("S", list);  // the fill moves the table
  EXPECT_NE(tab_->RecNo(), before);
  // Found record 0 means cancelled and leads back to record 3; the 4 below is taken as the choice.
  ASSERT_TRUE(NachOrtsSuche(*tab_, 0, before));
  EXPECT_EQ(LiesOrt(*tab_).ort, "Brunnen");
  ASSERT_TRUE(NachOrtsSuche(*tab_, 4, before));
  EXPECT_EQ(LiesOrt(*tab_).ort, "Seedorf");
}

TEST_F(PlaceRecords, AChangedPlaceAsksBeforeItIsTaken) {
  ASSERT_EQ(tab_->Go(1), 0);
  const COrtFelder loaded = LiesOrt(*tab_);
  COrtFelder shown = loaded;
  EXPECT_TRUE(OrtVorUebergabe(*tab_, shown, loaded));
  EXPECT_TRUE(boxes_.empty());
  shown.hoehe = "425";
  answers_ = {IDCANCEL};
  // A refusal returns false and leaves 420 in the table. As shown still differs from loaded, the
  // next call asks again, and only the yes stores 425.
  EXPECT_FALSE(OrtVorUebergabe(*tab_, shown, loaded));
  EXPECT_EQ(LiesOrt(*tab_).hoehe, "420");
  answers_ = {IDYES};
  EXPECT_TRUE(OrtVorUebergabe(*tab_, shown, loaded));
  EXPECT_EQ(LiesOrt(*tab_).hoehe, "425");
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0], LoadString(19002));
}

TEST_F(PlaceRecords, DeletingShowsTheFirstRecord) {
  ASSERT_EQ(tab_->Go(4), 0);
  ASSERT_TRUE(LoescheOrt(*tab_));
  EXPECT_EQ(tab_->RecCount(), 3);
  // After the last record is deleted, the table must stand on an existing one and not behind the
  // end.
  EXPECT_FALSE(tab_->Eof());
}

}  // namespace
