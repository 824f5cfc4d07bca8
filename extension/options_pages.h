// The pages of the options sheet: which pages the option groups of a take-over or chimney template
// show, and in which order, and how the sheet's typed counts are read. The sheet itself is the
// extension's window part (extension_ui); this half decides without windows.
#pragma once

#include <string>
#include <vector>

namespace optionen {

// The sixteen pages of the sheet, numbered as their values are grouped in COptionenWerte.
enum Seite : int {
  kSeiteSchornstein = 1,      // extension package, second inspection opening, grinding
  kSeiteKessel = 2,           // boiler
  kSeiteBrennstoff = 3,       // fuel and flue-gas temperature
  kSeiteLasKessel = 4,        // air-flue boiler
  kSeiteTerminal = 5,         // terminal colour
  kSeiteDach = 6,             // roof form, colour and covering
  kSeiteUmlenkungen = 7,      // the three counts of the deflections
  kSeitePruefoeffnung = 8,    // second inspection opening
  kSeiteDachdurchf = 9,       // roof duct angle and colour
  kSeiteWandabstand = 10,     // wall distance
  kSeiteZiroPlus = 11,        // ZIRO-Plus build-up
  kSeiteDorvikDach = 12,      // DORVIK roof duct
  kSeiteDorvikEintritt = 13,  // DORVIK inlet
  kSeiteSlvAbdeckung = 14,    // shaft cover of the plastic line
  kSeiteSlvDachdurchf = 15,   // roof duct of the plastic line
  kSeiteSlvOberflaeche = 16,  // surface of the plastic line
};

// The pages the sheet shows for the option groups `flags` and the chimney system, in their order.
std::vector<int> Seitenfolge(unsigned flags, int schornSys);

// Whether the chimney page offers grinding (not for the systems 100 and 110).
bool MitSchleifung(int schornSys);
// Whether the plastic line's stainless-steel cover and black outlet element exist for the
// diameter [mm] (not for 110 mm).
bool SlvVollesAngebot(int durchm);

// A count typed on the deflections page: a whole number from 0 up (blanks around it allowed).
// False for a text that is no such number; a negative count would order a negative quantity.
bool LiesAnzahl(const std::string& text, int& anzahl);

}  // namespace optionen
