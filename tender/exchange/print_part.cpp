#include "tender/exchange/print_part.h"

#include "platform/dynlib/dynlib.h"

namespace velk {

namespace {

// The entry `name` of the print part, loaded unless the process holds it; null with `fehler`.
template <typename Einstieg>
Einstieg* Einstiegspunkt(const char* name, std::string& fehler) {
  auto* einstieg = reinterpret_cast<Einstieg*>(plat::LoadedSymbol(name));
  if (einstieg != nullptr) return einstieg;
  // The report layer registers fonts and types with libraries that stay loaded: the print part
  // stays until the process ends.
  plat::DynLib teil;
  if (teil.Open(kDruckBibliothek, plat::DynLib::Unload::Never)) einstieg = teil.Function<Einstieg>(name);
  if (einstieg == nullptr) fehler = teil.Error();
  return einstieg;
}

}  // namespace

int DruckExport(CVELKDoc& doc, const std::string& format, const std::string& datei, const std::string& ordner,
                std::string& fehler) {
  auto* einstieg = Einstiegspunkt<DruckExportEinstieg>(kDruckExportEinstieg, fehler);
  if (einstieg == nullptr) return -1;
  return einstieg(doc, format.c_str(), datei.c_str(), ordner.c_str());
}

int Drucke(CVELKDoc& doc, int modus, plat::report::UiHooks* hooks, void* owner, std::string& fehler) {
  auto* einstieg = Einstiegspunkt<DruckEinstieg>(kDruckEinstieg, fehler);
  if (einstieg == nullptr) return -1;
  return einstieg(doc, modus, hooks, owner);
}

}  // namespace velk
