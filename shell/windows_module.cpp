// The calculation program with windows, as a library of its own that qk13384 loads only when a
// user is there to see them. The toolkit and the libraries it brings take longer to load and
// bind than a whole command-line job runs; a job without windows never pays for them.
//
// The library holds its own copy of the application's code and state, so nothing crosses between
// it and the program but the command line and the exit status; only the entry below is exported.
#include <cstdio>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "shell/core/diagram_curves.h"
#include "shell/core/navigator_drawing.h"
#include "shell/ui/wx_app.h"
#include "shell/windows_module.h"

extern "C" __attribute__((visibility("default"))) int QkStarteMitFenstern(int argc, char** argv) {
  static_assert(std::is_same_v<decltype(QkStarteMitFenstern), FensterEinstieg>);
  try {
    // Reports printed from the windows carry the schematic and the fan diagram too.
    nav::RegistriereReportZeichner();
    RegistriereDiagrammZeichner();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return StarteMitFenstern(args, argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qk13384: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "qk13384: unbekannter Fehler\n");
  }
  return 1;
}
