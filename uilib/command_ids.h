// The program's command numbers and the wx ids they travel under.
//
// Controls keep their numbers as wx ids (XRCID("1045") == 1045): they lie below 32767 and outside
// wx's stock range. The framework's commands (new, open, save, about, exit ...) become wx's stock
// ids, so that wx's document manager, stock labels and accelerators work with them. The program's
// other commands are numbered from 32768 upwards, where wx accepts no id; they travel under ids
// of wx's range for ids it never hands out itself (below -2000), one for each number. This file
// is the one place where the numbers meet: bind and post commands with WxCommandId(n), and the
// XRC resources name commands by their numbers, which LadeRessourcen() maps the same way.
#pragma once

#include <wx/defs.h>

namespace qkid {

// The framework's command numbers, under the names the program's code uses.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PAGE_SETUP = 57605;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_SEND_MAIL = 57612;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;  // ..57631: the recent-file entries
inline constexpr int ID_FILE_MRU_LAST = 57631;
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_SELECT_ALL = 57642;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_WINDOW_NEW = 57648;
inline constexpr int ID_WINDOW_ARRANGE = 57649;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE_HORZ = 57651;
inline constexpr int ID_WINDOW_TILE_VERT = 57652;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_FINDER = 57667;
inline constexpr int ID_HELP_USING = 57668;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

}  // namespace qkid

// The wx id a command travels under: the stock id for a framework command of the table, the
// mapped id for another number from 32767 up, else the number itself.
int WxCommandId(int command);
// The program's number for a wx id (the reverse of WxCommandId).
int ProgramCommandId(int wxId);
// The first number that wx does not take as an id.
inline constexpr int kErsteHoheNummer = 0x7FFF;
inline constexpr int kLetzteHoheNummer = 0xFFFF;
// Each pair of the table, for a check or a listing: {framework command, wx id}.
struct CStockIdPaar {
  int command;
  int wxId;
};
const CStockIdPaar* StockIdTabelle(int& anzahl);
