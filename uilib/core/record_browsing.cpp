#include "uilib/core/record_browsing.h"

#include "foundation/table_base.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"

namespace db = plat::dbase;

EBlaettern BlaettereVor(CTabBase& tab) {
  if (tab.Eof()) return EBlaettern::kLetzter;
  const long bisher = tab.RecNo();
  tab.Skip(1);
  if (tab.Eof()) {
    // Past the last record: back to the one that was shown.
    tab.Go(bisher);
    return EBlaettern::kLetzter;
  }
  return EBlaettern::kWeiter;
}

EBlaettern BlaettereZurueck(CTabBase& tab) {
  if (tab.RecCount() <= 0) return EBlaettern::kErster;
  if (tab.Eof()) {
    // From behind the end (a table that was just filled) the last record is the one before.
    if (tab.Data() == nullptr || tab.Data()->Bottom() != db::kSuccess) return EBlaettern::kErster;
    return EBlaettern::kWeiter;
  }
  const int rc = tab.Skip(-1);
  if (rc == db::kBof) {
    tab.Top();
    return EBlaettern::kErster;
  }
  return EBlaettern::kWeiter;
}

unsigned BlaetternText(EBlaettern antwort) {
  switch (antwort) {
    case EBlaettern::kErster: return 188;
    case EBlaettern::kLetzter: return 189;
    case EBlaettern::kWeiter: break;
  }
  return 0;
}
