// A shared library that, like the extension, reaches the tender core only through
// libvelkcore.so. It answers the addresses of the globals it sees.
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "tender/model/application.h"

extern "C" {
const void* ProbeEinheitListe() { return &EinheitListe(); }
const void* ProbeApplication() { return CVELKApp::Get(); }
const char* ProbeProfileFile() { return plat::GetProfileFile().c_str(); }
void* ProbeDokument() { return velk::Dokument(); }
}
