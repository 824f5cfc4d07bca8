// The tender document's commands that run a dialog: project data, remarks, footer, tender text,
// other costs, section copy and delete, article supplement. Each runs its dialog with the view's
// help id lent to it and hands the result to the document's operation.
#pragma once

class CVelkMainFrame;
class CVelkGuiProgramm;

// Registers the commands with the frame.
void RegistriereDokumentDialoge(CVelkMainFrame& frame, CVelkGuiProgramm& app);
// The project data of a new tender: the list's overview is switched off, then the project data
// command runs.
void StartNeuesProjekt(CVelkGuiProgramm& app);
// Command 32779: the project data dialog on the program's tender.
void ProjektdatenBefehl(CVelkGuiProgramm& app);
