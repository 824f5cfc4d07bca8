// The database layer handed to the manufacturer extension: a facade that forwards each lookup to
// the article database. Every lookup answers whether it found something; when it did not, the
// record or text stays as it was (a freshly made CZVArtikel stays empty).
#pragma once

#include <string>

#include "tagtext/quarn_string.h"
#include "tender/articledb/article_records.h"

class CDaBa;

class CDLLDatabase {
 public:
  explicit CDLLDatabase(CDaBa* daba) : m_pDaBa(daba) {}
  CDLLDatabase(const CDLLDatabase&) = default;
  CDLLDatabase& operator=(const CDLLDatabase&) = default;

  bool LoadArtikel(const CQUARNString& artNr, CZVArtikel& art);
  bool LoadArtikelByMatch(const CQUARNString& match, CZVArtikel& art);
  int LoadArtikelByMatchExact(const CQUARNString& match, CZVArtikel& art, const CQUARNString& unused1,
                              int unused2);
  // wert 0 first; see CDaBa::GetArtikelMasz.
  bool GetArtikelMasz(const CQUARNString& artNr, const CQUARNString& name, int& zuordNr, double& wert);
  bool LoadSystem(int sysNr, CSystem& system);
  // art 0: long tender text, else the short one.
  bool LoadAusschrText(int sysNr, int art, std::string& text);
  std::string LoadWarengruppe(int sysNr);

  CDaBa* DaBa() const { return m_pDaBa; }

 private:
  CDaBa* m_pDaBa;  // not owned
};
