// The command that builds a tender from a few inputs ("Schornstein erstellen", Ctrl+M, the tool
// bar's "Erstellen"): a new tender keeping the project data, the kind of installation, then a
// chimney from its template or an air-flue system from the occupancy dialog.
#pragma once

class CVelkGuiProgramm;

void OnSchornsteinErstellen(CVelkGuiProgramm& app);

// Registers the command with the main frame.
void RegistriereSchornsteinErstellen(CVelkGuiProgramm& app);
