/*
 * Translates between the program's command numbers and the ids wx accepts, in both directions. A
 * lookup goes through the stock table first, then the recent-file range, then the block of high
 * numbers, and a number that fits none of them passes unchanged. The two functions mirror each
 * other, so a change to one mapping has to be made in both.
 */
#include "uilib/command_ids.h"

#include <wx/defs.h>

namespace {

// Only the framework commands that have a stock counterpart. The recent-file entries map to wx's
// file-history ids in order.
constexpr CStockIdPaar kTabelle[] = {
    {qkid::ID_FILE_NEW, wxID_NEW},
    {qkid::ID_FILE_OPEN, wxID_OPEN},
    {qkid::ID_FILE_CLOSE, wxID_CLOSE},
    {qkid::ID_FILE_SAVE, wxID_SAVE},
    {qkid::ID_FILE_SAVE_AS, wxID_SAVEAS},
    {qkid::ID_FILE_PAGE_SETUP, wxID_PAGE_SETUP},
    {qkid::ID_FILE_PRINT_SETUP, wxID_PRINT_SETUP},
    {qkid::ID_FILE_PRINT, wxID_PRINT},
    {qkid::ID_FILE_PRINT_PREVIEW, wxID_PREVIEW},
    {qkid::ID_EDIT_CLEAR, wxID_CLEAR},
    {qkid::ID_EDIT_COPY, wxID_COPY},
    {qkid::ID_EDIT_CUT, wxID_CUT},
    {qkid::ID_EDIT_PASTE, wxID_PASTE},
    {qkid::ID_EDIT_SELECT_ALL, wxID_SELECTALL},
    {qkid::ID_EDIT_UNDO, wxID_UNDO},
    {qkid::ID_EDIT_REDO, wxID_REDO},
    {qkid::ID_WINDOW_CASCADE, wxID_MDI_WINDOW_CASCADE},
    {qkid::ID_WINDOW_TILE_HORZ, wxID_MDI_WINDOW_TILE_HORZ},
    {qkid::ID_WINDOW_TILE_VERT, wxID_MDI_WINDOW_TILE_VERT},
    {qkid::ID_WINDOW_ARRANGE, wxID_MDI_WINDOW_ARRANGE_ICONS},
    {qkid::ID_APP_ABOUT, wxID_ABOUT},
    {qkid::ID_APP_EXIT, wxID_EXIT},
    {qkid::ID_HELP_INDEX, wxID_HELP_INDEX},
    {qkid::ID_HELP_FINDER, wxID_HELP_CONTENTS},
    {qkid::ID_HELP, wxID_HELP},
    {qkid::ID_CONTEXT_HELP, wxID_HELP_CONTEXT},
};
constexpr int kAnzahl = static_cast<int>(sizeof(kTabelle) / sizeof(kTabelle[0]));
constexpr int kMruAnzahl = qkid::ID_FILE_MRU_LAST - qkid::ID_FILE_MRU_FILE1 + 1;
// Numbers from 32767 up travel as -(kVersatz + n): inside wx's range of ids it never allocates
// before a program has made some 800000 windows, and far from every positive control id.
constexpr int kVersatz = 100000;
// Checks both ends of the mapped block, -165535 and -132767, against wx's limits at compile time.
static_assert(-(kVersatz + kLetzteHoheNummer) >= wxID_AUTO_LOWEST &&
                  -(kVersatz + kErsteHoheNummer) <= wxID_AUTO_HIGHEST,
              "mapped commands lie in wx's range of valid ids");
static_assert(wxID_FILE9 - wxID_FILE1 == 8, "wx's file-history ids run in order");

}  // namespace

// The table and the recent files come first, so a number listed there does not get a shifted id.
// Otherwise 32768 becomes -(100000 + 32768) = -132768, while 1045 stays 1045.
int WxCommandId(int command) {
  for (const CStockIdPaar& p : kTabelle)
    if (p.command == command) return p.wxId;
  if (command >= qkid::ID_FILE_MRU_FILE1 && command <= qkid::ID_FILE_MRU_LAST)
    return wxID_FILE1 + (command - qkid::ID_FILE_MRU_FILE1);
  if (command >= kErsteHoheNummer && command <= kLetzteHoheNummer) return -(kVersatz + command);
  return command;
}

int ProgramCommandId(int wxId) {
  for (const CStockIdPaar& p : kTabelle)
    if (p.wxId == wxId) return p.command;
  if (wxId >= wxID_FILE1 && wxId < wxID_FILE1 + kMruAnzahl) return qkid::ID_FILE_MRU_FILE1 + (wxId - wxID_FILE1);
  // The bounds look reversed because the ids are negative: -132767 belongs to the lowest number.
  // For example, -132768 gives 132768 - 100000 = 32768.
  if (wxId <= -(kVersatz + kErsteHoheNummer) && wxId >= -(kVersatz + kLetzteHoheNummer)) return -wxId - kVersatz;
  return wxId;
}

// The pointer refers to the constant static table, so it stays valid and must not be freed; the
// number of pairs comes back in `anzahl`.
const CStockIdPaar* StockIdTabelle(int& anzahl) {
  anzahl = kAnzahl;
  return kTabelle;
}
