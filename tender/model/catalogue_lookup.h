// What the tender model looks up in the article database of the application: system and
// diameter of a stored line, the article-group text of a system, and the lines of a section
// search. Without an open database every lookup finds nothing.
#pragma once

#include <string>

class CDaBa;
class CVelkArtikel;

namespace velk {

// When the line has no system number or no diameter and the article table holds its article
// number: the system number with its display text, and the diameter, from the article.
void KatalogdatenErgaenzen(CVelkArtikel& artikel);
// Copies the ARTIKEL record of that article number into the line (number, designations, prices
// in DM and EUR, system, diameter, weight ...); false, the line unchanged, when there is none.
bool ArtikelLaden(const std::string& artNr, CVelkArtikel& artikel);
// The article-group text of a system; empty when unknown.
std::string Warengruppe(CDaBa* db, int sysNr);

}  // namespace velk
