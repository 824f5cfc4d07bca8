// Rewriting the size group of an article number when a section changes its diameter, so that a
// quantity is carried over to the same article of the new size.
//
// Article numbers of the five-group form "FAM 123 4567 0130 00" carry the diameter or a length
// in their fourth group. Numbers of another form (the eight- and ten-digit numbers some product
// lines use, or whatever was typed into the article number) are never rewritten.
#pragma once

#include <string>
#include <vector>

namespace velkui {

// The articles the rewrite treats apart: families (their first three groups, "FAM 123 4567")
// whose size group becomes the diameter up to 150, and single articles that never change.
struct CGroessenRegeln {
  std::vector<std::string> familien;
  std::vector<std::string> fest;
};

// True for a number of the five-group form: three characters, three digits, four characters,
// a size group of four digits or "xxxx", two characters, separated by single blanks.
bool IstFuenfGruppenNummer(const std::string& artNr);

// The number for the new diameter `neu` [mm] of a section whose diameter was `alt` [mm].
std::string AdjustArtNrSize(const std::string& artNr, int alt, int neu, const CGroessenRegeln& regeln);

}  // namespace velkui
