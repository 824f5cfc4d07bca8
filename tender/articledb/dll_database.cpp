/*
 * Forwards each lookup to the article database behind m_pDaBa; with a null pointer it touches no
 * record and answers false, 0 or an empty string.
 */
#include "tender/articledb/dll_database.h"

#include "tender/articledb/article_database.h"

bool CDLLDatabase::LoadArtikel(const CQUARNString& artNr, CZVArtikel& art) {
  return m_pDaBa && m_pDaBa->LoadArtikel(artNr, art);
}

bool CDLLDatabase::LoadArtikelByMatch(const CQUARNString& match, CZVArtikel& art) {
  return m_pDaBa && m_pDaBa->LoadArtikelByMatch(match, art);
}

int CDLLDatabase::LoadArtikelByMatchExact(const CQUARNString& match, CZVArtikel& art, const CQUARNString& unused1,
                                          int unused2) {
  return m_pDaBa ? m_pDaBa->LoadArtikelByMatchExact(match, art, unused1, unused2) : 0;
}

bool CDLLDatabase::GetArtikelMasz(const CQUARNString& artNr, const CQUARNString& name, int& zuordNr, double& wert) {
  // Set before the null check, so the caller reads 0 even without a database; zuordNr then keeps
  // its old value.
  wert = 0.0;
  return m_pDaBa && m_pDaBa->GetArtikelMasz(artNr, name, zuordNr, wert);
}

bool CDLLDatabase::LoadSystem(int sysNr, CSystem& system) { return m_pDaBa && m_pDaBa->LoadSystem(sysNr, system); }

bool CDLLDatabase::LoadAusschrText(int sysNr, int art, std::string& text) {
  return m_pDaBa && m_pDaBa->LoadAusschrText(sysNr, art, text);
}

// Returns the text itself, so without a database the result is empty, whereas LoadAusschrText
// leaves the caller's text unchanged.
std::string CDLLDatabase::LoadWarengruppe(int sysNr) {
  return m_pDaBa ? m_pDaBa->LoadWarengruppe(sysNr) : std::string();
}
