#include "tender/exchange/print_part.h"

#include "platform/dynlib/dynlib.h"

namespace velk {

int DruckExport(CVELKDoc& doc, const std::string& format, const std::string& datei, const std::string& ordner,
                std::string& fehler) {
  auto* einstieg = reinterpret_cast<DruckExportEinstieg*>(plat::LoadedSymbol(kDruckExportEinstieg));
  if (einstieg == nullptr) {
    // The report layer registers fonts and types with libraries that stay loaded: the print part
    // stays until the process ends.
    plat::DynLib teil;
    if (teil.Open(kDruckBibliothek, plat::DynLib::Unload::Never))
      einstieg = teil.Function<DruckExportEinstieg>(kDruckExportEinstieg);
    if (einstieg == nullptr) {
      fehler = teil.Error();
      return -1;
    }
  }
  return einstieg(doc, format.c_str(), datei.c_str(), ordner.c_str());
}

}  // namespace velk
