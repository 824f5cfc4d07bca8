// A shared library that, like the extension, reaches the tender core only through
// libvelkcore.so and is handed the application object by the program. It answers the addresses
// of the globals it sees and of what it reaches through the application it was given.
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "tender/model/application.h"

namespace {
CVELKApp* g_probeApp = nullptr;  // handed in as SetPointers hands it to the extension
}  // namespace

extern "C" {
void ProbeAnwendung(CVELKApp* app) { g_probeApp = app; }
const void* ProbeEinheitListe() { return &EinheitListe(); }
const void* ProbeApplication() { return g_probeApp; }
const char* ProbeProfileFile() { return plat::GetProfileFile().c_str(); }
void* ProbeDokument() { return g_probeApp ? g_probeApp->m_pDoc : nullptr; }
}
