// Filling a section with the catalogue articles of a system and diameter.
#include <memory>

#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/catalogue_lookup.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"

void CVelkAbschnitt::Search(int sysNr, int durchm) {
  HatSonder = 0;
  CDaBa* db = m_pDoc ? m_pDoc->Datenbank() : nullptr;
  Warengruppe.m_strWert = velk::Warengruppe(db, SysNr.m_nWert);
  if (!db || !db->m_pSysArti || !db->m_pSysArti->IsOpen() || !db->m_pArtikel || !db->m_pArtikel->IsOpen()) return;
  CSYSARTI& sysArti = *db->m_pSysArti;
  CARTIKEL& artikel = *db->m_pArtikel;
  // Both numbers are formatted from ints, so nothing from outside enters the expression.
  const std::string filter = plat::Format("(SYSARTI->SYSNR=%10d).AND.(SYSARTI->DURCHM=%4d)", sysNr, durchm);
  if (sysArti.RunQuery(filter, "SYSARTI->SORT+ARTIKEL->ARTBEZ1+ARTIKEL->ARTBEZ2") != 0) return;
  do {
    if (artikel.m_ENABLE.Long() != 1) continue;
    auto a = NeueZeile();
    // The values only: the line's value objects keep their own control ids.
    a->SysText.m_strWert = SysText.m_strWert;
    a->Durchm.m_nWert = Durchm.m_nWert;
    a->SysNr.m_nWert = SysNr.m_nWert;
    a->FillFromArtikel(sysNr, true);
    a->Sort.m_strWert = Str4ToCString(sysArti.m_SORT);
    if (a->Bezeichnung1.m_strWert.empty()) continue;
    if (a->Sonderkennung == 1) HatSonder = 1;
    Artikel.push_back(std::move(a));
  } while (sysArti.SkipRelation(1) == 0);
}
