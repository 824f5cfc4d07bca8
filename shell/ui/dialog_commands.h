// The commands of the application and of a calculation window that open the common dialogs:
// places (41537), user data (40008, 41536), print set-up of the report (40011), the two named
// printers (41036), the printer set-up (57606), general presets (40015) and the remark of the
// document (40007). The frame hands these commands here.
#pragma once

class CZenthorApp;
class CZenthorDoc;
class wxWindow;

// Runs the dialog of command `id`; false when `id` is none of these commands. `doc` is the
// active document (null without one).
bool FuehreDialogBefehlAus(int id, wxWindow* parent, CZenthorApp& app, CZenthorDoc* doc);

// The user-data dialog on the program's user texts (also the first-start dialog): after OK the
// texts are taken into the program. Answers whether it was accepted.
bool AnwenderDialog(CZenthorApp& app, wxWindow* parent);

// The remark command of a document: a changed remark marks the document modified and keeps its
// calculated state. Answers whether the remark changed.
bool BemerkungDialog(CZenthorDoc& doc, wxWindow* parent);
