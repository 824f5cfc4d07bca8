// The commands of the application and of a calculation window that open the common dialogs:
// places, user data (also under the legend's number while no calculation window is active), print
// set-up of the report, the two named printers, the printer set-up, general presets and the
// remark of the document. The frame hands these commands here.
#pragma once

#include "document/commands.h"

class CZenthorApp;
class CZenthorDoc;
class wxWindow;

// The commands FuehreDialogBefehlAus carries out.
inline constexpr int kDialogBefehle[] = {qkcmd::ID_ORTE,
                                         qkcmd::ID_ANWENDER,
                                         qkcmd::ID_LEGENDE,
                                         qkcmd::ID_FORMULAR,
                                         qkcmd::ID_DRUCKER_DEFINIEREN,
                                         qkid::ID_FILE_PRINT_SETUP,
                                         qkcmd::ID_VOREINSTELLUNGEN,
                                         qkcmd::ID_BEARBEITEN};

// Runs the dialog of command `id`; false when `id` is none of these commands. `doc` is the
// active document (null without one).
bool FuehreDialogBefehlAus(int id, wxWindow* parent, CZenthorApp& app, CZenthorDoc* doc);

// The user-data dialog on the program's user texts (also the first-start dialog): after OK the
// texts are taken into the program. Answers whether it was accepted.
bool AnwenderDialog(CZenthorApp& app, wxWindow* parent);

// The remark command of a document: a changed remark marks the document modified and keeps its
// calculated state. Answers whether the remark changed.
bool BemerkungDialog(CZenthorDoc& doc, wxWindow* parent);
