// A tiny outside library for the loader tests: plain C exports, like the libraries the programs
// load by name.
extern "C" {

static int* g_unloadFlag = nullptr;

int Twice(int x) { return 2 * x; }

// Remembers where to report that the library was unloaded.
void WatchUnload(int* flag) { g_unloadFlag = flag; }

__attribute__((destructor)) static void ReportUnload() {
  if (g_unloadFlag) *g_unloadFlag = 1;
}
}
