// The table of internal values of a multiple occupancy: one value column per operating case the
// run calculated, so that the report and the RTF table show every case side by side.
//
// The run numbers its operating states in the order it calculates them and keeps only the first
// index of each stage on the chimney top; the cases of a stage that calculates one heat
// generator after the other are therefore counted here the way the run counts them. The
// intermediate results of the chain take a range of state indices, so a block of columns is
// always a run of consecutive indices.
#pragma once

#include <string>
#include <vector>

class CObjektArray;
class CZenthorDoc;

// One calculated operating case: its legend text and the operating-state index it was
// calculated under.
struct CInternerFall {
  std::string beschreibung;
  int index = -1;
};

// The calculated cases of a multiple occupancy in legend order: all heat generators at maximum,
// at minimum output, each one alone at maximum, each one alone at minimum output, the pressure
// condition at full and at part load, the temperature condition. A stage the run did not
// calculate lists nothing; of the single stages only the heat generators the run calculated.
std::vector<CInternerFall> InterneWerteFaelle(const CZenthorDoc& doc);

// Most value columns one line holds.
inline constexpr int kSpaltenJeBlock = 5;

// Appends the internal-values lines of a multiple occupancy to `liste`: the heading, one legend
// line per case, then blocks of at most five columns, each a "Spalte n" line followed by the
// chain's intermediate results for those cases. Every case is a column while the fan is active,
// only the first otherwise. `gruppe` is raised by one and numbers the lines.
void ErzeugeInterneWerte(CZenthorDoc& doc, CObjektArray& liste, int& gruppe);
