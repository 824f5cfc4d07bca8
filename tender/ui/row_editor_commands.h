// The commands of the row editor: the overlays that change the current line's designation,
// list price, article number and match code in place.
#pragma once

class CVelkMainFrame;
class CVelkGuiProgramm;

// Registers 32799, 32800, 32801 and 32811 with the frame: enabled while the list view shows a
// current line.
void RegistriereZeilenBefehle(CVelkMainFrame& frame, CVelkGuiProgramm& app);
