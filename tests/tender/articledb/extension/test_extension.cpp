// A stand-in for the manufacturer extension: looks an article, its useful length and its system
// up through the database facade it is handed, as the extension's rules do. The facade's and the
// records' functions come from the program that loads it.
#include <string>

#include "tender/articledb/dll_database.h"

extern "C" int ExtensionLookup(CDLLDatabase* db, const char* artNr, int sysNr, std::string* text, int* euroCent,
                               double* nl) {
  CZVArtikel art;
  if (!db->LoadArtikel(artNr, art)) return 0;
  int zuord = 0;
  db->GetArtikelMasz(art.m_ArtNr, "NL", zuord, *nl);
  CSystem system;
  db->LoadSystem(sysNr, system);
  std::string kurz;
  db->LoadAusschrText(sysNr, 1, kurz);
  *text = art.m_ArtBez1.Text() + " | " + system.Text(0) + " | " + kurz;
  *euroCent = art.m_PreisEuro;
  return 1;
}
