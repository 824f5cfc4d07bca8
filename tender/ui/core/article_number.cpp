/*
 * Recognises article numbers of the five-group form and replaces their size group when a section
 * changes its diameter; a number that is of another form, exempt or without a fitting new size
 * comes back unchanged.
 */
#include "tender/ui/core/article_number.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace velkui {

namespace {

// The range is not checked against the length, so the caller has to test the size first.
bool Ziffern(const std::string& s, std::size_t von, std::size_t anzahl) {
  for (std::size_t i = von; i < von + anzahl; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

bool Zeichen(const std::string& s, std::size_t von, std::size_t anzahl) {
  for (std::size_t i = von; i < von + anzahl; ++i)
    if (s[i] == ' ' || std::iscntrl(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

std::string Vierstellig(int zahl) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", zahl);
  return buf;
}

}  // namespace

bool IstFuenfGruppenNummer(const std::string& artNr) {
  // "FAM 123 4567 0130 00": groups at 0, 4, 8, 13 and 18.
  if (artNr.size() != 20) return false;
  for (const std::size_t blank : {3u, 7u, 12u, 17u})
    if (artNr[blank] != ' ') return false;
  return Zeichen(artNr, 0, 3) && Ziffern(artNr, 4, 3) && Zeichen(artNr, 8, 4) &&
         (Ziffern(artNr, 13, 4) || artNr.compare(13, 4, "xxxx") == 0) && Zeichen(artNr, 18, 2);
}

std::string AdjustArtNrSize(const std::string& artNr, int alt, int neu, const CGroessenRegeln& regeln) {
  if (!IstFuenfGruppenNummer(artNr)) return artNr;
  const std::string groesse = artNr.substr(13, 4);
  if (groesse == "0000" || groesse == "xxxx") return artNr;
  if (std::find(regeln.fest.begin(), regeln.fest.end(), artNr) != regeln.fest.end()) return artNr;
  std::string neueGroesse;
  const std::string kopf = artNr.substr(0, 12);
  if (artNr.compare(18, 2, "00") == 0 &&
      std::find(regeln.familien.begin(), regeln.familien.end(), kopf) != regeln.familien.end()) {
    // With neu 130 the group becomes "0130", with 180 it stops at "0150".
    neueGroesse = neu >= 150 ? "0150" : Vierstellig(neu);
  } else {
    // "xxxx" was sorted out above, so four digits are certain here. From 130 to 150, "0130"
    // becomes "0150" and any other size, such as "0190", becomes "0210".
    const int wert = std::stoi(groesse);
    neueGroesse = Vierstellig(wert == alt ? neu : neu + 60);
  }
  // The sign is tested separately, since -5 would give "-005", which also has four characters.
  if (neueGroesse.size() != 4 || neu < 0) return artNr;  // a size that does not fit four digits
  return artNr.substr(0, 13) + neueGroesse + artNr.substr(17);
}

}  // namespace velkui
