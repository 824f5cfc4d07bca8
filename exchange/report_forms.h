// Where the report forms live and which kind of print the settings ask for.
//
// The print jobs and the form dialogs (margins, printer definition, designer) must agree on the
// form file they work on; reading the settings in one place keeps a changed default or key from
// making a dialog edit a form the print never uses.
#pragma once

#include <string>

enum class ZntFormular {
  Einfach,      // report of a single occupancy: [LuL] "Formular1", default "znt1.LST"
  Mehrfach,     // report of a multiple occupancy: [LuL] "Formular1_MF", default "znt_MF2.LST"
  Oberflaeche,  // surface-temperature report: [LuL] "Formular1_OFT", default "znt_OFT.LST"
};

// The form file of a report as the settings name it (default: in the program folder), with
// backslashes turned into "/", relative names taken from the program folder and letter case
// resolved against the disk.
std::string ZntFormularPfad(ZntFormular formular);
// The form of the calculation report of a document kind.
inline std::string ZntFormularPfad(bool mehrfach) {
  return ZntFormularPfad(mehrfach ? ZntFormular::Mehrfach : ZntFormular::Einfach);
}
// [LuL] "Formular": 0 short print, 1 standard print (any other value is kept as stored).
int ZntFormularArt();
