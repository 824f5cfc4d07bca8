// The headless program answers its DDE conversations while it calculates.
//
// The windowed program serves the DDE service from its event loop. The headless program has no
// loop while a job runs, so a client (the tender program asking for the installation) would wait
// into its time-out. While a CDdeBedienungImLauf exists, the run-progress callbacks that a
// calculation makes between its passes and the message pump of the module walks serve whatever
// waits on the process's DDE server, without blocking and without showing anything.
#pragma once

#include <functional>

#include "document/run_progress.h"

// Serves what waits on the process's DDE server without blocking; nothing without a server.
void BedieneDdeDienst();

class CDdeBedienungImLauf {
 public:
  // Registers the serving run-progress callbacks and message pump; the previous ones come back
  // when the object ends.
  CDdeBedienungImLauf();
  ~CDdeBedienungImLauf();
  CDdeBedienungImLauf(const CDdeBedienungImLauf&) = delete;
  CDdeBedienungImLauf& operator=(const CDdeBedienungImLauf&) = delete;

 private:
  CBerechnungsOberflaeche m_Vorher;
  std::function<void()> m_PumpeVorher;
};
