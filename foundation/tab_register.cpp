/*
 * Links the table classes to the database object in one place, so that the headers of the
 * individual tables are needed together only here.
 */
#include "foundation/tab_register.h"

#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_fans.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/tab_office.h"
#include "foundation/tab_pictures.h"
#include "foundation/tab_product_systems.h"

// Each call names a table class, its ETab value and the CDatenbank pointer member that belongs to
// it. The three must denote the same table, so a new table needs its own line here with all of
// them, besides the enumerator and the pointer member. No value and no member occurs twice in the
// list.
void RegisterTabClasses(CDatenbank& db) {
  db.RegisterTable<CTabBauart>(ETab::kBauart, &CDatenbank::m_pBauart);
  db.RegisterTable<CTabMaterial>(ETab::kMaterial, &CDatenbank::m_pMaterial);
  db.RegisterTable<CTabMatKennw>(ETab::kMatKennw, &CDatenbank::m_pMatKennw);
  db.RegisterTable<CTabHerstell>(ETab::kHerstell, &CDatenbank::m_pHerstell);
  db.RegisterTable<CTabQuerschn>(ETab::kQuerschn, &CDatenbank::m_pQuerschn);
  db.RegisterTable<CTabInfo>(ETab::kInfo, &CDatenbank::m_pInfo);
  db.RegisterTable<CTabPlzOrt>(ETab::kPlzOrt, &CDatenbank::m_pPlzOrt);
  db.RegisterTable<CTabSauger>(ETab::kSauger, &CDatenbank::m_pSauger);
  db.RegisterTable<CTabAdresse>(ETab::kAdresse, &CDatenbank::m_pAdresse);
  db.RegisterTable<CTabBemerkung>(ETab::kBemerkung, &CDatenbank::m_pBemerkung);
  db.RegisterTable<CTabWaerme>(ETab::kWaerme, &CDatenbank::m_pWaerme);
  db.RegisterTable<CTabSonst>(ETab::kSonst, &CDatenbank::m_pSonst);
  db.RegisterTable<CTabZetaZub>(ETab::kZetaZub, &CDatenbank::m_pZetaZub);
  db.RegisterTable<CTabPict>(ETab::kPict, &CDatenbank::m_pPict);
  db.RegisterTable<CTabVariante>(ETab::kVariante, &CDatenbank::m_pVariante);
  db.RegisterTable<CTabBrst>(ETab::kBrst, &CDatenbank::m_pBrst);
  db.RegisterTable<CTabAnwender>(ETab::kAnwender, &CDatenbank::m_pAnwender);
}
