// The program user's own data (the installer's firm, address and numbers) that heads printed
// documents and fills the placeholder @Anwenderdat@. The application reads them at start from
// "Anwender.dat" in the program folder; output reads them through this one function.
#pragma once

#include <string>

namespace velk {

struct AnwenderDaten {
  std::string Name1, Name2, Strasse, PLZOrt, Tel, Fax, EMail, Url, Handy;
};

// Section [Anwender] of "Anwender.dat" in the program folder; each text at most 49 characters.
AnwenderDaten LeseAnwenderDaten();

}  // namespace velk
