// The tender program with windows, as a library of its own that velk loads only when a user is
// there to see them: a run without windows never loads the toolkit. The library links
// libvelkcore.so like velk itself, so the program's core and the extension velk bound are the
// same objects on both sides; only the entry below is exported.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "extension_ui/dlg_optionen.h"
#include "tender/exchange/extension_calls.h"
#include "tender/ui/velk_wx_app.h"
#include "tender/velk/windows_module.h"

extern "C" __attribute__((visibility("default"))) int VelkStarteMitFenstern(int argc, char** argv,
                                                                            CVelkErweiterung* erweiterung) {
  static_assert(std::is_same_v<decltype(VelkStarteMitFenstern), VelkFensterEinstieg>);
  std::unique_ptr<CVelkErweiterung> eigene(erweiterung);
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const COptionenBlattRegistrierung optionenBlatt;  // the extension asks its options in the sheet
    return StarteVelkMitFenstern(args, argc, argv, std::move(eigene));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velk: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "velk: unbekannter Fehler\n");
  }
  return 1;
}
