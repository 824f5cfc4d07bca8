// Registration of the calculation program's table classes with the database context.
#pragma once

class CDatenbank;

// Registers the 17 table classes (BAUART .. ZNTANWENDER) with `db`, each published in its
// reference (m_pBauart ...). The context's standard registration calls this.
void RegisterTabClasses(CDatenbank& db);
