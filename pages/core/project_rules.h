// The project page's rules without a widget: the places and heights of a postcode (exactly that
// postcode), the list of editors and the numbering of new projects in the settings, the two copy
// buttons, storing an address in the address table, and the calls of the outside address and
// district-sweep libraries with buffers that always hold a terminated text.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CProjekt;
class CTabPlzOrt;
class CTabAdresse;
namespace plat {
class DynLib;
}

namespace pages {

// The places of the records whose postcode is exactly `plz` (an empty postcode lists none).
std::vector<std::string> OrteZurPlz(CTabPlzOrt& orte, const std::string& plz);
// The geodetic height [m] of the place `ort` under exactly the postcode `plz`; -99 when the
// postcode is empty or no record has both.
double HoeheZurPlz(CTabPlzOrt& orte, const std::string& plz, const std::string& ort);

// The editors of [Bearbeiter] "0", "1", ... up to the first empty entry.
std::vector<std::string> LiesBearbeiter();
// After an accepted page: an editor not yet in the list (compared without regard to case) is added
// and the whole list written back sorted; [Bearbeiter] "Letzter" takes the editor. An empty editor
// changes nothing.
void MerkeBearbeiter(const std::string& bearbeiter);
// A new project (empty date): today's date "%02d.%02d.%04d" and, with [Projekt] "Nr" not 0, the
// next running number of [Projekt] "LfdNr" as its number; an empty editor takes "Letzter".
void BeginneProjekt(CProjekt& p, int tag, int monat, int jahr);

// "Standort": the recipient's name 1, name 2, street, postcode and place go to the site.
void KopiereNachStandort(CProjekt& p);
// "Empfänger": the site's name 1, name 2, street, postcode and place go to the recipient.
void KopiereNachEmpfaenger(CProjekt& p);

// One address for the address table.
struct CNeueAdresse {
  std::string name1, name2, strasse, ort, plz, ansprech, telefon, fax, handy, email;
};
// Appends the address as a new record (MATCH empty, NAME1_SOUN the phonetic key); false when the
// table is not open or the record cannot be written.
bool SpeichereAdresse(CTabAdresse& tab, const CNeueAdresse& a);
CNeueAdresse EmpfaengerAdresse(const CProjekt& p);
CNeueAdresse StandortAdresse(const CProjekt& p);

// The outside address library ("_Zarv"): where an address it handed out goes.
enum class CAdressZiel { Abbruch, Empfaenger, Standort };
// Asks the library for an address (its export GetAdresse) and fills the recipient or the site.
// Empty when the library lacks the export.
std::optional<CAdressZiel> HoleAdresse(plat::DynLib& lib, CProjekt& p);
// Hands the recipient to the library (its export SetAdresse); the customer number it answers is
// taken into the project. False when the library lacks the export.
bool GebeAdresse(plat::DynLib& lib, CProjekt& p);
// Asks the district-sweep library (its export GetAdresseBSM) for the sweep responsible for the
// site, or for the recipient when the site's postcode or street is empty. Empty when the library
// lacks the export.
std::optional<std::string> SucheBezirksschornsteinfeger(plat::DynLib& lib, const CProjekt& p);

// The buffer sizes handed to the outside libraries: one byte more than the texts they may fill,
// so that a text of full length still ends.
inline constexpr std::size_t kAdressPuffer = 256;
inline constexpr std::size_t kAdressPufferAnzahl = 15;
inline constexpr std::size_t kBsmPuffer = 1025;

}  // namespace pages
