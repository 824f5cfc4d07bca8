// The entry through which the tender program reaches the print part (see print_part.h).
#include "tender/exchange/print/velk_print.h"
#include "tender/exchange/print_part.h"

extern "C" int VelkDruckExport(CVELKDoc& doc, const char* format, const char* datei, const char* ordner) {
  CVelkPrint druck(nullptr, format);
  return druck.Drucken(CVelkPrint::kExport, doc, format, datei, ordner);
}
