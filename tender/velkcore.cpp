// libvelkcore.so is made of the tender side's static libraries, taken in whole (see
// CMakeLists.txt). This unit names what the library is for the loader's diagnostics.
namespace velk {
extern "C" const char* VelkCoreBibliothek() { return "libvelkcore.so: tender model, article database, tag text"; }
}  // namespace velk
