// The chimney top's result lines as the outside libraries receive them.
#pragma once

#include <string>
#include <vector>

class CSKopf;

struct CErgebnisZeile {
  int art = 0;          // place of the line in its block of ten: 0 pressure condition, 3 temperature condition
  std::string name;     // label; a block title follows an "@"
  std::string wert;     // value text
  std::string einheit;  // unit text
};

// The result lines 0 to 99 of the chimney top (its value lines), in order, empty lines included.
// The document of the chimney top must be the active one. `modus` is the mode word of the callers
// (0x10000 save, 1 save as, m << 16 portal); the chimney top gives the same lines for each.
std::vector<CErgebnisZeile> LeseErgebnisZeilen(CSKopf& kopf, unsigned modus);

// "%s = %s %s" of a line.
std::string ErgebnisZeilenText(const CErgebnisZeile& z);
// A value that does not begin with "-" counts as met.
bool ErgebnisWertOk(const std::string& wert);
