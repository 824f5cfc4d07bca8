// A stand-in for the district-sweep search library: GetAdresseBSM answers the sweep of the place
// it was asked for; with QK_PEER_BSM_LANG set it answers a text of 1024 characters.
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int GetAdresseBSM(const char* plz, const char* ort,
                                                                    const char* strasse, char* ergebnis) {
  if (std::getenv("QK_PEER_BSM_LANG") != nullptr) {
    std::memset(ergebnis, 'B', 1024);
    ergebnis[1024] = '\0';
    return 1;
  }
  std::snprintf(ergebnis, 1024, "BSM Kehrbezirk %s %s, %s", plz, ort, strasse);
  return 1;
}
