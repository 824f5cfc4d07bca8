// The tender document's commands that run a dialog: project data, remarks, footer, tender text,
// other costs, section copy and delete, article supplement. Each runs its dialog with the view's
// help id lent to it and hands the result to the document's operation.
#pragma once

class CVelkMainFrame;
class CDlgBemerk;
class CVelkGuiProgramm;

// Registers the commands with the frame.
void RegistriereDokumentDialoge(CVelkMainFrame& frame, CVelkGuiProgramm& app);
// The project data of a new tender: the list's overview is switched off, then the project data
// command runs.
void StartNeuesProjekt(CVelkGuiProgramm& app);
// Command 32779: the project data dialog on the program's tender.
void ProjektdatenBefehl(CVelkGuiProgramm& app);
// Command 32780: the remark editor on the tender's remark table; OK takes the text as the remarks
// and the printed remarks. True after OK.
bool BemerkungenBefehl(CVelkGuiProgramm& app);
// The remark editor as the tender shows it: plain text, without the formatting commands.
void TenderBemerkungsEditor(CDlgBemerk& dlg);
// Command 32786: the footer dialog. True after OK.
bool FusstextBefehl(CVelkGuiProgramm& app);
// Command 32785: the tender text of the current section. True after OK.
bool AusschreibungBefehl(CVelkGuiProgramm& app);
// Command 32788: a miscellaneous cost position into the cost section (or a changed cost line).
// True when the tender changed.
bool SonstigeKostenBefehl(CVelkGuiProgramm& app);
// Command 32791: the chosen tender-text document opened in the editor. True when started.
bool WriteBefehl(CVelkGuiProgramm& app);
// Commands 32795 and 32805: the section chosen in the dialog deleted or copied; the copy's number
// (0: nothing copied).
bool AbschnittLoeschenBefehl(CVelkGuiProgramm& app);
int AbschnittKopierenBefehl(CVelkGuiProgramm& app);
// Command 40003: the supplement text of the current line; the grid's row is the same afterwards.
bool ArtikelergaenzungBefehl(CVelkGuiProgramm& app);
