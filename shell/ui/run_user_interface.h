// What a calculation run may ask of the windows (document/run_progress.h), answered by the
// calculation windows: the status window, commands posted to the document's own view, redraws of
// the document's views, the wait cursor, the information dialog that can be switched off, and
// the event pump that keeps the program responsive while a run lasts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "document/run_progress.h"

class CZenthorApp;
class wxWindow;

// Registers the callbacks and the event pump; the returned object restores the previous ones
// when it is destroyed (the program keeps it for its whole run, tests for one test). While a run
// pumps events, the calculate and optimise commands are dropped, whichever window sends them:
// a second run must not start inside the first.
class CBerechnungsOberflaecheGui {
 public:
  // `hauptfenster` gives the program's main window when a run needs it (the parent of status
  // windows and messages; null before the main window exists or after it is gone). `app` answers
  // whether one of its documents is inside a run (commands that would start another are dropped
  // meanwhile).
  CBerechnungsOberflaecheGui(std::function<wxWindow*()> hauptfenster, const CZenthorApp& app);
  ~CBerechnungsOberflaecheGui();
  CBerechnungsOberflaecheGui(const CBerechnungsOberflaecheGui&) = delete;
  CBerechnungsOberflaecheGui& operator=(const CBerechnungsOberflaecheGui&) = delete;

  // Processes the events waiting in the queue (the run calls it between its steps). While a
  // status window waits for "&Weiter" it blocks briefly for the next event instead of spinning.
  static void PumpeEreignisse();

 private:
  class CLaufSperre;
  std::unique_ptr<CLaufSperre> m_pSperre;
  CBerechnungsOberflaeche m_vorher;
  std::function<void()> m_pumpeVorher;
};
