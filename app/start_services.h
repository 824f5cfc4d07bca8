// Pieces of the start-up and of the command-line jobs that stand on their own: where the settings
// file lies, the user's decimal separator, the cross-section rows for the engine and the project
// lookup of the print job.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CTabQuerschn;

// The settings file: "<folder>/<program>.INI", or "<folder>/<program>_<language>.INI" when
// "<folder>/ZntLng.ini" names a language in [Global] "Sprache".
std::string ProfilPfad(const std::string& programmOrdner, const std::string& programmName);

// The user's decimal separator: [intl] "sDecimal" of the settings file when set, else the decimal
// point of the user's locale (LC_NUMERIC of the environment), else ".". The process locale is not
// changed.
std::string LeseDezimalTrenner();

// Copies the rows of the cross-section table into the engine's lookups; answers the number of
// rows (a table that is not open registers an empty list).
int RegistriereQuerschnittTabelle(CTabQuerschn* tab);

// The document of a print job: `projekt` + ".JX1", else + ".JX3", in `ordner` (letter case
// ignored). Empty with the reason in `fehler` when the name is not a plain file name or no such
// file exists.
std::string SucheDruckProjekt(const std::string& ordner, const std::string& projekt, std::string& fehler);

// The document strings of the file dialogs by the document-kind preset (query 13): the default
// extension and the filter name. -1 both kinds, 1 single, 2 multiple occupancy; any other preset
// gives the template's own strings (".jx1", "QK13384W einfach (*.jx1)").
struct CDokumentEndung {
  std::string endung;
  std::string filterName;
};
CDokumentEndung DokumentEndungFuerVorgabe(int vorgabe);

// The tender command in a menu. It is shown only while [VELK] "VELK" is set, and enabled only
// while the active document is calculated.
bool AngebotImMenue();
bool AngebotAktiv();
// Takes the item at `pos` out of a menu given as its command ids (0 = separator). When the items
// directly before and after it are both separators (a missing neighbour counts as one, but one
// must exist), one separator goes too: the one before when there is one, else the one that moved
// into the item's place. Nothing happens for a position outside the menu.
void EntferneMenueEintrag(std::vector<int>& ids, std::size_t pos);
