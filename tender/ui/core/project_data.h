// What the project data dialog decides without widgets: the editor list of the settings, the
// date and running number of a new project, the take-over of an address record into the
// recipient or the site, the copies between the two blocks and storing a block as an address.
#pragma once

#include <string>
#include <vector>

#include "tender/model/project_record.h"

class CTabAdresse;

namespace velk {

// [Bearbeiter] "0", "1", ... up to the first empty or missing value.
std::vector<std::string> LiesBearbeiterListe();
// OK of the dialog: a non-empty editor not yet in `liste` is added and the whole list written
// under "0", "1", ...; "Letzter" becomes the editor (also when empty).
void SchreibeBearbeiter(std::vector<std::string>& liste, const std::string& bearbeiter);
// [Bearbeiter] "Letzter".
std::string LetzterBearbeiter();

// Opening: an empty editor becomes the last one; a project without a date (a new one) gets
// `heute` ("TT.MM.JJJJ") and, when [Projekt] "Nr" is not 0, the running number [Projekt]
// "LfdNr" + 1, which is written back and becomes the project number. A dated project is not
// counted again.
void ProjektVorbelegen(CProjekt& projekt, const std::string& heute);
// Today as "TT.MM.JJJJ".
std::string HeutigesDatum();

// Takes the current record of the address table into the recipient (`empfaenger`) or the site.
void AdresseUebernehmen(const CTabAdresse& tab, CProjekt& projekt, bool empfaenger);

// The arrow buttons: the recipient block copied to the site, and the site block to the recipient.
void EmpfaengerZuStandort(CProjekt& projekt);
void StandortZuEmpfaenger(CProjekt& projekt);

enum class AdressSpeichern { Gespeichert, NichtOffen, NichtAngehaengt };
// Appends the recipient's (or the site's) address to the table with the phonetic key of Name 1.
AdressSpeichern AdresseAnhaengen(CTabAdresse* tab, const CProjekt& projekt, bool empfaenger);

// A place as postcode and place in one text: split at the first blank (none: all of it the place).
void TeileOrt(const std::string& text, std::string& plz, std::string& ort);

}  // namespace velk
