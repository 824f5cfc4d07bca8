// The entry through which the tender program reaches the print part (see print_part.h).
#include "tender/exchange/print/velk_print.h"
#include "tender/exchange/print_part.h"

extern "C" int VelkDruckExport(CVELKDoc& doc, const char* format, const char* datei, const char* ordner) {
  CVelkPrint druck(nullptr, format);
  return druck.Drucken(CVelkPrint::kExport, doc, format, datei, ordner);
}

extern "C" int VelkDruck(CVELKDoc& doc, int modus, plat::report::UiHooks* hooks, void* owner) {
  // The windows serve this print only: the print part's report layer has them while it runs.
  plat::report::UiHooks* vorher = plat::report::GetUiHooks();
  plat::report::SetUiHooks(hooks);
  CVelkPrint druck(owner, "");
  const int r = druck.Drucken(modus, doc);
  plat::report::SetUiHooks(vorher);
  return r;
}
