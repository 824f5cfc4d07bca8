/*
 * Fills tender lines from the article database reached through the line's own document. Each
 * lookup first checks that the database and the table are there and open, and otherwise gives an
 * empty result or leaves the line alone.
 */
#include "tender/model/catalogue_lookup.h"

#include "tender/articledb/article_database.h"
#include "tender/model/tender_document.h"

namespace velk {

namespace {

// The article table of the line's document; null when there is none or it is closed.
CARTIKEL* ArtikelTabelle(const CVelkArtikel& a) {
  CDaBa* db = a.Dokument() ? a.Dokument()->Datenbank() : nullptr;
  return db && db->m_pArtikel && db->m_pArtikel->IsOpen() ? db->m_pArtikel : nullptr;
}

std::string SystemText(const CVelkArtikel& a, int sysNr) {
  CDaBa* db = a.Dokument() ? a.Dokument()->Datenbank() : nullptr;
  return db && db->m_pSystems && db->m_pSystems->IsOpen() ? db->m_pSystems->GetSystemText(sysNr) : std::string();
}

}  // namespace

void KatalogdatenErgaenzen(CVelkArtikel& a) {
  if (a.SysNr.m_nWert > 0 && a.Durchm.m_nWert != 0) return;
  CARTIKEL* tab = ArtikelTabelle(a);
  // SeekArtNr returns 0 when the number is found and leaves the table on that record, from which
  // the fields below are read.
  if (!tab || tab->SeekArtNr(a.ArtNr.m_strWert) != 0) return;
  // Values the line already has are kept: with system 0 and diameter 130 only the system and its
  // text are filled.
  if (a.SysNr.m_nWert <= 0) {
    a.SysNr.m_nWert = tab->m_SYSNR.Int();
    a.SysText.m_strWert = SystemText(a, a.SysNr.m_nWert);
  }
  if (a.Durchm.m_nWert == 0) a.Durchm.m_nWert = tab->m_DURCHM.Int();
}

std::string Warengruppe(CDaBa* db, int sysNr) { return db ? db->LoadWarengruppe(sysNr) : std::string(); }

bool ArtikelLaden(const std::string& artNr, CVelkArtikel& artikel) {
  CARTIKEL* tab = ArtikelTabelle(artikel);
  if (!tab || tab->SeekArtNr(artNr) != 0) return false;
  CVelkArtikelDaten daten;
  tab->ToVelkArtikel(daten);
  artikel.Uebernehmen(daten);
  return true;
}

}  // namespace velk
