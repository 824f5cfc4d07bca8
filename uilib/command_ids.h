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

#include "foundation/framework_commands.h"

// The framework's command numbers (qkid::ID_FILE_NEW ...).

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
