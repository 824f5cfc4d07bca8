#include "tender/model/catalogue_lookup.h"

#include "tender/model/article_line.h"

namespace velk {

void KatalogdatenErgaenzen(CVelkArtikel&) {}

std::string Warengruppe(int) { return {}; }

bool ArtikelLaden(const std::string&, CVelkArtikel&) { return false; }

}  // namespace velk
