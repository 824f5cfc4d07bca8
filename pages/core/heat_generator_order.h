// The order form of a heat-generator database update: the user's firm as sender, the database
// supplier as recipient, the versions, and ten order lines, printed through the report layer on
// our own form "bestwdb.lst". With the designer setting the form opens in the designer and then
// in the preview; otherwise the print options come first (without copies and first page).
#pragma once

#include <string>

namespace waerme {

struct Anschrift {
  std::string name1, name2, strasse, plzOrt, tel, fax;
};

// The supplier of the database updates (our own firm data, like the start screen's).
const Anschrift& DatenbankLieferant();

struct BestellDaten {
  std::string formular;  // path of the form file
  std::string titel = "Bestellformular drucken";
  Anschrift anwender;
  std::string version;   // the program's version text
  int dbVersion = 0;     // version of the heat-generator database
  std::string programm;  // the program's name
};

enum class BestellWeg {
  Drucken,   // print options, then the print
  Designer,  // designer, then preview
  Pdf,       // straight into a PDF file (`pdf`)
};

// Prints the order form; 0 or the report layer's failure (kErrCancelled when the print options
// were cancelled: nothing printed). `meldung` receives the German failure text for the user.
int DruckeBestellformular(const BestellDaten& daten, BestellWeg weg, const std::string& pdf = {},
                          std::string* meldung = nullptr);

}  // namespace waerme
