#include "uilib/core/value_lists.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "foundation/values.h"

namespace {

class ValueLists : public uitest::CoreTest {};

TEST_F(ValueLists, ChosenUnitKeepsTheQuantity) {
  EXPECT_EQ(uilib::ChosenUnit(0x0201, 0), 0x0200);
  EXPECT_EQ(uilib::ChosenUnit(0x0300, 2), 0x0302);
  EXPECT_EQ(uilib::ChosenUnit(0x0300, -1), 0x0300);  // nothing selected: unchanged
  EXPECT_EQ(uilib::UnitListIndex(0x0201), 1);
  // The quantity of 0x02 has at least the two units the unit dialog offers.
  EXPECT_GE(uilib::UnitNamesOfQuantity(0x0201).size(), 2u);
}

TEST_F(ValueLists, HistoryNewestFirstWithoutEmptyTexts) {
  CWerte::SetUndoSizeForTest(5);
  CWString w;
  w.PushUndo("alt");
  w.PushUndo("");
  w.PushUndo("neu");
  EXPECT_EQ(uilib::HistoryTexts(w), (std::vector<std::string>{"neu", "alt"}));
  CWString leer;
  leer.PushUndo("");
  EXPECT_TRUE(uilib::HistoryTexts(leer).empty());
}

}  // namespace
