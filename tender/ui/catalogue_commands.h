// The catalogue dialogs' commands: their buttons in the list view's button row and their handlers
// in the main frame.
#pragma once

class CVelkGuiProgramm;

namespace velkcmd {
inline constexpr int ID_SCHNELLAUSWAHL = 1004;    // the list view's "Schnellauswahl" button
inline constexpr int ID_MISCHKALKULATION = 1054;  // the list view's "Mischkalkulation" button
inline constexpr int ID_SONDERBAUTEILE = 1027;    // the list view's "Sonderbauteile" button
inline constexpr int ID_PREISPFLEGE = 1005;       // the list view's "Preispflege" button ([User] "Chef")
}  // namespace velkcmd

void RegistriereKatalogDialoge(CVelkGuiProgramm& app);
