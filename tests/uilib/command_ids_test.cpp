#include "foundation/framework_commands.h"
#include "uilib/command_ids.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <set>

namespace {

TEST(StockIds, FrameworkCommandsTravelAsStockIdsAndComeBack) {
  struct Fall {
    int command;
    int wxId;
  };
  const Fall faelle[] = {
      {qkid::ID_FILE_NEW, wxID_NEW},
      {qkid::ID_FILE_OPEN, wxID_OPEN},
      {qkid::ID_FILE_SAVE, wxID_SAVE},
      {qkid::ID_FILE_SAVE_AS, wxID_SAVEAS},
      {qkid::ID_APP_ABOUT, wxID_ABOUT},
      {qkid::ID_APP_EXIT, wxID_EXIT},
      {qkid::ID_EDIT_UNDO, wxID_UNDO},
      {qkid::ID_FILE_PRINT, wxID_PRINT},
      {qkid::ID_FILE_PRINT_PREVIEW, wxID_PREVIEW},
      {qkid::ID_HELP, wxID_HELP},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(f.wxId, WxCommandId(f.command)) << f.command;
    EXPECT_EQ(f.command, ProgramCommandId(f.wxId)) << f.command;
  }
}

TEST(StockIds, ControlNumbersKeepTheirNumbers) {
  for (int id : {1, 1011, 1065, 1547, 32766}) {
    EXPECT_EQ(id, WxCommandId(id));
    EXPECT_EQ(id, ProgramCommandId(id));
  }
}

TEST(StockIds, HighCommandNumbersTravelAsValidDistinctWxIds) {
  std::set<int> ids;
  for (int befehl = kErsteHoheNummer; befehl <= kLetzteHoheNummer; ++befehl) {
    const int id = WxCommandId(befehl);
    // What wx accepts for a menu item or tool: 0 to 32766, or its range of ids it never hands out.
    const bool gueltig = (id >= 0 && id < 0x7FFF) || (id >= wxID_AUTO_LOWEST && id <= wxID_AUTO_HIGHEST);
    if (!gueltig) ADD_FAILURE() << befehl << " travels as " << id;
    EXPECT_EQ(befehl, ProgramCommandId(id));
    ids.insert(id);
  }
  EXPECT_EQ(static_cast<std::size_t>(kLetzteHoheNummer - kErsteHoheNummer + 1), ids.size());
  // Apart from the framework's commands (stock ids), a mapped id never equals a control number.
  int n = 0;
  const CStockIdPaar* tabelle = StockIdTabelle(n);
  std::set<int> stock;
  for (int i = 0; i < n; ++i) stock.insert(tabelle[i].wxId);
  for (int id : ids) {
    if (stock.count(id) == 0 && (id < wxID_FILE1 || id > wxID_FILE1 + 15)) {
      EXPECT_LT(id, 0);
    }
  }
}

TEST(StockIds, TableIsOneToOneAndOutsideTheProgramRange) {
  int n = 0;
  const CStockIdPaar* t = StockIdTabelle(n);
  ASSERT_GT(n, 0);
  std::set<int> commands, wxIds;
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(commands.insert(t[i].command).second) << "command twice: " << t[i].command;
    EXPECT_TRUE(wxIds.insert(t[i].wxId).second) << "wx id twice: " << t[i].wxId;
    // A stock id must never be a number the program uses for its own commands and controls.
    EXPECT_TRUE(t[i].wxId >= wxID_LOWEST && t[i].wxId <= wxID_HIGHEST) << t[i].wxId;
  }
}

TEST(StockIds, AllSixteenRecentFilesHaveDistinctIds) {
  std::set<int> ids;
  for (int c = qkid::ID_FILE_MRU_FILE1; c <= qkid::ID_FILE_MRU_LAST; ++c) {
    const int w = WxCommandId(c);
    EXPECT_TRUE(ids.insert(w).second);
    EXPECT_EQ(c, ProgramCommandId(w));
    // The file-history ids must not collide with another stock id of the table.
    EXPECT_EQ(w, WxCommandId(ProgramCommandId(w)));
  }
  EXPECT_EQ(16u, ids.size());
  EXPECT_EQ(wxID_FILE1, WxCommandId(qkid::ID_FILE_MRU_FILE1));
}

}  // namespace
