// What the base-package rules of the product systems share: the quantity factor, the catalogue
// look-up of their articles by role, the book-keeping of one article row (useful length taken from
// the section's remaining length, joints counted) and the trace head every rule writes.
//
// The rules name their articles by role; the catalogue table (tender/articledb) gives the number.
// A key the catalogue lacks becomes a number no article carries, so the rule still leaves its
// visible empty line in the section (the user fills it by hand) instead of silently dropping it.
#pragma once

#include <string>
#include <string_view>

class CSP_Zenth2VELK;

namespace grundbau {

// The quantity factor of a section: the number of flues, at least 1.
double Faktor(double anzZuege);

// The catalogue number of the article of a role; for a key the catalogue lacks, a number that
// names role, system and diameter and matches no article.
std::string Nr(int sysNr, std::string_view rolle, int groesse, double durchm, std::string_view variante = "00");

// How a row books on the section.
enum Buchung : unsigned {
  kNichts = 0,
  kNutzlaenge = 1,  // the article's useful length "NL" comes off the remaining length
  kStoss = 2,       // the joint count grows by the quantity factor
};

// Adds `menge` of the article `nr` to section `nAbNr` (an alternative line when `alternativ`) and
// books it: useful length once, joints by `q`.
void Zeile(CSP_Zenth2VELK& k, double nAbNr, const std::string& nr, double menge, unsigned buchung, double q,
           double alternativ = 0);

// The trace head of a base-package rule: banner with the letter-spaced system word, parameters,
// number of flues, diameter and system number.
void Kopf(std::string_view systemZeile, double nAbNr, double nSysNr, double nDurchm, double anzZuege);
// The closing trace line.
void Ende();

}  // namespace grundbau
