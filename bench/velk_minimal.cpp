// A program that links what velk links (libvelkcore.so, libvelkqk.so through velk's binding of
// it) and does nothing else: the floor of velk's whole-process time.
#include "tender/velk/extension_binding.h"

extern "C" const char* VelkCoreBibliothek();

int main() { return BindeErweiterung() != nullptr && VelkCoreBibliothek() != nullptr ? 0 : 1; }
