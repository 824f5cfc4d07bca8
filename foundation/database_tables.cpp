#include "foundation/database.h"
#include "foundation/tab_register.h"

// The table classes of the calculation program; each class registers itself with its slot there.
// A slot without a registration stays empty; the program then goes on without that table.
void RegisterCalcTables(CDatenbank& db) { RegisterTabClasses(db); }
