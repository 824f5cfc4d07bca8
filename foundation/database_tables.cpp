#include "foundation/database.h"

// The table classes of the calculation program, one registration per table:
//   db.RegisterTable<CTabBauart>(ETab::kBauart, &CDatenbank::m_pBauart);
// A slot without a registration stays empty; the program then goes on without that table.
void RegisterCalcTables(CDatenbank& db) { static_cast<void>(db); }
