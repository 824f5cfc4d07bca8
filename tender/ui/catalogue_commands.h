// The catalogue dialogs' commands: their buttons in the list view's button row and their handlers
// in the main frame.
#pragma once

class CVelkGuiProgramm;

namespace velkcmd {
inline constexpr int ID_SCHNELLAUSWAHL = 1004;  // the list view's "Schnellauswahl" button
}  // namespace velkcmd

void RegistriereKatalogDialoge(CVelkGuiProgramm& app);
