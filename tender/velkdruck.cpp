// libvelkdruck.so is the tender's print job and the report layer, taken in whole (see
// CMakeLists.txt); velk loads it when it prints. This unit names the library for the loader's
// diagnostics.
namespace velk {
extern "C" const char* VelkDruckBibliothek() { return "libvelkdruck.so: tender print job, report layer"; }
}  // namespace velk
